#pragma once

#include <cstdint>
#include <string>

#include "records/body_part.h"
#include "records/move_slot.h"
#include "records/one_based_array.h"
#include "records/truth.h"

namespace kv {

inline constexpr int kMoveSlotCount = 5;
inline constexpr int kConditionFlagCount = 16;
inline constexpr int kConditionCounterCount = 8;
inline constexpr int kBodyPartTypeCount = 60;

// Index of each true/false condition of a kibbix in a match.
enum ConditionFlag : int {
  kBlind = 1,
  kFlying = 2,
  kPrepared = 3,
  kProne = 4,
  kInvisible = 5,
  kConfused = 6,
  kBurrowed = 7,
  kStunned = 8,
  kUnconscious = 9,
  kWithdrawn = 10,
  kTuckedUp = 11,
  kAsleep = 12,
  kHiding = 13,
  kConditionFlag14 = 14,
  kEnsnared = 15,
  kComputerConfused = 16,
};

// Index of each condition counter; a counter above 0 is in force.
enum ConditionCounter : int {
  kFlameShielded = 1,
  kStarShielded = 2,
  kForceFielded = 3,
  kElectricallyCharged = 4,
  kVenomous = 5,
  kPoisonous = 6,
  kConditionCounter7 = 7,
  kSlipperyCounter = 8,
};

using ConditionFlagTable = OneBased<Truth, kConditionFlagCount>;
using ConditionCounterTable = OneBased<std::int16_t, kConditionCounterCount>;
using BodyPartTable = OneBased<BodyPart, kBodyPartTypeCount>;

// One kibbix. The fields stand in the order the saved files hold them.
struct KibbixRecord {
  std::string Name;
  std::int16_t Breed = 0;  // breed id 1..261; 0 = no kibbix
  std::string ColourTags;
  std::int32_t Kills = 0;
  std::int32_t KOs = 0;
  std::int32_t Training = 0;
  std::int16_t Prowess = 0;
  std::int32_t TrainingNeeded = 0;
  Truth Omega = kFalse;
  std::int16_t Strength = 0;
  std::int16_t Power = 0;
  std::int16_t Psyche = 0;
  std::int16_t Agility = 0;
  std::int16_t TurnClock = 0;
  std::int16_t SpeedModifier = 0;
  std::int16_t Endurance = 0;
  std::int16_t EnduranceBase = 0;
  std::int16_t Stamina = 0;
  std::int16_t StaminaBase = 0;
  OneBased<MoveSlot, kMoveSlotCount> Moves;
  ConditionFlagTable ConditionFlags;
  ConditionCounterTable ConditionCounters;
  std::int16_t Barding = 0;  // barding type worn; 0 = none
  BodyPart BardingWear;
  std::int16_t GripTarget = 0;
  std::int16_t GripSlot = 0;
  BodyPartTable BodyTable;
  std::int16_t Poison = 0;
  std::int16_t Bleeding = 0;
  std::int16_t Burning = 0;
  std::int16_t FlightCost = 0;
  Truth Castrated = kFalse;
  Truth InMatch = kFalse;
  std::string Flags;

  friend bool operator==(const KibbixRecord&, const KibbixRecord&) = default;
};

}  // namespace kv
