/*
 * Builds the panel text for a kibbix let go, with the shared wording that transcript watchers
 * read.
 */
#include "world/encounter_texts.h"

namespace kv::encounter_text {

std::string LetGoText(const std::string& let_go, const std::string& wild) {
  return "You let " + let_go + " go to the wild: " + let_go + kGoneWhateverTheNet +
         "&NEWLINE&Now to catch the wild " + wild + "!";
}

}  // namespace kv::encounter_text
