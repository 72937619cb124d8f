#pragma once

#include "match/player_turn.h"

namespace kv {

// How the target selection ended.
struct TargetOutcome {
  enum class End { kTarget, kBack, kMatchOver };
  End end = End::kBack;
  int breeder = 0;
  int hand = 0;
  int aimed_part = 0;
};

// The "SELECT TARGET:" screen for the move of the slot: a breeder, then one
// of its standing kibbix, put through the target checks and the aiming
// prompt. Back when the player leaves the breeder list with Escape; the
// match is over when no breeder but the actor's has a fighting kibbix (the
// sign says so first).
TargetOutcome TargetSelection(PlayerTurn& turn, MatchContext& context, int breeder, int hand,
                              int slot, int zone);

}  // namespace kv
