#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/kibbix_record.h"

namespace kv {

// A move list is a text of move names separated by "|" ("FLURRY KICK|FLYING
// KICK"); the item "NOTHING" stands for no move.

// The items of a list in order. A closing bar adds no item, so "A|B" and
// "A|B|" both give A and B; an empty list gives one empty item.
std::vector<std::string> MoveListItems(std::string_view list);

// The mean proficiency of the kibbix in the listed moves, halves to even:
// "NOTHING" counts 100, a move counts the Skill of the first slot holding it
// (names compared ignoring case), any other item 0.
int ListProficiency(std::string_view list, const KibbixRecord& kibbix);

// Whether every listed move but "NOTHING" is held in a slot at 90 % or more.
bool MastersAllOfList(std::string_view list, const KibbixRecord& kibbix);

// The list as English: "FLURRY KICK and FLYING KICK", "A, B and C".
std::string ListToText(std::string_view list);

// The slot 1..5 whose move name equals the name ignoring case, the first in
// slot order; 0 when none does.
int SlotHoldingMove(const KibbixRecord& kibbix, std::string_view name);

}  // namespace kv
