#pragma once

#include "breeds/breed_details.h"

namespace kv {

struct KibbixRecord;

// The claw strikes of one attack of the kibbix with a skill (1..61): the
// breed's ClawStrikes, except for the few breeds whose strikes change when
// a part of this kibbix is destroyed.
int StrikeCount(const KibbixRecord& kibbix, int skill);
// The same with the plain record of the kibbix's breed (GetBreedDetails of
// its Breed, not its variant) that the caller already holds.
int StrikeCount(const KibbixRecord& kibbix, const BreedDetails& plain, int skill);

// The strike intensity multiplier of the kibbix's attacks with a skill: the
// breed's StrikeFactor, except for the breeds whose pincers weaken when a
// part is destroyed.
float StrikeIntensity(const KibbixRecord& kibbix, int skill);
float StrikeIntensity(const KibbixRecord& kibbix, const BreedDetails& plain, int skill);

}  // namespace kv
