#pragma once

#include <string_view>

#include "breeds/breed_details.h"
#include "records/kibbix_record.h"

namespace kv {

// The actions that are no move slot (PREPARE 6, RECOVER 7) start here.
inline constexpr int kFirstActionSlot = kMoveSlotCount + 1;

// How well the kibbix can perform the move of slot 1..5 now, 0..100: the
// slot's Skill, lowered by the injuries that impair the move's skill (a
// complete RESOLVE takes a tenth off their effect) and by 0.6 each while
// prone and while confused. 0 in the chrysalis and for a skill the breed
// has no rating in; 100 for a slot of 6 or more. The form with a breed
// record takes the kibbix's own (GetKibbixBreedDetails) the caller holds.
int MoveEffectiveness(const KibbixRecord& kibbix, int slot);
int MoveEffectiveness(const KibbixRecord& kibbix, const BreedDetails& breed, int slot);

// The talent's level on slot 1..5 after injuries: scaled by the move's
// effectiveness (RESOLVE is not), LEAP also by the impairment of leaping.
// 0 when the slot lacks the talent, and for a slot of 6 or more, which
// holds no talents.
int EffectiveTalentLevel(const KibbixRecord& kibbix, int slot, std::string_view name);
int EffectiveTalentLevel(const KibbixRecord& kibbix, const BreedDetails& breed, int slot,
                         std::string_view name);

}  // namespace kv
