#include "combat/engine_phases.h"

namespace kv {

// Until their work lands these phases change nothing: a single-target move
// is set up, introduced, costed and closed without strikes, and an area
// move comes back from its hand-over unchanged.

NextPhase DefencesAndDamage(ActionContext&) {
  return NextPhase::kGoOn;
}
NextPhase HoldsAndMind(ActionContext&) {
  return NextPhase::kGoOn;
}
void ContactEffects(ActionContext&) {}
void BreakHolds(ActionContext&) {}
void ResolveAreaHits(ActionContext&) {}

}  // namespace kv
