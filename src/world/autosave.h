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
// second, halves to even), restamps the clock, and writes the settings and
// careers files and, when the breeder is in a town, the slot's town copy,
// all in one commit.
void SaveProgress(Game& game);

class SavedFilesCommit;

// SaveProgress's files (the play time brought up to date first) added to a
// commit the caller runs: a saved file that changes with the career (the
// kennel's rests and the time that earned them) is written with them.
void AddProgressToCommit(Game& game, SavedFilesCommit& commit);

// The window closed (or the program was told to end) during a run: the
// settings are saved, and the careers with them only where nothing is half
// done (see SessionState::WindowClosedIn). In a town or on the world map
// between scripts and encounters, the career in play is saved as the
// autosave saves it. Inside a script or an encounter (a fellow breeder's
// match and its victory screen, an ambush), the careers file and town copy
// stay as last committed (the last autosave, or a verb's own commit), never
// the half-run state in memory; so they do from the choice of a career
// until its play starts (the message of what was mended as it was read
// included: closed there, every saved file stays as it was read). In
// the menus, outside any career, the careers are saved with the settings,
// as the main menu's Quit saves them.
void SaveAtWindowClose(Game& game);

}  // namespace kv
