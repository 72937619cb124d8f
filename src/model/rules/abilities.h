#pragma once

#include "breeds/breed_details.h"
#include "records/kibbix_record.h"

namespace kv {

// The effective abilities of a kibbix: its stored values with its barding,
// balance, pills, conditions, injuries and the climate applied. Read-only;
// the forms without a breed record look up the kibbix's own. Climate is
// -1 cold, 0 temperate, +1 hot, as ZoneClimate gives it.

// Agility as it moves now: 0 while unconscious or in its chrysalis; else
// lowered by the barding's weight and the balance impairment, changed by
// pills ("|PILL_AGILITY|" +10 %, "|PILL_ENDURANCE|" -10 %) and confusion
// (two thirds) and, unless raw, scaled by its speed modifier.
int EffectiveAgility(const KibbixRecord& kibbix, bool raw);
int EffectiveAgility(const KibbixRecord& kibbix, const BreedDetails& breed, bool raw);

// The Endurance base lowered by flesh injuries (unless raw), changed by the
// pills ("|PILL_ENDURANCE|" +10 %, "|PILL_STAMINA|" -10 %) and by 10 % in a
// climate the breed suffers in. A chrysalis keeps its base whatever happens.
int MaxEndurance(const KibbixRecord& kibbix, int climate, bool raw);
int MaxEndurance(const KibbixRecord& kibbix, const BreedDetails& breed, int climate, bool raw);

// The same for Stamina with breathing injuries and the pills
// "|PILL_STAMINA|" +10 %, "|PILL_COAGULANT|" and "|PILL_PSYCHE|" -10 %.
int MaxStamina(const KibbixRecord& kibbix, int climate, bool raw);
int MaxStamina(const KibbixRecord& kibbix, const BreedDetails& breed, int climate, bool raw);

// Psyche, +10 % with "|PILL_PSYCHE|".
int EffectivePsyche(const KibbixRecord& kibbix);

// The damaged share 0..100 of the capacity of the kibbix's flesh parts
// (breathing parts) that its breed has.
int FleshInjuryPercent(const KibbixRecord& kibbix);
int FleshInjuryPercent(const KibbixRecord& kibbix, const BreedDetails& breed);
int BreathingInjuryPercent(const KibbixRecord& kibbix);
int BreathingInjuryPercent(const KibbixRecord& kibbix, const BreedDetails& breed);

// Any body part with damage (the barding does not count).
bool HasInjury(const KibbixRecord& kibbix);

}  // namespace kv
