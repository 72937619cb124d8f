/*
 * Answers barding questions from the built-in breed catalogue, treating a breed without data as
 * one without barding.
 */
#include "breeds/barding.h"

#include "breeds/breed_catalogue.h"

namespace kv {

BardingStats BardingSpec(int breed, int type) {
  const CataloguedBreed* found = BuiltInBreeds().Find(breed);
  if (found == nullptr || type < 1 || type > static_cast<int>(found->barding_types.size()))
    return {};
  // Types count from 1 and the vector from 0, so type 1 reads element 0.
  const BardingType& barding = found->barding_types[type - 1];
  return {static_cast<std::uint8_t>(barding.toughness),
          static_cast<std::uint8_t>(barding.weight_percent)};
}

int BardingTypeCount(int breed) {
  const CataloguedBreed* found = BuiltInBreeds().Find(breed);
  return found == nullptr ? 0 : static_cast<int>(found->barding_types.size());
}

}  // namespace kv
