/*
 * Turns a zone's text into encounters, one per line that isn't blank and in the file's order, and
 * judges an encounter against a flag string. The bracketed key yields the condition and the
 * command, what follows it the description; a line with no usable key is still kept.
 */
#include "model/encounter_texts/special_encounter_file.h"

#include "model/rules/flag_strings.h"
#include "util/number_text.h"
#include "util/text_edit.h"
#include "util/text_file.h"

namespace kv {

namespace {

bool OnlyBlanks(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

SpecialEncounter ReadLine(std::string_view line) {
  SpecialEncounter entry;
  const std::size_t close = line.find(']');
  if (close != std::string_view::npos) entry.description = TrimBlanks(line.substr(close + 1));
  const std::size_t open = line.find('[');
  if (open == std::string_view::npos) return entry;
  const std::size_t key_end = line.find(']', open + 1);
  if (key_end == std::string_view::npos) return entry;
  std::string_view key = line.substr(open + 1, key_end - open - 1);
  if (key.empty()) return entry;
  if (key.front() == '+' || key.front() == '-') entry.condition = key.front();
  key.remove_prefix(1);
  // Taken before the "!" is cut, so the flag name keeps it: "[+!Drake]" gives condition name
  // "!DRAKE" and command "Drake".
  entry.condition_name = UpperCase(key);
  if (!key.empty() && key.front() == '!') {
    entry.unspottable = true;
    key.remove_prefix(1);
  }
  entry.command = std::string(key);
  return entry;
}

}  // namespace

std::string SpecialEncounterPath(int zone) {
  return "gmdat\\str\\spx\\" + NumberText(zone) + ".dat";
}

std::vector<SpecialEncounter> ReadSpecialEncounters(std::string_view text) {
  std::vector<SpecialEncounter> out;
  for (const std::string& line : SplitTextLines(text))
    if (!OnlyBlanks(line)) out.push_back(ReadLine(line));
  return out;
}

// A "+" encounter is open until its "-" flag is set; a "-" one opens only once its "+" flag is
// set.
bool SpecialEncounterAvailable(const SpecialEncounter& encounter, std::string_view flags) {
  switch (encounter.condition) {
    case '+':
      return !HasFlag(flags, "[-" + encounter.condition_name + "]");
    case '-':
      return HasFlag(flags, "[+" + encounter.condition_name + "]");
    default:
      return true;
  }
}

}  // namespace kv
