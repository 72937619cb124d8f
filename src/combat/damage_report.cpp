/*
 * Adds up what the blows did to the target and tells it sentence by sentence. TallyHits sums the
 * HitList into TargetEnduranceLoss, and the later steps keep raising that total, so their order
 * matters: Severity takes its share after critical damage is in but before concussion and
 * whiplash. ReportDamage should run once per action, since a second pass would add the same hits
 * again.
 */
#include <algorithm>
#include <string>

#include "breeds/part_types.h"
#include "combat/body_tests.h"
#include "combat/consequence_steps.h"
#include "combat/engine_math.h"
#include "model/moves/talent_effectiveness.h"
#include "model/rules/body_part_words.h"
#include "model/rules/flag_strings.h"
#include "model/rules/kibbix_flags.h"
#include "util/list_text.h"
#include "util/number_text.h"

namespace kv {

namespace {

constexpr std::string_view kDamageReportStep = "damage report";
constexpr double kSeverityScale = 0.001;
constexpr double kConcussionShare = 0.1;

// Carries the named parts and the sums from TallyHits to the sentences. body_wide is damage from
// unblocked entries without a part.
struct Tally {
  std::string parts;
  int body_wide = 0;
  std::int16_t crit_sum = 0;
  int crits = 0;
};

Tally TallyHits(ActionContext& c) {
  TurnRecord& m = c.M;
  Tally tally;
  std::string passed;
  for (int i = 1; i <= m.HitCount; ++i) {
    const HitEntry& hit = m.HitList[i];
    // Blocked entries add whatever damage they hold; the check further down only keeps them out of
    // the naming and body_wide.
    AddChecked(m.TargetEnduranceLoss, hit.Damage, kDamageReportStep);
    if (IsSet(hit.Critical)) {
      // Critical damage is gathered here and added again by CriticalHits, so a critical blow of 20
      // costs 40 in all.
      tally.crit_sum = Round16At(
          static_cast<float>(tally.crit_sum) + static_cast<float>(hit.Damage), kDamageReportStep);
      ++tally.crits;
    }
    if (c.Blocked[i]) continue;
    if (hit.PartType == 0) {
      tally.body_wide += hit.Damage;
      continue;
    }
    const std::string noun = PartNoun(c.TD, hit.PartType);
    // Parts reached through another are kept apart so that they come last in the sentence.
    if (IsSet(hit.PassedOn)) {
      AddToList(passed, noun);
    } else if (hit.PartType != part::kShell || !IsSet(hit.Bleeds)) {
      // an opened shell is not named: the blows passed through it are
      AddToList(tally.parts, noun);
    }
  }
  tally.parts += passed;
  if (!tally.parts.empty()) JoinWithAnd(tally.parts);
  return tally;
}

void EnduranceSentence(ActionContext& c, const Tally& tally) {
  TurnRecord& m = c.M;
  const std::string& name = c.T.Name;
  const int loss = m.TargetEnduranceLoss;
  if (!tally.parts.empty()) {
    std::string text = name + " is hit in the " + tally.parts;
    if (loss > 0) {
      text += " for ";
      // An " and " in the joined list shows that more than one part was named.
      if (tally.parts.find(" and ") != std::string::npos) text += "a total of ";
      // A loss of 50 with 20 of it body-wide reads as 30 damage and 20 additional damage.
      text += NumberText(loss - tally.body_wide) + " damage";
      if (tally.body_wide > 0) {
        text += ", and suffers " + NumberText(tally.body_wide) + " additional damage";
      }
    }
    Say(c, kHitsPage, text + "!");
  } else if (loss > 0) {
    Say(c, kHitsPage, name + " suffers " + NumberText(loss) + " damage!");
  } else if (loss < 0) {
    // A negative loss is healing, told only up to the base: 30 regained at 90 of 100 reads as 10.
    // The record keeps the uncapped figure.
    const int regain = std::min(-loss, c.T.EnduranceBase - c.T.Endurance);
    if (regain > 0) Say(c, kHitsPage, name + " regains " + NumberText(regain) + " Endurance!");
    if (IsTrue(c.T, kUnconscious)) m.Revives = kTrue;
  } else if (c.AllBlocked) {
    Say(c, kHitsPage, name + " is unaffected!");
  }
}

void StaminaSentence(ActionContext& c) {
  const int loss = c.M.TargetStaminaLoss;
  if (loss > 0) {
    // Only the sentence is capped at the Stamina left; TargetStaminaLoss is unchanged.
    const int lost = std::min(loss, static_cast<int>(c.T.Stamina));
    if (lost > 0) Say(c, kHitsPage, c.T.Name + " loses " + NumberText(lost) + " Stamina!");
  } else if (loss < 0) {
    const int regained = std::min(-loss, c.T.StaminaBase - c.T.Stamina);
    if (regained > 0)
      Say(c, kHitsPage, c.T.Name + " regains " + NumberText(regained) + " Stamina!");
  }
}

void CriticalHits(ActionContext& c, const Tally& tally) {
  // Also leaves out critical hits whose sum is healing.
  if (tally.crit_sum <= 0) return;
  AddChecked(c.M.TargetEnduranceLoss, tally.crit_sum, kDamageReportStep);
  const std::string count = tally.crits > 1 ? NumberWords(tally.crits, "-") + " times " : "";
  Say(c, kHitsPage,
      c.T.Name + " is critically hit " + count + "for a further " + NumberText(tally.crit_sum) +
          " damage to her Endurance!");
}

void Severity(ActionContext& c) {
  const int severity = EffectiveTalentLevel(c.A, c.AD, c.request.slot, "SEVERITY");
  // SEVERITY 50 on a loss of 200 adds 0.001 * 50 * 200 = 10.
  const int extra =
      Round16At(kSeverityScale * severity * c.M.TargetEnduranceLoss, kDamageReportStep);
  if (extra <= 0) return;
  AddChecked(c.M.TargetEnduranceLoss, extra, kDamageReportStep);
  Say(c, kHitsPage,
      "The severity of the attack diminishes " + c.T.Name + "'s Endurance by a further " +
          NumberText(extra) + "!");
}

// A tenth of the head blow, at least 1.
std::int16_t AftershockDamage(int blow) {
  // A blow of 40 gives 4, and one of 5 gives 1.
  return Round16At(std::max(blow * kConcussionShare, 1.0), kDamageReportStep);
}

struct HeadBlows {
  int heads = 0;
  int extra = 0;
  bool whiplash = false;
  std::string concussed;  // comma list, each part once (letter case counts)
};

// Succeeds when a roll up to the head's Capacity is no higher than the blow: at Capacity 100, a
// blow of 40 needs 40 or less. It then adds a hit on a part under the head.
void Concussion(ActionContext& c, int blow, HeadBlows& blows) {
  TurnRecord& m = c.M;
  if (c.dice.RollDice(c.T.BodyTable[part::kHead].Capacity, 1) > blow) return;
  // The entry is claimed before the part is known, so it must be removed again if nothing lies
  // under the head.
  const int entry = AddHit(m);
  const int covered = PickCoveredPart(c.TD, part::kHead, c.dice);
  if (entry == 0) return;  // the list is full: the blow is dropped whole
  if (covered == 0) {
    RemoveLastHit(m);
    return;
  }
  HitEntry& hit = m.HitList[entry];
  hit.PartType = static_cast<std::int16_t>(covered);
  hit.Damage = AftershockDamage(blow);
  hit.Concussive = kTrue;
  blows.extra += hit.Damage;
  AddChecked(m.TargetEnduranceLoss, hit.Damage, kDamageReportStep);
  // The separator is part of the search, so "eye, " is not mistaken for a match in "eyes, ".
  const std::string item = PartNoun(c.TD, covered) + ", ";
  if (blows.concussed.find(item) == std::string::npos) blows.concussed += item;
}

// Rolls separately from Concussion, so one blow can cause both, either or neither. The caller has
// already checked that the breed has a neck.
void Whiplash(ActionContext& c, int blow, HeadBlows& blows) {
  TurnRecord& m = c.M;
  if (c.dice.RollDice(c.T.BodyTable[part::kHead].Capacity, 1) > blow) return;
  HitEntry hit;
  hit.PartType = part::kNeck;
  hit.Damage = AftershockDamage(blow);
  if (AddHit(m, hit) == 0) return;
  blows.extra += hit.Damage;
  AddChecked(m.TargetEnduranceLoss, hit.Damage, kDamageReportStep);
  blows.whiplash = true;
}

void ConcussionAndWhiplash(ActionContext& c) {
  TurnRecord& m = c.M;
  // Read before aftershocks are added, so "an additional" appears only if earlier damage was
  // counted.
  const bool had_loss = m.TargetEnduranceLoss > 0;
  HeadBlows blows;
  // Fixed before the loop, since Concussion and Whiplash append entries that must not be treated
  // as new head blows.
  const int count = m.HitCount;
  for (int i = 1; i <= count; ++i) {
    // A copy, so the blow's values hold while the list grows.
    const HitEntry hit = m.HitList[i];
    if (c.AbsorbedBy[i] || hit.Concussive != kTrue || hit.PartType != part::kHead) {
      continue;
    }
    ++blows.heads;
    Concussion(c, hit.Damage, blows);
    if (c.TD.Has[part::kNeck]) Whiplash(c, hit.Damage, blows);
  }
  if (blows.extra <= 0) return;
  JoinWithAnd(blows.concussed);
  std::string text = "The blow" + std::string(blows.heads > 1 ? "s" : "") + " to " + c.T.Name +
                     "'s " + PartNoun(c.TD, part::kHead) + " cause" +
                     (blows.heads == 1 ? "s " : " ");
  if (!blows.concussed.empty()) text += "concussion to her " + blows.concussed;
  if (blows.whiplash) {
    if (!blows.concussed.empty()) text += " and ";
    text += "whiplash to her " + PartNoun(c.TD, part::kNeck);
  }
  text += " for " + std::string(had_loss ? "an additional " : "") + NumberText(blows.extra) +
          " damage!";
  Say(c, kHitsPage, text);
}

}  // namespace

std::string PartNoun(const BreedDetails& breed, int part_type) {
  return std::string(BodyPartName(part_type, breed.SinglePart[part_type]));
}

// Once ReportDamage has run, this also counts the concussion and whiplash entries added there.
int DamageThisAction(const TurnRecord& record, int part_type) {
  std::int16_t sum = 0;
  for (int i = 1; i <= record.HitCount; ++i) {
    const HitEntry& hit = record.HitList[i];
    if (hit.PartType == part_type) AddChecked(sum, hit.Damage, "damage on one part");
  }
  return sum;
}

bool IsCoated(const KibbixRecord& kibbix) {
  return HasFlag(kibbix.Flags, flag::kGreasedUp.name()) ||
         HasFlag(kibbix.Flags, flag::kSlobbery.name()) ||
         HasFlag(kibbix.Flags, flag::kGunky.name());
}

void ReportDamage(ActionContext& c) {
  const Tally tally = TallyHits(c);
  EnduranceSentence(c, tally);
  StaminaSentence(c);
  CriticalHits(c, tally);
  Severity(c);
  ConcussionAndWhiplash(c);
}

}  // namespace kv
