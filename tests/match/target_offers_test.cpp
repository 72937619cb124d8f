/*
 * Checks the steps by which a player picks a target: which breeders are offered, which of a
 * breeder's kibbix, what the panel shows, and how keys walk the two lists. Offers are worked out
 * from the match slots as they stand at the call, so a test changes a slot and asks again. The key
 * tests pass plain lists in and follow one TargetCursor, which carries the highlight, the active
 * list and the choices from key to key.
 */
#include "match/target_offers.h"
#include "breeds/part_types.h"

#include <gtest/gtest.h>

#include <vector>

#include "match/match_fixture.h"
#include "match/target_keys.h"
#include "model/rules/abilities.h"
#include "model/world_tables/zone_tables.h"

namespace kv::testing {
namespace {

// Ann (slot 1) acts with Rex; Bob (2) fields Spot; Cid (4) fields two.
struct Offers : MatchArena {
  // Slot 3 stays out, so the offers must skip a gap between Bob and Cid.
  Offers() {
    slots[4].Name = "Cid";
    slots[4].InMatch = kTrue;
    slots[4].Kibbix[1] = MakeFighter("Tam");
    slots[4].Kibbix[2] = MakeFighter("Tig");
    Ann().Kibbix[2] = MakeFighter("Pip");
  }
  static void KnockOut(KibbixRecord& k) { k.ConditionFlags[kUnconscious] = kTrue; }
  static void Kill(KibbixRecord& k) {
    k.BodyTable[part::kBody].Damage = k.BodyTable[part::kBody].Capacity;
  }
};

// The actor goes last whatever its slot: with breeder 2 acting, 1 and 4 come first, then 2.
// NoOtherBreeders is true once the actor stands alone in the list.
TEST(TargetBreeders, OthersWithAFighterInSlotOrderThenTheActorLast) {
  Offers o;
  EXPECT_EQ(TargetBreeders(o.slots, 2), (std::vector<int>{1, 4, 2}));
  EXPECT_FALSE(NoOtherBreeders(TargetBreeders(o.slots, 2)));

  Offers::KnockOut(o.slots[4].Kibbix[1]);
  EXPECT_EQ(TargetBreeders(o.slots, 1), (std::vector<int>{2, 4, 1})) << "one fighter is enough";
  // Tam is still in the match but unconscious, so with Tig withdrawn Cid has nobody conscious left
  // and slot 4 drops out.
  o.slots[4].Kibbix[2].InMatch = kFalse;
  EXPECT_EQ(TargetBreeders(o.slots, 1), (std::vector<int>{2, 1})) << "none left fighting";
  o.Bob().InMatch = kFalse;
  EXPECT_EQ(TargetBreeders(o.slots, 1), (std::vector<int>{1}));
  EXPECT_TRUE(NoOtherBreeders(TargetBreeders(o.slots, 1)));
}

TEST(TargetBreeders, TheActorIsListedEvenWhenItsOwnSideIsDown) {
  Offers o;
  Offers::KnockOut(o.Rex());
  Offers::KnockOut(o.Ann().Kibbix[2]);
  EXPECT_EQ(TargetBreeders(o.slots, 1), (std::vector<int>{2, 4, 1}));
}

// Looser than the breeder list: a lone unconscious kibbix does not get its breeder listed, yet it
// can still be picked from that breeder's own list.
TEST(TargetKibbix, StandingKibbixConsciousOrNotButNotTheDeadOrFielded) {
  Offers o;
  EXPECT_EQ(TargetKibbix(o.slots, 4), (std::vector<int>{1, 2}));
  Offers::KnockOut(o.slots[4].Kibbix[1]);
  EXPECT_EQ(TargetKibbix(o.slots, 4), (std::vector<int>{1, 2})) << "unconscious stays";
  Offers::Kill(o.slots[4].Kibbix[1]);
  EXPECT_EQ(TargetKibbix(o.slots, 4), (std::vector<int>{2}));
  o.slots[4].Kibbix[2].InMatch = kFalse;
  EXPECT_TRUE(TargetKibbix(o.slots, 4).empty());
  EXPECT_EQ(TargetKibbix(o.slots, 2), (std::vector<int>{1})) << "an empty hand is no entry";
}

// The maximum depends on the zone's climate, so it is computed here, not written down. Endurance
// of maximum + 25 shows as the maximum, -4 as 0, and 7 as it is.
TEST(TargetEndurance, TheBarIsClampedToTheMaximumInTheZone) {
  Offers o;
  const int maximum = MaxEndurance(o.Spot(), ZoneClimate(1), false);
  ASSERT_GT(maximum, 0);
  o.Spot().Endurance = static_cast<std::int16_t>(maximum + 25);
  EXPECT_EQ(TargetEndurance(o.Spot(), 1).bar, maximum);
  EXPECT_EQ(TargetEndurance(o.Spot(), 1).maximum, maximum);
  o.Spot().Endurance = -4;
  EXPECT_EQ(TargetEndurance(o.Spot(), 1).bar, 0);
  o.Spot().Endurance = 7;
  EXPECT_EQ(TargetEndurance(o.Spot(), 1).bar, 7);
}

// The numbers passed are the acting breeder, then the target's breeder and hand. The three answers
// differ: opens needs an injury plus the own side or a known breed, offered needs the known breed,
// details needs the own side.
TEST(TargetInjuryView, OwnSideOrAKnownBreedAndOnlyWhileInjured) {
  Offers o;
  auto injure = [](KibbixRecord& k) { k.BodyTable[part::kBody].Damage = 1; };
  EXPECT_FALSE(TargetInjuryView(o.slots, 1, 2, 1).opens) << "not injured";
  injure(o.Spot());
  injure(o.Ann().Kibbix[2]);
  const InjuryView unknown = TargetInjuryView(o.slots, 1, 2, 1);
  EXPECT_FALSE(unknown.offered);
  EXPECT_FALSE(unknown.opens);
  const InjuryView partner = TargetInjuryView(o.slots, 1, 1, 2);
  EXPECT_TRUE(partner.opens);
  EXPECT_TRUE(partner.details);
  EXPECT_FALSE(partner.offered) << "the help line asks for a known breed";
  // Each breed number has a bar on both sides, and the lookup must include them: a bare search for
  // 1 would also hit 12 or 11.
  o.Ann().KnownBreeds = "|12||" + std::to_string(kBeastie) + "|";
  const InjuryView known = TargetInjuryView(o.slots, 1, 2, 1);
  EXPECT_TRUE(known.offered);
  EXPECT_TRUE(known.opens);
  EXPECT_FALSE(known.details) << "the treatment is for the actor's own";
  o.Ann().KnownBreeds = "|11|";
  EXPECT_FALSE(TargetInjuryView(o.slots, 1, 2, 1).opens) << "|1| is not in |11|";
}

// With Space held, entries are hidden from the highlighted one onwards, itself included: highlight
// 1 hides both, highlight 2 keeps the first. The highlighted frame grows from 60 to the panel's
// height plus 6, so 150 gives 156 and 80 gives 86.
TEST(StatePanel, HoldingSpaceHidesTheEntriesBelowTheHighlightedOne) {
  struct Case {
    bool space;
    int highlight;
    bool first_hidden, second_hidden;
    int frame_height;  // of the highlighted entry
  };
  for (const Case& c : std::vector<Case>{
           {false, 1, false, false, 60},
           {false, 2, false, false, 60},
           {true, 1, true, true, 156},
           {true, 2, false, true, 86},
       }) {
    EXPECT_EQ(EntryHidden(c.space, c.highlight, 1), c.first_hidden) << c.space << c.highlight;
    EXPECT_EQ(EntryHidden(c.space, c.highlight, 2), c.second_hidden) << c.space << c.highlight;
    EXPECT_EQ(EntryFrameHeight(c.space, c.highlight, c.highlight), c.frame_height);
  }
  EXPECT_EQ(StatePanelHeight(1), 150);
  EXPECT_EQ(StatePanelHeight(2), 80);
}

TEST(TargetKeys, BreederThenKibbixAndEscapeStepsBackOneList) {
  const std::vector<int> breeders{2, 4, 1};
  const std::vector<int> kibbix{1, 2};
  TargetCursor cursor;
  EXPECT_EQ(StepTargetKey(cursor, TargetKey::kUp, breeders, kibbix), TargetStep::kMoved);
  EXPECT_EQ(cursor.highlight, 1);
  for (int i = 0; i < 4; ++i) StepTargetKey(cursor, TargetKey::kDown, breeders, kibbix);
  EXPECT_EQ(cursor.highlight, 3) << "stops at the last entry";
  EXPECT_EQ(StepTargetKey(cursor, TargetKey::kInjuries, breeders, kibbix), TargetStep::kNothing);
  // Up goes from 3 to 2, so Enter takes the second entry, breeder 4: the value is stored, not the
  // position. The highlight then starts again at 1 for the kibbix.
  StepTargetKey(cursor, TargetKey::kUp, breeders, kibbix);
  EXPECT_EQ(StepTargetKey(cursor, TargetKey::kEnter, breeders, kibbix), TargetStep::kBreederChosen);
  EXPECT_EQ(cursor.chosen_breeder, 4);
  EXPECT_EQ(cursor.active, TargetList::kKibbix);
  EXPECT_EQ(cursor.highlight, 1);
  StepTargetKey(cursor, TargetKey::kDown, breeders, kibbix);
  StepTargetKey(cursor, TargetKey::kDown, breeders, kibbix);
  EXPECT_EQ(cursor.highlight, 2);
  EXPECT_EQ(StepTargetKey(cursor, TargetKey::kInjuries, breeders, kibbix),
            TargetStep::kInjuriesWanted);
  EXPECT_EQ(StepTargetKey(cursor, TargetKey::kEnter, breeders, kibbix), TargetStep::kKibbixChosen);
  EXPECT_EQ(cursor.chosen_kibbix, 2);
  EXPECT_EQ(StepTargetKey(cursor, TargetKey::kEscape, breeders, kibbix),
            TargetStep::kBackToBreeders);
  EXPECT_EQ(cursor.active, TargetList::kBreeders);
  EXPECT_EQ(cursor.highlight, 2) << "the remembered breeder position";
  EXPECT_EQ(StepTargetKey(cursor, TargetKey::kEscape, breeders, kibbix), TargetStep::kBackToMenu);
}

TEST(TargetKeys, BackFromAimingTheHighlightMayStandPastTheKibbixList) {
  const std::vector<int> breeders{2, 4, 1};
  const std::vector<int> one{2};
  TargetCursor cursor;
  cursor.highlight = 3;
  StepTargetKey(cursor, TargetKey::kEnter, breeders, one);
  StepTargetKey(cursor, TargetKey::kEnter, breeders, one);
  EXPECT_EQ(cursor.chosen_kibbix, 2);
  // Coming back puts the breeder position, 3, into a list of one kibbix. Reading entry 3 there
  // would run past the end, so Enter keeps the earlier choice and the injuries key does nothing.
  ReturnFromAiming(cursor);
  EXPECT_EQ(cursor.active, TargetList::kKibbix);
  EXPECT_EQ(cursor.highlight, 3);
  EXPECT_EQ(StepTargetKey(cursor, TargetKey::kEnter, breeders, one), TargetStep::kKibbixChosen);
  EXPECT_EQ(cursor.chosen_kibbix, 2) << "Enter past the list keeps the kibbix chosen before";
  EXPECT_EQ(StepTargetKey(cursor, TargetKey::kInjuries, breeders, one), TargetStep::kNothing);
}

}  // namespace
}  // namespace kv::testing
