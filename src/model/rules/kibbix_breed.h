#pragma once

#include "breeds/breed_details.h"
#include "breeds/breed_lookup.h"
#include "model/model_state.h"
#include "records/kibbix_record.h"

namespace kv {

// The breed record of this kibbix: its breed's record for its Omega state,
// its tucked-up, withdrawn and prone conditions, its castration and its
// barding. Without a rarity table (rarity class 0) it is the catalogue's
// prebuilt record, handed out without a copy: combat reads it many times an
// action. With one, a copy carrying the kibbix's rarity class.
const BreedDetails& GetKibbixBreedDetails(const KibbixRecord& kibbix);
BreedDetails GetKibbixBreedDetails(const KibbixRecord& kibbix, RarityClasses rarity);
// The same with the rarity classes the model has built.
BreedDetails GetKibbixBreedDetails(const ModelState& model, const KibbixRecord& kibbix);

// Whether the kibbix is in its chrysalis: its Flags, upper-cased, hold
// "|CHRYSALIS:".
bool IsChrysalis(const KibbixRecord& kibbix);

}  // namespace kv
