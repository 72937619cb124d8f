#pragma once

#include "match/match_context.h"

namespace kv {

struct Game;

// One frame of the unseen match's waiting screen: the eyes of the frame's
// step (each picture two turns), "PLEASE WAIT" and how to watch. True when
// the player pressed Space; any other key is cleared.
bool ShowPleaseWaitFrame(Game& game, const MatchContext& context);

}  // namespace kv
