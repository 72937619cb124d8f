/*
 * Checks that two ways to the same answer agree: strike counts and intensities with and without
 * breed details passed in, and skill rolls made directly or through a SkillRollTable.
 */
#include <gtest/gtest.h>

#include "breeds/breed_lookup.h"
#include "breeds/strike_rules.h"
#include "combat_fixture.h"
#include "model/rules/skill_roll.h"

namespace kv {
namespace {

TEST(StrikeForms, ThePlainRecordFormsAgreeWithTheLookUpForms) {
  for (int breed = 1; breed <= kBreedCount; ++breed) {
    KibbixRecord k = testing::MakeFighter("K", breed);
    const BreedDetails plain = GetBreedDetails(breed);
    for (int wrecked : {0, 3, 4, 16, 27, 36, 37, 40}) {
      // Damage is not undone between rounds, so the wrecked parts pile up; the leading 0 tests the
      // unhurt body first.
      if (wrecked > 0) k.BodyTable[wrecked].Damage = k.BodyTable[wrecked].Capacity;
      for (int skill = 1; skill <= kSkillCount; ++skill) {
        ASSERT_EQ(StrikeCount(k, skill), StrikeCount(k, plain, skill)) << breed << " " << skill;
        ASSERT_EQ(StrikeIntensity(k, skill), StrikeIntensity(k, plain, skill))
            << breed << " " << skill;
      }
    }
  }
}

TEST(SkillRollForms, TheTableDrawsOnceAndAgreesForEverySkillAndRange) {
  for (int n : {1, 2, 3, 7, 100, 1000, 4321}) {
    for (int skill = -1; skill <= 300; skill += (skill < 120 ? 1 : 37)) {
      // Both dice get the same seed, so a difference can only come from the rolling.
      Dice slow(static_cast<std::uint32_t>(skill * 7919 + n));
      Dice fast(static_cast<std::uint32_t>(skill * 7919 + n));
      slow.SetLogging(true);
      fast.SetLogging(true);
      const SkillRollTable table(skill, n);
      for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(SkillRoll(slow, skill, n), table.Roll(fast)) << skill << " of " << n;
      }
      // Equal logs show that the draws match too, not just the results.
      ASSERT_EQ(slow.DrawLog(), fast.DrawLog()) << skill << " of " << n;
    }
  }
}

}  // namespace
}  // namespace kv
