#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/files/careers_file.h"
#include "util/atomic_file.h"

namespace kv::testing {

// Four free career slots, to be filled by a test.
inline CareerRecords FreeCareers() {
  CareerRecords careers;
  for (ViduzirRecord& breeder : careers) breeder = FreeCareer();
  return careers;
}

// Writes the careers file "sdf/Career.dat" of the data folder gmdat.
inline void WriteCareers(const std::filesystem::path& gmdat, const CareerRecords& careers) {
  WriteFileAtomically(gmdat / "sdf" / "Career.dat", EncodeCareersFile(careers));
}

// Careers with these names in slots 1 to 4 ("" for a free slot) and their
// play times.
inline CareerRecords NamedCareers(const std::vector<std::string>& names,
                                  const std::vector<std::int32_t>& play_times = {}) {
  CareerRecords careers = FreeCareers();
  for (std::size_t i = 0; i < names.size() && i < careers.size(); ++i) {
    if (names[i].empty()) continue;
    careers[i + 1].Name = names[i];
    careers[i + 1].PlayTime = i < play_times.size() ? play_times[i] : 0;
  }
  return careers;
}

// A kibbix for a prepared career: the breed, name and Prowess given, full
// Endurance 200 and Stamina 80, 100 training to her next level, no moves,
// every body part of capacity 40.
inline KibbixRecord PreparedKibbix(int breed, const char* name, int prowess) {
  KibbixRecord k;
  k.Breed = static_cast<std::int16_t>(breed);
  k.Name = name;
  k.Prowess = static_cast<std::int16_t>(prowess);
  k.Endurance = k.EnduranceBase = 200;
  k.Stamina = k.StaminaBase = 80;
  k.TrainingNeeded = 100;
  for (MoveSlot& slot : k.Moves) slot.Name = "NOTHING";
  for (BodyPart& part : k.BodyTable) part.Capacity = 40;
  return k;
}

}  // namespace kv::testing
