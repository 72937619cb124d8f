#pragma once

namespace kv {

struct Game;

// The moves and talents the breeder can teach, offered to the kibbix in
// (slot, hand); a lesson taken closes the list.
void ShowTeachSkills(Game& game, int slot, int hand, bool restore_screen);

}  // namespace kv
