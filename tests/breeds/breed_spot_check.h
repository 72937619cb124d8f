#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "breeds/breed_lookup.h"
#include "breeds/breed_printer.h"

namespace kv::test {

// The kibbix that kibbix-inspect's options describe ("--withdrawn --prone").
inline BreedVariant VariantFrom(const std::string& options) {
  BreedVariant variant;
  std::istringstream words(options);
  std::string word;
  while (words >> word) {
    if (word == "--omega") variant.omega = true;
    if (word == "--tucked-up") variant.tucked_up = true;
    if (word == "--withdrawn") variant.withdrawn = true;
    if (word == "--prone") variant.prone = true;
    if (word == "--castrated") variant.castrated = true;
    if (word == "--barding") words >> variant.barding;
  }
  return variant;
}

// The printed line of the record that starts with the key ("Name =",
// "skill 20 ", "part 22 sphincter "), or "" when the record has none.
inline std::string LineOf(int id, const std::string& options, const std::string& key) {
  for (const std::string& line : BreedDetailsLines(GetBreedDetails(id, VariantFrom(options)))) {
    if (line.rfind(key, 0) == 0) return line;
  }
  return "";
}

// A few words one printed line of a breed's record must hold.
struct Spot {
  int id;
  const char* options;
  const char* key;
  std::vector<std::string> expected;  // words the line holds; none: no such line
};

inline void CheckSpots(const std::vector<Spot>& spots) {
  for (const Spot& spot : spots) {
    SCOPED_TRACE(::testing::Message()
                 << "breed " << spot.id << " " << spot.options << " '" << spot.key << "'");
    const std::string line = LineOf(spot.id, spot.options, spot.key);
    if (spot.expected.empty()) {
      EXPECT_EQ(line, "");
      continue;
    }
    ASSERT_NE(line, "");
    const std::string padded = " " + line + " ";
    for (const std::string& word : spot.expected) {
      EXPECT_NE(padded.find(" " + word + " "), std::string::npos)
          << "'" << word << "' not in: " << line;
    }
  }
}

}  // namespace kv::test
