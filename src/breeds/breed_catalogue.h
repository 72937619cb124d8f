#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "breeds/breed_details.h"
#include "breeds/breed_notation.h"
#include "breeds/breed_variant.h"

namespace kv {

// One text in the data notation and the file name its errors carry.
struct BreedSource {
  std::string_view file_name;
  std::string_view text;
};

// The four completed records of one body: without and with the Omega star,
// without and with castration. Combat and the rules read a kibbix's record
// many times an action, so the lookup hands these out instead of building
// one each time.
struct CompletedBodies {
  BreedDetails records[2][2];  // [omega][castrated]

  const BreedDetails& For(const BreedVariant& variant) const {
    return records[variant.omega ? 1 : 0][variant.castrated ? 1 : 0];
  }
};

// One breed ready for lookup: the record of each of its bodies, prebuilt
// from the defaults and the breed's stores, and completed.
struct CataloguedBreed {
  int id = 0;
  std::vector<VariantCondition> conditions;  // of the branches, in test order
  std::vector<BreedDetails> bodies;          // [0] when no branch applies, [i] branch i
  std::vector<CompletedBodies> completed;    // of bodies, by the same index
  std::vector<BardingType> barding_types;

  // The index into bodies of the first branch that holds for the kibbix,
  // or 0.
  int BodyIndexFor(const BreedVariant& variant) const;
};

// Every breed read from a set of data texts, by id.
class BreedCatalogue {
 public:
  // Reads and prebuilds every breed of the sources. A fault in a text, an
  // id given twice or an id outside 1..261 throws GameError(BadFileFormat).
  static BreedCatalogue FromSources(std::span<const BreedSource> sources);

  // The breed of that id, or nullptr when the catalogue has no data for it.
  const CataloguedBreed* Find(int id) const;

  // A record holding only the defaults, for ids without data.
  const BreedDetails& Defaults() const { return defaults_; }
  // The same completed, as the lookup gives it for an id without data.
  const CompletedBodies& CompletedDefaults() const { return completed_defaults_; }

 private:
  std::vector<std::optional<CataloguedBreed>> by_id_;
  BreedDetails defaults_;
  CompletedBodies completed_defaults_;
};

// The data texts compiled into the program (src/breeds/data).
std::span<const BreedSource> BuiltInBreedSources();

// The catalogue of the compiled-in data, read once on first use and never
// changed afterwards.
const BreedCatalogue& BuiltInBreeds();

}  // namespace kv
