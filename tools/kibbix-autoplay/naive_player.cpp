/*
 * Settles one fighter's command by trial: NaiveAction proposes a move, the match's checks pass or
 * refuse it, and a refusal is noted in a NaiveTurn local to the call before the next proposal.
 * Each pass of the loop either returns or notes a new refusal, so the loop ends.
 */
#include "naive_player.h"

#include "match/command_legality.h"
#include "match/match_context.h"
#include "match/target_offers.h"
#include "records/move_slot.h"

namespace kv {

int NaiveAction(const KibbixRecord& fighter, const NaiveTurn& tried) {
  if (tried.target_refused) return kMatchRecover;
  // Slots count from 1, as the indexes of `refused` do; its element 0 goes unused.
  for (int slot = 1; slot <= kMoveSlotCount; ++slot)
    if (fighter.Moves[slot].Name != kNoMove && !tried.refused[static_cast<std::size_t>(slot)])
      return slot;
  return kMatchRecover;
}

std::vector<std::pair<int, int>> OpponentsOffered(const BreederSlots& slots, int acting_breeder) {
  std::vector<std::pair<int, int>> offered;
  for (const int breeder : TargetBreeders(slots, acting_breeder)) {
    if (breeder == acting_breeder) continue;
    for (const int hand : TargetKibbix(slots, breeder)) offered.emplace_back(breeder, hand);
  }
  return offered;
}

PlayerChoice NaivePlayer::ChoosePlayerAction(MatchContext& context, int breeder, int hand, int) {
  const KibbixRecord& fighter = context.Kibbix(breeder, hand);
  NaiveTurn tried;
  for (;;) {
    const int action = NaiveAction(fighter, tried);
    if (action == kMatchRecover)
      return {.Action = kMatchRecover, .TargetViduzir = breeder, .TargetKibbix = hand};
    tried.move = action;
    if (CommandChecks(context, breeder, hand, action)) {
      tried.refused[static_cast<std::size_t>(action)] = true;
      continue;
    }
    if (context.command_move.Untargeted)
      return {.Action = action, .TargetViduzir = breeder, .TargetKibbix = hand};
    const std::vector<std::pair<int, int>> offered = OpponentsOffered(context.slots, breeder);
    // The empty test must come first: front() on an empty vector is undefined.
    if (offered.empty() || TargetChecks(context, breeder, hand, action, offered.front().first,
                                        offered.front().second)) {
      // Ends the search, since NaiveAction now returns RECOVER at once: with slot 1 refused by the
      // menu and slot 2 by its target, slot 3 is never tried.
      tried.target_refused = true;
      continue;
    }
    return {.Action = action,
            .TargetViduzir = offered.front().first,
            .TargetKibbix = offered.front().second};
  }
}

}  // namespace kv
