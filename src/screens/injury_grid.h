#pragma once

#include <string>
#include <vector>

#include "model/rules/first_aid.h"
#include "records/kibbix_record.h"

namespace kv {

// The cells of the injuries grid: the barding first (entry 0, when the list
// allows it, barding is worn and its wear is damaged), then every listed
// body-part type 1..60 with damage, in ascending order. It has at most seven
// rows and is filled row by row.
struct InjuryGrid {
  std::vector<int> entries;  // position p (1-based) holds entries[p - 1]
  int columns = 0;           // K: ceiling(N / 7)

  int count() const { return static_cast<int>(entries.size()); }
  // The entry's position 1..N; 0 when it has no cell.
  int PositionOf(int entry) const;
  int EntryAt(int position) const { return entries[static_cast<std::size_t>(position - 1)]; }
};

// "" (every part) becomes "|0|1|...|60|", without "0|" unless the barding
// may be listed; any other list stays as given.
std::string AllowedParts(const std::string& part_list, bool barding_entry);
InjuryGrid BuildInjuryGrid(const KibbixRecord& kibbix, const std::string& allowed_parts);

enum class GridStep { kUp, kDown, kLeft, kRight };
// The position a movement key leads to from position p (1..N). Up stops at
// the top row, Down at the last cell of the column (or the last cell when the
// ragged last row ends left of the column), Left and Right at the row's ends,
// except that Right on the last cell goes to the next column of the row above.
int StepInGrid(const InjuryGrid& grid, int position, GridStep step);

}  // namespace kv
