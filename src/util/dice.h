#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <vector>

#include "util/mersenne_twister.h"

namespace kv {

// One scripted result: the value a single die gives, optionally the die it
// must come from (sides; 0 = any die) and the face "min" or "max" of that
// die instead of a number.
struct ForcedRoll {
  enum class Face { kValue, kMin, kMax };
  int value = 0;
  int sides = 0;
  Face face = Face::kValue;

  static ForcedRoll Of(int sides, int value) { return {value, sides, Face::kValue}; }
  static ForcedRoll Min(int sides = 0) { return {0, sides, Face::kMin}; }
  static ForcedRoll Max(int sides = 0) { return {0, sides, Face::kMax}; }
};

// One single-die draw as the log keeps it.
struct DiceDraw {
  int sides = 0;
  int face = 0;
  bool forced = false;
  friend bool operator==(const DiceDraw&, const DiceDraw&) = default;
};

// The run's one source of chance. Every roll in the game goes through
// RollDice, so seeding this object (or forcing its results) makes a run
// repeatable. A default-made Dice has a fixed seed; start-up seeds it from
// the clock.
class Dice {
 public:
  Dice() = default;
  explicit Dice(std::uint32_t seed) : generator_(seed) {}

  void Seed(std::uint32_t seed);
  // A seed for another generator, drawn from this one's sequence (never
  // from forced results).
  std::uint32_t DrawSeed() { return Draw(); }

  // Sum of count rolls of a die with the given sides, each floor(r x sides) + 1
  // for a uniform r in [0, 1). Zero sides or zero count give 0 without
  // drawing; a negative count gives the negated sum of |count| rolls. A sum
  // outside 32 bits throws GameError(Overflow).
  int RollDice(int sides, int count) {
    // The common roll, one die from the generator, skips the checks that a
    // forced, strict, logged or limited die needs: the sprite overlays
    // roll over a thousand cosmetic dice a frame.
    if (count == 1 && sides > 0 && forced_.empty() && !strict_ && !logging_ &&
        draws_ < draw_limit_) {
      ++rolls_since_strict_;
      return DieFace(Draw(), sides);
    }
    return RollDiceChecked(sides, count);
  }

  // faces[i] = RollDice(sides[i % sides.size()], 1) for each face in turn,
  // with the same values and the same state after it; a plain batch (no
  // forced, strict, logged or limited die in the way) is checked once for
  // all its draws. Without sides nothing is rolled.
  void RollSingleDice(std::span<const int> sides, std::span<int> faces);

  // The next single-die rolls return these values in order, before the
  // generator is used again. A forced value that cannot come from the die it
  // is used for throws GameError(InvalidCall), so a test that expects another
  // order of rolls fails loudly.
  void Force(std::vector<int> results);
  void ForceScript(std::vector<ForcedRoll> results);
  std::size_t ForcedLeft() const { return forced_.size(); }

  // Strict: a draw beyond the forced results, or one of another die than the
  // forced entry names, throws GameError(InvalidCall) naming the draw's
  // position (1 = the first draw since strict mode was switched on).
  void SetStrict(bool strict);

  // With the log on, every single-die draw is kept (sides and face) in
  // order; switching it on empties it.
  void SetLogging(bool logging);
  const std::vector<DiceDraw>& DrawLog() const { return log_; }

  // How many values the generator has given (forced results not counted).
  std::uint64_t Draws() const { return draws_; }
  // Allows this many more draws; the one after throws GameError(InvalidCall),
  // so a loop that rolls for ever fails its test instead of hanging.
  void LimitDraws(std::uint64_t more) { draw_limit_ = draws_ + more; }

 private:
  int RollDiceChecked(int sides, int count);
  int RollOne(int sides);

  // floor(r x sides) + 1 for the r the draw gives (NextUniform). Its top
  // 24 bits are r x 2^24, so below 2^29 sides the product r x 2^24 x sides
  // is exact both as a double and in 64-bit whole numbers, and the whole
  // product's top bits are the floor.
  static constexpr int kWholeDieSides = 1 << 29;
  static int DieFace(std::uint32_t draw, int sides) {
    if (sides < kWholeDieSides) {
      const std::uint64_t scaled = std::uint64_t{draw >> 8} * static_cast<std::uint64_t>(sides);
      return static_cast<int>(scaled >> 24) + 1;
    }
    return static_cast<int>(Uniform(draw) * static_cast<double>(sides)) + 1;
  }

  static float Uniform(std::uint32_t draw) {
    // 24 random bits fill a float's mantissa exactly, so the value never
    // rounds up to 1.
    return static_cast<float>(draw >> 8) * (1.0f / 16777216.0f);
  }

  float NextUniform() { return Uniform(Draw()); }

  std::uint32_t Draw() {
    if (draws_ >= draw_limit_) DrawLimitReached();
    ++draws_;
    return generator_();
  }
  [[noreturn]] void DrawLimitReached() const;

  MersenneTwister generator_;
  std::deque<ForcedRoll> forced_;
  bool strict_ = false;
  bool logging_ = false;
  std::size_t rolls_since_strict_ = 0;
  std::vector<DiceDraw> log_;
  std::uint64_t draws_ = 0;
  std::uint64_t draw_limit_ = UINT64_MAX;
};

// Seeds a run's two generators from one number: the rules' dice with the
// seed, the presentation's dice with a seed drawn from the rules' dice. So
// one number repeats a whole run, and drawing for looks never moves a rule's
// roll. Start-up calls it with the clock, or with a seed a run is given.
void SeedRunDice(Dice& rules, Dice& presentation, std::uint32_t seed);

}  // namespace kv
