/*
 * Checks the step that decides whether a blow stuns, ensnares, fells, puts to sleep or knocks out
 * its target, and on which page each outcome is told. A test prepares a Blow by Rex on Spot, sets
 * the force, the losses or the hits, and runs KnockDowns on forced rolls. Draws come in a fixed
 * order: grasp rolls if the move has them, the stun test, the knock-over and balance rolls, then
 * the nerves. An earlier outcome can end that sequence. Where a fall follows, RunThenFree fixes
 * only the first draws, and the tests compare the start of the page.
 */
#include <gtest/gtest.h>

#include "breeds/part_types.h"
#include "consequence_fixture.h"

namespace kv {
namespace {

using testing::Any;
using testing::Arena;
using testing::Blow;
using testing::D;
using testing::kBreak;

constexpr int kBuzda = 31;  // a flyer on wings

int CountIn(const std::string& text, const std::string& part) {
  int n = 0;
  // The search resumes one character after each match, so overlapping matches would be counted
  // too.
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++n;
  }
  return n;
}

// The draws of a grounded BEASTIE (Endurance base 60) that nothing befalls:
// the stun test, the knock-over roll when the move may knock over, the
// nerve stun.
std::vector<ForcedRoll> Quiet(bool knock_roll) {
  // The first two draws both belong to the stun test. Every die shows its highest face, which
  // keeps each effect away as long as its chance is smaller.
  std::vector<ForcedRoll> draws = {D(60, 60), D(100, 100)};
  if (knock_roll) draws.push_back(D(60, 60));
  draws.push_back(D(60, 60));
  return draws;
}

TEST(KnockDowns, AGreasedTargetSlipsOutOfASuplexButTheBlowsStand) {
  Arena arena;
  arena.Spot().Flags = "|GREASEDUP|";
  Blow blow(arena, "SUPLEX");
  blow.Hit(part::kBody, 9);
  blow.M().TargetEnduranceLoss = 9;
  blow.M().KnockForce = 500;
  // 3 against 4 lets Spot slip away. The throw's force and fall are then withdrawn, but the
  // Endurance already lost to the blows stays lost.
  std::vector<ForcedRoll> script = {Any(3), Any(4)};  // attacker's agility below the target's
  for (const ForcedRoll& r : Quiet(false)) script.push_back(r);
  blow.Run(script, KnockDowns);
  EXPECT_EQ(blow.Page(kAttemptPage), "Spot proves too slippery for Rex to grasp!" + kBreak);
  EXPECT_EQ(blow.M().TargetEffect, "NONE");
  EXPECT_EQ(blow.M().HitSounds, "grip");
  EXPECT_EQ(blow.M().KnockForce, 0);
  EXPECT_EQ(blow.M().TargetFalls, kFalse);
  EXPECT_EQ(blow.M().TargetEnduranceLoss, 9);
  EXPECT_EQ(blow.Page(kHitsPage), "");

  // not slippery, or the attacker as quick: the throw stands
  for (const bool greased : {false, true}) {
    Arena other;
    if (greased) other.Spot().Flags = "|GREASEDUP|";
    Blow held(other, "SUPLEX");
    // Equal rolls are enough for the attacker to hold on, even to a greased target. The two rolls
    // are drawn for a dry target as well.
    held.RunThenFree({Any(4), Any(4), D(60, 60), D(100, 100)}, KnockDowns);
    EXPECT_EQ(held.Page(kAttemptPage), "");
    EXPECT_EQ(held.M().TargetFalls, kTrue);
  }
}

TEST(KnockDowns, DeathGripStunsByStrikesLandedAndEffectiveness) {
  // The limit grows by 9 with each landed strike: 9 for one, 18 for two. The cases stand on both
  // sides of each limit.
  struct Case {
    int strikes;
    int roll;
    bool stunned;
  } cases[] = {{2, 18, true}, {2, 19, false}, {1, 9, true}, {1, 10, false}};
  for (const Case& c : cases) {
    Arena arena;
    Blow blow(arena, "DEATH GRIP");
    blow.M().StrikesLanded = static_cast<std::int16_t>(c.strikes);
    std::vector<ForcedRoll> script = {D(60, 60), D(100, c.roll)};
    if (c.stunned) {
      // A stun already brings the target down, so the knock-over and nerve rolls are not drawn
      // after it.
      script.push_back(D(2, 1));  // the fall from the ground deals nothing
    } else {
      script.insert(script.end(), {D(60, 60), D(60, 60)});  // knock-over and nerves
    }
    blow.Run(script, KnockDowns);
    EXPECT_EQ(blow.M().TargetStunned, ToTruth(c.stunned)) << c.strikes << " " << c.roll;
    EXPECT_EQ(blow.Page(kHitsPage), c.stunned ? "Spot is stunned!" + kBreak : "");
  }
}

TEST(KnockDowns, LightningStunsWhenTheRollIsWithinTheDamage) {
  Arena arena;
  Blow blow(arena, "THUNDERBOLT");
  blow.M().TargetEnduranceLoss = 12;
  // Lightning is decided by the first stun roll, on the Endurance base: 12 is within the loss of
  // 12, 13 is not.
  blow.Run({D(60, 12), D(100, 100), D(2, 1)}, KnockDowns);
  EXPECT_EQ(blow.M().TargetStunned, kTrue);

  Blow above(arena, "THUNDERBOLT");
  above.M().TargetEnduranceLoss = 12;
  above.Run({D(60, 13), D(100, 100), D(60, 60), D(60, 60)}, KnockDowns);
  EXPECT_EQ(above.M().TargetStunned, kFalse);
}

TEST(KnockDowns, AStunnedEnsnaredFlyerIsToldOnceThatItFalls) {
  Arena arena;
  arena.Spot().ConditionFlags[kFlying] = kTrue;
  Blow blow(arena, "WEB SHOT");
  blow.M().TargetStunned = kTrue;  // by the attacker's discharge
  blow.RunThenFree({D(60, 60), D(100, 100)}, KnockDowns);
  EXPECT_EQ(CountIn(blow.Page(kHitsPage), "falls out of the sky"), 1);
  // Searching backwards from position 0 can match only at the very start, so this is a test of the
  // page's opening. The stun is told first and takes the fall with it; the web then reports only
  // the snare.
  EXPECT_EQ(blow.Page(kHitsPage).rfind("Spot is stunned, and falls out of the sky!" + kBreak +
                                           "Spot is ensnared!" + kBreak + "Hitting the ground, ",
                                       0),
            0u)
      << blow.Page(kHitsPage);
  EXPECT_EQ(blow.M().TargetFalls, kTrue);

  // ensnared alone, it falls by the web
  Blow web(arena, "WEB SHOT");
  web.RunThenFree({D(60, 60), D(100, 100)}, KnockDowns);
  EXPECT_EQ(web.Page(kHitsPage).rfind("Spot is ensnared and falls out of the sky!" + kBreak, 0),
            0u);
}

TEST(KnockDowns, AFlyerWhoseWingGivesWayIsKnockedOutOfTheSkyUnlessItKeepsItsBalance) {
  for (const bool balanced : {false, true}) {
    Arena arena;
    arena.Spot() = testing::MakeFighter("Spot", kBuzda);
    Blow blow(arena, "SCRATCH");
    const int wing = arena.Spot().BodyTable[part::kWing].Capacity;
    // Damage equal to the wing's full Capacity puts even the highest roll on that die within the
    // damage, so the wing is sure to give way.
    blow.Hit(part::kWing, wing);
    // stun test; the wing's roll within its damage; the power roll above
    // the knock force; the airborne balance roll (BUZDA's air balance)
    blow.RunThenFree({Any(1), D(100, 100), D(wing, wing), Any(1), D(100, balanced ? 1 : 100)},
                     KnockDowns);
    const std::string& page = blow.Page(kHitsPage);
    if (balanced) {
      EXPECT_EQ(page.rfind("Spot is almost knocked out of the sky, but manages to stay aloft!", 0),
                0u)
          << page;
    } else {
      EXPECT_EQ(page.rfind("Spot is knocked out of the sky!" + kBreak, 0), 0u) << page;
      EXPECT_EQ(blow.M().TargetFalls, kTrue);
    }
  }
}

TEST(KnockDowns, LegsDestroyedByTheActionCollapseTheTargetWithoutAKnockOverRoll) {
  Arena arena;
  Blow blow(arena, "SCRATCH");
  blow.Hit(part::kLeg, 32);  // BEASTIE walks on legs and feet
  // A force this large would win any knock-over roll on a die of 60. Its absence from the script
  // and the page shows that the collapse comes first and replaces it.
  blow.M().KnockForce = 1000;
  blow.RunThenFree({D(60, 60), D(100, 100)}, KnockDowns);
  EXPECT_EQ(blow.Page(kHitsPage).rfind("Spot collapses to the ground!" + kBreak, 0), 0u)
      << blow.Page(kHitsPage);
  EXPECT_EQ(CountIn(blow.Page(kHitsPage), "knocked down"), 0);

  // a leg wrecked before the action does not collapse the target again
  Arena wrecked;
  wrecked.Spot().BodyTable[part::kLeg].Damage = 32;
  Blow again(wrecked, "SCRATCH");
  again.Hit(part::kLeg, 5);
  // Only damage done by the action itself counts. Spot therefore goes through the ordinary tests,
  // knock-over roll included, and stays up.
  again.Run(Quiet(true), KnockDowns);
  EXPECT_EQ(again.Page(kHitsPage), "");
}

// Each case has a force of 1000, far above the die of 60, so a knock-over roll drawn by mistake
// would bring Spot down. The SCRATCH at the end, with nothing changed but the force, shows that it
// does.
TEST(KnockDowns, OnlyMovesThatMayKnockOverTestThePower) {
  struct Case {
    const char* move;
    int kind;  // 0: the move's own
    bool never_falls;
    bool grasp_rolls;
  } cases[] = {{"BITE", 0, false, false},    {"GRIP", 0, false, false},
               {"CONFUSE", 0, false, false}, {"SCRATCH", 4, false, false},
               {"SCRATCH", 0, true, false},  {"SUPLEX", 0, false, true}};
  for (const Case& c : cases) {
    Arena arena;
    Blow blow(arena, c.move);
    blow.M().KnockForce = 1000;
    blow.M().TargetFalls = kFalse;
    if (c.kind != 0) blow.M().Kind = static_cast<std::int16_t>(c.kind);
    blow.context.TD.NeverFalls = c.never_falls;
    std::vector<ForcedRoll> script;
    if (c.grasp_rolls) script = {Any(5), Any(5)};
    for (const ForcedRoll& r : Quiet(false)) script.push_back(r);
    blow.Run(script, KnockDowns);
    EXPECT_EQ(blow.Page(kHitsPage), "") << c.move;
  }

  Arena arena;
  Blow scratch(arena, "SCRATCH");
  scratch.M().KnockForce = 1000;
  scratch.RunThenFree({D(60, 60), D(100, 100), D(60, 60), D(100, 100)}, KnockDowns);
  EXPECT_EQ(scratch.Page(kHitsPage).rfind("Spot is knocked down by the blow!" + kBreak, 0), 0u);
}

TEST(KnockDowns, ACoatedTargetSlipsOnItsCoatingsInTheirOrder) {
  Arena arena;
  // The flags name the slobber first, yet the sentence puts the grease first: the order is fixed
  // and does not follow the flags.
  arena.Spot().Flags = "|SLOBBERY||GREASEDUP|";
  Blow blow(arena, "SCRATCH");
  blow.M().KnockForce = 60;
  // A force of 60 meets the roll of 60, so equality is enough to knock over. The last roll is the
  // balance, which 100 fails and the 1 in the next blow keeps.
  blow.RunThenFree({D(60, 60), D(100, 100), D(60, 60), D(100, 100)}, KnockDowns);
  EXPECT_EQ(blow.Page(kHitsPage).rfind(
                "Slipping on her body grease and the slobber, Spot is knocked down "
                "by the blow!" +
                    kBreak,
                0),
            0u)
      << blow.Page(kHitsPage);

  Blow near(arena, "SCRATCH");
  near.M().KnockForce = 60;
  near.Run({D(60, 60), D(100, 100), D(60, 60), D(100, 1), D(60, 60)}, KnockDowns);
  EXPECT_EQ(near.Page(kHitsPage),
            "Slipping on her body grease and the slobber, Spot is almost knocked "
            "down, but manages keep her balance!" +
                kBreak);

  Blow miss(arena, "SWEEP");
  miss.M().KnockForce = 59;
  // A force of 59 falls one short of the roll of 60. SWEEP then reports its failure, where a
  // SCRATCH that fails to knock over says nothing.
  miss.Run({D(60, 60), D(100, 100), D(60, 60), D(60, 60)}, KnockDowns);
  EXPECT_EQ(miss.Page(kHitsPage), "The move fails to knock Spot over!" + kBreak);
}

TEST(KnockDowns, AProneTargetIsOnlyBroughtDownFurtherByAGrasp) {
  Arena arena;
  arena.Spot().ConditionFlags[kProne] = kTrue;
  Blow blow(arena, "SWEEP");
  blow.M().KnockForce = 1000;
  // No knock-over roll is drawn against a prone target, and the sweep's sentence of failure is
  // left out as well.
  blow.Run(Quiet(false), KnockDowns);
  EXPECT_EQ(blow.Page(kHitsPage), "");
}

TEST(KnockDowns, AKnockOutIsReportedOnceAndWithdrawsTheStun) {
  Arena arena;
  arena.Spot().Endurance = 20;
  Blow blow(arena, "DEATH GRIP");
  blow.M().StrikesLanded = 2;
  blow.M().TargetEnduranceLoss = 25;
  // stunned by the grip; its fall deals nothing; knocked out on page 2
  blow.Run({D(60, 60), D(100, 1), D(2, 1)}, KnockDowns);
  EXPECT_EQ(blow.Page(kHitsPage), "Spot is stunned!" + kBreak + "Spot is knocked out!" + kBreak);
  // The loss of 25 exceeds the Endurance of 20. The sentence about the stun stays on the page, but
  // its flag is cleared because the knock-out takes its place.
  EXPECT_EQ(blow.M().TargetStunned, kFalse);

  // the nerve stun's fall brings the loss to the Endurance: page 3
  Arena nerves;
  nerves.Spot().Endurance = 20;
  Blow stun(nerves, "SCRATCH");
  stun.Hit(part::kBrain, 19);
  stun.M().TargetEnduranceLoss = 19;
  // The nerve roll of 19 is just within the brain's damage of 19 and stuns. The fall then adds the
  // missing point to the loss of 19, and reaching 20 is enough for a knock-out. Here the stun flag
  // is kept.
  stun.RunThenFree({D(60, 60), D(100, 100), D(60, 60), D(60, 19), D(2, 2)}, KnockDowns);
  EXPECT_EQ(stun.Page(kHitsPage), "");
  EXPECT_EQ(
      stun.Page(kConsequencesPage).rfind("Spot is stunned!" + kBreak + "Hitting the ground, ", 0),
      0u);
  EXPECT_EQ(CountIn(stun.Page(kConsequencesPage), "Spot is knocked out!"), 1)
      << stun.Page(kConsequencesPage);
  EXPECT_EQ(stun.M().TargetStunned, kTrue);

  // never followed by falling asleep
  Arena sleepy;
  sleepy.Spot().Endurance = 20;
  Blow hypnosis(sleepy, "HYPNOTIZE");
  hypnosis.M().TargetEnduranceLoss = 20;
  // A loss equal to the Endurance already knocks out, so the sleep that the move would bring is
  // never told.
  hypnosis.Run({D(60, 60), D(100, 100), D(2, 1)}, KnockDowns);
  EXPECT_EQ(hypnosis.Page(kHitsPage), "Spot is knocked out!" + kBreak);
  EXPECT_EQ(hypnosis.Page(kFinalStatesPage), "");
}

TEST(KnockDowns, AHypnotisedFlyerFallsAsleepAndFallsOnPageFour) {
  Arena arena;
  arena.Spot().ConditionFlags[kFlying] = kTrue;
  Blow blow(arena, "HYPNOTIZE");
  blow.RunThenFree({D(60, 60), D(100, 100), D(60, 60), D(60, 60)}, KnockDowns);
  EXPECT_EQ(
      blow.Page(kFinalStatesPage).rfind("Spot falls asleep!" + kBreak + "Hitting the ground, ", 0),
      0u)
      << blow.Page(kFinalStatesPage);
  EXPECT_EQ(blow.M().TargetFalls, kTrue);

  Arena ground;
  Blow grounded(ground, "HYPNOTIZE");
  grounded.Run({D(60, 60), D(100, 100), D(60, 60)}, KnockDowns);  // a mind move knocks nobody over
  EXPECT_EQ(grounded.Page(kFinalStatesPage), "Spot falls asleep!" + kBreak);
  // A target on the ground counts as fallen when it falls asleep, but no impact is told because it
  // drops from no height.
  EXPECT_EQ(grounded.M().TargetFalls, kTrue);
}

}  // namespace
}  // namespace kv
