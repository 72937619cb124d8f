#pragma once

#include <optional>
#include <string>

#include "match/match_context.h"
#include "model/model_state.h"

namespace kv {

// Whether the human's command may go to the combat engine: nothing when it
// stands, else the text the player is refused with. A refusal costs no
// turn. The computer's choices never pass through these.
using Refusal = std::optional<std::string>;

// The move in slot 1..5 of the fighter. Keeps the slot's move in
// context.command_move, which the target checks then judge against, also
// when the move is refused.
Refusal CommandChecks(MatchContext& context, int breeder, int hand, int slot);

// PREPARE by the fighter. Sleep, lying down and flight do not stop it.
Refusal PrepareChecks(const BreederSlots& slots, int breeder, int hand);

// The chosen target of the move last confirmed (context.command_move) in
// the fighter's slot. A later check's text replaces an earlier one's, so a
// move on a held victim or on a required part is refused for that reason
// even when aimed at the fighter itself.
Refusal TargetChecks(const MatchContext& context, int breeder, int hand, int slot,
                     int target_breeder, int target_hand);

}  // namespace kv
