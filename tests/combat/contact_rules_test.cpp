// The rules both the single-target and the area path call; each path's own
// tests reach only some of their cases.
#include <gtest/gtest.h>

#include "breeds/part_types.h"
#include "breeds/skill_ids.h"
#include "combat/contact_rules.h"

namespace kv {
namespace {

TEST(ContactRules, EachRecoilingSkillHurtsItsOwnPartAndNoOtherRecoils) {
  const struct {
    int skill;
    int part;
  } cases[] = {
      {kTeethSkill, part::kTooth},      {kBeakSkill, part::kBeak},
      {kClawSkill, part::kClaw},        {kDoubleClawSkill, part::kClaw},
      {kScytheClawsSkill, part::kClaw}, {kScytheClawSkill, part::kClaw},
  };
  for (const auto& c : cases) EXPECT_EQ(RecoilingPart(c.skill), c.part) << c.skill;
  int recoiling = 0;
  for (int skill = 0; skill <= kLandingSkill; ++skill) recoiling += RecoilingPart(skill) != 0;
  EXPECT_EQ(recoiling, 6);
}

TEST(ContactRules, AChargeGainsOnlyWhenBardingAndSlipperySkinMeet) {
  EXPECT_EQ(ChargeDamage(50, false, false, "test"), 50);
  EXPECT_EQ(ChargeDamage(50, true, false, "test"), 50);
  EXPECT_EQ(ChargeDamage(50, false, true, "test"), 50);
  EXPECT_EQ(ChargeDamage(50, true, true, "test"), 50);    // 50.5 rounds to even
  EXPECT_EQ(ChargeDamage(150, true, true, "test"), 152);  // 151.5 rounds to even
  EXPECT_EQ(ChargeDamage(0, true, true, "test"), 0);
}

TEST(ContactRules, BitesAndLicksTakeInPoisonThreeTimesAsReadily) {
  EXPECT_EQ(PoisonContactFactor(kTeethSkill), 3);
  EXPECT_EQ(PoisonContactFactor(kTongueSkill), 3);
  EXPECT_EQ(PoisonContactFactor(kClawSkill), 1);
  EXPECT_EQ(PoisonContactFactor(kLargeTongueSkill), 1);
}

}  // namespace
}  // namespace kv
