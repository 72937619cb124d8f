#pragma once

#include <cstdint>
#include <vector>

#include "breeds/breed_details.h"
#include "records/kibbix_record.h"
#include "util/dice.h"

namespace kv {

// A random whole number 1..n weighted toward the high end by the skill
// percentage: value j weighs ceiling(j x skill / 100), at least 1, so skill
// 100 weighs j by j. 0 when the skill or n is 0 or below (a negative skill
// counts as 0). One roll of the dice.
int SkillRoll(Dice& dice, int skill, int n);

// The running sums of the weights of one (skill, n), built once, for a
// caller that rolls the same figure many times in one action: each roll is
// SkillRoll's result from SkillRoll's one draw, found by a binary search.
class SkillRollTable {
 public:
  SkillRollTable(int skill, int n);
  int Roll(Dice& dice) const;

 private:
  std::vector<std::int64_t> running_;  // running_[j - 1]: weights of 1..j
};

// Options of a strike's aim.
struct HitAim {
  int aimed_part = 0;   // the body-part type aimed at, 0 for none
  float accuracy = 0;   // x: scales the aimed part's weight and the roll's skill
  int skill_value = 0;  // b: the striker's skill value
};

// The body-part type a strike hits: low rolls hit hard parts, parts that
// take no damage and destroyed parts, middle rolls the vulnerable parts,
// and only a roll above them all the aimed part, whose weight grows with
// the accuracy. Parts weigh by their outer hit points, so a part without
// them is never hit; 0 when no part has any.
int PickHitPart(Dice& dice, const KibbixRecord& kibbix, const HitAim& aim);
int PickHitPart(Dice& dice, const KibbixRecord& kibbix, const BreedDetails& breed,
                const HitAim& aim);

}  // namespace kv
