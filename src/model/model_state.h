#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "util/game_error.h"

#include "breeds/breed_count.h"
#include "breeds/breed_details.h"
#include "model/files/config_record.h"
#include "model/files/damaged_saves.h"
#include "records/one_based_array.h"
#include "records/viduzir_record.h"

namespace kv {

// Slots 1..4 are the careers of the careers file; 5..8 hold the other
// breeders of a match while it is fought.
inline constexpr int kCareerSlotCount = 4;
inline constexpr int kBreederSlotCount = 8;

using BreederSlots = OneBased<ViduzirRecord, kBreederSlotCount>;

// What the game model keeps for the whole run. Freshly made, every record is
// blank; LoadCareers fills the settings and the careers.
struct ModelState {
  ConfigRecord GameConfig;
  BreederSlots Careers;
  // The career slot in play, 1..4; 0 while none is. It names the player's
  // breeder record.
  std::int16_t CurrentSlot = 0;
  // "|" followed by every task flag name and a "|"; built at start.
  std::string TaskList;
  // The rarity class 1 (common) .. 12 (rare) of breed id i at index i - 1;
  // all 0 until the rarity table is built while loading.
  std::array<std::int16_t, kBreedCount> RarityClass{};
  // How many move and talent texts the text tables hold (their lines that
  // are not blank); counted while loading.
  std::int16_t MoveTotal = 0;
  std::int16_t TalentTotal = 0;
  // The damaged saved files that loading kept aside, for the player to be
  // told once.
  std::vector<KeptAsideFile> KeptAside;
  // For each career slot, the values mended as its career was read, one
  // line each; told once, as its play begins (MendedValuesNotice, then
  // MarkMendedValuesTold once the message was shown).
  OneBased<std::vector<std::string>, kCareerSlotCount> MendedValues;
  // For each career slot mended as it was read whose player is not yet told
  // of it: the record as read. Saves write it in place of the mended one, so
  // that no mend reaches the file before its player is told of it (a play
  // begins with the mended record, and is saved as played only from the
  // message on).
  OneBased<std::optional<ViduzirRecord>, kCareerSlotCount> CareersAsRead;
};

// The breeder record of slot 1..8; any other slot throws
// GameError(OutOfRange) naming it.
inline ViduzirRecord& BreederInSlot(ModelState& model, int slot) {
  if (slot < 1 || slot > kBreederSlotCount) {
    throw GameError(Failure::OutOfRange, "breeder slot " + std::to_string(slot) + " outside 1 to " +
                                             std::to_string(kBreederSlotCount));
  }
  return model.Careers[slot];
}
inline const ViduzirRecord& BreederInSlot(const ModelState& model, int slot) {
  return BreederInSlot(const_cast<ModelState&>(model), slot);
}

// The breeder record of the career in play (CurrentSlot), as BreederInSlot
// checks it.
inline ViduzirRecord& BreederInPlay(ModelState& model) {
  return BreederInSlot(model, model.CurrentSlot);
}
inline const ViduzirRecord& BreederInPlay(const ModelState& model) {
  return BreederInSlot(model, model.CurrentSlot);
}

}  // namespace kv
