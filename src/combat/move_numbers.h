#pragma once

#include <string_view>

#include "breeds/breed_details.h"
#include "combat/turn_record.h"
#include "model/moves/move_record.h"
#include "records/kibbix_record.h"

namespace kv {

// Whether StatPower passes every ability through the kibbix's skill first.
enum class Impairment { kIgnored, kApplied };

// The kibbix's six abilities folded into one power figure by a weight set,
// every partial sum rounded before the next term.
int StatPower(const StatWeights& weights, const KibbixRecord& kibbix, const BreedDetails& breed,
              int skill, Impairment impairment);

// The agility a fighter moves with, scaled by its Prowess (6 a level, out
// of 150): what the force of a move, a transfixion, the struggle out of one
// and the damage of natural weapons start from.
double MovingAgility(int prowess, int effective_agility);
double MovingAgility(const KibbixRecord& kibbix, const BreedDetails& breed);

// The Stamina the move in slot 1..5 of the attacker costs against the
// target, at least 1. The definition is the action's own when the caller
// holds it (a move with a chance part is then paid as it is performed);
// the form without it reads the catalogue's fixed definition.
int MoveCost(const KibbixRecord& attacker, const KibbixRecord& target, int slot,
             const MoveRecord& definition);
int MoveCost(const KibbixRecord& attacker, const KibbixRecord& target, int slot);

// The signed sum of the twelve attacker and target weights.
int MoveWeightTotal(const MoveRecord& record);
int MoveWeightTotal(std::string_view move_name);

// Clears what a failed action's definition preset, so none of it happens.
void ResetTurnFields(TurnRecord& record);

}  // namespace kv
