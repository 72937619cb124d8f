/*
 * Pairs each breed with the one at the mirrored place in the list and resolves every action from
 * one fixed setup per breed. The breed number alone decides level, state, zone and dice, so a
 * failure repeats without further input. The slots are shared by all actions of a breed and
 * compared with a copy at the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/resolve_move.h"
#include "model/rules/fighter_generation.h"

namespace kv {
namespace {

KibbixRecord Generated(int breed, int level, std::uint32_t seed, const std::string& name) {
  return GenerateFighter(DataFolder("."), breed, level, seed, name);
}

// Every breed acts with every action against another breed, in a few
// states: the engine neither fails nor touches the breeder records.
TEST(EngineSweep, EveryBreedEveryActionResolves) {
  const char* states[] = {"", "prone", "asleep", "burning", "flying"};
  for (int breed = 1; breed <= kBreedCount; ++breed) {
    BreederSlots slots;
    slots[1].Name = "Ann";
    slots[2].Name = "Bob";
    // Every fourth attacker is newly made, at Prowess 0.
    slots[1].Kibbix[1] =
        Generated(breed, breed % 4 == 0 ? 0 : 12, static_cast<std::uint32_t>(breed), "Rex");
    slots[2].Kibbix[1] =
        Generated(kBreedCount + 1 - breed, 12, static_cast<std::uint32_t>(breed + 7), "Spot");
    // The divisor must match the number of states. Breed 4 is flying and newly made, breed 5 has
    // no special state.
    const std::string state = states[breed % 5];
    KibbixRecord& rex = slots[1].Kibbix[1];
    if (state == "prone") rex.ConditionFlags[kProne] = kTrue;
    if (state == "asleep") rex.ConditionFlags[kAsleep] = kTrue;
    if (state == "burning") rex.Burning = 4;
    if (state == "flying") rex.ConditionFlags[kFlying] = kTrue;
    const BreederSlots before = slots;
    for (int slot = 1; slot <= kRecoverAction; ++slot) {
      // Slots stay below 10, so no two actions share a seed: breed 3 with slot 2 gives 32.
      Dice dice(static_cast<std::uint32_t>(breed * 10 + slot));
      ActionRequest action;
      action.slot = slot;
      action.zone = breed % 114;
      try {
        const TurnRecord r = ResolveMove(action, slots, dice);
        EXPECT_GE(r.HitCount, 0);
      } catch (const GameError& error) {
        ADD_FAILURE() << "breed " << breed << " action " << slot << " (" << state
                      << "): " << error.what();
      }
    }
    ASSERT_EQ(slots, before);
  }
}

}  // namespace
}  // namespace kv
