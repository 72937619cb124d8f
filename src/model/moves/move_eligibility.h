#pragma once

#include <string_view>

#include "breeds/breed_details.h"
#include "records/kibbix_record.h"

namespace kv {

// Whether the kibbix's body allows every listed move and, followed through,
// all their prerequisites: none may be of skill 30 or of a skill its breed
// has no rating in. Each name is judged once however many chains reach it.
bool MayLearnMoves(const KibbixRecord& kibbix, std::string_view list);
// The same for the breed record the caller holds (the kibbix's own, as
// GetKibbixBreedDetails builds it).
bool MayLearnMoves(const BreedDetails& breed, std::string_view list);

// Whether a kibbix being generated, holding the moves given so far ("NOTHING"
// in its empty slots), may be given the move in a free slot.
bool MayTakeMove(const KibbixRecord& kibbix, std::string_view name, bool allow_friendly);

}  // namespace kv
