/*
 * Checks which talents a move may learn, how well a move works for an injured or hindered kibbix,
 * and how strong its talents are as a result. Fixture builds a small breed and kibbix by hand, so
 * no breed data has to be loaded. The tests then change one field at a time and ask again.
 * TalentAllowed decides by move, talent, talents already held, body and breed;
 * EffectiveTalentLevel scales a stored level by the results that MoveEffectiveness is tested for.
 */
#include <gtest/gtest.h>

#include <string>

#include "breeds/breed_details.h"
#include "breeds/skill_ids.h"
#include "model/moves/talent_effectiveness.h"
#include "model/moves/talent_rules.h"

namespace kv {
namespace {

// Indexes into BodyTable. The same numbers go into the breed's LimbChain, which is how a skill
// finds the body part whose damage weakens it.
constexpr int kLeg = 3;
constexpr int kFoot = 23;

// A breed that kicks with its legs and leaps with its feet, and a kibbix of
// it with KICK in slot 1.
struct Fixture {
  BreedDetails breed;
  KibbixRecord kibbix;

  // A rating above 0 gives the breed a skill, and the chain entry names the limb behind it. Both
  // limbs have capacity 100, so a Damage of 25 reads directly as a quarter lost. The slots are all
  // set to NOTHING before slot 1 becomes KICK, so the loop must come first.
  explicit Fixture(int skill = 80, std::string talents = "") {
    breed.SkillRating[kBipedalSkill] = 3;
    breed.LimbChain[kBipedalSkill][1][1] = kLeg;
    breed.SkillRating[kLeapingSkill] = 2;
    breed.LimbChain[kLeapingSkill][1][1] = kFoot;
    kibbix.BodyTable[kLeg].Capacity = 100;
    kibbix.BodyTable[kFoot].Capacity = 100;
    for (MoveSlot& slot : kibbix.Moves) slot.Name = "NOTHING";
    kibbix.Moves[1].Name = "KICK";
    kibbix.Moves[1].Skill = static_cast<std::int16_t>(skill);
    kibbix.Moves[1].Talents = std::move(talents);
  }

  // The talents already held come from the argument and not from slot 1, so a test can try any
  // string without touching the kibbix.
  bool Allowed(const char* move, const char* talent, const char* talents = "") const {
    return TalentAllowed(move, talent, talents, kibbix, breed);
  }
};

TEST(TalentAllowedTest, GeneralRulesFollowTheMovesProperties) {
  const Fixture f;
  struct Case {
    const char* move;
    const char* talent;
    bool allowed;
  };
  // Conditional talents are shown on both sides of their rule where it matters: LEVERAGE suits
  // SUPLEX but not KICK, and IGNITION suits FIREBALL and ZAP but not KICK. The unconditional ones,
  // such as EFFICIENCY, pass even for the move NOTHING.
  const Case cases[] = {
      {"NOTHING", "EFFICIENCY", true},
      {"DANCE", "SPEED", true},
      {"KICK", "RESOLVE", true},
      {"KICK", "DIGNITY", true},
      {"SUPLEX", "LEVERAGE", true},
      {"KICK", "LEVERAGE", false},
      {"SCRATCH", "CARNAGE", true},
      {"SPINE SHOT", "CARNAGE", true},
      {"KICK", "CARNAGE", false},
      {"KICK", "FELICITY", true},
      {"FIREBALL", "FELICITY", true},
      {"CONFUSE", "FELICITY", false},
      {"SOOTHE", "FELICITY", false},
      {"DODGE", "FELICITY", false},
      {"SWALLOW WHOLE", "FELICITY", false},
      {"GRIP", "TENACITY", true},
      {"KICK", "TENACITY", false},
      {"SWALLOW WHOLE", "DISTENSION", true},
      {"KICK", "HUMILIATION", true},
      {"FIREBALL", "HUMILIATION", false},
      {"GENTLE LICK", "HUMILIATION", false},
      {"TORNADO KICK", "HUMILIATION", false},
      {"FIREBALL", "IGNITION", true},
      {"ZAP", "IGNITION", true},
      {"KICK", "IGNITION", false},
      {"KICK", "BOREDOM", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(f.Allowed(c.move, c.talent), c.allowed) << c.move << " " << c.talent;
  }
}

TEST(TalentAllowedTest, PerMoveRowsGrantTheirTalentsOnly) {
  const Fixture f;
  struct Case {
    const char* move;
    const char* talent;
    bool allowed;
  };
  // The rows are looked up by the exact name of the move: FIREBALL may learn TARGETTING, while
  // FIRE BALL with a space finds no row.
  const Case cases[] = {
      {"KICK", "TARGETTING", true},       {"BODYSLAM", "TARGETTING", false},
      {"BASH", "SHATTER", true},          {"CLAW JAB", "SHATTER", false},
      {"PULSAR", "REPETITION", true},     {"FIRE WAVE", "CARE", true},
      {"PSYCHIC SCREAM", "FURY", true},   {"FORCE WAVE", "SEVERITY", false},
      {"FIREBALL", "TARGETTING", true},   {"FIRE BALL", "TARGETTING", false},
      {"GORE", "TARGETTING", true},       {"HAMMER BLOW", "TARGETTING", false},
      {"AERIAL DROP", "SEVERITY", false}, {"POISON SQUIRT", "TARGETTING", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(f.Allowed(c.move, c.talent), c.allowed) << c.move << " " << c.talent;
  }
}

// ACCURACY depends on the talents already held. TARGETTING at level 1 is enough and may stand
// anywhere in the string, while another talent at 100 does not help.
TEST(TalentAllowedTest, AccuracyFollowsTargetting) {
  const Fixture f;
  EXPECT_FALSE(f.Allowed("BITE", "ACCURACY", ""));
  EXPECT_FALSE(f.Allowed("BITE", "ACCURACY", "|SEVERITY:100|"));
  EXPECT_TRUE(f.Allowed("BITE", "ACCURACY", "|TARGETTING:1|"));
  EXPECT_TRUE(f.Allowed("DANCE", "ACCURACY", "|SPEED:100|TARGETTING:40|"));
}

// Three things must hold together: a row for the move, a leaping rating above 0, and a foot that
// is not destroyed. Damage of 99 out of 100 still counts as working; 100 does not.
TEST(TalentAllowedTest, LeapNeedsALeapingBodyThatStillWorks) {
  Fixture f;
  EXPECT_TRUE(f.Allowed("KICK", "LEAP"));
  EXPECT_FALSE(f.Allowed("JAB", "LEAP"));  // no row grants it
  f.kibbix.BodyTable[kFoot].Damage = 99;
  EXPECT_TRUE(f.Allowed("KICK", "LEAP"));
  f.kibbix.BodyTable[kFoot].Damage = 100;
  EXPECT_FALSE(f.Allowed("KICK", "LEAP"));
  // A new fixture has whole feet again, so the refusal can only come from the missing rating.
  Fixture unrated;
  unrated.breed.SkillRating[kLeapingSkill] = 0;
  EXPECT_FALSE(unrated.Allowed("KICK", "LEAP"));
}

TEST(TalentAllowedTest, PiercingTalentsFollowTheBreedsNaturalWeapons) {
  Fixture f;
  for (const char* talent : {"CHINK", "FOLLOWTHROUGH"}) {
    EXPECT_TRUE(f.Allowed("STAB", talent));
    EXPECT_FALSE(f.Allowed("BITE", talent));
    EXPECT_FALSE(f.Allowed("PECK", talent));
    EXPECT_FALSE(f.Allowed("HORN JAB", talent));
    EXPECT_FALSE(f.Allowed("RAM", talent));
    EXPECT_FALSE(f.Allowed("TUSK JAB", talent));
  }
  // Until here the breed had none of these weapons and STAB alone was allowed. Giving it all four
  // opens the biting, pecking, horn and tusk moves, while KICK stays refused.
  f.breed.BiteStrikes = 2;
  f.breed.PiercingBeak = true;
  f.breed.HornStrikes = 1;
  f.breed.TuskStrikes = 1;
  for (const char* move : {"BITE", "GNASH", "PECK", "HORN JAB", "RAM", "TUSK JAB"}) {
    EXPECT_TRUE(f.Allowed(move, "CHINK")) << move;
  }
  EXPECT_FALSE(f.Allowed("KICK", "CHINK"));
}

// Prone leaves three fifths of the skill: 80 x 0.6 = 48. Confusion takes the same share again, and
// 28.8 is rounded to 29. A leg at half its capacity halves a skill of 100 to 50, and RESOLVE at
// 100 wins back 5 points.
TEST(MoveEffectivenessTest, InjuriesResolveProneAndConfusionScaleTheSkill) {
  Fixture f(80);
  EXPECT_EQ(MoveEffectiveness(f.kibbix, f.breed, 1), 80);
  f.kibbix.ConditionFlags[kProne] = kTrue;
  EXPECT_EQ(MoveEffectiveness(f.kibbix, f.breed, 1), 48);
  f.kibbix.ConditionFlags[kConfused] = kTrue;
  EXPECT_EQ(MoveEffectiveness(f.kibbix, f.breed, 1), 29);

  Fixture hurt(100, "|RESOLVE:100|");
  hurt.kibbix.BodyTable[kLeg].Damage = 50;
  EXPECT_EQ(MoveEffectiveness(hurt.kibbix, hurt.breed, 1), 55);
  hurt.kibbix.Moves[1].Talents = "";
  EXPECT_EQ(MoveEffectiveness(hurt.kibbix, hurt.breed, 1), 50);
}

TEST(MoveEffectivenessTest, ActionsBeyondTheSlotsAreWholeAndSomeKibbixCannotMove) {
  Fixture f(80);
  // Actions 6 and 7 have no move slot behind them, so no skill or limb can weaken them. The form
  // that takes no breed agrees.
  EXPECT_EQ(MoveEffectiveness(f.kibbix, f.breed, 6), 100);
  EXPECT_EQ(MoveEffectiveness(f.kibbix, 7), 100);
  f.kibbix.Moves[2].Name = "BITE";  // a skill the breed has no rating in
  f.kibbix.Moves[2].Skill = 100;
  EXPECT_EQ(MoveEffectiveness(f.kibbix, f.breed, 2), 0);
  // The flag stops every slot's move: slot 1 gave 80 without it.
  f.kibbix.Flags = "|chrysalis:4|";
  EXPECT_EQ(MoveEffectiveness(f.kibbix, f.breed, 1), 0);
}

// The move works at 50, so FORCE 40 counts as 20. RESOLVE is exempt and keeps its 40. A talent the
// slot lacks gives 0, and so does action 6, although its effectiveness is 100.
TEST(EffectiveTalentLevelTest, TalentsWeakenWithTheMoveAndLeapWithTheFeet) {
  Fixture f(50, "|RESOLVE:40|FORCE:40|");
  EXPECT_EQ(EffectiveTalentLevel(f.kibbix, f.breed, 1, "FORCE"), 20);
  EXPECT_EQ(EffectiveTalentLevel(f.kibbix, f.breed, 1, "RESOLVE"), 40);
  EXPECT_EQ(EffectiveTalentLevel(f.kibbix, f.breed, 1, "SPEED"), 0);
  EXPECT_EQ(EffectiveTalentLevel(f.kibbix, f.breed, 6, "FORCE"), 0);

  Fixture leaper(100, "|LEAP:80|");
  // KICK uses the legs, which are whole, so the loss comes from the foot alone: 80 x 75 / 100 =
  // 60. The lower-case name is found as well.
  leaper.kibbix.BodyTable[kFoot].Damage = 25;
  EXPECT_EQ(EffectiveTalentLevel(leaper.kibbix, leaper.breed, 1, "leap"), 60);
}

}  // namespace
}  // namespace kv
