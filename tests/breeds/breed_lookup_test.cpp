/*
 * Checks how a breed's sparse data is completed into a full BreedDetails record: missing organs
 * are added, default eyes, nostrils and sphincters are placed, and hit points are rounded and
 * totalled. Most tests read the small breeds of kFixture through CompletionTest, where a breed
 * lacks or supplies just the parts one step looks at; the others use the built-in data. A
 * BreedVariant carries the state of a kibbix into GetBreedDetails and BreedRecord, which must
 * agree for the same variant.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <numeric>

#include "breeds/breed_fixture.h"
#include "breeds/breed_lookup.h"
#include "breeds/part_types.h"
#include "breeds/skill_ids.h"
#include "records/kibbix_record.h"

namespace kv {
namespace {

using namespace part;

// Small breeds that isolate one completion step each.
constexpr std::string_view kFixture = R"(
breed 1 "HEAD25"
  designer "Test"
  parts body 40; head 25
breed 2 "HEAD35"
  designer "Test"
  parts body 40; head 20 inner 15
breed 3 "HEADLESS"
  designer "Test"
  parts body 75
breed 4 "STALKED"
  designer "Test"
  parts body 20; head 10; eye 4; eye stalk 6
breed 5 "OWNGLAND"
  designer "Test"
  parts body 20; metamorphic gland inner 3 under body
breed 6 "OWNVITAL"
  designer "Test"
  parts body 20; vital organ inner 7 under body
breed 7 "MANYEYES"
  designer "Test"
  parts body 20; head 10, 128 eyes; eye 2, 128 eyes
breed 8 "BEAKED"
  designer "Test"
  parts body 20; head 10; beak 4; nostril 1; sphincter 1; gill 2
breed 9 "OWNBRAIN"
  designer "Test"
  parts body 20; head 10; brain inner 2 under body
)";

class CompletionTest : public ::testing::Test {
 protected:
  BreedDetails Get(int id, BreedVariant variant = {}) {
    return GetBreedDetails(catalogue_, id, variant);
  }
  BreedCatalogue catalogue_ = test::FixtureCatalogue(kFixture);
};

// The ids lie on both sides of the valid range 1 to 261. The rarity table has 270 entries, all 7,
// so ids 262 and 270 would find a value at index 261 and 269; a Rarity of 0 shows that the id
// decides, not the length of the table.
TEST(GetBreedDetailsTest, IdsWithoutDataGiveTheCompletedDefaults) {
  const std::array<std::int16_t, 270> rarity = [] {
    std::array<std::int16_t, 270> table{};
    table.fill(7);
    return table;
  }();
  for (int id : {0, -1, -300, 262, 270, 32000}) {
    SCOPED_TRACE(id);
    const BreedDetails d = GetBreedDetails(id, {}, rarity);
    EXPECT_EQ(d.Name, "");
    EXPECT_EQ(d.Rarity, 0);
    for (int type :
         {kBody, kNervousSystem, kMetamorphicGland, kReproductiveOrgan, kVitalOrgan, kBrain}) {
      EXPECT_TRUE(d.Has[type]) << type;
    }
    // A breed without a head has its brain under the body too. The 3 taken off is the brain, the
    // gland and the reproductive organ, each already raised to 1.
    for (int type : {kBrain, kMetamorphicGland, kReproductiveOrgan, kVitalOrgan}) {
      EXPECT_EQ(d.InnerHP[type], 1) << type;  // 0.9 x (0 - 3) is raised to 1
      EXPECT_EQ(d.Cover[type], kBody) << type;
    }
    EXPECT_EQ(std::accumulate(d.Eyes.begin(), d.Eyes.end(), 0), 0);
    EXPECT_EQ(d.TotalOuterHP, 0);
    EXPECT_EQ(d.VariationCount, 1);
  }
}

// Ids start at 1 and the table at index 0, so id 90 reads entry 89. Leaving the table out is valid
// and gives 0.
TEST(GetBreedDetailsTest, RarityComesFromTheTableAndIsZeroWithoutOne) {
  std::array<std::int16_t, 261> rarity{};
  rarity[0] = 4;
  rarity[89] = 12;
  EXPECT_EQ(GetBreedDetails(1, {}, rarity).Rarity, 4);
  EXPECT_EQ(GetBreedDetails(90, {}, rarity).Rarity, 12);
  EXPECT_EQ(GetBreedDetails(1).Rarity, 0);
}

TEST(GetBreedDetailsTest, OmegaAppendsAStar) {
  BreedVariant omega;
  omega.omega = true;
  EXPECT_EQ(GetBreedDetails(1, omega).Name, "BEASTIE*");
  EXPECT_EQ(GetBreedDetails(1).Name, "BEASTIE");
}

// The two halves tell rounding rules apart: half up would turn 10.5 into 11, and cutting off would
// turn 7.5 into 7. Breed 3 has no head, so its brain takes a tenth of the body. Breed 9 has a head
// of 10, yet its own brain of 2 stays under the body instead of becoming 3 under the head.
TEST_F(CompletionTest, BrainHalvesRoundToEven) {
  struct Case {
    int id;
    int inner;
    int cover;
  };
  for (const Case& c : {Case{1, 8, kHead},     // 0.3 x 25 = 7.5 -> 8
                        Case{2, 10, kHead},    // 0.3 x 35 = 10.5 -> 10
                        Case{3, 8, kBody},     // 0.1 x 75 = 7.5 -> 8
                        Case{9, 2, kBody}}) {  // a brain the data gives stays
    SCOPED_TRACE(c.id);
    const BreedDetails d = Get(c.id);
    EXPECT_TRUE(d.Has[kBrain]);
    EXPECT_EQ(d.InnerHP[kBrain], c.inner);
    EXPECT_EQ(d.Cover[kBrain], c.cover);
    EXPECT_EQ(d.OuterHP[kBrain], 0);
  }
}

// The vital organ is sized last, from what the others leave of the body: the brain takes 8 (0.1 x
// 75 = 7.5), the reproductive organ 1 and the gland 1. Leaving the gland out therefore also raises
// the vital organ from 58 to 59.
TEST_F(CompletionTest, CastrationLeavesOutOnlyTheAddedGland) {
  BreedVariant castrated;
  castrated.castrated = true;
  const BreedDetails gelded = Get(3, castrated);
  EXPECT_FALSE(gelded.Has[kMetamorphicGland]);
  EXPECT_EQ(gelded.InnerHP[kMetamorphicGland], 0);
  const BreedDetails whole = Get(3);
  EXPECT_TRUE(whole.Has[kMetamorphicGland]);
  EXPECT_EQ(whole.InnerHP[kMetamorphicGland], 1);
  EXPECT_EQ(whole.Cover[kMetamorphicGland], kBody);
  // The gland lies under the body, so the vital organ loses its share.
  EXPECT_EQ(whole.InnerHP[kVitalOrgan], 58);   // 0.9 x (75 - 8 - 1 - 1) = 58.5 -> 58
  EXPECT_EQ(gelded.InnerHP[kVitalOrgan], 59);  // 0.9 x (75 - 8 - 1) = 59.4

  // Breed 5 lists its own gland of 3, so there is no added one to leave out.
  const BreedDetails own = Get(5, castrated);
  EXPECT_TRUE(own.Has[kMetamorphicGland]);
  EXPECT_EQ(own.InnerHP[kMetamorphicGland], 3);
}

// The prebuilt records the rules read without a copy: one object for each
// body and variant, completed once (Omega and castration together give
// one star and no added gland, the hit points counted once).
TEST_F(CompletionTest, PrebuiltRecordsAreCompletedOncePerVariant) {
  const BreedDetails& plain = BreedRecord(catalogue_, 3);
  EXPECT_EQ(&plain, &BreedRecord(catalogue_, 3));
  EXPECT_EQ(plain.TotalOuterHP, 75);
  for (const bool omega : {false, true}) {
    for (const bool castrated : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "omega " << omega << ", castrated " << castrated);
      const BreedVariant variant{.omega = omega, .castrated = castrated};
      const BreedDetails& record = BreedRecord(catalogue_, 3, variant);
      EXPECT_EQ(&record, &BreedRecord(catalogue_, 3, variant));
      // The stored record must equal a fresh completion in full; completing it twice would show as
      // a second star or a total of 150.
      EXPECT_EQ(record, Get(3, variant));
      EXPECT_EQ(record.Name, omega ? "HEADLESS*" : "HEADLESS");
      EXPECT_EQ(record.Has[kMetamorphicGland], !castrated);
      EXPECT_EQ(record.TotalOuterHP, plain.TotalOuterHP);
    }
  }
  EXPECT_EQ(BreedRecord(catalogue_, 99).Name, "");
  EXPECT_TRUE(BreedRecord(catalogue_, 99).Has[kNervousSystem]);
}

TEST_F(CompletionTest, VitalOrganTheDataGivesIsKept) {
  const BreedDetails d = Get(6);
  EXPECT_EQ(d.InnerHP[kVitalOrgan], 7);
  EXPECT_TRUE(d.Has[kVitalOrgan]);
}

// Breed 4 has both a head and an eye stalk, and the two default eyes go to the stalk alone.
TEST_F(CompletionTest, DefaultEyesGoOnTheEyeStalkFirst) {
  const BreedDetails d = Get(4);
  EXPECT_EQ(d.Eyes[kEyeStalk], 2);
  EXPECT_EQ(d.Eyes[kHead], 0);
  EXPECT_EQ(d.Eyes[kBody], 0);
}

TEST_F(CompletionTest, EyeCountsAreSummedWide) {
  // 128 + 128 is 0 in a byte; the breed must not get default eyes on top.
  const BreedDetails d = Get(7);
  EXPECT_EQ(d.Eyes[kHead], 128);
  EXPECT_EQ(d.Eyes[kEye], 128);
  EXPECT_EQ(d.Eyes[kBody], 0);
}

// The beak comes before the head for the two default nostrils. The total of 38 counts outer hit
// points only, so the inner organs that completion adds leave it alone.
TEST_F(CompletionTest, DefaultNostrilsSphincterAndGills) {
  const BreedDetails d = Get(8);
  EXPECT_EQ(d.Nostrils[kBeak], 2);
  EXPECT_EQ(d.Nostrils[kHead], 0);
  EXPECT_EQ(d.Sphincters[kBody], 1);
  EXPECT_EQ(d.GillsPart, kBody);
  EXPECT_EQ(d.TotalOuterHP, 20 + 10 + 4 + 1 + 1 + 2);
}

// Id 0 has no data, so its record shows the starting values that a breed's statements overwrite.
// LimbChain is indexed by skill, chain and link, with chains and links counted from 1.
TEST(GetBreedDetailsTest, DefaultsEveryBreedStartsFrom) {
  const BreedDetails d = GetBreedDetails(0);
  EXPECT_EQ(d.SkillRating[kWholeBodySkill], 5);
  EXPECT_EQ(d.SkillRating[kBornOnlySkill], 5);
  EXPECT_EQ(d.LimbChain[kWholeBodySkill][1][1], kBody);
  EXPECT_EQ(d.SenseWeight, 10);
  EXPECT_EQ(d.PartAttr[kClaw][9], 50);
  EXPECT_EQ(d.PartAttr[kHorn][7], 50);
  EXPECT_EQ(d.PartAttr[kTusk][8], 50);
  EXPECT_FLOAT_EQ(d.DamageMultiplier[kTooth], 0.9F);
  EXPECT_FLOAT_EQ(d.DamageMultiplier[kBeak], 0.6F);
  EXPECT_FLOAT_EQ(d.DamageMultiplier[kChela], 0.1F);
  EXPECT_FLOAT_EQ(d.DamageMultiplier[kClub], 0.0F);
  EXPECT_FLOAT_EQ(d.DamageMultiplier[kEye], 1.0F);
  EXPECT_TRUE(d.Hard[kSpike]);
  EXPECT_FALSE(d.Hard[kSpine]);
  EXPECT_TRUE(d.SinglePart[kJaw]);
  EXPECT_FALSE(d.SinglePart[kEye]);
  EXPECT_FLOAT_EQ(d.StrikeFactor[kLandingSkill], 1.0F);
  EXPECT_FLOAT_EQ(d.Count[60], 1.0F);
}

// Flags are stored as numbers, so -1, 2 and 5 must all become true, while barding is a type number
// and must arrive as 2, not collapse to a flag.
TEST(BreedVariantTest, AnyNonZeroKibbixFlagCountsAsTrue) {
  KibbixRecord kibbix;
  kibbix.ConditionFlags[kTuckedUp] = 1;
  kibbix.ConditionFlags[kWithdrawn] = -1;
  kibbix.ConditionFlags[kProne] = 5;
  kibbix.Omega = 2;
  kibbix.Castrated = -1;
  kibbix.Barding = 2;
  const BreedVariant variant = VariantOfKibbix(kibbix);
  EXPECT_TRUE(variant.tucked_up);
  EXPECT_TRUE(variant.withdrawn);
  EXPECT_TRUE(variant.prone);
  EXPECT_TRUE(variant.omega);
  EXPECT_TRUE(variant.castrated);
  EXPECT_EQ(variant.barding, 2);
  EXPECT_FALSE(VariantOfKibbix(KibbixRecord{}).prone);
}

}  // namespace
}  // namespace kv
