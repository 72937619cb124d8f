#pragma once

#include "games/tourney_state.h"
#include "ui/game_seams.h"

namespace kv {

struct Game;

// One knock-out tourney of 18 breeders on the bracket screen: the field
// generated, the draw, every match started from the bracket, the player's
// own fought on the match screen (game.seams.run_match). True when the
// player won the final, by play or by default.
bool RunTourney(Game& game, const TourneyRequest& request);
// The same with the computer entrants' kibbix made by the maker.
bool RunTourneyWithMaker(Game& game, const TourneyRequest& request,
                         const TourneyKibbixMaker& maker);

}  // namespace kv
