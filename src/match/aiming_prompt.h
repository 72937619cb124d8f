#pragma once

#include <optional>

#include "match/player_turn.h"

namespace kv {

// The TARGET menu over the target's body parts with outer hit points, the
// most exposed first. Returns the part type 1..60, or -1 when cancelled.
// The screen under it comes back.
int SelectTargetBodyPart(Game& game, const KibbixRecord& target);

// Whether the player aims the move of the slot at one part of the chosen
// target: only offered with TARGETTING at a breed the breeder knows. The
// aimed part, 0 for none, or nothing when the player cancelled the part
// menu and goes back to the target's list.
std::optional<int> AimingPrompt(Game& game, const MatchContext& context, int breeder, int hand,
                                int slot, int target_breeder, int target_hand);

}  // namespace kv
