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

// One breed ready for lookup: the record of each of its bodies, prebuilt
// from the defaults and the breed's stores.
struct CataloguedBreed {
  int id = 0;
  std::vector<VariantCondition> conditions;  // of the branches, in test order
  std::vector<BreedDetails> bodies;          // [0] when no branch applies, [i] branch i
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

 private:
  std::vector<std::optional<CataloguedBreed>> by_id_;
  BreedDetails defaults_;
};

// The data texts compiled into the program (src/breeds/data).
std::span<const BreedSource> BuiltInBreedSources();

// The catalogue of the compiled-in data, read once on first use and never
// changed afterwards.
const BreedCatalogue& BuiltInBreeds();

}  // namespace kv
