/*
 * Draws birth, levels and further metamorphoses from one dice seeded by the caller, so their order
 * decides what a seed yields.
 */
#include "model/rules/fighter_generation.h"

#include "model/rules/kibbix_generation.h"
#include "model/rules/metamorphosis.h"
#include "util/dice.h"

namespace kv {

KibbixRecord GenerateFighter(const DataFolder& data, int breed, int level, std::uint32_t seed,
                             const std::string& name) {
  Dice dice(seed);
  GenerateKibbixOptions options;
  options.breed = breed;
  options.extra_levels = level;
  options.natural_moves = true;
  KibbixRecord k = GenerateKibbix(data, options, dice);
  // Levelling may already have changed the stage, so at most two more changes are made.
  for (int stage = 1; stage < 3 && k.Breed < breed; ++stage) Metamorphose(k, {}, dice);
  k.Name = name;
  k.InMatch = kTrue;
  return k;
}

}  // namespace kv
