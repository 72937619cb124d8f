#pragma once

#include <string_view>

#include "breeds/breed_catalogue.h"

namespace kv::test {

// A catalogue read from a text in the breed data notation.
inline BreedCatalogue FixtureCatalogue(std::string_view text) {
  const BreedSource source{"fixture.txt", text};
  return BreedCatalogue::FromSources({&source, 1});
}

}  // namespace kv::test
