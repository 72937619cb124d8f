#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

namespace kv {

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
  int RollDice(int sides, int count);

  // The next single-die rolls return these values in order, before the
  // generator is used again. A forced value that cannot come from the die it
  // is used for throws GameError(InvalidCall), so a test that expects another
  // order of rolls fails loudly.
  void Force(std::vector<int> results);
  std::size_t ForcedLeft() const { return forced_.size(); }

  // How many values the generator has given (forced results not counted).
  std::uint64_t Draws() const { return draws_; }
  // Allows this many more draws; the one after throws GameError(InvalidCall),
  // so a loop that rolls for ever fails its test instead of hanging.
  void LimitDraws(std::uint64_t more) { draw_limit_ = draws_ + more; }

 private:
  int RollOne(int sides);
  float NextUniform();
  std::uint32_t Draw();

  std::mt19937 generator_;
  std::deque<int> forced_;
  std::uint64_t draws_ = 0;
  std::uint64_t draw_limit_ = UINT64_MAX;
};

// Seeds a run's two generators from one number: the rules' dice with the
// seed, the presentation's dice with a seed drawn from the rules' dice. So
// one number repeats a whole run, and drawing for looks never moves a rule's
// roll. Start-up calls it with the clock, or with a seed a run is given.
void SeedRunDice(Dice& rules, Dice& presentation, std::uint32_t seed);

}  // namespace kv
