/*
 * Checks the combat values that depend on a kibbix's breed: how many strikes a skill gives, how
 * strong they are, and what barding a breed can wear. The strike rules read both the breed and the
 * body table of the record, so the Kibbix helper builds a record with chosen parts destroyed and
 * the case tables compare the same breed and skill with and without them.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "breeds/barding.h"
#include "breeds/part_types.h"
#include "breeds/strike_rules.h"
#include "records/kibbix_record.h"

namespace kv {
namespace {

using namespace part;

// A kibbix of the breed with every part sized 10 and the listed parts
// destroyed.
KibbixRecord Kibbix(int breed, std::initializer_list<int> destroyed = {}) {
  KibbixRecord kibbix;
  kibbix.Breed = static_cast<std::int16_t>(breed);
  // Parts start at 2 of 10, hurt but not destroyed; a part counts as destroyed here when the first
  // number reaches the second.
  for (BodyPart& part : kibbix.BodyTable) part = {2, 10};
  for (int type : destroyed) kibbix.BodyTable[type] = {10, 10};
  return kibbix;
}

// Losing a part can move the count either way: for skill 2, breed 63 goes from 1 to 2 without its
// arm, while breed 114 drops from 4 to 3 without its hand.
TEST(StrikeCountTest, BreedRulesAndRecordValues) {
  struct Case {
    int breed;
    int skill;
    std::initializer_list<int> destroyed;
    int strikes;
  };
  const Case cases[] = {
      {1, 2, {}, 3},  // BEASTIE's ClawStrikes
      {3, 2, {}, 0},         {63, 16, {kArm}, 1},    {63, 2, {}, 1},          {63, 2, {kArm}, 2},
      {114, 16, {}, 3},      {114, 2, {}, 4},        {114, 2, {kHand}, 3},    {129, 16, {}, 1},
      {129, 16, {kClaw}, 2}, {144, 16, {}, 1},       {144, 2, {}, 3},         {144, 2, {kFoot}, 1},
      {239, 2, {}, 3},       {239, 2, {kFinger}, 4}, {239, 16, {kFinger}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "breed " << c.breed << " skill " << c.skill);
    EXPECT_EQ(StrikeCount(Kibbix(c.breed, c.destroyed), c.skill), c.strikes);
  }
}

// Breed 135 loses intensity in steps for skill 23: 3 when whole, 2 without the mandible, 1 without
// the hand as well. Its skill 2 stays at 1 throughout.
TEST(StrikeIntensityTest, PincerBreedsAndRecordValues) {
  struct Case {
    int breed;
    int skill;
    std::initializer_list<int> destroyed;
    float intensity;
  };
  const Case cases[] = {
      {17, 23, {}, 2.0F},  // SORAI's StrikeFactor for pincers
      {48, 4, {kChela}, 3.0F},      {1, 2, {}, 1.0F},
      {134, 23, {}, 2.0F},          {134, 23, {kChela}, 1.0F},
      {134, 52, {}, 1.0F},          {135, 23, {}, 3.0F},
      {135, 23, {kMandible}, 2.0F}, {135, 23, {kMandible, kHand}, 1.0F},
      {135, 52, {}, 1.5F},          {135, 52, {kMandible}, 1.0F},
      {135, 2, {kMandible}, 1.0F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "breed " << c.breed << " skill " << c.skill);
    EXPECT_FLOAT_EQ(StrikeIntensity(Kibbix(c.breed, c.destroyed), c.skill), c.intensity);
  }
}

// A type or breed that has no barding gives empty stats and a count of 0, not an error. Packed
// puts the weight above the low byte: toughness 3 and weight 15 make 3843.
TEST(BardingTest, TypesOfTheBreedsThatWearBarding) {
  struct Case {
    int breed;
    int type;
    BardingStats stats;
  };
  for (const Case& c :
       {Case{4, 1, {3, 10}}, Case{4, 2, {3, 15}}, Case{25, 1, {4, 30}}, Case{4, 3, {}},
        Case{4, 0, {}}, Case{25, 2, {}}, Case{26, 1, {}}, Case{0, 1, {}}}) {
    SCOPED_TRACE(::testing::Message() << "breed " << c.breed << " type " << c.type);
    EXPECT_EQ(BardingSpec(c.breed, c.type), c.stats);
  }
  EXPECT_EQ(BardingSpec(4, 2).Packed(), 3 + 15 * 256);
  EXPECT_EQ(BardingTypeCount(4), 2);
  EXPECT_EQ(BardingTypeCount(25), 1);
  EXPECT_EQ(BardingTypeCount(26), 0);
  EXPECT_EQ(BardingTypeCount(300), 0);
}

}  // namespace
}  // namespace kv
