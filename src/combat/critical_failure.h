#pragma once

#include <string_view>

#include "combat/fighter_view.h"
#include "combat/turn_record.h"
#include "util/dice.h"

namespace kv {

// One of the mishaps that fit the fighter and its move (injury, crash, fire,
// confusion), picked at random, written into the record with its sentence
// on page 2. Nothing happens when none fits.
void ResolveCriticalFailure(TurnRecord& record, const FighterView& attacker, int skill,
                            std::string_view move_name, Dice& dice);

}  // namespace kv
