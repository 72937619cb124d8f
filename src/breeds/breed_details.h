#pragma once

#include <cstdint>
#include <string>

#include "breeds/breed_count.h"
#include "records/one_based_array.h"

namespace kv {

inline constexpr int kPartTypes = 60;

// A body-part type a breed's tables index: 1..kPartTypes.
inline constexpr bool IsPartType(int type) {
  return type >= 1 && type <= kPartTypes;
}
inline constexpr int kSkillCount = 61;
inline constexpr int kPartAttributeCount = 15;
inline constexpr int kChainCount = 4;
inline constexpr int kChainLinkCount = 4;
inline constexpr int kBreedMoveCount = 5;

// The part types of one chain, link 1 first; 0 is an empty link.
using PartChain = OneBased<std::uint8_t, kChainLinkCount>;
// Up to four alternative chains.
using PartChains = OneBased<PartChain, kChainCount>;

template <typename T>
using ByPartType = OneBased<T, kPartTypes>;
template <typename T>
using BySkill = OneBased<T, kSkillCount>;

// Part attribute kinds by number.
namespace attribute {
inline constexpr int kPoison = 1;
inline constexpr int kBlubber = 2;
inline constexpr int kSpikes = 3;
inline constexpr int kBonyPlate = 4;
inline constexpr int kBardingArmour = 5;
inline constexpr int kFireResistance = 6;
inline constexpr int kHorns = 7;
inline constexpr int kTusks = 8;
inline constexpr int kClaws = 9;
inline constexpr int kHornyNail = 10;
inline constexpr int kToughScales = 11;
inline constexpr int kFur = 12;
inline constexpr int kFeathers = 13;
inline constexpr int kFurTwice = 14;  // fur that catches fire twice as readily
}  // namespace attribute

// The kinds of tail blow a breed's TailKind gives.
inline constexpr int kClubTail = 1;
inline constexpr int kClawedTail = 2;   // with TailClaws strikes
inline constexpr int kTailAsClub = 15;  // tail whips count as club blows

// The record of one breed, as GetBreedDetails builds it. A plain value:
// copying it copies its texts. Truth fields are plain bools here, since the
// record is never written to a file.
struct BreedDetails {
  std::string Name;
  std::int16_t StrengthRating = 0;
  std::int16_t PowerRating = 0;
  std::int16_t PsycheRating = 0;
  std::int16_t EnduranceRating = 0;
  std::int16_t StaminaRating = 0;
  std::int16_t AgilityRating = 0;
  std::int16_t GroundBalance = 0;
  std::int16_t AirBalance = 0;
  OneBased<std::string, kBreedMoveCount> NaturalMoves;
  OneBased<std::string, kBreedMoveCount> InnateMoves;
  BySkill<PartChains> LimbChain;
  PartChains SightChain;
  std::uint8_t SenseWeight = 0;
  PartChains SenseChain;
  PartChain BalanceChain;
  PartChain SteeringChain;  // the part types that keep the balance in the air
  ByPartType<bool> Has;
  ByPartType<bool> SinglePart;
  ByPartType<std::int16_t> OuterHP;
  ByPartType<std::int16_t> InnerHP;
  ByPartType<std::uint8_t> Cover;
  std::int32_t TotalOuterHP = 0;
  bool NoDefaultEyes = false;
  ByPartType<std::uint8_t> Eyes;
  ByPartType<std::uint8_t> Sphincters;
  ByPartType<std::uint8_t> Nostrils;
  std::uint8_t GillsPart = 0;
  ByPartType<OneBased<std::uint8_t, kPartAttributeCount>> PartAttr;
  OneBased<bool, kPartAttributeCount> AttrSingle;
  ByPartType<float> DamageMultiplier;
  ByPartType<float> Count;
  ByPartType<bool> Hard;
  BySkill<std::int16_t> SkillRating;
  BySkill<float> StrikeFactor;
  std::uint8_t ClawStrikes = 0;
  bool PiercingBeak = false;
  std::uint8_t BiteStrikes = 0;
  std::uint8_t HornStrikes = 0;
  std::uint8_t TuskStrikes = 0;
  std::uint8_t TailKind = 0;  // kClubTail, kClawedTail, kTailAsClub or 0
  std::uint8_t TailClaws = 0;
  std::uint8_t SpineDivisor = 0;
  std::uint8_t SpineShots = 0;
  bool MirroredStrikes = false;
  std::uint8_t Camouflage = 0;
  std::uint8_t SlipChance = 0;
  bool Flyer = false;
  bool Aquatic = false;
  bool NeverFalls = false;
  bool Slippery = false;
  bool Dangerous = false;
  bool LowSlung = false;
  bool ColdSensitive = false;
  bool HeatSensitive = false;
  std::uint8_t Rarity = 0;
  std::string DesignerCredit;
  std::int32_t VariationCount = 0;

  friend bool operator==(const BreedDetails&, const BreedDetails&) = default;
};

// Stores the defaults every breed starts from into a record whose fields are
// all zero or empty.
void SetBreedDefaults(BreedDetails& details);

}  // namespace kv
