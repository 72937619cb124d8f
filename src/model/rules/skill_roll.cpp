#include "model/rules/skill_roll.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "model/rules/kibbix_breed.h"
#include "util/game_error.h"
#include "util/numeric.h"
#include "util/rounding.h"

namespace kv {

namespace {

// The weights of 1..n: weight j is the number of steps of e = 100 / skill
// (kept in single precision, as the game always stepped) needed to reach j.
std::vector<std::int64_t> SkillWeights(int skill, int n) {
  const auto per_value = static_cast<float>(n / 100.0 * skill);
  const auto step = static_cast<float>(n / static_cast<double>(per_value));
  std::vector<std::int64_t> weights(static_cast<std::size_t>(n));
  float reach = step;
  std::int64_t steps = 1;
  for (int j = 1; j <= n; ++j) {
    while (reach < static_cast<float>(j)) {
      const float next = reach + step;
      if (next == reach) {
        // Single precision no longer moves by so small a step: count the
        // remaining steps to j at once.
        steps += static_cast<std::int64_t>(std::ceil((j - static_cast<double>(reach)) / step));
        reach = static_cast<float>(j);
        break;
      }
      reach = next;
      ++steps;
    }
    weights[static_cast<std::size_t>(j - 1)] = steps;
  }
  return weights;
}

std::int64_t CheckedTotal(std::int64_t total, int skill, int n) {
  if (total > std::numeric_limits<int>::max()) {
    throw GameError(Failure::Overflow, "skill roll of " + std::to_string(skill) + " over 1 to " +
                                           std::to_string(n) + " weighs too much");
  }
  return total;
}

struct WeightedPart {
  int type = 0;
  int weight = 0;
};

// The first part at which the running sum of weights, starting at start,
// reaches the roll; 0 when none does.
int WalkTo(const std::vector<WeightedPart>& parts, std::int64_t start, std::int64_t roll) {
  std::int64_t sum = start;
  for (const WeightedPart& part : parts) {
    sum += part.weight;
    if (part.weight > 0 && sum >= roll) return part.type;
  }
  return 0;
}

}  // namespace

int SkillRoll(Dice& dice, int skill, int n) {
  if (skill <= 0 || n <= 0) return 0;
  const std::vector<std::int64_t> weights = SkillWeights(skill, n);
  std::int64_t total = 0;
  for (const std::int64_t weight : weights) total += weight;
  if (total > std::numeric_limits<int>::max()) {
    throw GameError(Failure::Overflow, "skill roll of " + std::to_string(skill) + " over 1 to " +
                                           std::to_string(n) + " weighs too much");
  }
  const int roll = dice.RollDice(static_cast<int>(total), 1);
  std::int64_t sum = 0;
  for (int j = 1; j <= n; ++j) {
    sum += weights[static_cast<std::size_t>(j - 1)];
    if (sum >= roll) return j;
  }
  return n;
}

SkillRollTable::SkillRollTable(int skill, int n) {
  if (skill <= 0 || n <= 0) return;
  const std::vector<std::int64_t> weights = SkillWeights(skill, n);
  running_.reserve(weights.size());
  std::int64_t sum = 0;
  for (const std::int64_t weight : weights) {
    sum += weight;
    running_.push_back(sum);
  }
  CheckedTotal(sum, skill, n);
}

int SkillRollTable::Roll(Dice& dice) const {
  if (running_.empty()) return 0;
  const int roll = dice.RollDice(static_cast<int>(running_.back()), 1);
  const auto at =
      std::lower_bound(running_.begin(), running_.end(), static_cast<std::int64_t>(roll));
  return static_cast<int>(at - running_.begin()) + 1;
}

int PickHitPart(Dice& dice, const KibbixRecord& kibbix, const BreedDetails& breed,
                const HitAim& aim) {
  const bool aimed = aim.aimed_part >= 1 && aim.aimed_part <= kPartTypes;
  std::vector<WeightedPart> sturdy;      // hard, taking no damage, or destroyed
  std::vector<WeightedPart> vulnerable;  // soft parts that take damage
  std::int64_t sturdy_total = 0;
  std::int64_t vulnerable_total = 0;
  for (int type = 1; type <= kPartTypes; ++type) {
    if (aimed && type == aim.aimed_part) continue;
    const WeightedPart part{type, std::max<int>(0, breed.OuterHP[type])};
    if (!breed.Hard[type] && breed.DamageMultiplier[type] > 0 &&
        !IsDestroyed(kibbix.BodyTable[type])) {
      vulnerable.push_back(part);
      vulnerable_total += part.weight;
    } else {
      sturdy.push_back(part);
      sturdy_total += part.weight;
    }
  }
  const std::int64_t aimed_weight =
      aimed ? std::max<std::int64_t>(
                  0, NearestWhole(aim.accuracy / 2.0 * breed.OuterHP[aim.aimed_part]))
            : 0;
  const std::int64_t others = sturdy_total + vulnerable_total;
  if (others + aimed_weight == 0) return 0;
  // Only the aimed part has weight: nothing else can be struck.
  if (others == 0) return aim.aimed_part;

  const int roll_skill =
      static_cast<int>(RoundUpTo(aim.skill_value / 3.0 * static_cast<double>(aim.accuracy), 1));
  // A skill of 0 rolls 0, which would strike whatever part comes first
  // whether it has weight or not; it strikes as the lowest roll instead.
  std::int64_t roll =
      std::max(1, SkillRoll(dice, roll_skill, static_cast<int>(others + aimed_weight)));
  if (aimed_weight > 0) {
    if (roll < aimed_weight) roll = dice.RollDice(static_cast<int>(others), 1);
  } else if (roll > sturdy_total) {
    roll = sturdy_total + dice.RollDice(static_cast<int>(vulnerable_total), 1);
  }
  if (roll > others) return aim.aimed_part;
  if (roll <= sturdy_total) return WalkTo(sturdy, 0, roll);
  return WalkTo(vulnerable, sturdy_total, roll);
}

int PickHitPart(Dice& dice, const KibbixRecord& kibbix, const HitAim& aim) {
  return PickHitPart(dice, kibbix, GetKibbixBreedDetails(kibbix), aim);
}

}  // namespace kv
