#include "combat/engine_phases.h"

namespace kv {

// Until their work lands these phases change nothing: a single-target move
// is set up, introduced, costed and closed without strikes, and an area
// move comes back from its hand-over unchanged.

NextPhase Perceive(ActionContext&) {
  return NextPhase::kGoOn;
}
NextPhase Slip(ActionContext&) {
  return NextPhase::kGoOn;
}
NextPhase DodgeAndParry(ActionContext&) {
  return NextPhase::kGoOn;
}
NextPhase Strike(ActionContext&) {
  return NextPhase::kGoOn;
}
NextPhase Swallow(ActionContext&) {
  return NextPhase::kGoOn;
}
NextPhase TallyStrikes(ActionContext&) {
  return NextPhase::kGoOn;
}
NextPhase ForceFieldAndWeapons(ActionContext&) {
  return NextPhase::kGoOn;
}
NextPhase DefencesAndDamage(ActionContext&) {
  return NextPhase::kGoOn;
}
void ResolveAreaHits(ActionContext&) {}

}  // namespace kv
