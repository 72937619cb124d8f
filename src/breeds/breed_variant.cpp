/*
 * Reduces a kibbix record to the few states a breed lookup depends on, taking three from
 * ConditionFlags and copying the barding number unchanged.
 */
#include "breeds/breed_variant.h"

#include "records/kibbix_record.h"

namespace kv {

BreedVariant VariantOfKibbix(const KibbixRecord& kibbix) {
  BreedVariant variant;
  variant.omega = kibbix.Omega != 0;
  variant.tucked_up = kibbix.ConditionFlags[kTuckedUp] != 0;
  variant.withdrawn = kibbix.ConditionFlags[kWithdrawn] != 0;
  variant.prone = kibbix.ConditionFlags[kProne] != 0;
  variant.castrated = kibbix.Castrated != 0;
  variant.barding = kibbix.Barding;
  return variant;
}

}  // namespace kv
