/*
 * Checks how a hold begins, in PinContest, and how it ends, in BreakHolds. A standing hold lives
 * on the holder's record as the target's combatant code and the slot of the holding move, so tests
 * create one by writing those two fields. Each Blow then runs a phase with scripted dice, and the
 * outcome is read from its move record and message pages.
 */
#include <gtest/gtest.h>

#include "breeds/part_types.h"
#include "combat/body_tests.h"
#include "combat/engine_phases.h"
#include "consequence_fixture.h"

namespace kv {
namespace {

using testing::Any;
using testing::Arena;
using testing::Blow;
using testing::D;
using testing::kBreak;

// The code is built from the arena slot and the fighter's place in it: Spot is fighter 1 of slot
// 2.
const int kSpotCode = CombatantCode(2, 1);

// The empty script and page show that such a target gets no contest. Whether it also falls depends
// on the move and its posture: CRUSH brings it down, GRIP does not, and one already prone has
// nowhere to fall.
TEST(PinContest, AHelplessOrHeldTargetIsPinnedWithoutContestOrLine) {
  struct Case {
    const char* what;
    const char* move;
    bool prone;
    bool falls;
  } cases[] = {{"unconscious", "GRIP", false, false},
               {"asleep", "CRUSH", false, true},
               {"used up", "PIN DOWN", true, false},
               {"held", "CRUSH", false, true}};
  for (const Case& c : cases) {
    Arena arena;
    const std::string what = c.what;
    // The set-up is chosen by the label, so renaming a case without changing these comparisons
    // would leave its condition unset.
    if (what == "unconscious") arena.Spot().ConditionFlags[kUnconscious] = kTrue;
    if (what == "asleep") arena.Spot().ConditionFlags[kAsleep] = kTrue;
    if (c.prone) arena.Spot().ConditionFlags[kProne] = kTrue;
    if (what == "held") {
      arena.Rex().GripTarget = static_cast<std::int16_t>(kSpotCode);
      arena.Rex().GripSlot = 1;
    }
    Blow blow(arena, c.move);
    // This blow takes all 60 of Spot's Endurance, so the target counts as helpless before the loss
    // has been applied to its record.
    if (what == "used up") blow.M().TargetEnduranceLoss = 60;
    blow.Run({}, PinContest);
    EXPECT_EQ(blow.M().MakesGrip, kTrue) << what;
    EXPECT_EQ(blow.Page(kConsequencesPage), "") << what;
    EXPECT_EQ(blow.M().TargetFalls, ToTruth(c.falls)) << what;
  }
}

// The target must roll above the hold to break it: 12 against 12 stays pinned, 7 against 6 gets
// away and ends the contest. Two more dice then decide slipping, where a greased target escapes on
// 3 against 2 but not on 2 against 2.
TEST(PinContest, TheHoldRollAndTheSlipperyTarget) {
  // GRIP: Strength 12 at X 100 holds 12; the target's Strength 12 rolls
  Arena arena;
  Blow pinned(arena, "GRIP");
  pinned.Run({D(12, 12), Any(3), Any(1)}, PinContest);  // r2 and r3 drawn though not slippery
  EXPECT_EQ(pinned.Page(kConsequencesPage), "Spot is pinned!" + kBreak);
  EXPECT_EQ(pinned.M().MakesGrip, kTrue);

  Blow weak(arena, "GRIP");
  weak.context.X = 50;  // holds 6
  weak.Run({D(12, 7)}, PinContest);
  EXPECT_EQ(weak.Page(kConsequencesPage), "Rex fails to pin Spot!" + kBreak);
  EXPECT_EQ(weak.M().MakesGrip, kFalse);

  Arena greased;
  greased.Spot().Flags = "|GREASEDUP|";
  Blow slips(greased, "GRIP");
  slips.Run({D(12, 1), Any(3), Any(2)}, PinContest);
  EXPECT_EQ(slips.Page(kConsequencesPage), "Spot proves too slippery for Rex to pin!" + kBreak);
  EXPECT_EQ(slips.M().MakesGrip, kFalse);

  Blow holds(greased, "GRIP");
  holds.Run({D(12, 1), Any(2), Any(2)}, PinContest);
  EXPECT_EQ(holds.Page(kConsequencesPage), "Spot is pinned!" + kBreak);

  // FORCE CAGE holds by Power (10) and ignores every coating
  Blow cage(greased, "FORCE CAGE");
  // A 10 only equals the hold, and the 3 against 1 that would free a greased target from GRIP
  // changes nothing here.
  cage.Run({D(12, 10), Any(3), Any(1)}, PinContest);
  EXPECT_EQ(cage.Page(kConsequencesPage), "Spot is pinned!" + kBreak);
}

TEST(PinContest, ATargetOfStrengthZeroNeverBreaksTheHoldAndAForceFieldStopsIt) {
  Arena arena;
  arena.Spot().Strength = 0;
  Blow blow(arena, "GRIP");
  blow.context.X = 0;  // a hold of 0 still holds against a roll of 0
  // A Strength of 0 rolls no die, so these two results are the slipping pair.
  blow.Run({Any(1), Any(1)}, PinContest);
  EXPECT_EQ(blow.Page(kConsequencesPage), "Spot is pinned!" + kBreak);

  Blow blocked(arena, "GRIP");
  blocked.context.AllBlocked = true;
  blocked.Run({}, PinContest);
  EXPECT_EQ(blocked.M().MakesGrip, kFalse);
  EXPECT_EQ(blocked.Page(kConsequencesPage), "");
}

TEST(PinContest, CrushBringsAStandingTargetDown) {
  Arena arena;
  Blow blow(arena, "CRUSH");
  blow.Run({Any(1), Any(1), Any(1)}, PinContest);
  EXPECT_EQ(blow.Page(kConsequencesPage), "Spot is pinned!" + kBreak);
  EXPECT_EQ(blow.M().TargetFalls, kTrue);
}

// Adds two bystanders to Rex and Spot: Tom in slot 3, who can hold Spot from outside the blow, and
// Pip beside Rex, whom Spot can hold.
class Releases : public ::testing::Test {
 protected:
  Releases() {
    arena.slots[3].Name = "Cat";
    arena.Fighter(3, 1) = testing::MakeFighter("Tom");
    arena.Fighter(1, 2) = testing::MakeFighter("Pip");
  }
  void HoldSpotWith(const char* move) {
    KibbixRecord& tom = arena.Fighter(3, 1);
    tom.Moves[2] = testing::Slot(move, 100);
    tom.GripTarget = static_cast<std::int16_t>(kSpotCode);
    tom.GripSlot = 2;
  }
  Arena arena;
};

// The text and its page follow from the move in the holder's grip slot, not from the move of the
// blow. All four pages are read so that a line on the wrong page fails too; SCRATCH is no hold and
// gives none.
TEST_F(Releases, ATargetTornFromAThirdHoldIsToldByTheHoldersGripKind) {
  struct Case {
    const char* hold;
    int page;
    const char* text;
  } cases[] = {{"GRIP", 1, "Spot is torn from Tom's grip!"},
               {"FORCE CAGE", 2, "Spot is torn free from Tom's power!"},
               {"CRUSH", 2, "Tom is pushed away from Spot!"},
               {"TRANSFIX", 1, "Spot is torn away from Tom!"},
               {"SCRATCH", 0, ""}};
  for (const Case& c : cases) {
    HoldSpotWith(c.hold);
    Blow blow(arena, "SCRATCH");
    blow.M().TargetFalls = kTrue;
    blow.Run({}, BreakHolds);
    for (int page = 1; page <= 4; ++page) {
      const std::string expected = page == c.page ? c.text + kBreak : "";
      EXPECT_EQ(blow.Page(page), expected) << c.hold << " page " << page;
    }
  }

  // nothing tears the target away: no text
  HoldSpotWith("GRIP");
  Blow soft(arena, "SCRATCH");
  soft.Run({}, BreakHolds);
  EXPECT_EQ(soft.Page(kAttemptPage), "");
}

TEST_F(Releases, TheAttackersOwnHoldIsNeverTornAway) {
  arena.Rex().GripTarget = static_cast<std::int16_t>(kSpotCode);
  arena.Rex().GripSlot = 1;
  Blow blow(arena, "GRIP");
  blow.M().TargetFalls = kTrue;
  blow.Run({}, BreakHolds);
  EXPECT_EQ(blow.Page(kAttemptPage) + blow.Page(kHitsPage) + blow.Page(kConsequencesPage), "");
}

TEST_F(Releases, TheTargetAndTheAttackerLetGo) {
  arena.Spot().GripTarget = static_cast<std::int16_t>(CombatantCode(1, 2));  // Spot holds Pip
  Blow stunned(arena, "SCRATCH");
  stunned.M().TargetStunned = kTrue;
  stunned.Run({}, BreakHolds);
  EXPECT_EQ(stunned.Page(kConsequencesPage), "Pip is free!" + kBreak);

  // Spot still lets go, but a sleeping captive is not announced as free.
  arena.Fighter(1, 2).ConditionFlags[kAsleep] = kTrue;
  Blow sleeper(arena, "SCRATCH");
  sleeper.M().TargetStunned = kTrue;
  sleeper.Run({}, BreakHolds);
  EXPECT_EQ(sleeper.Page(kConsequencesPage), "");

  // the attacker dies with its hold on Spot
  Arena other;
  other.Rex().GripTarget = static_cast<std::int16_t>(kSpotCode);
  Blow dead(other, "SCRATCH");
  dead.context.AttackerKilled = true;
  dead.Run({}, BreakHolds);
  EXPECT_EQ(dead.Page(kConsequencesPage), "Spot is free!" + kBreak);

  Blow standing(other, "SCRATCH");
  standing.Run({}, BreakHolds);
  EXPECT_EQ(standing.Page(kConsequencesPage), "");
}

// Both phases run in sequence on one record, and the page is compared whole, so a second
// announcement of the same release would fail the test.
TEST_F(Releases, AFailedActionThatDownsTheAttackerFreesItsHoldOnce) {
  arena.Rex().GripTarget = static_cast<std::int16_t>(kSpotCode);
  Blow blow(arena, "TACKLE");
  blow.M().MoveFailed = kTrue;
  blow.M().AttackerFalls = kTrue;  // a missed TACKLE still puts its user down
  blow.Run({}, [](ActionContext& c) {
    SettleFailureAndWounds(c);
    BreakHolds(c);
  });
  EXPECT_EQ(blow.Page(kConsequencesPage), "Spot is free!" + kBreak);
}

}  // namespace
}  // namespace kv
