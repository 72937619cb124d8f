#pragma once

namespace kv {

struct Game;

// Plays the music of the place the breeder is in again: the zone's track on
// the world map, else the town's. Nothing when that track already plays or
// the breeder no longer lives (a free career slot).
void ResumePlaceMusic(Game& game);

}  // namespace kv
