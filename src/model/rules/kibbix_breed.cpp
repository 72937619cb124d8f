/*
 * Looks up breed records by the kibbix's Breed and the variant its condition gives, with or
 * without rarity classes.
 */
#include "model/rules/kibbix_breed.h"

#include "breeds/breed_variant.h"
#include "model/rules/flag_strings.h"
#include "util/text_edit.h"

namespace kv {

const BreedDetails& GetKibbixBreedDetails(const KibbixRecord& kibbix) {
  return BreedRecord(kibbix.Breed, VariantOfKibbix(kibbix));
}

BreedDetails GetKibbixBreedDetails(const KibbixRecord& kibbix, RarityClasses rarity) {
  return GetBreedDetails(kibbix.Breed, VariantOfKibbix(kibbix), rarity);
}

BreedDetails GetKibbixBreedDetails(const ModelState& model, const KibbixRecord& kibbix) {
  return GetKibbixBreedDetails(kibbix, model.RarityClass);
}

bool IsChrysalis(const KibbixRecord& kibbix) {
  // The key is matched with its colon, so a bare CHRYSALIS token does not count.
  return HasKeyedFlag(UpperCase(kibbix.Flags), "CHRYSALIS");
}

}  // namespace kv
