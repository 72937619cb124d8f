#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kv {

// A bar list is entries each closed by "|", the whole opening with "|"
// ("|A|B|A|"): flag strings, item lists, known breeds and the game's own
// pick lists. Every reader of one goes through BarListEntries, so a list
// that lost a bar by hand or damage reads alike everywhere.

// The entries in order, an empty one as "": the texts between the bars,
// less the empty ends outside the first and the last bar. So either outer
// bar may be missing ("A|B" reads as "|A|B|"), "" and "|" hold no entry,
// and each doubled bar ("|A||B|", "||") holds an empty entry.
std::vector<std::string> BarListEntries(std::string_view list);

// The sound form of the entries: "|", then each entry closed by "|".
std::string BarListText(const std::vector<std::string>& entries);

}  // namespace kv
