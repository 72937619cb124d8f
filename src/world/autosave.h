#pragma once

namespace kv {

struct Game;

// Whether the career in play changed in a field that matters since the last
// call (game.session.ViduzirSnapshot); the snapshot then takes the whole
// record. Positions, step offsets, facing, zone, map level, current
// Endurance and Stamina, body damage, conditions, trader stock, play time and
// the counters do not count: walking alone never saves.
bool ViduzirRecordChanged(Game& game);

// Adds the play time since game.session.SessionClock (to the nearest whole
// second, halves to even), restamps the clock, writes the settings and
// careers files and, when the breeder is in a town, the slot's town copy.
void SaveProgress(Game& game);

}  // namespace kv
