/*
 * Finds a breed's text by a case-sensitive search for its bracketed name; the closing bracket
 * keeps a plain name from matching its starred Omega form.
 */
#include "model/encounter_texts/death_texts.h"

#include "util/concat.h"
#include "util/text_edit.h"
#include "util/text_file.h"

namespace kv {

std::optional<std::string> FindDeathText(std::string_view file_text, std::string_view breed_name) {
  const std::string needle = Concat({"[", breed_name, "]"});
  for (const std::string& line : SplitTextLines(file_text)) {
    if (line.find(needle) == std::string::npos) continue;
    // The match guarantees a closing bracket to cut after.
    return TrimBlanks(std::string_view(line).substr(line.find(']') + 1));
  }
  return std::nullopt;
}

}  // namespace kv
