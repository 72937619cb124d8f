#pragma once

namespace kv {

struct Game;

// The map the breeder is on, drawn into the back buffer: the world view when
// MapName is "WORLD" (any case), else the town view. They draw only; the
// caller presents.
void DrawMapView(Game& game);
void DrawTownView(Game& game);
void DrawWorldView(Game& game);

}  // namespace kv
