/*
 * Mends the careers in the model at load and holds back the result until the player has been told.
 * MendLoadedCareers fills MendedValues and CareersAsRead for each slot; the notice functions then
 * only read them, adding what a fresh load of the kennel shows for that slot. MarkMendedValuesTold
 * drops both and saves, while ForgetMendedValues drops both and writes no file.
 */
#include "model/files/loaded_career_mending.h"

#include <string>
#include <vector>

#include "model/files/careers.h"
#include "model/files/kennel.h"
#include "model/files/saved_files.h"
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
    // One missing file also discards the lines already read from the other, so the caller never
    // judges an item by half the texts.
    if (!data.Exists(file)) return {};
    std::vector<std::string> lines = ReadTextLines(data.Resolve(file));
    for (std::string& line : lines) line = UpperCase(line);
    files.push_back(std::move(lines));
  }
  return files;
}

// The chest's lookup: a line holding "[" + the name + "]" in each file.
bool ListedInEach(const std::vector<std::vector<std::string>>& files, std::string_view item) {
  // The lines are upper case but the key keeps the letters it is given, so a name must arrive in
  // upper case to be found: "[ROPE]" matches, "[Rope]" does not.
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

// What LoadKennel mended of the kibbix the slot's career has lodged, told
// from the records as read.
std::vector<std::string> SlotsKennelledMends(const KennelContents& kennel, int slot) {
  std::vector<std::string> changes;
  for (const KennelEntry& entry : kennel.entries) {
    if (entry.owner != slot || !entry.as_read) continue;
    // The mending runs again on a copy, only to get its list of changes; the entry itself stays as
    // loaded.
    KibbixRecord kibbix = *entry.as_read;
    const std::vector<std::string> mended = MendKennelledKibbix(kibbix);
    changes.insert(changes.end(), mended.begin(), mended.end());
  }
  return changes;
}

// Everything mended for the slot: its career as read, then its kennelled
// kibbix.
std::vector<std::string> SlotsMends(const ModelState& model, const DataFolder& data, int slot) {
  std::vector<std::string> changes = model.MendedValues[slot];
  const std::vector<std::string> kennelled = SlotsKennelledMends(LoadKennel(data), slot);
  changes.insert(changes.end(), kennelled.begin(), kennelled.end());
  return changes;
}

}  // namespace

void MendLoadedCareers(ModelState& model, const DataFolder& data) {
  const std::vector<std::vector<std::string>> files = ItemTextLines(data);
  // Left unset when a text file is missing, which keeps the item lists as read. The lambda holds
  // files by reference, so files must outlive every use of listed.
  ItemListedCheck listed;
  if (!files.empty())
    listed = [&files](std::string_view item) { return ListedInEach(files, item); };
  for (int slot = 1; slot <= kCareerSlotCount; ++slot) {
    // Copied before the mending, which changes the career in place.
    ViduzirRecord as_read = model.Careers[slot];
    model.MendedValues[slot] = MendCareerValues(model.Careers[slot], listed);
    // Clears what an earlier load may have left, so a career that needed no mending keeps no old
    // record.
    model.CareersAsRead[slot].reset();
    if (!model.MendedValues[slot].empty()) model.CareersAsRead[slot] = std::move(as_read);
  }
}

std::string MendedValuesNotice(const ModelState& model, const DataFolder& data, int slot) {
  return MendedValuesMessage(SlotsMends(model, data, slot));
}

std::vector<std::string> MendedValuesNoticePages(const ModelState& model, const DataFolder& data,
                                                 int slot, const MessagePageFits& fits) {
  return MendedValuesPages(SlotsMends(model, data, slot), fits);
}

void MarkMendedValuesTold(ModelState& model, const DataFolder& data, int slot,
                          const FileCommitHook& before_step) {
  // Cleared before the careers are added below, since a record still held as read would be saved
  // in place of the mended one.
  model.MendedValues[slot].clear();
  model.CareersAsRead[slot].reset();
  SavedFilesCommit commit(data);
  KennelContents kennel = LoadKennel(data);
  bool kennel_mended = false;
  for (KennelEntry& entry : kennel.entries) {
    if (entry.owner != slot || !entry.as_read) continue;
    // Without its record as read, the entry is encoded with its mended kibbix; entries of other
    // owners keep theirs.
    entry.as_read.reset();
    kennel_mended = true;
  }
  if (kennel_mended) commit.Replace(kKennelFilePath, EncodeKennelFile(kennel));
  AddCareersToCommit(commit, model);
  commit.Run(before_step);
}

void ForgetMendedValues(ModelState& model, int slot) {
  model.MendedValues[slot].clear();
  model.CareersAsRead[slot].reset();
}

}  // namespace kv
