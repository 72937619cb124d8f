#pragma once

#include <cstdint>
#include <string>

#include "breeds/breed_details.h"
#include "combat/action_context.h"

namespace kv {

// One fighter an area move has hit: its own copies and working values, set
// afresh for every victim so that nothing of one reaches the next.
struct AreaVictim {
  int breeder = 0;
  int hand = 0;
  KibbixRecord V;
  BreedDetails VD;
  float multiplier = 0;  // the action's base multiplier with this victim's states
  std::string state;     // opens the hit sentence ("Prone and pinned", ...)
  int part = 0;          // the part struck; 0 for none
  std::int16_t damage = 0;
  std::int16_t knock = 0;
  bool force_field = false;  // the victim's force field stopped the blow
};

FighterResultEntry& ResultOf(ActionContext& context, const AreaVictim& victim);

// The victim's defences, the attacker's recoil on armour, conductivity, the
// recording of the damage, the hit sentence and SEVERITY.
void AreaDefences(ActionContext& context, AreaVictim& victim);

}  // namespace kv
