#pragma once

#include "match/match_services.h"
#include "model/match_report.h"
#include "model/model_state.h"
#include "ui/game_seams.h"
#include "util/dice.h"

namespace kv {

// Plays a whole match between the breeders and kibbix marked InMatch in the
// slots, from set-up to closing, and returns the winning breeder slot 1..8.
// Every rule rolls the given dice; what is shown goes through the view.
int RunMatch(BreederSlots& slots, Dice& dice, const MatchRequest& request,
             const MatchServices& services);

// The computer's choice, or the player's, or an unconscious human fighter's
// RECOVER, for the context's last actor.
TurnChoice ChooseTurn(MatchContext& context, const MatchServices& services);

// EndCheck after a turn: true when the match is over (MatchWinner set).
bool EndCheck(MatchContext& context, MatchView& view);

// Whether a human breeder has a standing fighter free of disobedience, one
// the player (or the player's stand-in) commands.
bool HumanCanAct(const MatchContext& context);

}  // namespace kv
