#pragma once

namespace kv {

struct Game;

// Draws one 50 x 70 card from CardPics at (x, y) on the back buffer: the
// mask with AND, then the face or the table's card back with OR.
void DrawCard(Game& game, int x, int y, int rank, int suit, bool face_down);

// A 10 x 10 arrow pointing left or right at (x, y) on the back buffer.
void DrawDirectionArrow(Game& game, int x, int y, bool pointing_left);

// Redraws the whole card table of game.card_table into the back buffer (the
// caller presents it): the felt, every seat's cards and name, the arrow on
// the player's turn, the stack and its caption, the deck and the bottom
// strip.
void DrawCardTable(Game& game);

// The dark strip along the bottom on which the player's hand and prompts lie.
void DrawBottomStrip(Game& game);

}  // namespace kv
