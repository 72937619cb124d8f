#pragma once

#include "model/moves/move_record.h"
#include "records/kibbix_record.h"

namespace kv {

// How a chosen target can be attacked. Each only answers.

// Whether the target is within reach of the move in the slot: a burrowed
// target only for mental moves and moves that reach into burrows; a flying
// one not for a plain contact move of a grounded attacker without long
// reach, unless the slot's LEAP talent carries it up.
bool ReachTest(const KibbixRecord& attacker, int slot, const MoveRecord& move,
               const KibbixRecord& target);
// Whether the attacker can lift the target with the move in slot 1..5:
// the target's EnduranceBase / 6 within (2 x Strength / 5) x (skill rating
// + LEVERAGE / 100).
bool LeverageTest(const KibbixRecord& attacker, const KibbixRecord& target, int slot);
// Whether the attacker can swallow the target with the move in slot 1..5:
// (DISTENSION / 1000 + 1) x its EnduranceBase at least 3 x the target's.
bool CanSwallow(const KibbixRecord& attacker, const KibbixRecord& target, int slot);

}  // namespace kv
