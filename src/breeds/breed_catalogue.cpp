/*
 * Turns breed notation texts into finished records held by id, so that a lookup only has to pick
 * one. Each body starts from the defaults, takes the stores common to its breed, then those of at
 * most one branch, and is completed last. Bodies and completed records share one order, with the
 * branchless body first, so one index serves both.
 */
#include "breeds/breed_catalogue.h"

#include <string>

#include "breeds/breed_lookup.h"
#include "util/game_error.h"

namespace kv {

int CataloguedBreed::BodyIndexFor(const BreedVariant& variant) const {
  // The first match wins: if conditions 0 and 2 both hold, the answer is 1, the body of the first
  // branch.
  for (std::size_t i = 0; i < conditions.size(); ++i) {
    if (conditions[i].Matches(variant)) return static_cast<int>(i) + 1;
  }
  return 0;
}

BreedCatalogue BreedCatalogue::FromSources(std::span<const BreedSource> sources) {
  BreedCatalogue catalogue;
  SetBreedDefaults(catalogue.defaults_);
  catalogue.completed_defaults_ = CompleteBodies(catalogue.defaults_);
  catalogue.by_id_.resize(kBreedCount + 1);
  std::vector<std::string> origin(kBreedCount + 1);
  for (const BreedSource& source : sources) {
    for (BreedBlock& block : ReadBreedNotation(source.text, source.file_name)) {
      const std::string here = block.file + ":" + std::to_string(block.line);
      if (catalogue.by_id_[block.id]) {
        throw GameError(Failure::BadFileFormat, here + ": breed " + std::to_string(block.id) +
                                                    " already given at " + origin[block.id]);
      }
      origin[block.id] = here;

      CataloguedBreed breed;
      breed.id = block.id;
      breed.barding_types = block.barding_types;
      BreedDetails common = catalogue.defaults_;
      ApplyBreedStores(block.common, common);
      breed.bodies.push_back(common);
      for (const BreedBranch& branch : block.branches) {
        breed.conditions.push_back(branch.condition);
        // Starting again from the common record keeps the stores of one branch out of the next.
        BreedDetails body = common;
        ApplyBreedStores(branch.stores, body);
        breed.bodies.push_back(std::move(body));
      }
      for (const BreedDetails& body : breed.bodies) breed.completed.push_back(CompleteBodies(body));
      catalogue.by_id_[block.id] = std::move(breed);
    }
  }
  return catalogue;
}

const CataloguedBreed* BreedCatalogue::Find(int id) const {
  if (id < 1 || id >= static_cast<int>(by_id_.size()) || !by_id_[id]) return nullptr;
  return &*by_id_[id];
}

const BreedCatalogue& BuiltInBreeds() {
  // If reading throws, the static stays uninitialised and the next call reads the sources again.
  static const BreedCatalogue catalogue = BreedCatalogue::FromSources(BuiltInBreedSources());
  return catalogue;
}

}  // namespace kv
