#pragma once

#include <cstdint>

namespace kv {

// What sets one spelling apart from the others its handler serves. The verb
// table gives every spelling its variant; a handler asks the variant, never
// the spelling.
enum class VerbVariant : std::uint8_t {
  Plain,
  Free,   // FREECASTRATE, FREETRANSPLANT, FREESETLIMB, FREEHEAL: no price
  Quiet,  // @CHARGE, @ENHANCE, @IFHASCASH, @REDRAW: no sign, no frame shown
  // The flag and item tests: IFNOT, IFHAS, IFNOTHAS (IF is Plain).
  Negated,
  OfItems,
  NegatedOfItems,
  FloatableOnly,  // ?FLOAT, FLOAT?, FLOATITEM?, ?FLOATITEM
  OwnFirstAid,    // SELFHEAL: the breeder's own first aid, no price
  FixedRate,      // FIXEDRATEHEAL: one price for every injury
  // FIGHT's kinds: !FIGHT, FIGHT1, FIGHT2.
  NoPanel,
  SingleOnly,
  BothRequired,
  Grease,      // GREASEUP (VENOMIZE is Plain)
  Talent,      // TEACHTALENT (TEACH teaches a move)
  HouseRules,  // SHITHEAD+: the house rules are shown first
  PlayerBuys,  // SELLGOODS: named from the partner's side
  WornKept,    // ROBBERY: what the breeder wears is not taken
  FacesOnly,   // FACE: turns without a step
  // The two-way tests, each of one state of the breeder.
  HasHorse,
  HasShip,
  OnShip,
  SpottedEncounter,
  Male,
  Female,
  // The skill rolls, each of one of the breeder's skills.
  Bravado,
  Tracking,
  Taming,
  Seafaring,
  FirstAid,
  Fishing,
  Catching,
};

}  // namespace kv
