#pragma once

namespace kv {

struct KibbixRecord;

// The claw strikes of one attack of the kibbix with a skill (1..61): the
// breed's ClawStrikes, except for the few breeds whose strikes change when
// a part of this kibbix is destroyed.
int StrikeCount(const KibbixRecord& kibbix, int skill);

// The strike intensity multiplier of the kibbix's attacks with a skill: the
// breed's StrikeFactor, except for the breeds whose pincers weaken when a
// part is destroyed.
float StrikeIntensity(const KibbixRecord& kibbix, int skill);

}  // namespace kv
