#pragma once

#include "model/rules/player_notices.h"

namespace kv {

struct Game;

// Plays what a rule handed back, in order: a sound through PlaySound, a
// message through ShowMessage at row 380, a command line through the
// script interpreter with its trigger cell.
void ShowPlayerNotices(Game& game, const PlayerNotices& notices);

}  // namespace kv
