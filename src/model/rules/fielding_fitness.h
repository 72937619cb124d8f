#pragma once

#include <string>

#include "records/kibbix_record.h"
#include "records/viduzir_record.h"

namespace kv {

// A match's closing leaves a kibbix that ended it knocked out at this
// Endurance, and nothing marks it otherwise: it comes to only as it regains
// Endurance (rest on the road, sleep, healing, game time in the kennel).
inline constexpr int kKnockedOutEndurance = 1;

// The share of its maximum Endurance a kibbix must have back before it is
// fielded again. Come to is not enough: at Kip Thackett's barn a first bite
// takes 3 to 6 of a young heesquee's 40 and a first pounce 3 to 12, and at
// Prowess 5 a first blow takes up to 28 of 69, two blows up to 40. At half
// its Endurance a kibbix outlasts the two hardest first blows at the barn
// and the hardest at Prowess 5, and little is lost by the wait: a night's
// sleep gives it all back at once and each step on the road 150; the
// healers who restore Endurance do so at once, and the kennel gives back
// 150 for each step's worth of game time that passes while the kibbix is
// lodged, nothing when it is withdrawn at once; only walking in a town is
// slow (one point every three steps).
inline constexpr int kFieldingEndurancePercent = 50;

// The Endurance a kibbix needs to be fielded: its share of its maximum (in
// no climate, its injuries counted), rounded up, and always more than out
// cold.
int FieldingEndurance(const KibbixRecord& kibbix);

// A kibbix still out cold after a knock-out (or drained to it on the road):
// too weak even to spring to its breeder's defence.
bool IsOutCold(const KibbixRecord& kibbix);

// Its maximum Endurance (an injury, or a base that low) is so low that rest
// alone never brings it to: it must be raised first.
bool NeedsTreatment(const KibbixRecord& kibbix);

// Too weak even to spring to its breeder's defence: out cold, or in need of
// treatment whatever its Endurance (a refill to its base lifts that above
// a maximum too low to come to).
bool CannotComeTo(const KibbixRecord& kibbix);

// What keeps a kibbix that cannot come to from coming to, as the words after
// its name: "is out cold", "is too badly injured to come to" or "has too
// little Endurance to come to" ("are", "have" for `plural`); "" when it can
// come to.
std::string CannotComeToWords(const KibbixRecord& kibbix, bool plural = false);

// A kibbix (out of its chrysalis) without the Endurance it needs to be
// fielded: out cold, still weak after a match, or in need of treatment
// (whatever its Endurance then).
bool IsRecovering(const KibbixRecord& kibbix);

// Fit to be fielded: a kibbix out of its chrysalis that is not recovering,
// with a Prowess within the limit (0: none).
bool IsFitToField(const KibbixRecord& kibbix, int prowess_limit);

// The words every refusal for a recovering kibbix holds, as a player (or the
// autoplayer) reads them.
inline constexpr const char* kCannotFightWords = "cannot fight yet";

// What a recovering kibbix needs, for the player: "Pip is still recovering
// and cannot fight yet (Endurance 2 of the 8 needed). A night's rest or a
// walk on the road brings Pip back"; for one whose maximum is too low, what
// raises it where something the player can reach does (a surgery's
// treatment of its injuries), else only why. No full stop.
std::string RecoveringWords(const KibbixRecord& kibbix);

// The same said after the state is named: "Pip cannot fight yet (Endurance
// 2 of the 8 needed). A night's rest or a walk on the road brings Pip back".
std::string CannotFightYetWords(const KibbixRecord& kibbix);

struct OutColdCheck {
  int prowess_limit = 0;     // 0: none
  bool both_needed = false;  // the match takes both kibbix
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
