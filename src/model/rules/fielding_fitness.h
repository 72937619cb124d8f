#pragma once

#include <string>

#include "records/kibbix_record.h"
#include "records/viduzir_record.h"

namespace kv {

// A match's closing leaves a kibbix that ended it knocked out at this
// Endurance, and nothing marks it otherwise: it comes to only as it regains
// Endurance (rest on the road, sleep, the kennel, healing). Fielded before
// that, it falls at the first blow and may die before it has a turn.
inline constexpr int kKnockedOutEndurance = 1;

// A kibbix still out cold after a knock-out (or drained to it on the road).
bool IsOutCold(const KibbixRecord& kibbix);

// Fit to be fielded: a kibbix out of its chrysalis that is not out cold,
// with a Prowess within the limit (0: none).
bool IsFitToField(const KibbixRecord& kibbix, int prowess_limit);

// The words that close every refusal for a kibbix out cold, as a player
// (or the autoplayer) reads them.
inline constexpr const char* kCannotFightWords = "unconscious and cannot fight";

struct OutColdCheck {
  int prowess_limit = 0;     // 0: none
  bool both_needed = false;  // the match takes both kibbix
};

// Why the breeder cannot field a kibbix for the match when the only reason
// is that the kibbix it could field are out cold: "Nettle is unconscious and
// cannot fight" (or "Nettle and Bramble are ..."), without a full stop; ""
// when a kibbix can be fielded or when something else stands in the way.
std::string OutColdReason(const ViduzirRecord& breeder, const OutColdCheck& check);

}  // namespace kv
