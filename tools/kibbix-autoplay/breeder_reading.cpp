/*
 * Turns the breeder's record into the answers a plan step is decided on: whether a condition
 * holds, how far a training has come, which hand wants a service. The readings of one kibbix feed
 * those of the hands, and the Prowess arrays built here go to FieldedValue and NamedHand to be
 * valued. Records are only read and nothing is kept between calls. Hands count from 1 in the
 * record and in the results but from 0 in the arrays, hence each hand - 1.
 */
#include "breeder_reading.h"

#include <algorithm>

#include "model/model_state.h"
#include "model/rules/fielding_fitness.h"
#include "model/rules/first_aid.h"
#include "model/rules/flag_strings.h"
#include "model/rules/kibbix_breed.h"
#include "step_context.h"
#include "ui/game.h"

namespace kv {

namespace {

// A training ends a round early when a kibbix has lost this share
// (percent) of its body or bleeds or is poisoned.
constexpr int kBadlyHurtPercent = 30;
// A healer's entry that begins so restores endurance: it serves a worn
// kibbix, as a bed does.
constexpr const char* kRestoreEntry = "Restore";

}  // namespace

Wounds WoundsOf(const KibbixRecord& k) {
  Wounds w;
  // Only the parts the breed has: every record keeps a capacity for all
  // part types, and counting the absent ones left a fighter "hurt" at a
  // few per cent when it was near death.
  const BreedDetails breed = GetKibbixBreedDetails(k);
  for (int type = 1; type <= kBodyPartTypeCount; ++type) {
    if (!breed.Has[type]) continue;
    w.damage += k.BodyTable[type].Damage;
    w.capacity += k.BodyTable[type].Capacity;
  }
  w.bleeding_or_poisoned = k.Bleeding > 0 || k.Poison > 0;
  return w;
}

bool Worn(const KibbixRecord& k) {
  return k.Endurance < k.EnduranceBase || k.Stamina < k.StaminaBase;
}

bool HurtPast(const KibbixRecord& k, int percent) {
  const Wounds w = WoundsOf(k);
  // Cross-multiplied so that no fraction is lost: at 30 percent, a damage of 15 against a capacity
  // of 50 gives 1500 on both sides and counts. Without the capacity test a record with no parts
  // would read 0 >= 0 and pass for hurt.
  return w.capacity > 0 && 100 * w.damage >= percent * w.capacity;
}

bool BadlyHurt(const KibbixRecord& k) {
  return WoundsOf(k).bleeding_or_poisoned || HurtPast(k, kBadlyHurtPercent);
}

int KibbixHeld(const ViduzirRecord& b) {
  int n = 0;
  for (int hand = 1; hand <= kHandCount; ++hand) n += b.Kibbix[hand].Breed != 0;
  return n;
}

int ProwessSum(const ViduzirRecord& b) {
  int sum = 0;
  for (int hand = 1; hand <= kHandCount; ++hand)
    if (b.Kibbix[hand].Breed != 0) sum += b.Kibbix[hand].Prowess;
  return sum;
}

HandProwess HeldProwess(const ViduzirRecord& b) {
  HandProwess held;
  for (int hand = 1; hand <= kHandCount; ++hand)
    if (b.Kibbix[hand].Breed != 0)
      held[static_cast<std::size_t>(hand - 1)] = b.Kibbix[hand].Prowess;
  return held;
}

HandProwess FitProwess(const ViduzirRecord& b) {
  HandProwess fit = HeldProwess(b);
  for (int hand = 1; hand <= kHandCount; ++hand)
    if (IsRecovering(b.Kibbix[hand])) fit[static_cast<std::size_t>(hand - 1)] = 0;
  return fit;
}

bool RecoversByRest(const ViduzirRecord& b) {
  for (int hand = 1; hand <= kHandCount; ++hand) {
    const KibbixRecord& k = b.Kibbix[hand];
    // A kibbix that needs treatment is passed over, not an end to the search: the other hand may
    // still recover by rest.
    if (IsRecovering(k) && !NeedsTreatment(k)) return true;
  }
  return false;
}

int EnduranceShort(const ViduzirRecord& b) {
  int lack = 0;
  for (int hand = 1; hand <= kHandCount; ++hand)
    if (IsRecovering(b.Kibbix[hand]))
      lack += FieldingEndurance(b.Kibbix[hand]) - b.Kibbix[hand].Endurance;
  return lack;
}

HandBreeds HeldBreeds(const ViduzirRecord& b) {
  HandBreeds held{};
  for (int hand = 1; hand <= kHandCount; ++hand)
    held[static_cast<std::size_t>(hand - 1)] = b.Kibbix[hand].Breed;
  return held;
}

int DrilledHand(const ViduzirRecord& b, int breed) {
  return NamedHand(HeldProwess(b), HeldBreeds(b), breed);
}

// The Prowess of the drilled hand's kibbix; 0 with none held.
int DrilledProwess(const ViduzirRecord& b, int breed) {
  const int hand = DrilledHand(b, breed);
  return hand == 0 ? 0 : b.Kibbix[hand].Prowess;
}

// The EnduranceBase of the hand that has the most; 0 with none held.
int MostEnduranceBase(const ViduzirRecord& b) {
  int most = 0;
  for (int hand = 1; hand <= kHandCount; ++hand)
    if (b.Kibbix[hand].Breed != 0) most = std::max<int>(most, b.Kibbix[hand].EnduranceBase);
  return most;
}

int TrainingMeasure(const ViduzirRecord& b, const PlanStep& step) {
  // Under a cap the measure can fall as a kibbix grows: a pair of 10 and 10 under 20 fields 20,
  // but with one at 11 the sum no longer fits and the measure is 11 * 2 / 3 = 7.
  return step.cap > 0 ? FieldedValue(HeldProwess(b), step.cap) : ProwessSum(b);
}

bool ConditionHolds(const Game& game, const PlanStep& step) {
  if (game.model.CurrentSlot <= 0) return false;
  const ViduzirRecord& b = BreederInPlay(game.model);
  // The first condition set on the step decides and the later ones are not looked at, so the order
  // of these lines is their precedence.
  if (step.cap > 0) return FieldedValue(HeldProwess(b), step.cap) >= step.field;
  // Zero hands is a condition of its own, so here a negative number stands for unset.
  if (step.hands_at_most >= 0) return KibbixHeld(b) <= step.hands_at_most;
  if (step.luck > 0) return b.Luck >= step.luck;
  // With no kibbix held the most is 0, so this holds for empty hands, as the two other "below"
  // conditions do.
  if (step.endurance_below > 0) return MostEnduranceBase(b) < step.endurance_below;
  if (step.prowess > 0) return ProwessSum(b) >= step.prowess;
  if (step.prowess_below > 0) return ProwessSum(b) < step.prowess_below;
  if (step.stronger > 0) return DrilledProwess(b, step.hand_breed) >= step.stronger;
  if (step.stronger_below > 0) return DrilledProwess(b, step.hand_breed) < step.stronger_below;
  if (step.coins > 0) return b.Coins >= step.coins;
  // With flag_absent the comparison turns round: the step then holds while the flag is not set.
  return HasFlag(b.Flags, step.words) != step.flag_absent;
}

bool HandNeedsService(const KibbixRecord& k, const PlanStep& step) {
  if (k.Breed == 0) return false;
  const Wounds w = WoundsOf(k);
  if (step.kind == StepKind::kSleep) return Worn(k) || w.damage > 0;
  if (step.kind != StepKind::kHeal) return false;
  // Decided before the wounds are looked at: a bleeding kibbix with full Endurance and Stamina has
  // no use for a restoring entry.
  if (BeginsWith(step.words, kRestoreEntry)) return Worn(k);
  if (w.bleeding_or_poisoned) return true;
  for (int type = 1; type <= kBodyPartTypeCount; ++type)
    if (IsTreatablePart(k, type)) return true;
  return false;
}

int HandToServe(const ViduzirRecord& b, const PlanStep& step,
                const std::array<bool, kHandCount + 1>& served) {
  for (int hand = 1; hand <= kHandCount; ++hand)
    if (!served[static_cast<std::size_t>(hand)] && HandNeedsService(b.Kibbix[hand], step))
      return hand;
  return 0;
}

bool NeedsService(const Game& game, const PlanStep& step) {
  if (game.model.CurrentSlot <= 0) return false;
  // The empty braces make every served mark false, so each hand is still a candidate.
  return HandToServe(BreederInPlay(game.model), step, {}) != 0;
}

}  // namespace kv
