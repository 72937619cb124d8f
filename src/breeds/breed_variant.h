#pragma once

#include <cstdint>

namespace kv {

struct KibbixRecord;

// The individual kibbix a breed record is built for. Everything false and
// barding 0 gives the breed's plain record, the one every lookup without a
// kibbix asks for.
struct BreedVariant {
  bool omega = false;      // the name gets a "*"
  bool tucked_up = false;  // condition flag 11
  bool withdrawn = false;  // condition flag 10
  bool prone = false;      // condition flag 4
  bool castrated = false;  // no metamorphic gland is added
  int barding = 0;         // barding type worn, 0 = none
};

// The variant of a kibbix: its Omega state, its tucked-up, withdrawn and
// prone conditions, its castration and its barding. Any non-zero flag counts
// as true.
BreedVariant VariantOfKibbix(const KibbixRecord& kibbix);

}  // namespace kv
