#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace kv {

struct Game;

// Entering, saving and leaving the town of the breeder in play
// (game.model.CurrentSlot, which must be 1..8, and 1..4 for the saved town
// copies of the careers; another slot throws GameError(OutOfRange)). A town map, saved copy or
// character file that is missing or cut short is an error naming the file
// (GameError FileNotFound or ReadPastEnd); the town in play is then left as
// it was.

// Loads the town map "gmdat\map\<town>.dat" (any letter case) into
// game.world, places its characters, runs the town's load script
// "SCRIPT twn\lod\<town>" at the breeder's town cell when that script file
// exists, and then (so the script still sees the old one) sets the
// breeder's MapName to the town as given.
void LoadTownMap(Game& game, std::string_view town);

// Loads the saved town copy of the career slot in play and places its
// characters; no script runs and MapName stays.
void LoadSavedTownMap(Game& game);

// The town in play as its saved town copy holds it.
std::vector<std::uint8_t> EncodeTownInPlay(const Game& game);

// Writes the town in play alone as the saved town copy of the career slot in
// play, replacing the old copy whole (see WriteFileAtomically); makes the
// folder gmdat\sdf\Map when missing. The game itself saves the copy with
// the careers in one commit (SaveProgress); this is for the tools.
void SaveTownMap(Game& game);

// Sets the sprite layer for every town cell with a character (Npc above 0)
// from that character's file "gmdat\npc\<id>.dat".
void PlaceTownNpcs(Game& game);

// The breeder leaves the town for the world map: the town's exit script
// "SCRIPT twn\ext\<MapName>" when that file exists, MapName "World", the
// step offsets 0, the pending floating goods added to FloatingItems, the
// trader's stock forgotten, and then "SCRIPT twn\ent\World". The town map
// stays in game.world; the caller ends the town loop.
void LeaveTown(Game& game);

}  // namespace kv
