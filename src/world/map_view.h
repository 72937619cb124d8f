#pragma once

namespace kv {

struct Game;

// The two map views of the career in play (game.model.CurrentSlot). They draw
// into GFXPage and present nothing; the caller presents. Apart from the view
// fields of game.session (ViewLeft, ViewTop, the scroll offsets, WobbleStep)
// they change nothing: the flicker of lamp and torch light rolls
// game.cosmetic_dice, so drawing never moves the rules' dice.

// The 15 x 11 town cells around the breeder, with tall tiles, characters, the
// breeder's sprite, the vision effects of the breeder's flags, the frame and
// the town's title banner.
void DrawTownView(Game& game);

// The 33 x 25 world cells around the breeder (or the ship aboard), the
// breeder, the ship, the frame, the overlay page 4 of Screens and the banner
// "THE WORLD".
void DrawWorldView(Game& game);

// The world view when the breeder's MapName is "WORLD" (any case), the town
// view otherwise.
void DrawMapView(Game& game);

}  // namespace kv
