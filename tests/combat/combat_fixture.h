#pragma once

// A small match for engine tests: two breeders with one BEASTIE each
// (breed 1: body 30, head 12, brain 4 under the head, no sense chains),
// Rex of "Ann" in slot 1 and Spot of "Bob" in slot 2. Every value a test
// relies on is set here or in the test.
#include <initializer_list>
#include <string>
#include <vector>

#include "breeds/breed_lookup.h"
#include "combat/action_context.h"
#include "combat/resolve_move.h"
#include "model/model_state.h"
#include "model/rules/kibbix_breed.h"
#include "records/kibbix_record.h"
#include "util/dice.h"

namespace kv::testing {

inline constexpr int kBeastie = 1;

// A whole kibbix of the breed: every part at its capacity of outer plus
// inner hit points, untouched, with fixed abilities.
inline KibbixRecord MakeFighter(const std::string& name, int breed = kBeastie) {
  KibbixRecord k;
  k.Name = name;
  k.Breed = static_cast<std::int16_t>(breed);
  k.Prowess = 10;
  k.Strength = 12;
  k.Power = 10;
  k.Psyche = 10;
  k.Agility = 10;
  k.Endurance = 60;
  k.EnduranceBase = 60;
  k.Stamina = 40;
  k.StaminaBase = 40;
  k.InMatch = kTrue;
  const BreedDetails details = GetBreedDetails(breed);
  for (int type = 1; type <= kBodyPartTypeCount; ++type) {
    k.BodyTable[type].Capacity =
        static_cast<std::int16_t>(details.OuterHP[type] + details.InnerHP[type]);
  }
  for (MoveSlot& slot : k.Moves) slot.Name = kNoMove;
  return k;
}

inline MoveSlot Slot(const std::string& move, int skill, const std::string& talents = "") {
  MoveSlot slot;
  slot.Name = move;
  slot.Skill = static_cast<std::int16_t>(skill);
  slot.Talents = talents;
  return slot;
}

struct Arena {
  BreederSlots slots;

  Arena() {
    for (ViduzirRecord& breeder : slots) breeder.Name = "(EMPTY)";
    slots[1].Name = "Ann";
    slots[2].Name = "Bob";
    slots[1].Bravado = 50;
    slots[2].Bravado = 50;
    slots[1].InMatch = kTrue;
    slots[2].InMatch = kTrue;
    Rex() = MakeFighter("Rex");
    Spot() = MakeFighter("Spot");
  }

  KibbixRecord& Fighter(int breeder, int hand) { return slots[breeder].Kibbix[hand]; }
  KibbixRecord& Rex() { return Fighter(1, 1); }
  KibbixRecord& Spot() { return Fighter(2, 1); }

  // Rex (breeder 1, hand 1) acts on Spot (breeder 2, hand 1).
  static ActionRequest Action(int slot, int aimed_at = 0) {
    ActionRequest request;
    request.slot = slot;
    request.aimed_at = aimed_at;
    return request;
  }
};

// The break between two sentences of a report page.
inline const std::string kBreak = kSentenceBreak;

// A draw of the value from a die of the sides.
inline ForcedRoll D(int sides, int value) {
  return ForcedRoll::Of(sides, value);
}

// The scripts one after another, as the steps draw them.
inline std::vector<ForcedRoll> Join(std::initializer_list<std::vector<ForcedRoll>> parts) {
  std::vector<ForcedRoll> all;
  for (const std::vector<ForcedRoll>& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The upkeep's draws for a conscious, unhurt attacker after a move (not a
// recovery): the spike wounds, the brain (capacity 4) and the loss of control.
inline const std::vector<ForcedRoll> kQuietUpkeep = {ForcedRoll::Of(100, 100), ForcedRoll::Of(4, 4),
                                                     ForcedRoll::Of(10000, 1)};

}  // namespace kv::testing
