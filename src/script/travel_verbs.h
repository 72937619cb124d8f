#pragma once

#include "script/command_runner.h"

namespace kv {

// The verbs that move the breeder: positions, towns, facing and steps,
// cartography, the zone and the storm at sea.
void SetRelPosVerb(Game& game, const CommandCall& call);
void SetPosVerb(Game& game, const CommandCall& call);
void SetWorldPosVerb(Game& game, const CommandCall& call);
void TownVerb(Game& game, const CommandCall& call);
void StepsVerb(Game& game, const CommandCall& call);
void LeaveTownVerb(Game& game, const CommandCall& call);
// TURN starts a step after turning; FACE only turns.
void TurnVerb(Game& game, const CommandCall& call);
void CartographyVerb(Game& game, const CommandCall& call);
void EnvironmentVerb(Game& game, const CommandCall& call);
void StormVerb(Game& game, const CommandCall& call);

// How many cells a storm tries before the ship stays where it is.
inline constexpr int kStormDraws = 1000;
// How far a storm may throw the ship on either axis, in cells.
inline constexpr int kStormReach = 18;

}  // namespace kv
