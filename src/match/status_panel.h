#pragma once

#include "match/match_context.h"

namespace kv {

struct Game;

// The acting fighter's panel beside the arena view on GFXPage: its name,
// breed and state, and its Endurance, Stamina and Speed each as three
// layers over a track (start maximum, what injuries or the speed modifier
// leave, the current value). Draws only.
void DrawStatusPanel(Game& game, const MatchContext& context);

// The Speed percentage of the panel: effective Agility over the Agility at
// set-up, rounded up; a start Agility of 0 counts as 1.
int SpeedPercent(int effective_agility, int start_agility);

}  // namespace kv
