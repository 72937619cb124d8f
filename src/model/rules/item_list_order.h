#pragma once

#include <string>
#include <string_view>

namespace kv {

// An item list holds one token per unit ("|NET|NET|ROPE|"); the inventory
// shows one group per name, in the order of each name's first token. These
// move an entry's group past its neighbour, as the inventory's reordering
// does. The entry is matched exactly as given (letter case counts); an
// entry that is not in the list, or a move past either end, changes
// nothing. Each repeats count times. The list is read as every bar list is
// (util/bar_list.h) and a changed one is written in its sound form.

// Moves the entry's first token, with the tokens after it that belong to
// its group (further units, or names seen earlier in the list), past the
// next name that starts a group.
void MoveListEntryRight(std::string& list, std::string_view entry, int count);

// Moves the entry's first token in front of the group before it.
void MoveListEntryLeft(std::string& list, std::string_view entry, int count);

}  // namespace kv
