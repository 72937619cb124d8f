#include "model/files/loaded_career_mending.h"

#include <string>
#include <vector>

#include "model/rules/career_mending.h"
#include "util/concat.h"
#include "util/text_edit.h"
#include "util/text_file.h"

namespace kv {

namespace {

constexpr const char* kItemTextFiles[] = {"gmdat\\str\\Inventory.dat", "gmdat\\str\\Multi.dat"};

// The upper-cased lines of each item text file; empty when one is missing.
std::vector<std::vector<std::string>> ItemTextLines(const DataFolder& data) {
  std::vector<std::vector<std::string>> files;
  for (const char* file : kItemTextFiles) {
    if (!data.Exists(file)) return {};
    std::vector<std::string> lines = ReadTextLines(data.Resolve(file));
    for (std::string& line : lines) line = UpperCase(line);
    files.push_back(std::move(lines));
  }
  return files;
}

// The chest's lookup: a line holding "[" + the name + "]" in each file.
bool ListedInEach(const std::vector<std::vector<std::string>>& files, std::string_view item) {
  const std::string key = Concat({"[", item, "]"});
  for (const std::vector<std::string>& lines : files) {
    bool found = false;
    for (const std::string& line : lines) {
      if (line.find(key) == std::string::npos) continue;
      found = true;
      break;
    }
    if (!found) return false;
  }
  return true;
}

}  // namespace

void MendLoadedCareers(ModelState& model, const DataFolder& data) {
  const std::vector<std::vector<std::string>> files = ItemTextLines(data);
  ItemListedCheck listed;
  if (!files.empty())
    listed = [&files](std::string_view item) { return ListedInEach(files, item); };
  for (int slot = 1; slot <= kCareerSlotCount; ++slot)
    model.MendedValues[slot] = MendedValuesMessage(MendCareerValues(model.Careers[slot], listed));
}

}  // namespace kv
