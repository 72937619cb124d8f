#pragma once

#include "combat/fighter_view.h"
#include "combat/turn_record.h"
#include "model/model_state.h"
#include "util/dice.h"

namespace kv {

// RECOVER: the first of the fighter's conditions that applies, in a fixed
// order (unconscious, asleep, stunned, held, ensnared, prone, burning,
// confused, blind, bleeding, else a rest), is worked on; the outcome goes
// into the record only.
void ResolveRecovery(TurnRecord& record, const FighterView& attacker, int zone,
                     const BreederSlots& slots, Dice& dice);

}  // namespace kv
