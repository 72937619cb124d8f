#include "screens/item_texts.h"

#include <string>
#include <vector>

#include "util/data_path.h"
#include "util/game_error.h"
#include "util/leading_number.h"
#include "util/number_text.h"
#include "util/text_edit.h"
#include "util/text_file.h"

namespace kv {

namespace {

// The first line holding the key, or nullptr.
const std::string* FindKeyedLine(const std::vector<std::string>& lines, const std::string& key) {
  for (const std::string& line : lines)
    if (UpperCase(line).find(key) != std::string::npos) return &line;
  return nullptr;
}

}  // namespace

std::string LookupItemText(const DataFolder& data, std::string_view file, std::string_view name,
                           bool required) {
  const std::vector<std::string> lines = ReadTextLines(data.Resolve(file));
  const std::string key = "[" + std::string(name) + "]";
  const std::string* line = FindKeyedLine(lines, key);
  if (line == nullptr) {
    if (required) {
      throw GameError(Failure::ReadPastEnd,
                      std::string(file) + " has no line for the item " + std::string(name));
    }
    return "";
  }
  const std::size_t bracket = line->find(']');
  return TrimBlanks(std::string_view(*line).substr(bracket + 1));
}

std::string LookupItemValue(const DataFolder& data, std::string_view name) {
  return NumberText(LeadingNumber(LookupItemText(data, kItemValueFile, name, false)));
}

bool IsListedItem(const DataFolder& data, std::string_view file, std::string_view name) {
  const std::string wanted = UpperCase(name);
  for (const std::string& line : ReadTextLines(data.Resolve(file)))
    if (UpperCase(line).find(wanted) != std::string::npos) return true;
  return false;
}

}  // namespace kv
