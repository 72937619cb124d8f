#pragma once

// The first move of the catalogue that a breed rates and that can be aimed
// at another fighter's part: a plain contact move needing no hold, no
// downed, pinned, unconscious or burrowed target. Tests that play a match
// through the aiming prompt pick their fighter's move with it.

#include <cstddef>
#include <string>

#include "breeds/breed_lookup.h"
#include "breeds/skill_of_move.h"
#include "model/moves/move_catalogue.h"
#include "records/truth.h"

namespace kv::testing {

inline std::string AimableMoveOf(int breed) {
  const BreedDetails details = GetBreedDetails(breed);
  for (const MoveSkill& m : SkillOfMoveTable()) {
    const MoveRecord move = GetMoveDefinition(std::string(m.move));
    if (details.SkillRating[static_cast<std::size_t>(m.skill)] > 0 && move.Kind == kContactMove &&
        move.Untargeted == kFalse && move.AimIsFixed == kFalse && move.MakesGrip == kFalse &&
        move.Hefts == kFalse && move.NeedsPinnedTarget == kFalse &&
        move.NeedsDownedTarget == kFalse && move.NeedsUnconsciousTarget == kFalse &&
        move.NeedsBurrowedTarget == kFalse)
      return std::string(m.move);
  }
  return "";
}

}  // namespace kv::testing
