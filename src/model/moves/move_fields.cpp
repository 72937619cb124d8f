/*
 * Describes the fields of MoveRecord as data, so that code can loop over a table or look a field
 * up by name instead of spelling out each member. A row pairs a name with a kind and one member
 * pointer; the caller switches on the kind and then uses the pointer that goes with it. Weights
 * need a second step, because one such field holds six numbers: StatName, StatIndex and WeightOf
 * share the numbering 0 to 5 for them. The tables are constant, so no order of calls is needed.
 */
#include "model/moves/move_fields.h"

#include <array>

namespace kv {
namespace {

using K = MoveFieldKind;
using R = MoveRecord;

// The four helpers fill MoveField by position, so their values must follow its members: name,
// kind, text, number, weights, catalogued. Setting the kind together with its pointer keeps a row
// from claiming one kind and pointing at another.
constexpr MoveField TextField(std::string_view name, std::string R::*member,
                              bool catalogued = true) {
  return {name, K::Text, member, nullptr, nullptr, catalogued};
}
constexpr MoveField NumberField(std::string_view name, std::int16_t R::*member) {
  return {name, K::Number, nullptr, member, nullptr, true};
}
// Truth fields have the same member type as numbers, so the compiler cannot catch a row that uses
// the wrong helper. The choice decides whether the notation takes a bare name or a number, and
// whether a word or a figure is printed.
constexpr MoveField TruthField(std::string_view name, std::int16_t R::*member,
                               bool catalogued = true) {
  return {name, K::Truth, nullptr, member, nullptr, catalogued};
}
constexpr MoveField WeightsField(std::string_view name, StatWeights R::*member) {
  return {name, K::Weights, nullptr, nullptr, member, true};
}

// The order of the rows is the order of the printed lines. A member without a row is neither
// printed, compared nor readable from the notation.
constexpr std::array kFields = {
    TextField("MoveName", &R::MoveName, false),
    NumberField("Kind", &R::Kind),
    TextField("VerbText", &R::VerbText, false),
    TextField("GripVerb", &R::GripVerb),
    TextField("AttackerMotion", &R::AttackerMotion),
    TextField("TargetEffect", &R::TargetEffect),
    TruthField("TargetShakes", &R::TargetShakes),
    TruthField("AttackerLeaves", &R::AttackerLeaves, false),
    TruthField("Vanishes", &R::Vanishes),
    TruthField("TargetLeaves", &R::TargetLeaves),
    TextField("AttackSounds", &R::AttackSounds),
    TextField("HitSounds", &R::HitSounds),
    TextField("EffectSounds", &R::EffectSounds),
    TextField("MissSounds", &R::MissSounds),
    TruthField("CannotFail", &R::CannotFail),
    TruthField("Hefts", &R::Hefts),
    TruthField("WholeBody", &R::WholeBody),
    TruthField("NamesAimedPart", &R::NamesAimedPart),
    TruthField("QuietWhenHarmless", &R::QuietWhenHarmless),
    NumberField("StrikingPart", &R::StrikingPart),
    TruthField("KnocksOver", &R::KnocksOver),
    TruthField("Untargeted", &R::Untargeted),
    TruthField("AreaEffect", &R::AreaEffect),
    TruthField("NeedsUnconsciousTarget", &R::NeedsUnconsciousTarget),
    TruthField("NeedsDownedTarget", &R::NeedsDownedTarget),
    TruthField("NotAgainstProne", &R::NotAgainstProne),
    TruthField("NotAgainstAirborne", &R::NotAgainstAirborne),
    TruthField("NotAgainstFlyer", &R::NotAgainstFlyer),
    TruthField("NeedsPinnedTarget", &R::NeedsPinnedTarget),
    NumberField("AimedPart", &R::AimedPart),
    TruthField("AimIsFixed", &R::AimIsFixed),
    TruthField("LongReach", &R::LongReach),
    TruthField("NeedsBurrowedTarget", &R::NeedsBurrowedTarget),
    NumberField("Cut", &R::Cut),
    NumberField("IgniteChance", &R::IgniteChance),
    NumberField("StunFactor", &R::StunFactor),
    NumberField("BlindChance", &R::BlindChance),
    NumberField("EnergyBurn", &R::EnergyBurn),
    NumberField("Depth", &R::Depth),
    NumberField("Strikes", &R::Strikes),
    TruthField("FixedStrikes", &R::FixedStrikes),
    WeightsField("AttackerWeights", &R::AttackerWeights),
    WeightsField("TargetWeights", &R::TargetWeights),
    NumberField("StaminaDrain", &R::StaminaDrain),
    NumberField("TransferPercent", &R::TransferPercent),
    NumberField("ExtraFallBlows", &R::ExtraFallBlows),
    TruthField("ThrowsTarget", &R::ThrowsTarget),
    TruthField("DropsTarget", &R::DropsTarget),
    WeightsField("KnockWeights", &R::KnockWeights),
    TruthField("NoKnockOver", &R::NoKnockOver),
    TruthField("MakesGrip", &R::MakesGrip),
    NumberField("GripKind", &R::GripKind),
    TruthField("GripFreesLimbs", &R::GripFreesLimbs),
    NumberField("Humiliation", &R::Humiliation),
    NumberField("ConfidenceChange", &R::ConfidenceChange),
    TruthField("CrowdCheers", &R::CrowdCheers),
    NumberField("ExtraCost", &R::ExtraCost),
    NumberField("GripCost", &R::GripCost),
    NumberField("HeftCost", &R::HeftCost),
    NumberField("OwnWeightCost", &R::OwnWeightCost),
    NumberField("AttackSpeed", &R::AttackSpeed),
    NumberField("Accuracy", &R::Accuracy),
    TruthField("HardBlow", &R::HardBlow),
    TruthField("Projectile", &R::Projectile),
    TruthField("TargetFalls", &R::TargetFalls),
    TruthField("AttackerFalls", &R::AttackerFalls),
    TruthField("TakesFlight", &R::TakesFlight),
    TruthField("StarShield", &R::StarShield),
    TruthField("FlameShield", &R::FlameShield),
    TruthField("Forcefield", &R::Forcefield),
    TruthField("ElectricCharge", &R::ElectricCharge),
    TruthField("Withdraws", &R::Withdraws),
    TruthField("TucksUp", &R::TucksUp),
    TruthField("MakesVenomous", &R::MakesVenomous),
    TruthField("MakesPoisonous", &R::MakesPoisonous),
    TruthField("Excretes", &R::Excretes),
    TruthField("CausesBleeding", &R::CausesBleeding),
    TruthField("Prepares", &R::Prepares),
    TruthField("Confuses", &R::Confuses),
    TruthField("SelfDestructs", &R::SelfDestructs),
    TruthField("Burrows", &R::Burrows),
    TruthField("Friendly", &R::Friendly),
    TruthField("Swallows", &R::Swallows),
    TruthField("Ensnares", &R::Ensnares),
    TruthField("EndsHolds", &R::EndsHolds),
    TruthField("Revives", &R::Revives),
    TruthField("Hides", &R::Hides),
    TruthField("TurnsInvisible", &R::TurnsInvisible),
    TruthField("PutsToSleep", &R::PutsToSleep),
    TruthField("SleepsSelf", &R::SleepsSelf),
    TruthField("Poisons", &R::Poisons),
    TruthField("DodgeStance", &R::DodgeStance),
    TruthField("ParryStance", &R::ParryStance),
    TruthField("FellsIfStanding", &R::FellsIfStanding),
    TruthField("Slobbers", &R::Slobbers),
    TruthField("Gunks", &R::Gunks),
    TruthField("Piercing", &R::Piercing),
    TruthField("TailBlow", &R::TailBlow),
    TruthField("KickBlow", &R::KickBlow),
    TruthField("HornBlow", &R::HornBlow),
};

// The position of a name is its stat index, so this order has to match the cases of WeightOf;
// swapping two names would send weights to the wrong stat without an error.
constexpr std::array<std::string_view, kStatCount> kStatNames = {
    "Agility", "Strength", "Power", "Psyche", "Stamina", "Endurance"};

}  // namespace

std::span<const MoveField> MoveFields() {
  return kFields;
}

// Compares exactly, case included: "Cut" is found, "cut" gives nullptr. The pointer leads into the
// constant table, so callers may keep it.
const MoveField* FindMoveField(std::string_view name) {
  for (const MoveField& field : kFields) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

std::string_view StatName(int index) {
  // The cast turns a negative index into a huge unsigned one, so at() throws std::out_of_range for
  // -1 just as it does for 6.
  return kStatNames.at(static_cast<std::size_t>(index));
}

int StatIndex(std::string_view name) {
  for (int i = 0; i < kStatCount; ++i) {
    if (kStatNames[static_cast<std::size_t>(i)] == name) return i;
  }
  return -1;
}

// Returns a reference so that a weight can be written by index: with 1 the caller assigns to
// weights.Strength. Index 5 has no case of its own and is reached through the default.
std::int16_t& WeightOf(StatWeights& weights, int index) {
  switch (index) {
    case 0:
      return weights.Agility;
    case 1:
      return weights.Strength;
    case 2:
      return weights.Power;
    case 3:
      return weights.Psyche;
    case 4:
      return weights.Stamina;
    default:
      return weights.Endurance;
  }
}

std::int16_t WeightOf(const StatWeights& weights, int index) {
  // The cast lets the switch above serve both overloads. The value is copied out and nothing is
  // written through the reference.
  return WeightOf(const_cast<StatWeights&>(weights), index);
}

}  // namespace kv
