#pragma once

#include <string>

#include "breeds/breed_details.h"
#include "combat/turn_record.h"
#include "model/rules/skill_roll.h"
#include "records/kibbix_record.h"
#include "util/dice.h"

namespace kv {

// The aim of a blow nobody aims, such as a fall or a flame: any part.
inline const HitAim kNoAim{0, 3.0F, 1};

// The name of the part type as the breed has it (one or a pair).
std::string PartName(const BreedDetails& breed, int type);

// The target of the action hits the ground: TargetFalls, and by the fall's
// severity two to four blows on random parts (HitList entries), perhaps a
// concussion, and the sentence on the page 0..4 the caller names.
void ApplyFallDamage(TurnRecord& record, const KibbixRecord& target, const BreedDetails& breed,
                     int page, Dice& dice);

// The acting fighter hits the ground: AttackerFalls, and the blows go to its
// own part damage; its hard parts take nothing.
void ApplyOwnFallDamage(TurnRecord& record, const KibbixRecord& attacker, const BreedDetails& breed,
                        int page, Dice& dice);

}  // namespace kv
