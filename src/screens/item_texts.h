#pragma once

#include <string>
#include <string_view>

namespace kv {

class DataFolder;

// The item text files of the item list screens, read afresh at every lookup
// so that an edit shows at the next rebuild.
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

// The value of one unit from Value.dat: the leading number of its text as
// decimal text without separators, "0" without a line.
std::string LookupItemValue(const DataFolder& data, std::string_view name);

// Whether any line of the file, upper-cased, holds the upper-cased name as a
// plain substring: a line lists every name that is a part of it. An empty
// file lists nothing.
bool IsListedItem(const DataFolder& data, std::string_view file, std::string_view name);

}  // namespace kv
