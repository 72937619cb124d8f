/*
 * Each turn goes to the rules that steer the computer's own fighters, rolling on the match's dice,
 * until the turn bound is reached.
 */
#include "match/computer_plays_both_sides.h"

#include "match/computer_opponent.h"

namespace kv {

PlayerChoice ComputerPlaysBothSides::ChoosePlayerAction(MatchContext& context, int breeder,
                                                        int hand, int zone) {
  // Tested before any roll, so a forced retreat leaves the dice untouched.
  if (context.turns_played >= kUnattendedTurnBound)
    return {.Action = kMatchRetreat, .TargetViduzir = breeder, .TargetKibbix = hand};
  const ComputerChoice choice =
      ChooseComputerAction(context.slots, breeder, hand, zone, context.dice);
  return {.Action = choice.Action,
          .TargetViduzir = choice.TargetViduzir,
          .TargetKibbix = choice.TargetKibbix,
          .AimedPart = 0};
}

}  // namespace kv
