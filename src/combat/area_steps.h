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
  std::int16_t power = 0;      // attack and defence power before the multiplier
  bool force_field = false;    // the victim's force field stopped the blow
  bool armour_struck = false;  // barding, a plate, a nail or a hard part took it
  bool blood_in_eyes = false;
  bool knock_out_reported = false;  // the knock-down steps told of the knock-out
  bool eye_destroyed = false;
  bool dead = false;
};

FighterResultEntry& ResultOf(ActionContext& context, const AreaVictim& victim);
// One roll of a die with the sides.
int RollDie(ActionContext& context, int sides);

// The victim's defences, the attacker's recoil on armour, conductivity, the
// recording of the damage, the hit sentence and SEVERITY.
void AreaDefences(ActionContext& context, AreaVictim& victim);

// What touching the victim does: the attacker's charge, the victim's fire
// shield, flames, star shield, natural weapons, charge and poisonous skin.
// Only for a contact move whose blow the force field did not stop.
void AreaContact(ActionContext& context, AreaVictim& victim);

// Concussion, bleeding and blood in the eyes, knock-downs and falls, and
// every part the action wrecks; a vital one kills (victim.dead).
void AreaBodyBlows(ActionContext& context, AreaVictim& victim);

// For a victim still alive: blinding, confusion, the knock-out, venom and
// fire from the move and from the attacker.
void AreaMindAndFire(ActionContext& context, AreaVictim& victim);

// A fighter of the area move fell (kFellOut or kFellDead): recorded, and
// page 4 tells when its breeder is out of the fight.
void AreaVictimFell(ActionContext& context, const AreaVictim& victim, std::int16_t how);

}  // namespace kv
