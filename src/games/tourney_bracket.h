#pragma once

#include <string>

#include "games/tourney_state.h"

namespace kv {

struct Game;

// The bracket screen's own drawing state, kept by the tourney between frames.
struct BracketView {
  int BracketScroll = 0;  // subtracted from every x
  int HighlightPulse = 255;
  bool PulseRising = false;
  int BackdropX = 0;
  int BackdropY = 0;
  // The player's sideways look from where the current match is centred, in
  // pixels; it returns to 0 when another match becomes the current one.
  int Pan = 0;
  int PannedRound = 0;
  int PannedMatch = 0;
};

// Puts the current match's box at x 260 to 380.
int BracketScrollFor(int round, int match);
// The scroll with the player's look added: never further out than shows the
// bracket's first box (or last) whole with a margin, unless the centred
// match itself lies further out.
int BracketScrollWithPan(int round, int match, int pan);
// The arrow keys look one first-round box to the side (direction -1 left,
// +1 right), as far as the bracket goes. False when it goes no further.
bool PanBracket(BracketView& view, const TourneyState& state, int direction);

// The prompt panels' x: 10, or 420 for the right-hand matches.
int BracketPromptX(int round, int match);
// One step of the green outline's pulse between 100 and 255.
void StepPulse(BracketView& view);

// One whole frame of the bracket into the back buffer; moves only the view.
void DrawTourneyBracket(Game& game, const TourneyState& state, BracketView& view);

// The MATCH DETAILS text of the computer breeders of the current match,
// without its last two characters; the breeds as the player knows them.
std::string MatchLineupText(const Game& game, const TourneyState& state);

// The MATCH DETAILS view over the bracket, until Enter, Space or a click.
void ShowMatchLineup(Game& game, const TourneyState& state);

}  // namespace kv
