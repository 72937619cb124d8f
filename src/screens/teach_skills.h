#pragma once

#include <string>
#include <vector>

#include "ui/scroll_bar.h"

namespace kv {

struct Game;

// The moves and talents the breeder can teach, offered to the kibbix in
// (slot, hand); a lesson taken closes the list.
void ShowTeachSkills(Game& game, int slot, int hand, bool restore_screen);

// The panel describing a move or talent with "Train <kibbix> in this
// skill?" under it; true for YES.
bool ShowTeachingDetails(Game& game, const std::string& name, const std::string& kibbix_name,
                         bool is_talent);

struct TeachEntry {
  bool talent = false;
  std::string name;  // upper case
};
// The entries of the flags' MOVE_AVAILABLE and TALENT_AVAILABLE tokens
// (found without regard to case): talents first, then moves, each group in
// ascending order of character codes.
std::vector<TeachEntry> TeachList(const std::string& flags);

// The list's scroll bar for this many entries (none scrolls up to 12).
ScrollBar TeachSkillsScrollBar(int entries);

}  // namespace kv
