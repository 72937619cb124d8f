#include "model/files/loaded_career_mending.h"

#include <string>
#include <vector>

#include "model/files/kennel.h"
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

// Mends the kibbix the slot's career has lodged in the kennel, the other
// careers' entries as they are; the changes, for the player.
std::vector<std::string> MendSlotsKennelledKibbix(KennelContents& kennel, int slot) {
  std::vector<std::string> changes;
  for (KennelEntry& entry : kennel.entries) {
    if (entry.owner != slot) continue;
    const std::vector<std::string> mended = MendKennelledKibbix(entry.kibbix);
    changes.insert(changes.end(), mended.begin(), mended.end());
  }
  return changes;
}

}  // namespace

void MendLoadedCareers(ModelState& model, const DataFolder& data) {
  const std::vector<std::vector<std::string>> files = ItemTextLines(data);
  ItemListedCheck listed;
  if (!files.empty())
    listed = [&files](std::string_view item) { return ListedInEach(files, item); };
  for (int slot = 1; slot <= kCareerSlotCount; ++slot) {
    ViduzirRecord as_read = model.Careers[slot];
    model.MendedValues[slot] = MendCareerValues(model.Careers[slot], listed);
    model.CareersAsRead[slot].reset();
    if (!model.MendedValues[slot].empty()) model.CareersAsRead[slot] = std::move(as_read);
  }
}

std::string MendedValuesNotice(const ModelState& model, const DataFolder& data, int slot) {
  std::vector<std::string> changes = model.MendedValues[slot];
  KennelContents kennel = LoadKennel(data);
  const std::vector<std::string> kennelled = MendSlotsKennelledKibbix(kennel, slot);
  changes.insert(changes.end(), kennelled.begin(), kennelled.end());
  return MendedValuesMessage(changes);
}

void MarkMendedValuesTold(ModelState& model, const DataFolder& data, int slot) {
  model.MendedValues[slot].clear();
  model.CareersAsRead[slot].reset();
  KennelContents kennel = LoadKennel(data);
  if (!MendSlotsKennelledKibbix(kennel, slot).empty()) SaveKennel(data, kennel);
}

void ForgetMendedValues(ModelState& model, int slot) {
  model.MendedValues[slot].clear();
  model.CareersAsRead[slot].reset();
}

}  // namespace kv
