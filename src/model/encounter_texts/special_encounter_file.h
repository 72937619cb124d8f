#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kv {

// One line of a zone's special-encounter file, "[" key "]" description:
// the key's first character is a condition ('+' or '-' name one, anything
// else none) and is always dropped; a "!" after it keeps the encounter from
// being spotted; what remains is the command line the encounter runs.
struct SpecialEncounter {
  char condition = 0;          // '+', '-' or 0 for none
  std::string condition_name;  // the key without its first character, upper case
  bool unspottable = false;
  std::string command;
  std::string description;
};

// "gmdat\str\spx\<zone>.dat".
std::string SpecialEncounterPath(int zone);

// The encounters of the file's text, one for every line that counts: a line
// that is empty or holds only blanks does not. Any text is accepted: a line
// without brackets gives an encounter with an empty command.
std::vector<SpecialEncounter> ReadSpecialEncounters(std::string_view text);

// Whether the breeder's flags let the encounter be met: a '+' encounter is
// barred while "[-" name "]" is set, a '-' one until "[+" name "]" is.
bool SpecialEncounterAvailable(const SpecialEncounter& encounter, std::string_view flags);

}  // namespace kv
