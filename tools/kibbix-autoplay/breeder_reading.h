#pragma once

#include <array>

#include "catch_plan.h"
#include "records/viduzir_record.h"
#include "route_plan.h"

namespace kv {

struct Game;
struct KibbixRecord;
struct ViduzirRecord;

// What the policy reads from the breeder's record to decide.
struct Wounds {
  int damage = 0, capacity = 0;
  bool bleeding_or_poisoned = false;
};
Wounds WoundsOf(const KibbixRecord& k);
// Endurance or Stamina below its base.
bool Worn(const KibbixRecord& k);
bool HurtPast(const KibbixRecord& k, int percent);
// Bleeding, poisoned, or past the share of its body a training stops at.
bool BadlyHurt(const KibbixRecord& k);

int KibbixHeld(const ViduzirRecord& b);
int ProwessSum(const ViduzirRecord& b);
HandProwess HeldProwess(const ViduzirRecord& b);
// The Prowess of the hands the game would field now: a kibbix still
// recovering from a match counts as an empty hand until it is fit again.
HandProwess FitProwess(const ViduzirRecord& b);
// A kibbix held is still recovering from a match and rest alone brings it
// back (not one whose injuries need the surgery): a match is not asked for
// until it is fit again.
bool RecoversByRest(const ViduzirRecord& b);
// The Endurance the kibbix held still lack to be fielded, summed: a rest
// that makes no headway leaves it as it was.
int EnduranceShort(const ViduzirRecord& b);
HandBreeds HeldBreeds(const ViduzirRecord& b);
// The hand (from 1) a rung's drill goes to: the one holding the breed's lineage, else (or
// with `breed` 0) the stronger; 0 with none held.
int DrilledHand(const ViduzirRecord& b, int breed);

// A retry's or a skip's condition: its flag, Prowess sum, fielded value,
// hands held or Coins held; false before a career is in play.
bool ConditionHolds(const Game& game, const PlanStep& step);
// What ends a training: the Prowess sum, or under its cap the value the hands field.
int TrainingMeasure(const ViduzirRecord& b, const PlanStep& step);
// A heal or sleep step's service is wanted by this kibbix: a healer's
// treatment by a wound first aid may still treat (one treated already heals
// only as the kibbix rests), bleeding or poison; an entry that restores, or a
// bed, by a worn kibbix; a bed by any wound.
bool HandNeedsService(const KibbixRecord& k, const PlanStep& step);
// The first hand that wants the step's service and is not among the hands
// already served (indexed by hand); 0 for none.
int HandToServe(const ViduzirRecord& b, const PlanStep& step,
                const std::array<bool, kHandCount + 1>& served);
// A heal or sleep step's service is wanted by a kibbix held.
bool NeedsService(const Game& game, const PlanStep& step);

}  // namespace kv
