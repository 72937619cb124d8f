#include "combat/consequence_steps.h"
#include "combat/engine_phases.h"

namespace kv {

NextPhase DamageToTarget(ActionContext& c) {
  ReportDamage(c);
  KnockDowns(c);
  SettleTargetWounds(c);
  if (c.TargetKilled) return NextPhase::kContactEffects;
  FireBloodAndPoison(c);
  return NextPhase::kGoOn;
}

NextPhase HoldsAndMind(ActionContext& c) {
  // a swallowed or killed target is past holding and minding
  if (IsSet(c.M.Swallows) || c.TargetKilled) return NextPhase::kGoOn;
  PinContest(c);
  TargetMind(c);
  return NextPhase::kGoOn;
}

}  // namespace kv
