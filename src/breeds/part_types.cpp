/*
 * Translates between part type numbers and words through one table, in which a word's position is
 * its type number.
 */
#include "breeds/part_types.h"

#include <array>

namespace kv {
namespace {

// The empty entry fills position 0 so that types start at 1: body is 1 and leg is 3. Moving a word
// renumbers its type.
constexpr std::array<std::string_view, kNamedPartTypeCount + 1> kPartWords = {
    "",
    "body",
    "wing",
    "leg",
    "arm",
    "tooth",
    "head",
    "air sac",
    "tentacle",
    "beak",
    "tail",
    "eye",
    "fin",
    "trunk",
    "shell",
    "tongue",
    "finger",
    "toe",
    "venom gland",
    "metamorphic gland",
    "neck",
    "antenna",
    "sphincter",
    "foot",
    "gill",
    "nose",
    "nostril",
    "hand",
    "nervous system",
    "ear",
    "vital organ",
    "spinneret",
    "eye stalk",
    "brain",
    "club",
    "hoof",
    "chela",
    "claw",
    "horn",
    "tusk",
    "mandible",
    "snorkel",
    "blowhole",
    "reproductive organ",
    "spine",
    "spike",
    "electrode",
    "cheek",
    "frill",
    "jaw",
    "mane",
};

}  // namespace

std::string_view PartWord(int type) {
  if (type < 1 || type > kNamedPartTypeCount) return {};
  return kPartWords[type];
}

// Starts at 1 so that the filler is not matched. The comparison is exact, and 0 means no such
// word.
int PartTypeOfWord(std::string_view word) {
  for (int type = 1; type <= kNamedPartTypeCount; ++type) {
    if (kPartWords[type] == word) return type;
  }
  return 0;
}

}  // namespace kv
