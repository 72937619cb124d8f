/*
 * Plain data for one breeder, with its kibbix held by value, so copying a record copies everything
 * in it and the defaulted comparison covers every field.
 */
#pragma once

#include <cstdint>
#include <string>

#include "records/kibbix_record.h"
#include "records/one_based_array.h"
#include "records/truth.h"

namespace kv {

// Kibbix is indexed 1 to 2; index 0 or 3 throws GameError.
inline constexpr int kHandCount = 2;

// One breeder with everything it owns. The fields stand in the order the
// saved files hold them.
struct ViduzirRecord {
  std::string Name;  // "(EMPTY)" marks a free career slot
  std::int16_t Portrait = 0;
  std::int16_t Tracking = 0;
  std::int16_t Catching = 0;
  std::int16_t Training = 0;
  std::int16_t Taming = 0;
  std::int16_t Seafaring = 0;
  std::int16_t FirstAid = 0;
  std::int16_t Fishing = 0;
  std::int16_t Bravado = 0;
  std::int16_t Renown = 0;
  std::int16_t Luck = 0;
  std::int16_t Karma = 0;
  std::int32_t Victories = 0;
  std::int32_t Defeats = 0;
  std::int32_t Coins = 0;
  std::int32_t Experience = 0;
  OneBased<KibbixRecord, kHandCount> Kibbix;
  // Breed ids between bars: "|4|17|" holds breeds 4 and 17. The breed browser lists them in this
  // order until it is told to sort.
  std::string KnownBreeds;  // "|id|id|...|"
  std::int16_t MapLevel = 0;
  std::string MapName;
  std::int16_t Zone = 0;
  std::int16_t TownX = 0;
  std::int16_t TownY = 0;
  std::int16_t WorldX = 0;
  std::int16_t WorldY = 0;
  // Test the Truth fields here against 0, not against kTrue, since any non-zero value means true.
  Truth HasShip = kFalse;
  Truth OnShip = kFalse;
  std::int16_t ShipX = 0;
  std::int16_t ShipY = 0;
  float StepOffsetX = 0.0F;
  float StepOffsetY = 0.0F;
  Truth HasHorse = kFalse;
  std::int16_t Facing = 0;
  Truth InMatch = kFalse;
  Truth ComputerControlled = kFalse;
  std::string Flags;
  std::string InventoryList;
  std::string FloatingItems;
  std::string TraderStock;
  std::string PendingFloat;
  std::string ChestList;
  std::string TaskNotes;
  std::int32_t PlayTime = 0;
  std::int32_t StepCounter = 0;
  std::int32_t GameTime = 0;

  friend bool operator==(const ViduzirRecord&, const ViduzirRecord&) = default;
};

}  // namespace kv
