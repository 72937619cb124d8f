#pragma once

#include <string>
#include <string_view>

#include "combat/action_context.h"

namespace kv {

// The steps of a landed blow that more than one phase uses, and the small
// questions the blow's phases share. Each reads and writes the action's
// working state only.

// A report sentence: the text and the break every sentence ends with.
std::string Sentence(std::string_view text);

// The effective level of the attacker's talent on the action's slot.
int AttackerTalent(const ActionContext& context, std::string_view talent);

// The ACCURACY talent in hundredths plus the move's accuracy figure.
double AccuracyFactor(const ActionContext& context);

// A move that reached nothing: a thrashing motion for a many-strike swing,
// no overlay unless the move spits or spins a web, the miss sounds, and
// the move has failed with nothing hit.
void MarkNothingReached(TurnRecord& record);

// One force-field roll of the attack against T's counter 3. The roll is
// always drawn; a target without a field (counter 0) is never protected,
// even by an attack whose roll is 0.
bool ForceFieldHolds(ActionContext& context);

// The attacker's electric charge discharges into T when a contact attack
// reached it: a blow to the whole body, perhaps one to the nerves, and a
// stun. Used on the swallowing path and after T's armour.
void ElectricDischarge(ActionContext& context);

// Phase 11, first step: T's field against every single strike.
void BlockSingleStrikes(ActionContext& context);

// Phase 11: heavy blunt blows passing into further parts.
void KnockThrough(ActionContext& context);

// Phase 11: the attacker's spikes, horns, claws and tusks along the limb.
void NaturalWeapons(ActionContext& context);

// Phase 12, first step: T's armour and natural defences.
void ApplyArmour(ActionContext& context);

// Phase 12: penetration, passed-on blows, conduction and the tongue, the
// discharge, and blows on an unconscious target's lost parts.
void Penetrate(ActionContext& context);

}  // namespace kv
