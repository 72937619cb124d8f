#pragma once

#include <string_view>

#include "breeds/breed_details.h"
#include "records/kibbix_record.h"

namespace kv {

// Whether the move may take the talent, for this kibbix (its breed, and for
// LEAP its body). Both names are upper case; talents is the slot's present
// talent string, which ACCURACY needs to hold TARGETTING already. It does
// not ask whether the slot holds the talent already.
bool TalentAllowed(std::string_view move, std::string_view talent, std::string_view talents,
                   const KibbixRecord& kibbix);
// The same with the kibbix's breed record (GetKibbixBreedDetails) the caller
// holds.
bool TalentAllowed(std::string_view move, std::string_view talent, std::string_view talents,
                   const KibbixRecord& kibbix, const BreedDetails& breed);

}  // namespace kv
