#pragma once

#include <cstdint>
#include <span>

#include "breeds/breed_catalogue.h"
#include "breeds/breed_details.h"
#include "breeds/breed_variant.h"

namespace kv {

// The rarity class of each breed, entry id - 1 for breed id. The game model
// builds this table while loading; until it exists, pass nothing and every
// breed has rarity class 0.
using RarityClasses = std::span<const std::int16_t>;

// The record of a breed for one kibbix: the breed's data (its first variant
// branch that holds for the kibbix), its rarity class, a "*" behind the
// name of an Omega kibbix, and the parts every body has (brain, nervous
// system, metamorphic gland unless castrated, reproductive organ, vital
// organ, default eyes, nostrils, sphincter and gills). An id without data,
// 0, negative or above 261 included, gives the defaults with an empty name
// and rarity class 0.
BreedDetails GetBreedDetails(int id, const BreedVariant& variant = {}, RarityClasses rarity = {});

// The same from another catalogue (tests and tools).
BreedDetails GetBreedDetails(const BreedCatalogue& catalogue, int id,
                             const BreedVariant& variant = {}, RarityClasses rarity = {});

// The record GetBreedDetails gives without a rarity table, prebuilt: handed
// out without a copy, for the rules that read a kibbix's record many times
// an action. It lives as long as the catalogue.
const BreedDetails& BreedRecord(int id, const BreedVariant& variant = {});
const BreedDetails& BreedRecord(const BreedCatalogue& catalogue, int id,
                                const BreedVariant& variant = {});

// A body's four completed records, as the catalogue prebuilds them.
CompletedBodies CompleteBodies(const BreedDetails& body);

}  // namespace kv
