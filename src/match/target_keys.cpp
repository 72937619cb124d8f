/*
 * Moves the target cursor through two lists, breeders first and then the chosen breeder's kibbix,
 * and tells the caller what each key led to. The lists are passed in anew with each key, so the
 * highlight may lie past the end of the current one. Positions count from 1, and 0 stands for no
 * entry.
 */
#include "match/target_keys.h"

#include <algorithm>

namespace kv {

namespace {

int Count(const std::vector<int>& entries) {
  return static_cast<int>(entries.size());
}

// The entry under the highlight, or 0 when the highlight lies past the list.
int EntryAt(const std::vector<int>& entries, int highlight) {
  if (highlight < 1 || highlight > Count(entries)) return 0;
  return entries[static_cast<std::size_t>(highlight - 1)];
}

TargetStep Enter(TargetCursor& cursor, const std::vector<int>& breeders,
                 const std::vector<int>& kibbix) {
  if (cursor.active == TargetList::kBreeders) {
    const int breeder = EntryAt(breeders, cursor.highlight);
    if (breeder == 0) return TargetStep::kNothing;
    // Kept so that Escape from the kibbix list lands on the same breeder again.
    cursor.remembered = cursor.highlight;
    cursor.chosen_breeder = breeder;
    cursor.active = TargetList::kKibbix;
    cursor.highlight = 1;
    return TargetStep::kBreederChosen;
  }
  if (const int hand = EntryAt(kibbix, cursor.highlight); hand != 0) cursor.chosen_kibbix = hand;
  return TargetStep::kKibbixChosen;
}

}  // namespace

TargetStep StepTargetKey(TargetCursor& cursor, TargetKey key, const std::vector<int>& breeders,
                         const std::vector<int>& kibbix) {
  const int entries = Count(cursor.active == TargetList::kBreeders ? breeders : kibbix);
  switch (key) {
    case TargetKey::kUp:
      cursor.highlight = std::max(cursor.highlight - 1, 1);
      return TargetStep::kMoved;
    case TargetKey::kDown:
      // The inner bound pulls a highlight past the end back to the last entry: 4 in a list of two
      // becomes 2. The outer one keeps an empty list at 1 rather than 0.
      cursor.highlight = std::max(std::min(cursor.highlight + 1, entries), 1);
      return TargetStep::kMoved;
    case TargetKey::kEnter:
      return Enter(cursor, breeders, kibbix);
    case TargetKey::kEscape:
      if (cursor.active == TargetList::kBreeders) return TargetStep::kBackToMenu;
      cursor.active = TargetList::kBreeders;
      cursor.highlight = cursor.remembered;
      return TargetStep::kBackToBreeders;
    case TargetKey::kInjuries:
      if (cursor.active == TargetList::kBreeders || EntryAt(kibbix, cursor.highlight) == 0)
        return TargetStep::kNothing;
      return TargetStep::kInjuriesWanted;
  }
  return TargetStep::kNothing;
}

void ReturnFromAiming(TargetCursor& cursor) {
  cursor.active = TargetList::kKibbix;
  // A breeder picked at position 4 puts the highlight at 4 even if that breeder has two kibbix.
  cursor.highlight = cursor.remembered;
}

}  // namespace kv
