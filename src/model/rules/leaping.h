#pragma once

#include "breeds/breed_details.h"
#include "records/kibbix_record.h"

namespace kv {

// Whether the kibbix may still leap: its leaping skill is not wholly
// impaired. The impairment runs 0..100, so "below 100" and "not 100" are
// the same test.
bool CanStillLeap(const KibbixRecord& kibbix, const BreedDetails& breed);

// Whether the move in the slot may reach a flying target by a leap: it has
// the LEAP talent and the kibbix can still leap.
bool CanLeap(const KibbixRecord& kibbix, const BreedDetails& breed, int slot);
bool CanLeap(const KibbixRecord& kibbix, int slot);

}  // namespace kv
