/*
 * Strings the steps of a landed blow together, in fixed order, as two phases that both go on.
 */
#include "combat/blow_steps.h"
#include "combat/engine_phases.h"

namespace kv {

NextPhase ForceFieldAndWeapons(ActionContext& c) {
  BlockSingleStrikes(c);
  KnockThrough(c);
  NaturalWeapons(c);
  return NextPhase::kGoOn;
}

NextPhase DefendAndPenetrate(ActionContext& c) {
  ApplyArmour(c);
  Penetrate(c);
  return NextPhase::kGoOn;
}

}  // namespace kv
