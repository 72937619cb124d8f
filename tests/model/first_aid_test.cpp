#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "breeds/part_types.h"
#include "model/rules/first_aid.h"

namespace kv {
namespace {

// The injury screens' NeedsFirstAid and the healers' IsTreatablePart over
// the same parts: they part ways on light injuries and on destroyed parts.
TEST(FirstAid, WhoNeedsItAndWhoMayHaveIt) {
  struct Case {
    const char* what;
    int type, damage, capacity;
    std::string flags;
    bool needs, treatable;
  };
  const Case cases[] = {
      // Capacity 14: half is 8 (14 / 100 x 50 is a little above 7), the floor 1.
      {"heavy", part::kLeg, 9, 14, "", true, true},
      {"at half", part::kLeg, 8, 14, "", false, true},
      {"above the floor", part::kLeg, 2, 14, "", false, true},
      {"at the floor", part::kLeg, 1, 14, "", false, false},
      {"floor of 3", part::kBody, 3, 250, "", false, false},
      {"above a floor of 3", part::kBody, 4, 250, "", false, true},
      // Wrecked: the screens name it wrecked with no cross; beyond first aid.
      {"destroyed", part::kLeg, 14, 14, "", false, false},
      // A regrowing part heals unaided, yet a healer treats it even destroyed.
      {"regrowing, heavy", part::kClaw, 12, 14, "", false, true},
      {"regrowing, destroyed", part::kClaw, 14, 14, "", false, true},
      {"mane", part::kMane, 12, 14, "", false, false},
      {"treated", part::kLeg, 13, 14, "|HAD_FIRST_AID:3|", false, false},
      {"treated, lower case", part::kLeg, 13, 14, "|had_first_aid:3|", false, false},
      {"another part treated", part::kLeg, 13, 14, "|HAD_FIRST_AID:1|HAD_FIRST_AID:33|", true,
       true},
      // Capacity 4: half is 2, so only 3 points need treatment.
      {"capacity 4, 3", part::kLeg, 3, 4, "", true, true},
      {"capacity 4, 2", part::kLeg, 2, 4, "", false, true},
      {"capacity 3", part::kLeg, 2, 3, "", false, true},
  };
  for (const Case& c : cases) {
    KibbixRecord k;
    k.BodyTable[c.type] = {.Damage = static_cast<std::int16_t>(c.damage),
                           .Capacity = static_cast<std::int16_t>(c.capacity)};
    k.Flags = c.flags;
    EXPECT_EQ(NeedsFirstAid(k, c.type), c.needs) << c.what;
    EXPECT_EQ(IsTreatablePart(k, c.type), c.treatable) << c.what;
  }
  KibbixRecord barded;
  barded.BardingWear = {.Damage = 10, .Capacity = 10};
  EXPECT_FALSE(NeedsFirstAid(barded, 0)) << "the barding";
  EXPECT_FALSE(IsTreatablePart(barded, 0)) << "the barding";
}

TEST(FirstAid, MarkingAPartLastsUntilItIsCleared) {
  KibbixRecord k;
  k.Flags = "|PILL_AGILITY|";
  MarkFirstAid(k, 12);
  MarkFirstAid(k, 5);
  EXPECT_EQ(k.Flags, "|PILL_AGILITY|HAD_FIRST_AID:12|HAD_FIRST_AID:5|");
  EXPECT_TRUE(HadFirstAid(k, 12));
  EXPECT_FALSE(HadFirstAid(k, 1)) << "part 1 is not part 12";
  ClearFirstAid(k, 12);
  EXPECT_FALSE(HadFirstAid(k, 12));
  EXPECT_TRUE(HadFirstAid(k, 5));
}

}  // namespace
}  // namespace kv
