#include "model/files/careers.h"

#include <filesystem>

#include "model/files/careers_file.h"
#include "model/files/kennel.h"
#include "model/files/saved_files.h"
#include "model/files/settings_file.h"

namespace kv {

void LoadCareers(ModelState& model, const DataFolder& data) {
  RemoveAbandonedSaveFiles(data);
  RecoverKennelFile(data);

  const SettingsFile settings = DecodeSettingsFile(ReadSavedFile(data, kConfigFilePath));
  model.GameConfig = EffectiveConfig(settings.config);

  // A missing settings file alone is no fresh installation: the careers are
  // read whenever the careers file holds them. With no careers file every
  // slot reads without a name, and so is free.
  const CareerRecords careers = DecodeCareersFile(ReadSavedFile(data, kCareersFilePath));
  for (int slot = 1; slot <= kCareerSlotCount; ++slot) {
    model.Careers[slot] = IsFreeCareer(careers[slot]) ? FreeCareer() : careers[slot];
  }
}

void SaveCareers(const ModelState& model, const DataFolder& data) {
  CareerRecords careers;
  for (int slot = 1; slot <= kCareerSlotCount; ++slot) careers[slot] = model.Careers[slot];
  const std::vector<std::uint8_t> settings_bytes =
      EncodeSettingsFile(SettingsFile{kSettingsFormatVersion, model.GameConfig});
  const std::vector<std::uint8_t> careers_bytes = EncodeCareersFile(careers);
  WriteSavedFile(data, kConfigFilePath, settings_bytes);
  WriteSavedFile(data, kCareersFilePath, careers_bytes);
}

void ClearCareerSlot(ModelState& model, const DataFolder& data, int slot) {
  BreederInSlot(model, slot) = FreeCareer();
  if (slot > kCareerSlotCount) return;
  RemoveKennelEntriesOf(data, slot);
  const std::string town_copy = SavedTownCopyPath(slot);
  if (data.Exists(town_copy)) std::filesystem::remove(data.Resolve(town_copy));
}

void ClearWorkingSlots(ModelState& model) {
  for (int slot = kCareerSlotCount + 1; slot <= kBreederSlotCount; ++slot) {
    model.Careers[slot] = FreeCareer();
  }
}

}  // namespace kv
