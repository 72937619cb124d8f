#pragma once

#include <string>

#include "games/vavudod_dash.h"

namespace kv {

struct Game;

// One game of Ruderav Edur with the player's vavudod in that hand: the best
// score and the completion kept in the breeder's flags.
void PlayVavudodDash(Game& game, int hand);

// The end of a game: the completion flag for a train of 60, the messages
// and the best score kept.
void FinishDashGame(Game& game, const DashState& state);

// One frame of the pen, the waiting vavudod and the train into the back
// buffer, as the state stands (it changes nothing).
void DrawDashPen(Game& game, const DashState& state);
// The score and the runner's name over the pen.
void DrawDashScore(Game& game, const DashState& state, const std::string& name);

}  // namespace kv
