#include "util/dice.h"

#include <cmath>
#include <limits>
#include <string>

#include "util/game_error.h"

namespace kv {

void Dice::Seed(std::uint32_t seed) {
  generator_.seed(seed);
}

void SeedRunDice(Dice& rules, Dice& presentation, std::uint32_t seed) {
  rules.Seed(seed);
  presentation.Seed(rules.DrawSeed());
}

void Dice::Force(std::vector<int> results) {
  forced_.insert(forced_.end(), results.begin(), results.end());
}

std::uint32_t Dice::Draw() {
  if (draws_ >= draw_limit_) {
    throw GameError(Failure::InvalidCall,
                    "dice drawn more than the " + std::to_string(draw_limit_) + " times allowed");
  }
  ++draws_;
  return generator_();
}

float Dice::NextUniform() {
  // 24 random bits fill a float's mantissa exactly, so the value never
  // rounds up to 1.
  return static_cast<float>(Draw() >> 8) * (1.0f / 16777216.0f);
}

int Dice::RollOne(int sides) {
  if (!forced_.empty()) {
    const int value = forced_.front();
    forced_.pop_front();
    if (sides > 0 && (value < 1 || value > sides)) {
      throw GameError(Failure::InvalidCall, "forced roll " + std::to_string(value) +
                                                " does not fit a die of " + std::to_string(sides) +
                                                " sides");
    }
    return value;
  }
  const double r = NextUniform();
  return static_cast<int>(std::floor(r * static_cast<double>(sides))) + 1;
}

int Dice::RollDice(int sides, int count) {
  if (sides == 0 || count == 0) return 0;
  const std::int64_t rolls = count < 0 ? -static_cast<std::int64_t>(count) : count;
  const int sign = count < 0 ? -1 : 1;
  std::int64_t sum = 0;
  for (std::int64_t i = 0; i < rolls; ++i) {
    sum += sign * static_cast<std::int64_t>(RollOne(sides));
    if (sum > std::numeric_limits<int>::max() || sum < std::numeric_limits<int>::min()) {
      throw GameError(Failure::Overflow,
                      "dice sum overflows: " + std::to_string(count) + "d" + std::to_string(sides));
    }
  }
  return static_cast<int>(sum);
}

}  // namespace kv
