#pragma once

#include "match/match_context.h"

namespace kv {

struct Game;
struct KibbixRecord;

// The screen of a turn, drawn into GFXPage and shown by the next frame
// presented: the match picture with the acting breeder's name, the arena
// view with the actor from behind, the report box and the status panel.
void DrawTurnScreen(Game& game, const MatchContext& context);

// Whether the actor shows from behind on the turn screen: not while it is
// burrowed, prone, withdrawn, tucked up, flying or invisible.
bool ActorShownOnTurnScreen(const KibbixRecord& actor);

}  // namespace kv
