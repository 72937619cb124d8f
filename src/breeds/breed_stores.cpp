/*
 * Writes lists of single-value stores into a breed record and decides whether a variant meets a
 * condition. ApplyBreedStores hands each store to ApplyStore, which chooses the target by the
 * store's field and uses a, b and c as indices into it. Single-valued traits go through the
 * kTraits table instead, and BreedTraitCount and BreedTraitAt expose that table, so an index found
 * there is the one a Trait store carries in a. VariantCondition::Matches works apart from this and
 * only reads the variant.
 */
#include <array>
#include <cstdint>

#include "breeds/breed_notation.h"

namespace kv {
namespace {

// A trait is one single-valued field of the record: a truth value, a byte
// or (for VariationCount) a 32-bit count.
struct TraitField {
  std::string_view name;
  // Describes the value to callers, while the member pointers below decide how it is stored:
  // GillsPart is a PartType kept in a byte.
  BreedTraitKind kind;
  // Each table entry sets exactly one of these three pointers, and ApplyStore writes through
  // whichever is not null.
  bool BreedDetails::*truth = nullptr;
  std::uint8_t BreedDetails::*byte = nullptr;
  std::int32_t BreedDetails::*count = nullptr;
};

using K = BreedTraitKind;
// Positions count from 0 and are the trait indices used by stores, so NoDefaultEyes is 1.
// Inserting or moving an entry changes the meaning of every index after it.
constexpr std::array<TraitField, 24> kTraits = {{
    {"SenseWeight", K::Byte, nullptr, &BreedDetails::SenseWeight},
    {"NoDefaultEyes", K::Truth, &BreedDetails::NoDefaultEyes},
    {"GillsPart", K::PartType, nullptr, &BreedDetails::GillsPart},
    {"ClawStrikes", K::Byte, nullptr, &BreedDetails::ClawStrikes},
    {"PiercingBeak", K::Truth, &BreedDetails::PiercingBeak},
    {"BiteStrikes", K::Byte, nullptr, &BreedDetails::BiteStrikes},
    {"HornStrikes", K::Byte, nullptr, &BreedDetails::HornStrikes},
    {"TuskStrikes", K::Byte, nullptr, &BreedDetails::TuskStrikes},
    {"TailKind", K::Byte, nullptr, &BreedDetails::TailKind},
    {"TailClaws", K::Byte, nullptr, &BreedDetails::TailClaws},
    {"SpineDivisor", K::Byte, nullptr, &BreedDetails::SpineDivisor},
    {"SpineShots", K::Byte, nullptr, &BreedDetails::SpineShots},
    {"MirroredStrikes", K::Truth, &BreedDetails::MirroredStrikes},
    {"Camouflage", K::Byte, nullptr, &BreedDetails::Camouflage},
    {"SlipChance", K::Byte, nullptr, &BreedDetails::SlipChance},
    {"Flyer", K::Truth, &BreedDetails::Flyer},
    {"Aquatic", K::Truth, &BreedDetails::Aquatic},
    {"NeverFalls", K::Truth, &BreedDetails::NeverFalls},
    {"Slippery", K::Truth, &BreedDetails::Slippery},
    {"Dangerous", K::Truth, &BreedDetails::Dangerous},
    {"LowSlung", K::Truth, &BreedDetails::LowSlung},
    {"ColdSensitive", K::Truth, &BreedDetails::ColdSensitive},
    {"HeatSensitive", K::Truth, &BreedDetails::HeatSensitive},
    {"VariationCount", K::Count, nullptr, nullptr, &BreedDetails::VariationCount},
}};

// Returns a reference so that the caller can assign through it. Every number other than 1 to 5
// selects AgilityRating.
std::int16_t& Rating(BreedDetails& details, int which) {
  switch (which) {
    case 1:
      return details.StrengthRating;
    case 2:
      return details.PowerRating;
    case 3:
      return details.PsycheRating;
    case 4:
      return details.EnduranceRating;
    case 5:
      return details.StaminaRating;
    default:
      return details.AgilityRating;
  }
}

void ApplyStore(const BreedStore& store, BreedDetails& details) {
  // The conversion drops any fraction towards zero, so 2.7 becomes 2. StrikeFactor, Count and
  // DamageMultiplier read store.number itself to keep the fraction.
  const auto whole = static_cast<std::int64_t>(store.number);
  switch (store.field) {
    case BreedField::Name:
      details.Name = store.text;
      break;
    case BreedField::DesignerCredit:
      details.DesignerCredit = store.text;
      break;
    case BreedField::Rating:
      Rating(details, store.a) = static_cast<std::int16_t>(whole);
      break;
    // An index of 1 means ground, and any other value means air.
    case BreedField::Balance:
      (store.a == 1 ? details.GroundBalance : details.AirBalance) =
          static_cast<std::int16_t>(whole);
      break;
    case BreedField::NaturalMove:
      details.NaturalMoves[store.a] = store.text;
      break;
    case BreedField::InnateMove:
      details.InnateMoves[store.a] = store.text;
      break;
    case BreedField::SkillRating:
      details.SkillRating[store.a] = static_cast<std::int16_t>(whole);
      break;
    case BreedField::StrikeFactor:
      details.StrikeFactor[store.a] = static_cast<float>(store.number);
      break;
    case BreedField::LimbLink:
      // The indices are skill, chain and link, in that order. Narrowing to a byte keeps the value
      // modulo 256, here and in the other byte fields, so 300 would be stored as 44.
      details.LimbChain[store.a][store.b][store.c] = static_cast<std::uint8_t>(whole);
      break;
    case BreedField::SightLink:
      details.SightChain[store.a][store.b] = static_cast<std::uint8_t>(whole);
      break;
    case BreedField::SenseLink:
      details.SenseChain[store.a][store.b] = static_cast<std::uint8_t>(whole);
      break;
    case BreedField::BalanceLink:
      details.BalanceChain[store.a] = static_cast<std::uint8_t>(whole);
      break;
    case BreedField::SteeringLink:
      details.SteeringChain[store.a] = static_cast<std::uint8_t>(whole);
      break;
    case BreedField::Has:
      // Truth is tested after the fraction is dropped: 1 and -1 give true, but 0.5 gives false.
      details.Has[store.a] = whole != 0;
      break;
    case BreedField::SinglePart:
      details.SinglePart[store.a] = whole != 0;
      break;
    case BreedField::OuterHP:
      details.OuterHP[store.a] = static_cast<std::int16_t>(whole);
      break;
    case BreedField::InnerHP:
      details.InnerHP[store.a] = static_cast<std::int16_t>(whole);
      break;
    case BreedField::Cover:
      details.Cover[store.a] = static_cast<std::uint8_t>(whole);
      break;
    case BreedField::Count:
      details.Count[store.a] = static_cast<float>(store.number);
      break;
    case BreedField::DamageMultiplier:
      details.DamageMultiplier[store.a] = static_cast<float>(store.number);
      break;
    case BreedField::Hard:
      details.Hard[store.a] = whole != 0;
      break;
    case BreedField::Eyes:
      details.Eyes[store.a] = static_cast<std::uint8_t>(whole);
      break;
    case BreedField::Sphincters:
      details.Sphincters[store.a] = static_cast<std::uint8_t>(whole);
      break;
    case BreedField::Nostrils:
      details.Nostrils[store.a] = static_cast<std::uint8_t>(whole);
      break;
    case BreedField::PartAttr:
      details.PartAttr[store.a][store.b] = static_cast<std::uint8_t>(whole);
      break;
    case BreedField::AttrSingle:
      details.AttrSingle[store.a] = whole != 0;
      break;
    case BreedField::Trait: {
      // An index outside the table throws std::out_of_range, and stores applied before it stay in
      // the record.
      const TraitField& trait = kTraits.at(store.a);
      if (trait.truth) details.*trait.truth = whole != 0;
      if (trait.byte) details.*trait.byte = static_cast<std::uint8_t>(whole);
      if (trait.count) details.*trait.count = static_cast<std::int32_t>(whole);
      break;
    }
  }
}

}  // namespace

int BreedTraitCount() {
  return static_cast<int>(kTraits.size());
}

// Valid indices run from 0 to BreedTraitCount() - 1, and others throw std::out_of_range.
BreedTrait BreedTraitAt(int index) {
  const TraitField& trait = kTraits.at(index);
  return {trait.name, trait.kind};
}

// Stores are applied in list order, so a later one overwrites an earlier one to the same place.
// Fields that no store names keep the value they came with.
void ApplyBreedStores(const std::vector<BreedStore>& stores, BreedDetails& details) {
  for (const BreedStore& store : stores) ApplyStore(store, details);
}

// The condition is an "or" of clauses, each an "and" of terms. One clause that holds is enough,
// and a clause without terms holds for every variant.
bool VariantCondition::Matches(const BreedVariant& variant) const {
  // No clauses means no restriction. Without this line the loop would be skipped and the result
  // would be false.
  if (any_of.empty()) return true;
  for (const auto& clause : any_of) {
    bool all = true;
    for (const Term& term : clause) {
      bool value = false;
      switch (term.kind) {
        case Kind::TuckedUp:
          value = variant.tucked_up;
          break;
        case Kind::Withdrawn:
          value = variant.withdrawn;
          break;
        case Kind::Prone:
          value = variant.prone;
          break;
        case Kind::Barding:
          // Only the exact barding type counts, so a negated term for type 2 holds for type 1 and
          // also for no barding.
          value = variant.barding == term.barding;
          break;
      }
      // A term fails when its value equals negated: a false value of a plain term, or a true value
      // of a negated one. One failure settles the clause.
      if (value == term.negated) {
        all = false;
        break;
      }
    }
    if (all) return true;
  }
  return false;
}

}  // namespace kv
