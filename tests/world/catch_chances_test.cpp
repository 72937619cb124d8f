/*
 * Works the catching figures out by hand and compares them with the code: base chances from
 * breeder, wild kibbix and breed, then the change each net makes to them, then the one percentage
 * for the offer. Nets and pouch are read from a barred inventory string, so the parsing has cases
 * of its own, including lists with a bar missing. Each test builds its own records, so none
 * depends on another having run.
 */
#include "world/catch_chances.h"

#include <gtest/gtest.h>

#include "breeds/skill_ids.h"
#include "util/lost_bars.h"

namespace kv {
namespace {

// The numbers divide evenly (30 / 1.5 = 20, 18 / 1.8 = 10, 120 / 60 = 2), so fractions in the
// worked sums below come only from the 1.1 and 0.3 factors.
struct CatchSetup {
  ViduzirRecord breeder;
  KibbixRecord wild;
  BreedDetails details;
  CatchSetup() {
    breeder.Catching = 40;
    breeder.Taming = 50;
    breeder.Bravado = 80;
    wild.Breed = 7;
    wild.Agility = 30;
    wild.Prowess = 18;
    wild.Strength = 120;
  }
};

TEST(CatchChances, TheBaseChancesWithTheirFactors) {
  CatchSetup s;
  s.breeder.KnownBreeds = "|7|";
  s.breeder.Flags = "|WEARING_HYPNOTICPENDANT|";
  s.details.Dangerous = true;
  const CatchChances c = BaseCatchChances(s.breeder, s.wild, s.details);
  // 40 x 1.1 + 50 - 30 / 1.5
  EXPECT_EQ(c.catch_chance, 74);
  // 50 x 80 / 100 x 1.1 x 1.1 x 1.1 + 50 - 18 / 1.8 x 1.1 = 92.24: known counts twice
  EXPECT_EQ(c.tame_chance, 92);
  // (0 + 0 + 0) x 2 + 120 / 60, clamped up to 3
  EXPECT_EQ(c.break_chance, 3);
  // No floor of 3 here, unlike the break chance: with no fire ratings the figure stays 0.
  EXPECT_EQ(c.fire_chance, 0);

  // Assigning Flags drops the pendant, while the known breed and Dangerous carry over from the
  // first half.
  s.breeder.Flags = "|INJURED|";
  s.breeder.InventoryList = "|POUCHOFKIBNIP2|";
  s.details.Aquatic = true;
  s.details.SkillRating[kFlightSkill] = 5;
  s.details.SkillRating[kClawSkill] = 4;
  s.details.SkillRating[kPyropsionicSkill] = 2;
  s.details.SkillRating[kFireBreathingSkill] = 1;
  const CatchChances d = BaseCatchChances(s.breeder, s.wild, s.details);
  // 40 x 0.3 x 1.1 x 1.1 + 50 - 20 x 1.1 x 1.1 = 14.52 + 50 - 24.2 = 40.32
  EXPECT_EQ(d.catch_chance, 40);
  EXPECT_EQ(d.break_chance, 10);  // 4 x 2 + 2
  EXPECT_EQ(d.fire_chance, 9);
}

TEST(CatchChances, TheOfferFigureRoundsUp) {
  // The product of the two percentages over 100: 0.09 must still come out as 1, while an exact 48
  // is not raised.
  EXPECT_EQ(CatchAndTameFigure({.catch_chance = 3, .tame_chance = 3}), 1);
  EXPECT_EQ(CatchAndTameFigure({.catch_chance = 96, .tame_chance = 50}), 48);
  EXPECT_EQ(CatchAndTameFigure({.catch_chance = 74, .tame_chance = 92}), 69);  // 68.08
}

struct NetCase {
  NetKind net;
  bool flyer;
  bool aquatic;
  int telepathy;
  CatchChances expected;
};

TEST(CatchChances, EachNetsAdjustmentsAndClamps) {
  // The catch chance is high enough for a matching net to reach 96, where the same net without its
  // match shows its plain effect: gossamer gives 96 for a flyer and 90 + 5 = 95 otherwise.
  const CatchChances base{
      .catch_chance = 90, .break_chance = 10, .fire_chance = 12, .tame_chance = 96};
  const NetCase cases[] = {
      {NetKind::kRegular, false, false, 0, {90, 10, 12, 96}},
      {NetKind::kStrong, false, false, 0, {85, 3, 12, 96}},
      {NetKind::kGossamer, true, false, 0, {96, 20, 12, 96}},
      {NetKind::kGossamer, false, false, 0, {95, 20, 12, 96}},
      {NetKind::kAqua, false, true, 0, {96, 15, 12, 96}},
      {NetKind::kAqua, false, false, 0, {90, 15, 12, 96}},
      {NetKind::kFire, false, false, 0, {90, 15, 0, 96}},
      {NetKind::kPsychic, false, false, 1, {96, 15, 12, 96}},
      {NetKind::kPsychic, false, false, 0, {90, 15, 12, 96}},
      {NetKind::kNone, false, false, 0, {90, 10, 12, 96}},
  };
  for (const NetCase& c : cases) {
    BreedDetails d;
    d.Flyer = c.flyer;
    d.Aquatic = c.aquatic;
    d.SkillRating[kTelepathySkill] = static_cast<std::int16_t>(c.telepathy);
    EXPECT_EQ(NetAdjustedChances(base, c.net, d), c.expected) << static_cast<int>(c.net);
  }
}

TEST(CatchChances, OwnedNetsInMenuOrderAndTheHeldPouch) {
  // The list has the psychic net first, yet the strong one leads the result; NET_SILK has the
  // prefix but gives no row.
  const std::vector<NetKindRow> owned = OwnedNets("|NET_PSYCHIC|ROPE|NET_STRONG|NET_SILK|");
  ASSERT_EQ(owned.size(), 2u);
  EXPECT_EQ(owned[0].menu_text, "Strong Net");
  EXPECT_EQ(owned[1].menu_text, "Psychic Net");

  EXPECT_EQ(HeldPouch("|ROPE|").uses, 0);
  // Place in the list does not decide: the pouch marked 2 wins though the one marked 4 stands
  // first.
  EXPECT_EQ(HeldPouch("|POUCHOFKIBNIP4|POUCHOFKIBNIP2|").item, "POUCHOFKIBNIP2");
  // A pouch without a number counts as 4 uses and keeps its bare name.
  const PouchUnit odd = HeldPouch("|POUCHOFKIBNIP|ROPE|");
  EXPECT_EQ(odd.item, "POUCHOFKIBNIP");
  EXPECT_EQ(odd.uses, 4);
}

// The nets, the pouch and the breeder's flags are found first and last in a
// list that lost a bar, as in a sound one.
TEST(CatchChances, ListsThatLostABarReadAlike) {
  for (const std::string& items : testing::EveryShape("|NET_PSYCHIC|ROPE|POUCHOFKIBNIP2|")) {
    SCOPED_TRACE(items);
    const std::vector<NetKindRow> owned = OwnedNets(items);
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned[0].kind, NetKind::kPsychic);
    EXPECT_EQ(HeldPouch(items).item, "POUCHOFKIBNIP2");
    EXPECT_EQ(HeldPouch(items).uses, 2);
    // The prefix search matches NET_PSYCHIC; the exact search must not take a prefix for an entry.
    EXPECT_TRUE(ListHoldsEntryStartingWith(items, "NET_"));
    EXPECT_FALSE(ListHoldsEntry(items, "NET_"));
  }
  for (const std::string& items : testing::EveryShape("|ROPE|POUCHOFKIBNIP|")) {
    SCOPED_TRACE(items);
    EXPECT_EQ(HeldPouch(items).item, "POUCHOFKIBNIP");
    EXPECT_EQ(HeldPouch(items).uses, 4);
  }
  for (const std::string& flags : testing::EveryShape("|INJURED|WEARING_HYPNOTICPENDANT|")) {
    SCOPED_TRACE(flags);
    CatchSetup s;
    s.breeder.Flags = flags;
    const CatchChances c = BaseCatchChances(s.breeder, s.wild, s.details);
    EXPECT_EQ(c.catch_chance, 42);  // 40 x 0.3 + 50 - 30 / 1.5
    EXPECT_EQ(c.tame_chance, 84);   // 50 x 80 / 100 x 1.1 + 50 - 18 / 1.8
  }
}

}  // namespace
}  // namespace kv
