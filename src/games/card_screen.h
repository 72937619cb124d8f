#pragma once

namespace kv {

struct Game;

// One game of the card game on its own full screen for the seats of
// game.card_table under its house rules: the player in seat 1 against the
// computers. Returns the player's rank: the number of players when the
// player went out first, down to 1 when the player quit, lost or was last.
int PlayShithead(Game& game);

// The "HOUSE RULES" and "CARD OPTIONS" menus over the card table: true for
// "Play!", false when the player backs out of the first menu.
bool ShowHouseRules(Game& game);

}  // namespace kv
