#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/moves/move_record.h"
#include "records/kibbix_record.h"
#include "records/one_based_array.h"
#include "records/truth.h"
#include "records/viduzir_record.h"

namespace kv {

// The report pages of an action, in the order the match shows them: the
// intro before the animation, the other four after the record is applied.
enum ReportPage : int {
  kIntroPage = 0,
  kAttemptPage = 1,
  kHitsPage = 2,
  kConsequencesPage = 3,
  kFinalStatesPage = 4,
};
inline constexpr int kReportPageCount = 5;
inline constexpr int kHitListSize = 18;
inline constexpr int kBreederSlotsInMatch = 8;

// One body part struck in an action.
struct HitEntry {
  std::int16_t PartType = 0;  // 0: the blow was turned away
  std::int16_t StrikePower = 0;
  std::int16_t Damage = 0;
  Truth Concussive = kFalse;
  std::int16_t Penetration = 0;
  Truth Critical = kFalse;
  Truth Bleeds = kFalse;
  Truth PassedOn = kFalse;
  Truth FollowThrough = kFalse;

  friend bool operator==(const HitEntry&, const HitEntry&) = default;
};

// What an area move did to one fighter.
struct FighterResultEntry {
  std::int16_t Reserved1 = 0;  // two values the record has always carried; nothing reads them
  std::int16_t Reserved2 = 0;
  OneBased<std::int16_t, kBodyPartTypeCount> PartDamage;
  std::int16_t EnduranceLoss = 0;
  std::int16_t BardingDamage = 0;
  Truth Confused = kFalse;
  std::int16_t BurningGain = 0;
  std::int16_t PoisonGain = 0;
  std::int16_t BleedingGain = 0;
  Truth Down = kFalse;
  Truth Blinded = kFalse;
  Truth Disobedient = kFalse;
  Truth ChargeSpent = kFalse;
  Truth Stunned = kFalse;

  friend bool operator==(const FighterResultEntry&, const FighterResultEntry&) = default;
};

using FighterResultTable = OneBased<OneBased<FighterResultEntry, kHandCount>, kBreederSlotsInMatch>;

// The outcome of one action: the move's definition as the action adapted it,
// followed by what happened. The match applies it after the animation.
struct TurnRecord : MoveRecord {
  TurnRecord() = default;
  explicit TurnRecord(const MoveRecord& definition) : MoveRecord(definition) {}

  std::array<std::string, kReportPageCount> Messages;
  Truth MoveFailed = kFalse;
  std::int16_t KnockForce = 0;
  Truth FlightFall = kFalse;   // read by area falls; no rule sets it
  std::int16_t CrowdBoos = 0;  // read by the match; no rule sets it
  OneBased<HitEntry, kHitListSize> HitList;
  FighterResultTable FighterResult;
  std::int16_t PenetratingHits = 0;
  std::int16_t AttackerBravadoGain = 0;
  std::int16_t SpikeWounds = 0;
  std::int16_t StrikesTried = 0;
  std::int16_t StrikesLanded = 0;
  std::int16_t HitCount = 0;
  Truth KeepsGrip = kFalse;
  std::int16_t TargetEnduranceLoss = 0;
  std::int16_t TargetStaminaLoss = 0;
  std::int16_t TargetBardingDamage = 0;
  std::int16_t TargetDefenceCost = 0;
  std::int16_t TargetBleedingGain = 0;
  std::int16_t TargetPoisonGain = 0;
  std::int16_t TargetBurningGain = 0;
  OneBased<std::int16_t, kBodyPartTypeCount> AttackerPartDamage;
  std::int16_t AttackerEnduranceLoss = 0;
  std::int16_t AttackerBardingDamage = 0;
  std::int16_t AttackerBleedingGain = 0;
  std::int16_t AttackerPoisonGain = 0;
  std::int16_t AttackerBurningGain = 0;
  std::int16_t AttackerBurningLoss = 0;
  std::int16_t AttackerBleedingLoss = 0;
  std::int16_t AttackerPoisonLoss = 0;
  std::int16_t AttackerStaminaCost = 0;
  Truth TargetStunned = kFalse;
  Truth AttackerStunned = kFalse;
  Truth AttackerStunEnds = kFalse;
  Truth AttackerBreaksFree = kFalse;
  Truth AttackerConfused = kFalse;
  Truth AttackerConfusionEnds = kFalse;
  Truth AttackerStandsUp = kFalse;
  Truth TargetWakes = kFalse;
  Truth AttackerWakes = kFalse;
  Truth TargetBlinded = kFalse;
  Truth AttackerSightReturns = kFalse;
  Truth TargetDisobedient = kFalse;
  Truth AttackerDisobedient = kFalse;
  Truth TargetChargeSpent = kFalse;
  Truth AttackerChargeSpent = kFalse;
  Truth Leaped = kFalse;
  Truth NothingHit = kFalse;

  friend bool operator==(const TurnRecord&, const TurnRecord&) = default;
};

// The sentence break every report sentence ends with.
inline constexpr const char* kSentenceBreak = "&NEWLINE&&NEWLINE&";

// Appends a text to a report page.
void AddToPage(TurnRecord& record, int page, std::string_view text);

// Takes the next HitList entry for a hit and returns its number 1..18, or 0
// when the list is full: such a hit is dropped whole and counts nowhere (the
// rolls that decide it are still the caller's to draw).
int AddHit(TurnRecord& record, const HitEntry& entry = {});

// Withdraws the last entry (a blow that found no part or dealt nothing): it
// is cleared, so entries past HitCount stay empty.
void RemoveLastHit(TurnRecord& record);

// The text of a truth value as the records hold it, -1 or 0.
inline bool IsSet(Truth value) {
  return value != kFalse;
}

}  // namespace kv
