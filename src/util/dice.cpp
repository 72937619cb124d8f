/*
 * Rolls dice from a seeded generator, or from a queue of forced results that takes precedence over
 * it. RollOne settles a single die: queue first, then the strict check, then a random number.
 * RollDiceChecked sums such rolls, while RollSingleDice fills many separate faces and bypasses
 * RollOne when no queue, strictness, log or draw limit is in play. Both routes keep the same
 * counters, so the limit and the positions in error messages hold whichever was taken.
 */
#include "util/dice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "util/game_error.h"

namespace kv {

void Dice::Seed(std::uint32_t seed) {
  generator_.Seed(seed);
}

// The second stream takes its seed from the first, so one number fixes both; rules must be seeded
// before it is asked.
void SeedRunDice(Dice& rules, Dice& presentation, std::uint32_t seed) {
  rules.Seed(seed);
  presentation.Seed(rules.DrawSeed());
}

// The sides repeat over the faces: sides {4, 6} with five faces rolls 4, 6, 4, 6, 4.
void Dice::RollSingleDice(std::span<const int> sides, std::span<int> faces) {
  if (sides.empty()) return;
  // The block route is open only if the whole request fits under the limit. Testing draws_ <
  // draw_limit_ first keeps the subtraction from wrapping.
  bool plain = forced_.empty() && !strict_ && !logging_ && draws_ < draw_limit_ &&
               faces.size() <= draw_limit_ - draws_;
  for (const int die : sides) plain = plain && die > 0;
  if (!plain) {
    std::size_t next = 0;
    for (int& face : faces) {
      face = RollDice(sides[next], 1);
      if (++next == sides.size()) next = 0;
    }
    return;
  }
  // The generator's words a block at a time, then their faces.
  constexpr std::size_t kWordBlock = 240;  // a whole number of rounds of 1 to 6 dice
  std::array<std::uint32_t, kWordBlock> words;
  // Dice of up to 256 sides repeating within a block: a word's top 24 bits
  // times the sides fit 32 bits, so a block's faces are one vector loop.
  constexpr int kSmallDie = 256;
  // The pattern must fit a block evenly so that each block starts at the first die and one table
  // serves them all. Two dice fit 240 words; seven leave 2 over and take the slower loop.
  bool small = kWordBlock % sides.size() == 0;
  for (const int die : sides) small = small && die <= kSmallDie;
  std::array<std::uint32_t, kWordBlock> dies{};
  if (small) {
    for (std::size_t i = 0; i < kWordBlock; i += sides.size())
      std::copy(sides.begin(), sides.end(), dies.begin() + static_cast<std::ptrdiff_t>(i));
  }
  std::size_t next = 0;
  for (std::size_t done = 0; done < faces.size(); done += kWordBlock) {
    const std::size_t n = std::min(kWordBlock, faces.size() - done);
    generator_.Generate(std::span(words).first(n));
    int* const to = faces.data() + done;
    // The product's upper part is the face less one: the word 0x80000000 on a die of 6 gives
    // 0x800000 * 6 = 0x3000000, shifted to 3, so face 4.
    if (small) {
      for (std::size_t i = 0; i < n; ++i)
        to[i] = static_cast<int>(((words[i] >> 8) * dies[i]) >> 24) + 1;
      continue;
    }
    for (std::size_t i = 0; i < n; ++i) {
      to[i] = DieFace(words[i], sides[next]);
      if (++next == sides.size()) next = 0;
    }
  }
  // No die here passed through RollOne, so the counters are advanced in one go.
  draws_ += faces.size();
  rolls_since_strict_ += faces.size();
}

// Adds behind whatever is still queued; RollOne takes from the front.
void Dice::Force(std::vector<int> results) {
  for (const int value : results) forced_.push_back(ForcedRoll::Of(0, value));
}

void Dice::ForceScript(std::vector<ForcedRoll> results) {
  forced_.insert(forced_.end(), results.begin(), results.end());
}

// Restarts the count, so error messages number the draws from the latest call.
void Dice::SetStrict(bool strict) {
  strict_ = strict;
  rolls_since_strict_ = 0;
}

// Empties the log when switching off as well, so it has to be read before that.
void Dice::SetLogging(bool logging) {
  logging_ = logging;
  log_.clear();
}

void Dice::DrawLimitReached() const {
  throw GameError(Failure::InvalidCall,
                  "dice drawn more than the " + std::to_string(draw_limit_) + " times allowed");
}

int Dice::RollOne(int sides) {
  ++rolls_since_strict_;
  const auto position = [&] {
    return "draw " + std::to_string(rolls_since_strict_) + " (a die of " + std::to_string(sides) +
           " sides)";
  };
  if (!forced_.empty()) {
    // Removed before the checks, so an entry that fails them is used up. A forced roll takes no
    // number from the generator.
    const ForcedRoll entry = forced_.front();
    forced_.pop_front();
    // An entry whose sides are 0 fits any die.
    if (entry.sides > 0 && entry.sides != sides) {
      throw GameError(Failure::InvalidCall, position() + " was scripted for a die of " +
                                                std::to_string(entry.sides) + " sides");
    }
    int value = entry.value;
    if (entry.face == ForcedRoll::Face::kMin) value = 1;
    if (entry.face == ForcedRoll::Face::kMax) value = sides;
    if (sides > 0 && (value < 1 || value > sides)) {
      throw GameError(Failure::InvalidCall, "forced roll " + std::to_string(value) +
                                                " does not fit a die of " + std::to_string(sides) +
                                                " sides");
    }
    if (logging_) log_.push_back({sides, value, true});
    return value;
  }
  if (strict_) throw GameError(Failure::InvalidCall, position() + " is beyond the script");
  const double r = NextUniform();
  // Scales the fraction to a face: 0.5 on a die of 6 gives floor(3.0) + 1 = 4.
  const int value = static_cast<int>(std::floor(r * static_cast<double>(sides))) + 1;
  if (logging_) log_.push_back({sides, value, false});
  return value;
}

// A negative count subtracts its rolls: -2 dice showing 4 and 3 give -7. Zero sides or zero count
// returns 0 without drawing.
int Dice::RollDiceChecked(int sides, int count) {
  if (sides == 0 || count == 0) return 0;
  // Widened before negating, because the lowest int has no positive counterpart.
  const std::int64_t rolls = count < 0 ? -static_cast<std::int64_t>(count) : count;
  const int sign = count < 0 ? -1 : 1;
  std::int64_t sum = 0;
  for (std::int64_t i = 0; i < rolls; ++i) {
    sum += sign * static_cast<std::int64_t>(RollOne(sides));
    // Tested after each roll, so the 64-bit sum stays near the int range and a hopeless count
    // stops early.
    if (sum > std::numeric_limits<int>::max() || sum < std::numeric_limits<int>::min()) {
      throw GameError(Failure::Overflow,
                      "dice sum overflows: " + std::to_string(count) + "d" + std::to_string(sides));
    }
  }
  return static_cast<int>(sum);
}

}  // namespace kv
