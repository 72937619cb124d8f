#pragma once

#include <string>

#include "records/body_part.h"
#include "records/kibbix_record.h"

namespace kv {

// First aid on a kibbix's body parts: the flag that marks a treated part,
// and the two questions asked of a part. They differ on purpose:
// - NeedsFirstAid: the injury screens' cross and their "requires medical
//   treatment": a part that will not heal on its own, being damaged above
//   half its capacity but not destroyed (a destroyed part reads as wrecked,
//   with no cross). A regrowing part and the mane heal unaided.
// - IsTreatablePart: what a healer or the player's own first aid may treat:
//   any damage above the part's floor, a regrowing part even destroyed, so
//   it also offers light injuries the screens say heal naturally.
// Both refuse a part that already had first aid, which then heals with time
// (the flag goes when the part is damaged again or healed).

// The flag's token for part type 1..60: "HAD_FIRST_AID:" and the type.
std::string FirstAidFlag(int type);
// Whether the kibbix's flags (in any letter case) hold the part's token.
bool HadFirstAid(const KibbixRecord& kibbix, int type);
void MarkFirstAid(KibbixRecord& kibbix, int type);
// Damage or healing ends the treatment: the part may be treated again.
void ClearFirstAid(KibbixRecord& kibbix, int type);

// The least damage worth treating: one percent of the capacity, rounded up.
int PartFloor(const BodyPart& part);

// Part type 1..60; another type (the barding, 0) never needs first aid.
bool NeedsFirstAid(const KibbixRecord& kibbix, int type);
bool IsTreatablePart(const KibbixRecord& kibbix, int type);

}  // namespace kv
