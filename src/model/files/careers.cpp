#include "model/files/careers.h"

#include <filesystem>
#include <string>

#include "model/files/careers_file.h"
#include "model/files/damaged_saves.h"
#include "model/files/kennel.h"
#include "model/files/kennel_file.h"
#include "model/files/loaded_career_mending.h"
#include "model/files/saved_files.h"
#include "model/files/settings_file.h"
#include "model/rules/match_state.h"
#include "util/game_error.h"

namespace kv {

namespace {

void CheckCareerSlot(int slot) {
  if (slot < 1 || slot > kCareerSlotCount) {
    throw GameError(Failure::OutOfRange, "career slot " + std::to_string(slot) + " outside 1 to " +
                                             std::to_string(kCareerSlotCount));
  }
}

// What a career leaves in the other saved files: its kennelled kibbix and
// its town copy.
void AddLeftoversOfCareerToCommit(SavedFilesCommit& commit, const DataFolder& data, int slot) {
  KennelContents kennel = LoadKennel(data);
  if (std::erase_if(kennel.entries,
                    [slot](const KennelEntry& entry) { return entry.owner == slot; }) > 0) {
    commit.Replace(kKennelFilePath, EncodeKennelFile(kennel));
  }
  commit.Remove(SavedTownCopyPath(slot));
}

}  // namespace

void LoadCareers(ModelState& model, const DataFolder& data) {
  // Before anything is read from them, and so before the first save.
  model.KeptAside = KeepDamagedSavesAside(data, DamagedCopyStamp());

  const SettingsFile settings = DecodeSettingsFile(ReadSavedFile(data, kConfigFilePath));
  model.GameConfig = EffectiveConfig(settings.config);

  // A missing settings file alone is no fresh installation: the careers are
  // read whenever the careers file holds them. With no careers file every
  // slot reads without a name, and so is free.
  const CareerRecords careers = DecodeCareersFile(ReadSavedFile(data, kCareersFilePath));
  for (int slot = 1; slot <= kCareerSlotCount; ++slot)
    model.Careers[slot] = IsFreeCareer(careers[slot]) ? FreeCareer() : careers[slot];
  // Mended first, so that a hold the file could never have held is told
  // before it is let go with the rest of the match.
  MendLoadedCareers(model, data);
  // A match is never resumed: what one left in the file (a close or an
  // older version mid-match) must not field a kibbix nobody chose.
  for (int slot = 1; slot <= kCareerSlotCount; ++slot) ClearMatchState(model.Careers[slot]);
}

void SaveCareers(const ModelState& model, const DataFolder& data,
                 const FileCommitHook& before_step) {
  SavedFilesCommit commit(data);
  AddCareersToCommit(commit, model);
  commit.Run(before_step);
}

void SaveSettings(const ModelState& model, const DataFolder& data) {
  WriteSavedFile(data, kConfigFilePath,
                 EncodeSettingsFile(SettingsFile{kSettingsFormatVersion, model.GameConfig}));
}

void AddCareersToCommit(SavedFilesCommit& commit, const ModelState& model) {
  CareerRecords careers;
  // A career mended as it was read keeps its bytes until its player is told.
  for (int slot = 1; slot <= kCareerSlotCount; ++slot)
    careers[slot] = model.CareersAsRead[slot] ? *model.CareersAsRead[slot] : model.Careers[slot];
  std::vector<std::uint8_t> settings_bytes =
      EncodeSettingsFile(SettingsFile{kSettingsFormatVersion, model.GameConfig});
  std::vector<std::uint8_t> careers_bytes = EncodeCareersFile(careers);
  commit.Replace(kConfigFilePath, std::move(settings_bytes));
  commit.Replace(kCareersFilePath, std::move(careers_bytes));
}

void AddTownCopyToCommit(SavedFilesCommit& commit, int slot, std::vector<std::uint8_t> town_copy) {
  CheckCareerSlot(slot);
  commit.Replace(SavedTownCopyPath(slot), std::move(town_copy));
}

void SaveCareersAndTownCopy(const ModelState& model, const DataFolder& data, int slot,
                            std::vector<std::uint8_t> town_copy,
                            const FileCommitHook& before_step) {
  CheckCareerSlot(slot);
  SavedFilesCommit commit(data);
  AddTownCopyToCommit(commit, slot, std::move(town_copy));
  AddCareersToCommit(commit, model);
  commit.Run(before_step);
}

void EndCareerInSlot(ModelState& model, const DataFolder& data, int slot,
                     const FileCommitHook& before_step) {
  CheckCareerSlot(slot);
  BreederInSlot(model, slot).Name = std::string(kFreeSlotName);
  ForgetMendedValues(model, slot);
  SavedFilesCommit commit(data);
  AddLeftoversOfCareerToCommit(commit, data, slot);
  AddCareersToCommit(commit, model);
  commit.Run(before_step);
}

void ClearCareerSlot(ModelState& model, const DataFolder& data, int slot,
                     const FileCommitHook& before_step) {
  BreederInSlot(model, slot) = FreeCareer();
  if (slot > kCareerSlotCount) return;
  ForgetMendedValues(model, slot);
  SavedFilesCommit commit(data);
  AddLeftoversOfCareerToCommit(commit, data, slot);
  AddCareersToCommit(commit, model);
  commit.Run(before_step);
}

void ClearWorkingSlots(ModelState& model) {
  for (int slot = kCareerSlotCount + 1; slot <= kBreederSlotCount; ++slot) {
    model.Careers[slot] = FreeCareer();
  }
}

}  // namespace kv
