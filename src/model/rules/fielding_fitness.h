#pragma once

#include <string>

#include "records/kibbix_record.h"
#include "records/viduzir_record.h"

namespace kv {

// A match's closing leaves a kibbix that ended it knocked out at this
// Endurance, and nothing marks it otherwise: it comes to only as it regains
// Endurance (rest on the road, sleep, the kennel, healing).
inline constexpr int kKnockedOutEndurance = 1;

// The share of its maximum Endurance a kibbix must have back before it is
// fielded again. Come to is not enough: at Kip Thackett's barn a first bite
// takes 3 to 6 of a young heesquee's 40 and a first pounce 3 to 12, and at
// Prowess 5 a first blow takes up to 28 of 69, two blows up to 40. At half
// its Endurance a kibbix outlasts the two hardest first blows at the barn
// and the hardest at Prowess 5, and little is lost by the wait: a night's
// sleep, the kennel, the surgery or ten steps on the road give it all back
// at once; only walking in a town is slow (one point every three steps).
inline constexpr int kFieldingEndurancePercent = 50;

// The Endurance a kibbix needs to be fielded: its share of its maximum (in
// no climate, its injuries counted), rounded up, and always more than out
// cold.
int FieldingEndurance(const KibbixRecord& kibbix);

// A kibbix still out cold after a knock-out (or drained to it on the road).
bool IsOutCold(const KibbixRecord& kibbix);

// An injury has brought its maximum Endurance so low that it never comes to
// by rest: only treatment of its injuries brings it back.
bool NeedsTreatment(const KibbixRecord& kibbix);

// A kibbix (out of its chrysalis) without the Endurance it needs to be
// fielded: out cold, still weak after a match, or in need of treatment.
bool IsRecovering(const KibbixRecord& kibbix);

// Fit to be fielded: a kibbix out of its chrysalis that is not recovering,
// with a Prowess within the limit (0: none).
bool IsFitToField(const KibbixRecord& kibbix, int prowess_limit);

// The words every refusal for a recovering kibbix holds, as a player (or the
// autoplayer) reads them.
inline constexpr const char* kCannotFightWords = "cannot fight yet";

// What a recovering kibbix needs, for the player: "Pip is still recovering
// and cannot fight yet (Endurance 2 of the 8 needed). A night's rest, the
// surgery, the kennel or a walk on the road brings Pip back", or, for one
// that needs treatment, that only the surgery's care does. No full stop.
std::string RecoveringWords(const KibbixRecord& kibbix);

// The same said after the state is named: "Pip cannot fight yet (Endurance
// 2 of the 8 needed). A night's rest, ... brings Pip back".
std::string CannotFightYetWords(const KibbixRecord& kibbix);

struct OutColdCheck {
  int prowess_limit = 0;     // 0: none
  bool both_needed = false;  // the match takes both kibbix
  // What the kibbix cannot do (the ambush: "cannot defend you").
  const char* cannot = kCannotFightWords;
};

// Why the breeder cannot field a kibbix for the match when the only reason
// is that the kibbix it could field are recovering: the words of
// RecoveringWords for one, "Nib and Tok are still recovering ..." for two,
// without a final full stop; "" when a kibbix can be fielded or when
// something else stands in the way.
std::string OutColdReason(const ViduzirRecord& breeder, const OutColdCheck& check);

// The kibbix within the limit that the fielding leaves out because they are
// recovering, said as OutColdReason says it; "" when none is left out.
std::string LeftOutReason(const ViduzirRecord& breeder, int prowess_limit);

}  // namespace kv
