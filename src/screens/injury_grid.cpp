/*
 * Works out which injuries get a cell and how the selection moves between cells. The grid is a
 * flat list filled row by row, so the number of columns is enough to turn a position into a row
 * and a column. Entries are part numbers, while positions are places in the list, counted from 1.
 */
#include "screens/injury_grid.h"

#include <algorithm>

#include "model/rules/body_part_words.h"
#include "util/concat.h"
#include "util/number_text.h"
#include "util/numeric.h"
#include "util/text_edit.h"

namespace kv {

namespace {

constexpr int kMostRows = 7;

// The bars on both sides keep 1 from matching inside "|10|".
bool Listed(const std::string& allowed, int entry) {
  return allowed.find(Concat({"|", NumberText(entry), "|"})) != std::string::npos;
}

}  // namespace

int InjuryGrid::PositionOf(int entry) const {
  const auto it = std::find(entries.begin(), entries.end(), entry);
  return it == entries.end() ? 0 : static_cast<int>(it - entries.begin()) + 1;
}

std::string AllowedParts(const std::string& part_list, bool barding_entry) {
  if (!part_list.empty()) return part_list;
  std::string all = barding_entry ? "|0|" : "|";
  for (int type = 1; type <= kPartTypes; ++type) all += NumberText(type) + "|";
  return all;
}

InjuryGrid BuildInjuryGrid(const KibbixRecord& kibbix, const std::string& allowed_parts) {
  InjuryGrid grid;
  if (Listed(allowed_parts, 0) && kibbix.Barding > 0 && kibbix.BardingWear.Damage > 0)
    grid.entries.push_back(0);
  for (int type = 1; type <= kPartTypes; ++type)
    if (Listed(allowed_parts, type) && kibbix.BodyTable[type].Damage > 0)
      grid.entries.push_back(type);
  // 7 entries fit in 1 column, 8 need 2, and no entries give 0.
  grid.columns = static_cast<int>(RoundUpTo(static_cast<double>(grid.count()) / kMostRows, 1));
  return grid;
}

int StepInGrid(const InjuryGrid& grid, int p, GridStep step) {
  const int n = grid.count();
  const int k = grid.columns;
  // Also turns away the empty grid, whose k of 0 would be a divisor below.
  if (p < 1 || p > n) return p;
  const int col = (p - 1) % k + 1;
  const int rows = (n + k - 1) / k;
  switch (step) {
    case GridStep::kUp:
      return std::max(p - k, col);
    case GridStep::kDown: {
      const int last_col = (n - 1) % k + 1;
      // With 9 cells in 2 columns, Down from 8 has no cell 10 to go to and lands on 9.
      const int bound = last_col < col ? n : (rows - 1) * k + col;
      return std::min(p + k, bound);
    }
    case GridStep::kLeft:
      return col > 1 ? p - 1 : p;
    case GridStep::kRight:
      if (col >= k) return p;
      // In the same grid, Right from 9 leads to 8, the second cell of the row above.
      return p == n ? p + 1 - k : p + 1;
  }
  return p;
}

}  // namespace kv
