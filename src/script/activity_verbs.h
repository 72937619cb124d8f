#pragma once

namespace kv {

struct Game;
struct CommandCall;

// The command-runner verbs that start the game's activities: fishing,
// sleeping, a wild encounter on a trigger cell, the Ruderav Edur, watching
// other breeders' matches, and the learning check after a match.

void CheckPostMatchGainsVerb(Game& game, const CommandCall& call);
void GoFishVerb(Game& game, const CommandCall& call);
void SleepVerb(Game& game, const CommandCall& call);
// KIBBIX and ENCOUNTER.
void WildEncounterVerb(Game& game, const CommandCall& call);
void VavudodDashVerb(Game& game, const CommandCall& call);
void WatchVerb(Game& game, const CommandCall& call);
void WatchRandomVerb(Game& game, const CommandCall& call);

}  // namespace kv
