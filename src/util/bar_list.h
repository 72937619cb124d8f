#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// A bar list is entries each closed by "|", the whole opening with "|"
// ("|A|B|A|"): flag strings, item lists, task notes, known breeds and the
// game's own pick lists. Every reader of one goes through this file, so a
// list that lost a bar by hand or damage reads alike everywhere.
//
// The entries are the texts between the bars, less the empty ends outside
// the first and the last bar. So either outer bar may be missing ("A|B"
// reads as "|A|B|"), "" and "|" hold no entry, and each doubled bar
// ("|A||B|", "||") holds an empty entry.

// The entries of a list, read without copying: Next gives each in turn.
class BarListWalk {
 public:
  explicit BarListWalk(std::string_view list);
  // The next entry into `entry`; false when none is left.
  bool Next(std::string_view& entry);

 private:
  std::string_view rest_;
  bool done_ = false;
};

// The entries in order, an empty one as "".
std::vector<std::string> BarListEntries(std::string_view list);

// The sound form of the entries: "|", then each entry closed by "|".
std::string BarListText(const std::vector<std::string>& entries);

// Gives the list the bars its sound form has (the same entries); "" becomes
// "|".
void MakeBarListSound(std::string& list);

// Where a run of whole entries equal to `entries` (one entry, or several
// joined by bars, as "A|B") starts in the list: the offset of its first
// character, found from `from` on; npos when the list holds none. A match
// stands between bars or an end of the list, never inside an entry.
std::size_t FindBarListEntry(std::string_view list, std::string_view entries, std::size_t from = 0);
// The same, the last such run.
std::size_t FindLastBarListEntry(std::string_view list, std::string_view entries);
// Whether the list holds the entry (or run of entries), whole.
bool BarListHolds(std::string_view list, std::string_view entries);
// How many times the list holds the entry, whole.
int CountBarListEntry(std::string_view list, std::string_view entry);

// Takes the entry (or run) found at `at` (FindBarListEntry's offset, of
// `length` characters) out of the list with the bar that closed it, and
// leaves the list in its sound form.
void EraseBarListEntry(std::string& list, std::size_t at, std::size_t length);

}  // namespace kv
