#include "combat/engine_phases.h"

namespace kv {

// Until its work lands an area move comes back from its hand-over
// unchanged.

void ResolveAreaHits(ActionContext&) {}

}  // namespace kv
