/*
 * Checks two sets of rules against literal expected values: the words and classes that body part
 * types map to, and the way a kibbix's own state decides which breed record it gets. The part
 * tests are driven by type number and include numbers outside 1 to 60, so the lookups have to cope
 * with bad input as well as real types. The breed tests change one kibbix step by step, so a later
 * check depends on the state left by earlier ones.
 */
#include "model/rules/body_part_words.h"

#include <gtest/gtest.h>

#include <string>

#include "breeds/breed_catalogue.h"
#include "breeds/breed_lookup.h"
#include "model/rules/kibbix_breed.h"

namespace kv {
namespace {

TEST(BodyPartWords, NounsInTheirForms) {
  struct Case {
    int type;
    bool singular;
    bool short_form;
    std::string noun;
  };
  // Spelling differs by form, not just by a final s: type 32 is "eye stalk" alone but "eye-stalks"
  // in the plural, and short type 28 is "nerves" either way. Types without a noun, such as 55, 0,
  // -4 and 61, give an empty string.
  const Case cases[] = {
      {23, true, false, "foot"},
      {23, false, false, "feet"},
      {32, true, false, "eye stalk"},
      {32, false, false, "eye-stalks"},
      {28, true, true, "nerves"},
      {28, false, true, "nerves"},
      {30, false, true, "vitals"},
      {30, true, true, "vital"},
      {5, true, true, "tooth"},
      {18, false, true, "v. glands"},
      {19, true, false, "metamorphic gland"},
      {43, false, true, "genitals"},
      {50, false, false, "manes"},
      {1, true, false, "body"},
      {55, true, false, ""},
      {0, true, false, ""},
      {-4, false, true, ""},
      {61, true, false, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BodyPartName(c.type, c.singular, c.short_form), c.noun) << c.type;
  }
}

// "crippled" is also the fallback, returned for 0 and 99. The flag of InjuryWord matters only for
// some types: it turns 19 from "ruined" to "removed", while 6 with it set is still "crippled".
TEST(BodyPartWords, WordsForWreckedParts) {
  EXPECT_EQ(WoundWord(2), "crippled");
  EXPECT_EQ(WoundWord(0), "crippled");
  EXPECT_EQ(WoundWord(60), "crippled");
  EXPECT_EQ(WoundWord(49), "shattered");
  EXPECT_EQ(WoundWord(7), "ruptured");
  EXPECT_EQ(InjuryWord(19, false), "ruined");
  EXPECT_EQ(InjuryWord(19, true), "removed");
  EXPECT_EQ(InjuryWord(44, false), "fully depleted");
  EXPECT_EQ(InjuryWord(6, true), "crippled");
  EXPECT_EQ(InjuryWord(99, false), "crippled");
}

TEST(BodyPartWords, ClassesOfParts) {
  // Each class against the whole range, so a type wrongly added shows too.
  auto members = [](auto test) {
    std::string types;
    // The range runs past both ends of 1 to 60, so a class must also answer false for -1, 0, 61
    // and 62.
    for (int type = -1; type <= 62; ++type) {
      if (test(type)) types += std::to_string(type) + " ";
    }
    return types;
  };
  EXPECT_EQ(members(IsVitalPart), "1 6 14 20 28 30 33 ");
  EXPECT_EQ(members(IsBreathingPart), "7 24 26 30 42 ");
  EXPECT_EQ(members(IsRegrowingPart), "5 37 38 39 40 44 45 50 ");
  EXPECT_EQ(members(IsTransplantableOrgan), "7 11 18 19 31 ");
  EXPECT_EQ(members(IsLimb), "2 3 4 ");
  EXPECT_FALSE(IsNotMane(50));
  EXPECT_TRUE(IsNotMane(49));

  std::string not_flesh;
  for (int type = 1; type <= 60; ++type) {
    if (!IsFleshPart(type, false)) not_flesh += std::to_string(type) + " ";
  }
  EXPECT_EQ(not_flesh, "5 9 14 34 35 36 37 38 39 40 44 45 50 ");
  // The flag takes type 19 out of the flesh parts, yet leaves type 60 in.
  EXPECT_FALSE(IsFleshPart(19, true));
  EXPECT_TRUE(IsFleshPart(19, false));
  EXPECT_TRUE(IsFleshPart(60, true));
}

TEST(BodyPartWords, HealingFactorGrowsWithFirstAidOnlyForSoftParts) {
  BreedDetails soft;
  SetBreedDefaults(soft);
  soft.Hard.Fill(false);
  // Copied after Hard is cleared, so the two breeds differ only at types 3 and 14.
  BreedDetails hard = soft;
  hard.Hard[3] = true;
  hard.Hard[14] = true;
  struct Case {
    const BreedDetails* breed;
    int type;
    int percentage;
    float factor;
  };
  // For a soft part the percentage scales the base: type 3 at 50 gives 1 x 1.5, type 14 at 100
  // gives 0.3 x 2. Type 40 stays at 1 although it is not hard here.
  const Case cases[] = {
      {&soft, 3, 50, 1.5F},   {&soft, 3, 0, 1.0F},   {&hard, 3, 50, 1.0F},
      {&soft, 40, 80, 1.0F},  {&soft, 5, 100, 2.0F}, {&soft, 14, 100, 0.3F + 0.3F},
      {&hard, 14, 100, 0.3F}, {&soft, 0, 50, 1.0F},  {&soft, 61, 50, 1.0F},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(PartHealingFactor(*c.breed, c.type, c.percentage), c.factor) << c.type;
  }
  // Compared exactly, without the tolerance used above: no first aid must leave the base
  // untouched.
  EXPECT_EQ(PartHealingFactor(soft, 14, 0), 0.3F);
}

TEST(KibbixBreed, TheBreedRecordFollowsTheKibbix) {
  KibbixRecord kibbix;
  kibbix.Breed = 1;
  const BreedDetails plain = GetKibbixBreedDetails(kibbix);
  // Two empty records would compare equal, so the test stops here if the lookup found nothing.
  ASSERT_FALSE(plain.Name.empty());
  EXPECT_EQ(plain, GetBreedDetails(1));

  kibbix.Omega = kTrue;
  EXPECT_EQ(GetKibbixBreedDetails(kibbix).Name, plain.Name + "*");

  ModelState model;
  // The entry for breed 1 is at index 0.
  model.RarityClass[0] = 9;
  EXPECT_EQ(GetKibbixBreedDetails(model, kibbix).Rarity, 9);

  // A breed with a body of its own while prone.
  KibbixRecord shelltoise;
  shelltoise.Breed = 28;
  const std::int16_t standing = GetKibbixBreedDetails(shelltoise).OuterHP[1];
  shelltoise.ConditionFlags[kProne] = kTrue;
  const std::int16_t prone = GetKibbixBreedDetails(shelltoise).OuterHP[1];
  EXPECT_NE(standing, prone);
  EXPECT_EQ(prone, 20);

  // Every condition the record depends on reaches the lookup.
  kibbix.Omega = kFalse;
  kibbix.ConditionFlags[kProne] = kTrue;
  kibbix.ConditionFlags[kWithdrawn] = kTrue;
  kibbix.ConditionFlags[kTuckedUp] = kTrue;
  kibbix.Castrated = kTrue;
  kibbix.Barding = 2;
  BreedVariant variant;
  variant.prone = variant.withdrawn = variant.tucked_up = variant.castrated = true;
  variant.barding = 2;
  EXPECT_EQ(GetKibbixBreedDetails(kibbix), GetBreedDetails(1, variant));
}

TEST(KibbixBreed, ChrysalisByItsFlagInAnyCase) {
  struct Case {
    std::string flags;
    bool chrysalis;
  };
  // The flag counts only with a colon after its name, so a bare "|CHRYSALIS|" is not enough.
  const Case cases[] = {
      {"|Chrysalis:1,45|", true},
      {"|A|CHRYSALIS:3|", true},
      {"|CHECKED_METAMORPH|", false},
      {"|CHRYSALIS|", false},
      {"", false},
  };
  for (const Case& c : cases) {
    KibbixRecord kibbix;
    kibbix.Flags = c.flags;
    EXPECT_EQ(IsChrysalis(kibbix), c.chrysalis) << c.flags;
  }
}

}  // namespace
}  // namespace kv
