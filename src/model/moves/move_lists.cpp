/*
 * Splits bar-separated move lists and measures a kibbix against them. The proficiency and mastery
 * checks both take their items from MoveListItems and look them up with SlotHoldingMove, so they
 * agree on what counts as held. Slots are numbered from 1, which leaves 0 free to mean that none
 * holds the move.
 */
#include "model/moves/move_lists.h"

#include "records/move_slot.h"
#include "util/list_text.h"
#include "util/rounding.h"
#include "util/text_edit.h"

namespace kv {

std::vector<std::string> MoveListItems(std::string_view list) {
  std::vector<std::string> items;
  std::size_t start = 0;
  while (true) {
    const std::size_t bar = list.find('|', start);
    if (bar == std::string_view::npos) {
      items.emplace_back(list.substr(start));
      break;
    }
    items.emplace_back(list.substr(start, bar - start));
    start = bar + 1;
    // "A|B|" has size 4 and its last bar at 3, so start reaches 4 and the loop ends before an
    // empty third item is added.
    if (start == list.size()) break;
  }
  return items;
}

int SlotHoldingMove(const KibbixRecord& kibbix, std::string_view name) {
  // An empty item names no move, even in a slot that was never filled.
  if (name.empty()) return 0;
  const std::string upper = UpperCase(name);
  for (int slot = 1; slot <= kMoveSlotCount; ++slot) {
    if (UpperCase(kibbix.Moves[slot].Name) == upper) return slot;
  }
  return 0;
}

int ListProficiency(std::string_view list, const KibbixRecord& kibbix) {
  const std::vector<std::string> items = MoveListItems(list);
  double sum = 0;
  for (const std::string& item : items) {
    if (item == kNoMove) {
      sum += 100;
    } else if (const int slot = SlotHoldingMove(kibbix, item); slot > 0) {
      sum += kibbix.Moves[slot].Skill;
    }
  }
  // There is at least one item, so the divisor is not zero. A move at skill 71 listed with
  // "NOTHING" gives 171 / 2 = 85.5, rounded to 86.
  return NearestInt(sum / static_cast<double>(items.size()));
}

bool MastersAllOfList(std::string_view list, const KibbixRecord& kibbix) {
  bool masters = true;
  for (const std::string& item : MoveListItems(list)) {
    if (item == kNoMove) continue;
    const int slot = SlotHoldingMove(kibbix, item);
    if (slot == 0 || kibbix.Moves[slot].Skill < 90) masters = false;
  }
  return masters;
}

std::string ListToText(std::string_view list) {
  std::string text;
  for (const char c : list) {
    if (c == '|') {
      text += ", ";
    } else {
      text += c;
    }
  }
  JoinWithAnd(text);
  return text;
}

}  // namespace kv
