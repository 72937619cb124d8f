/*
 * Checks how an action affects the target's mind and senses: TargetMind settles confusion,
 * disobedience, blindness, waking and coming to. Each case puts Spot into a state in the arena,
 * adds hits to a Blow and runs the step on scripted dice. The results are read from the turn
 * record and from its pages of sentences. The arena itself is not updated by a blow, so a second
 * blow on the same arena meets Spot as she was. The order of the scripted rolls is part of what is
 * checked.
 */
#include <gtest/gtest.h>

#include "breeds/part_types.h"
#include "consequence_fixture.h"
#include "model/rules/abilities.h"
#include "model/world_tables/zone_tables.h"

namespace kv {
namespace {

using testing::Arena;
using testing::Blow;
using testing::D;
using testing::kBreak;

// Coming to needs no hit and no roll, hence the empty script.
TEST(TargetMind, AnUnconsciousTargetComesTo) {
  Arena arena;
  arena.Spot().ConditionFlags[kUnconscious] = kTrue;
  Blow blow(arena, "GENTLE LICK");
  blow.Run({}, TargetMind);
  EXPECT_EQ(blow.Page(kFinalStatesPage), "Spot comes to!" + kBreak);
}

// Disobedience needs a roll below 10 on the d100: 9 succeeds and 10 does not. The last row rolls 1
// and still changes nothing, because Spot was disobedient before.
TEST(TargetMind, TheMovesConfusionAndItsDisobedienceRoll) {
  struct Case {
    int roll;
    bool disobedient_before;
    const char* text;
    bool disobedient;
  } cases[] = {{9, false, "Spot is confused and becomes disobedient!", true},
               {10, false, "Spot is confused!", false},
               {1, true, "Spot is confused!", false}};
  for (const Case& c : cases) {
    Arena arena;
    // This flag marks a target that is already disobedient. It is separate from kConfused, so the
    // confusion itself is still announced.
    if (c.disobedient_before) arena.Spot().ConditionFlags[kComputerConfused] = kTrue;
    Blow blow(arena, "CONFUSE");
    blow.Run({D(100, c.roll)}, TargetMind);
    EXPECT_EQ(blow.Page(kFinalStatesPage), c.text + kBreak);
    EXPECT_EQ(blow.M().TargetDisobedient, ToTruth(c.disobedient));
  }

  // a confused or knocked-out target hears nothing and rolls nothing
  Arena confused;
  confused.Spot().ConditionFlags[kConfused] = kTrue;
  Blow again(confused, "CONFUSE");
  // The brain hit would be a second source of confusion, so an empty script and empty pages show
  // that both sources are skipped.
  again.Hit(part::kBrain, 4);
  again.Run({}, TargetMind);
  EXPECT_EQ(again.Page(kConsequencesPage) + again.Page(kFinalStatesPage), "");

  Arena arena;
  Blow out(arena, "CONFUSE");
  out.Hit(part::kBrain, 4);
  out.M().TargetEnduranceLoss = 60;
  out.Run({}, TargetMind);
  EXPECT_EQ(out.Page(kConsequencesPage) + out.Page(kFinalStatesPage), "");
}

TEST(TargetMind, EveryBrainHitRollsAndDisobedienceComesOnce) {
  Arena arena;
  Blow blow(arena, "CONFUSE");
  blow.Hit(part::kBrain, 1);
  blow.Hit(part::kBrain, 1);
  // the move: disobedient at 9; the brain: the first hit's roll (4) is
  // above its damage of 1, the second's (1) is not; the brain's own roll of
  // 1 cannot make Spot disobedient again
  blow.Run({D(100, 9), D(4, 4), D(4, 1), D(100, 1)}, TargetMind);
  EXPECT_EQ(blow.Page(kFinalStatesPage), "Spot is confused and becomes disobedient!" + kBreak);
  EXPECT_EQ(blow.Page(kConsequencesPage),
            "The damage to Spot's brain causes her to become confused!" + kBreak);
  EXPECT_EQ(blow.M().Confuses, kTrue);

  // SCRATCH does not confuse by itself, so the first roll belongs to the brain hit: 2 is not above
  // its damage of 2 and confuses. The 9 then adds disobedience, joined into one sentence on the
  // consequences page.
  Blow brain(arena, "SCRATCH");
  brain.Hit(part::kBrain, 2);
  brain.Run({D(4, 2), D(100, 9)}, TargetMind);
  EXPECT_EQ(brain.Page(kConsequencesPage),
            "The damage to Spot's brain causes her to become confused and disobedient!" + kBreak);
  EXPECT_EQ(brain.M().TargetDisobedient, kTrue);
}

// The eye hit blinds even with no damage and the worst roll of 100. Only one roll is scripted, as
// the body hit draws none.
TEST(TargetMind, GunkSquirtBlindsThroughAnEyeHit) {
  Arena arena;
  Blow blow(arena, "GUNK SQUIRT");
  blow.Hit(part::kBody, 1);
  blow.Hit(part::kEye, 0);
  blow.Run({D(100, 100)}, TargetMind);
  EXPECT_EQ(blow.Page(kFinalStatesPage), "Spot is temporarily blinded!" + kBreak);
  EXPECT_EQ(blow.M().TargetBlinded, kTrue);

  struct Guard {
    const char* what;
  } guards[] = {{"blocked"}, {"eye lost"}, {"blind"}};
  for (const Guard& g : guards) {
    Arena other;
    const std::string what = g.what;
    if (what == "blind") other.Spot().ConditionFlags[kBlind] = kTrue;
    Blow squirt(other, "GUNK SQUIRT");
    squirt.Hit(part::kEye, 0);
    // Blocked is indexed like the hit entries, so 1 is the eye hit just added. Each of the three
    // guards also prevents the roll, which is why the script is empty.
    if (what == "blocked") squirt.context.Blocked[1] = true;
    if (what == "eye lost") squirt.context.EyeLost = true;
    squirt.Run({}, TargetMind);
    EXPECT_EQ(squirt.M().TargetBlinded, kFalse) << what;
  }
}

// The wording follows the number of hits, "blows" or "blow", while the eyes are named as a pair
// even after a single hit.
TEST(TargetMind, DamageToTheEyesBlindsAndPairedEyesAreNamedSo) {
  struct Case {
    int hits;
    const char* text;
  } cases[] = {{2, "Spot is temporarily blinded by the blows to her eyes!"},
               {1, "Spot is temporarily blinded by the blow to her eyes!"}};
  for (const Case& c : cases) {
    Arena arena;
    Blow blow(arena, "SCRATCH");
    std::vector<ForcedRoll> script;
    for (int i = 0; i < c.hits; ++i) {
      blow.Hit(part::kEye, 1);
      script.push_back(D(100, 1));  // drawn for every eye hit, though SCRATCH cannot blind
    }
    // This roll comes once, after the rolls of all the hits, and blinds when it is not above the
    // summed damage: 2 against 2, or 1 against 1.
    script.push_back(D(2, c.hits));  // eye capacity 2, damage of the action 1 or 2
    blow.Run(script, TargetMind);
    EXPECT_EQ(blow.Page(kFinalStatesPage), c.text + kBreak);
  }

  // a target knocked out by the action is blinded without a line
  Arena arena;
  Blow out(arena, "SCRATCH");
  out.Hit(part::kEye, 2);
  out.M().TargetEnduranceLoss = 60;
  out.Run({D(100, 1), D(2, 2)}, TargetMind);
  EXPECT_EQ(out.M().TargetBlinded, kTrue);
  EXPECT_EQ(out.Page(kFinalStatesPage), "");
}

// A sleeper wakes when a roll over her maximum Stamina exceeds what she has now: with 10 left, 11
// wakes her and 10 does not. The more tired she is, the more easily she wakes.
TEST(TargetMind, ASleeperWakesOnlyBelowItsMaximumStamina) {
  struct Case {
    int stamina;
    int roll;
    bool wakes;
  } cases[] = {{10, 11, true}, {10, 10, false}};
  for (const Case& c : cases) {
    Arena arena;
    arena.Spot().ConditionFlags[kAsleep] = kTrue;
    arena.Spot().Stamina = static_cast<std::int16_t>(c.stamina);
    Blow blow(arena, "SCRATCH");
    // The die has as many sides as the maximum, so the test works it out with the same function
    // instead of fixing a number that would change with the breed data.
    const int most = MaxStamina(arena.Spot(), ZoneClimate(0), false);
    blow.Run({D(most, c.roll)}, TargetMind);
    EXPECT_EQ(blow.M().TargetWakes, ToTruth(c.wakes));
    EXPECT_EQ(blow.Page(kFinalStatesPage), c.wakes ? "Spot wakes up!" + kBreak : "");
  }

  // at its maximum no roll can exceed it
  Arena arena;
  arena.Spot().ConditionFlags[kAsleep] = kTrue;
  const int most = MaxStamina(arena.Spot(), ZoneClimate(0), false);
  arena.Spot().Stamina = static_cast<std::int16_t>(most);
  Blow blow(arena, "SCRATCH");
  blow.Run({ForcedRoll::Max(most)}, TargetMind);
  EXPECT_EQ(blow.M().TargetWakes, kFalse);
}

}  // namespace
}  // namespace kv
