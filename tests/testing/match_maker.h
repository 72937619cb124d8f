/*
 * Draws a match by chance: MakeMatch decides how many breeders play and how many hands each fills,
 * takes a kibbix from the pool for each hand and lets Shape change it. The pool generates its
 * kibbix with dice of their own, so filling it uses up no draw of the caller's Dice. The other
 * draws do come from there, so adding, dropping or moving one changes what a seed gives from that
 * point on.
 */
#pragma once

// Random matches for the engine's sweep and the match's soak: a pool of
// generated kibbix of every breed and level band, states the game can reach
// shaped onto copies, and breeders of one or two kibbix. The draws are the
// sweep's own, so a seed repeats a match.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "breeds/barding.h"
#include "breeds/breed_count.h"
#include "breeds/breed_details.h"
#include "model/model_state.h"
#include "model/rules/body_part_words.h"
#include "model/rules/kibbix_breed.h"
#include "model/rules/kibbix_generation.h"
#include "model/rules/metamorphosis.h"
#include "util/concat.h"
#include "util/data_path.h"
#include "util/dice.h"

namespace kv::testing {

// A variable that is set but holds no number gives 0 from atoi, not the fallback.
inline int EnvInt(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text == nullptr ? fallback : std::atoi(text);
}

// Both ends are included: for 0 to 3 it rolls 1 to 4 and shifts the roll down by one. The highest
// must not be below the lowest, or the die would have no side.
inline int Pick(Dice& dice, int lowest, int highest) {
  return lowest + dice.RollDice(highest - lowest + 1, 1) - 1;
}

inline bool Chance(Dice& dice, int percent) {
  return dice.RollDice(100, 1) <= percent;
}

// One generated kibbix per breed and level band, made once: generating is
// slow, shaping a copy is not.
class KibbixPool {
 public:
  const KibbixRecord& Get(int breed, int band) {
    // Unique while the band stays within 0 to 3: breed 7 in band 2 gives 30. The key also seeds
    // the dice below, so a kibbix does not depend on which one was asked for first.
    const int key = breed * 4 + band;
    auto found = pool_.find(key);
    if (found != pool_.end()) return found->second;
    static constexpr int kBandLevels[] = {1, 12, 40, 100};
    Dice dice(static_cast<std::uint32_t>(key));
    GenerateKibbixOptions options;
    options.breed = breed;
    options.extra_levels = kBandLevels[band];
    options.natural_moves = true;
    KibbixRecord k = GenerateKibbix(DataFolder("."), options, dice);
    // At most two metamorphoses, fewer once the breed number has reached the one asked for.
    for (int stage = 1; stage < 3 && k.Breed < breed; ++stage) Metamorphose(k, {}, dice);
    k.InMatch = kTrue;
    // A map's entries stay in place as others are added, so the reference holds as long as the
    // pool does.
    return pool_.emplace(key, k).first->second;
  }

 private:
  std::map<int, KibbixRecord> pool_;
};

// The moves a breed can have in a slot: its natural and innate moves.
inline std::vector<std::string> BreedMoves(const BreedDetails& details) {
  // This entry keeps the list from being empty, which Shape relies on when it picks an index up to
  // the size less 1.
  std::vector<std::string> moves = {"NOTHING"};
  for (int i = 1; i <= kBreedMoveCount; ++i) {
    for (const std::string& name : {details.NaturalMoves[i], details.InnateMoves[i]}) {
      if (!name.empty() && name != "-") moves.push_back(name);
    }
  }
  return moves;
}

inline void Shape(KibbixRecord& k, Dice& dice) {
  const BreedDetails details = GetKibbixBreedDetails(k);
  static constexpr ConditionFlag kStates[] = {
      kProne,   kPrepared, kTuckedUp, kWithdrawn, kBurrowed, kAsleep,           kUnconscious,
      kStunned, kConfused, kBlind,    kInvisible, kHiding,   kComputerConfused, kEnsnared};
  for (const ConditionFlag flag : kStates) {
    if (Chance(dice, 8)) k.ConditionFlags[flag] = kTrue;
  }
  if (details.Flyer && Chance(dice, 30)) k.ConditionFlags[kFlying] = kTrue;
  for (int counter = 1; counter <= kConditionCounterCount; ++counter) {
    if (Chance(dice, 8))
      k.ConditionCounters[counter] = static_cast<std::int16_t>(Pick(dice, 1, 100));
  }
  static constexpr const char* kTokens[] = {"|GREASED|", "|SLOBBERY|", "|GUNKY|", "|DODGE|",
                                            "|PARRY|"};
  for (const char* token : kTokens) {
    if (Chance(dice, 8)) k.Flags += token;
  }
  if (Chance(dice, 15)) k.Burning = static_cast<std::int16_t>(Pick(dice, 1, 20));
  if (Chance(dice, 15)) k.Bleeding = static_cast<std::int16_t>(Pick(dice, 1, 20));
  if (Chance(dice, 15)) k.Poison = static_cast<std::int16_t>(Pick(dice, 1, 20));
  const int barding_types = BardingTypeCount(k.Breed);
  if (barding_types > 0 && Chance(dice, 30)) {
    k.Barding = static_cast<std::int16_t>(Pick(dice, 1, barding_types));
  }
  for (int type = 1; type <= kBodyPartTypeCount; ++type) {
    BodyPart& part = k.BodyTable[type];
    // A part without capacity or a vital one takes no draw, as the test stops before Chance. With
    // capacity 40 the damage is 0 to 40, so it can equal the capacity.
    if (part.Capacity <= 0 || IsVitalPart(type) || !Chance(dice, 10)) continue;
    part.Damage = static_cast<std::int16_t>(Pick(dice, 0, part.Capacity));
  }
  // The present value is the upper limit, so this can lower it to 0 but not raise it.
  if (Chance(dice, 20)) k.Endurance = static_cast<std::int16_t>(Pick(dice, 0, k.Endurance));
  if (Chance(dice, 20)) k.Stamina = static_cast<std::int16_t>(Pick(dice, 0, k.Stamina));
  const std::vector<std::string> moves = BreedMoves(details);
  for (int slot = 1; slot <= kMoveSlotCount; ++slot) {
    if (!Chance(dice, 50)) continue;
    k.Moves[slot].Name =
        moves[static_cast<std::size_t>(Pick(dice, 0, static_cast<int>(moves.size()) - 1))];
  }
}

struct Match {
  BreederSlots slots;
  std::vector<std::pair<int, int>> fighters;  // breeder slot and hand
};

inline Match MakeMatch(KibbixPool& pool, Dice& dice) {
  Match match;
  for (ViduzirRecord& breeder : match.slots) breeder.Name = "(EMPTY)";
  const int breeders = Pick(dice, 2, kBreederSlotCount);
  for (int b = 1; b <= breeders; ++b) {
    ViduzirRecord& breeder = match.slots[b];
    breeder.Name = Concat({"Breeder", std::to_string(b)});
    breeder.InMatch = kTrue;
    const int hands = Pick(dice, 1, kHandCount);
    for (int h = 1; h <= hands; ++h) {
      // A copy, so that Shape leaves the pool's record as it was generated for later matches.
      KibbixRecord k = pool.Get(Pick(dice, 1, kBreedCount), Pick(dice, 0, 3));
      k.Name = Concat({"K", std::to_string(b), std::to_string(h)});
      Shape(k, dice);
      breeder.Kibbix[h] = k;
      match.fighters.emplace_back(b, h);
    }
  }
  return match;
}

}  // namespace kv::testing
