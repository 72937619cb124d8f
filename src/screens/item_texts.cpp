/*
 * Reads item wordings and values from text files whose lines carry a bracketed name. ItemTextTable
 * keeps each line twice at the same index, upper-cased for matching and as written for the result.
 * The free functions read their file anew at each call, so several lookups in one file are better
 * made through one table.
 */
#include "screens/item_texts.h"

#include <string>
#include <vector>

#include "util/concat.h"
#include "util/data_path.h"
#include "util/game_error.h"
#include "util/leading_number.h"
#include "util/number_text.h"
#include "util/text_edit.h"
#include "util/text_file.h"

namespace kv {

ItemTextTable::ItemTextTable(const DataFolder& data, std::string_view file)
    : file_(file), lines_(ReadTextLines(data.Resolve(file))) {
  upper_lines_.reserve(lines_.size());
  for (const std::string& line : lines_) upper_lines_.push_back(UpperCase(line));
}

// The name is matched as given against upper-cased lines, so it must already be in upper case:
// "bone" finds nothing where "BONE" does.
std::string ItemTextTable::Lookup(std::string_view name, bool required) const {
  const std::string key = Concat({"[", name, "]"});
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (upper_lines_[i].find(key) == std::string::npos) continue;
    const std::string& line = lines_[i];
    return TrimBlanks(std::string_view(line).substr(line.find(']') + 1));
  }
  if (required)
    throw GameError(Failure::ReadPastEnd, file_ + " has no line for the item " + std::string(name));
  return "";
}

std::string LookupItemText(const DataFolder& data, std::string_view file, std::string_view name,
                           bool required) {
  return ItemTextTable(data, file).Lookup(name, required);
}

std::string ItemValueText(std::string_view text) {
  return NumberText(LeadingNumber(text));
}

std::string LookupItemValue(const DataFolder& data, std::string_view name) {
  return ItemValueText(LookupItemText(data, kItemValueFile, name, false));
}

bool IsListedItem(const DataFolder& data, std::string_view file, std::string_view name) {
  // Both sides are upper-cased here, so the name's case does not matter.
  const std::string wanted = UpperCase(name);
  for (const std::string& line : ReadTextLines(data.Resolve(file)))
    if (UpperCase(line).find(wanted) != std::string::npos) return true;
  return false;
}

}  // namespace kv
