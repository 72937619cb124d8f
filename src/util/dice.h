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
  std::uint32_t DrawSeed() { return generator_(); }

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

 private:
  int RollOne(int sides);
  float NextUniform();

  std::mt19937 generator_;
  std::deque<int> forced_;
};

// Seeds a run's two generators from one number: the rules' dice with the
// seed, the presentation's dice with a seed drawn from the rules' dice. So
// one number repeats a whole run, and drawing for looks never moves a rule's
// roll. Start-up calls it with the clock, or with a seed a run is given.
void SeedRunDice(Dice& rules, Dice& presentation, std::uint32_t seed);

}  // namespace kv
