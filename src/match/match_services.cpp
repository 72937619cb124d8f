#include "match/match_services.h"

#include "combat/resolve_move.h"
#include "match/computer_opponent.h"

namespace kv {

PlayerChoice ComputerPlaysHuman::ChoosePlayerAction(MatchContext& context, int breeder, int hand,
                                                    int zone) {
  if (context.turns_played >= kUnattendedTurnBound)
    return {.Action = kMatchRetreat, .TargetViduzir = breeder, .TargetKibbix = hand};
  const ComputerChoice choice =
      ChooseComputerAction(context.slots, breeder, hand, zone, context.dice);
  return {.Action = choice.Action,
          .TargetViduzir = choice.TargetViduzir,
          .TargetKibbix = choice.TargetKibbix,
          .AimedPart = 0};
}

TurnRecord EngineResolver::Resolve(const ActionRequest& action, const BreederSlots& slots,
                                   Dice& dice) {
  return ResolveMove(action, slots, dice);
}

}  // namespace kv
