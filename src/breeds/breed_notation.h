#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "breeds/breed_details.h"
#include "breeds/breed_variant.h"

namespace kv {

// Which field of BreedDetails a store writes. The indexes a, b and c of a
// store select the element (a part type, a skill, a chain and a link, ...).
enum class BreedField : std::uint8_t {
  Name,
  DesignerCredit,
  Rating,        // a: 1 strength .. 6 agility
  Balance,       // a: 1 ground, 2 air
  NaturalMove,   // a: slot
  InnateMove,    // a: slot
  SkillRating,   // a: skill
  StrikeFactor,  // a: skill
  LimbLink,      // a: skill, b: chain, c: link
  SightLink,     // a: chain, b: link
  SenseLink,     // a: chain, b: link
  BalanceLink,   // a: link
  SteeringLink,  // a: link
  Has,           // a: part type (and so on for the per-part fields)
  SinglePart,
  OuterHP,
  InnerHP,
  Cover,
  Count,
  DamageMultiplier,
  Hard,
  Eyes,
  Sphincters,
  Nostrils,
  PartAttr,    // a: part type, b: attribute
  AttrSingle,  // a: attribute
  Trait,       // a: index into the trait table (BreedTraitName)
};

// One value written into a breed record.
struct BreedStore {
  BreedField field = BreedField::Name;
  std::uint8_t a = 0;
  std::uint8_t b = 0;
  std::uint8_t c = 0;
  double number = 0;
  std::string text;
};

// The single-valued fields a "traits" line may name, by their record names.
enum class BreedTraitKind : std::uint8_t { Truth, Byte, PartType, Count };
struct BreedTrait {
  std::string_view name;
  BreedTraitKind kind;
};
int BreedTraitCount();
BreedTrait BreedTraitAt(int index);  // index 0 .. BreedTraitCount() - 1

// When a variant branch applies: an "or" of "and" clauses of conditions on
// the kibbix, each possibly negated.
struct VariantCondition {
  enum class Kind : std::uint8_t { TuckedUp, Withdrawn, Prone, Barding };
  struct Term {
    Kind kind = Kind::Prone;
    bool negated = false;
    int barding = 0;  // for Kind::Barding: the barding type that matches
  };
  std::vector<std::vector<Term>> any_of;  // empty: always true (an "else")

  bool Matches(const BreedVariant& variant) const;
};

struct BreedBranch {
  VariantCondition condition;
  bool otherwise = false;  // written "else"
  int line = 0;
  std::vector<BreedStore> stores;
};

struct BardingType {
  int type = 0;
  int toughness = 0;
  int weight_percent = 0;
};

// One breed as the data notation gives it: the stores common to every
// kibbix of the breed, then its variant branches in the order they are
// tested.
struct BreedBlock {
  int id = 0;
  std::string name;
  std::string file;
  int line = 0;
  std::vector<BreedStore> common;
  std::vector<BreedBranch> branches;
  std::vector<BardingType> barding_types;
};

// Reads breed blocks written in the data notation (src/breeds/README.md).
// Any fault throws GameError(BadFileFormat) naming the file, the line and
// the statement or value at fault.
std::vector<BreedBlock> ReadBreedNotation(std::string_view text, std::string_view file_name);

// Writes the stores into the record, in order.
void ApplyBreedStores(const std::vector<BreedStore>& stores, BreedDetails& details);

}  // namespace kv
