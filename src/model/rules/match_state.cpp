/*
 * Marks who fights before a match and wipes the match state from the breeder and each hand
 * afterwards.
 */
#include "model/rules/match_state.h"

#include "model/rules/skill_impairment.h"

namespace kv {

void FieldHands(ViduzirRecord& breeder, int fielding) {
  breeder.InMatch = kTrue;
  for (int hand = 1; hand <= kHandCount; ++hand) {
    KibbixRecord& kibbix = breeder.Kibbix[hand];
    const bool chosen = fielding == hand || fielding == kBothHandsFielded;
    kibbix.InMatch = chosen && kibbix.Breed > 0 ? kTrue : kFalse;
  }
}

void ClearMatchState(ViduzirRecord& breeder) {
  breeder.InMatch = kFalse;
  for (int hand = 1; hand <= kHandCount; ++hand) {
    KibbixRecord& kibbix = breeder.Kibbix[hand];
    kibbix.InMatch = kFalse;
    kibbix.Burning = 0;
    kibbix.FlightCost = 0;
    kibbix.SpeedModifier = 0;
    kibbix.GripTarget = 0;
    kibbix.TurnClock = 0;
    kibbix.ConditionCounters.Fill(0);
    kibbix.ConditionFlags.Fill(kFalse);
    // Has to come after the Fill above, which would wipe the prone flag again; the Breed test
    // keeps an empty hand from being marked prone.
    if (kibbix.Breed > 0 && IsCrippled(kibbix)) kibbix.ConditionFlags[kProne] = kTrue;
  }
}

}  // namespace kv
