#pragma once

#include <string>
#include <vector>

#include "model/moves/move_record.h"
#include "records/kibbix_record.h"
#include "records/viduzir_record.h"

namespace kv {

// When the player may aim an attack at one body part, and which parts the
// TARGET menu offers. Only answers; the prompt and the menu are screens.

// Whether the prompt is offered: the slot's TARGETTING talent works, the
// move strikes where it likes (no fixed part, no grip, no lift), and the
// acting breeder knows the target's breed, so knows its body.
bool OffersAiming(const ViduzirRecord& acting_breeder, const KibbixRecord& attacker, int slot,
                  const MoveRecord& move, const KibbixRecord& target);

// One entry of the TARGET menu: the part type and its shown text.
struct AimEntry {
  int type = 0;
  std::string text;
  friend bool operator==(const AimEntry&, const AimEntry&) = default;
};

// The menu holds no more entries than this.
inline constexpr int kAimEntriesShown = 20;

// Every part type of the target's breed with outer hit points, the most
// first, equal ones in type order, named in the singular where the breed
// has one of the part. A breed with more such parts than the menu holds
// offers its most exposed ones only.
std::vector<AimEntry> AimEntries(const KibbixRecord& target);

}  // namespace kv
