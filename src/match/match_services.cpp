/*
 * Passes each action straight to the combat engine's ResolveMove and returns its record unchanged.
 */
#include "match/match_services.h"

#include "combat/resolve_move.h"

namespace kv {

TurnRecord EngineResolver::Resolve(const ActionRequest& action, const BreederSlots& slots,
                                   Dice& dice) {
  return ResolveMove(action, slots, dice);
}

}  // namespace kv
