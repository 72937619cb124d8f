#pragma once

#include <functional>

#include "combat/action_context.h"
#include "combat/turn_record.h"
#include "model/model_state.h"
#include "util/dice.h"

namespace kv {

// Resolves one action of a fighter against its target and returns the turn
// record. The eight breeder slots are only read; every chance is drawn from
// the dice in a fixed order, so the same slots, action and dice give the
// same record. A breeder outside 1..8, a hand outside 1..2, an aimed part
// outside 0..60 or a GripTarget outside 0..16 in any slot throws
// GameError(OutOfRange); a slot outside 1..7 performs a move that does
// nothing.
TurnRecord ResolveMove(const ActionRequest& action, const BreederSlots& slots, Dice& dice);

// The same, handing the working state of the action to an observer before it
// is dropped (tests read the per-action table through it).
TurnRecord ResolveMove(const ActionRequest& action, const BreederSlots& slots, Dice& dice,
                       const std::function<void(const ActionContext&)>& observe);

}  // namespace kv
