#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kv {

class DataFolder;

// The item text files of the item list screens, never kept between
// rebuilds, so that an edit shows at the next one: a lookup reads its file,
// and a rebuild reads each file once (ItemTextTable).
inline constexpr const char* kItemTextFile = "gmdat\\str\\Inventory.dat";
inline constexpr const char* kItemPluralFile = "gmdat\\str\\Multi.dat";
inline constexpr const char* kItemValueFile = "gmdat\\str\\Value.dat";
inline constexpr const char* kKeptItemsFile = "gmdat\\str\\Keeps.dat";
inline constexpr const char* kPerishableItemsFile = "gmdat\\str\\Perishable.dat";

// The text of the first line whose upper-cased copy holds "[" + name + "]"
// (the key may stand anywhere in it): what follows the line's first "]",
// trimmed of spaces and tabs, case kept. Without a matching line a required
// lookup is a GameError (ReadPastEnd) naming the file and the item; one that
// is not required gives "".
std::string LookupItemText(const DataFolder& data, std::string_view file, std::string_view name,
                           bool required);

// One item text file as read at one moment, for the lookups of one rebuild:
// the rules are LookupItemText's, the file read once instead of at every
// lookup.
class ItemTextTable {
 public:
  ItemTextTable(const DataFolder& data, std::string_view file);
  std::string Lookup(std::string_view name, bool required) const;

 private:
  std::string file_;
  std::vector<std::string> lines_;
  std::vector<std::string> upper_lines_;
};

// The leading number of a Value.dat text as decimal text without
// separators ("0" for no text).
std::string ItemValueText(std::string_view text);

// The value of one unit from Value.dat: the leading number of its text as
// decimal text without separators, "0" without a line.
std::string LookupItemValue(const DataFolder& data, std::string_view name);

// Whether any line of the file, upper-cased, holds the upper-cased name as a
// plain substring: a line lists every name that is a part of it. An empty
// file lists nothing.
bool IsListedItem(const DataFolder& data, std::string_view file, std::string_view name);

}  // namespace kv
