#pragma once

#include <cstdint>
#include <string>

#include "model/files/npc_file.h"
#include "model/match_report.h"

namespace kv {

struct Game;

// The steps the match verbs share around the match itself.

// A character's record as a talk meets it: a kibbix that died in an earlier
// match ("|DEAD_<id>_<n>|" in the player's flags) is gone, the second moving
// up when the first died.
NpcRecord CharacterAsMet(const std::string& flags, NpcRecord record, int id);

// Writes "Dead_<id>_<n>" for each of the character's kibbix that the report
// gives as dead in its working slot, n being the kibbix of the character's
// file (hand 1 is its kibbix 2 when its kibbix 1 died before), and
// "Beat_<id>" when both of its kibbix are dead by then. `flags_before` are
// the player's flags as they stood when the character was met.
void FlagDeadKibbix(Game& game, const MatchReport& report, int slot, int id,
                    const std::string& flags_before);

// Runs "ADDCASH <amount>" through the command runner, which keeps the coins
// at 0 or above.
void AddCash(Game& game, std::int64_t amount);
// Runs "FLAG <token>".
void RaiseFlag(Game& game, const std::string& token);

// The town's track, looping.
void PlayTownTheme(Game& game);

// The learning and barding checks after a match the player fought.
void CheckGainsAfterMatch(Game& game);

// The player loses one Bravado, kept within 0 to 100.
void LoseBravado(Game& game);

}  // namespace kv
