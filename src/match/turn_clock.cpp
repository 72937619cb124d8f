/*
 * Decides which fighter acts next by letting clocks run up to a threshold. RefreshMatchAgility
 * supplies the speed that Tick adds, and BuildTurnOrder the rows that FirstTicks and TickPass
 * walk, so both must be up to date before ticking. Whoever is picked becomes the last actor, which
 * the next BuildTurnOrder puts at the bottom.
 */
#include "match/turn_clock.h"

#include <utility>

#include "breeds/part_types.h"
#include "combat/body_tests.h"
#include "model/rules/abilities.h"
#include "model/rules/flag_strings.h"
#include "model/rules/kibbix_flags.h"
#include "model/rules/saturating.h"
#include "util/game_error.h"

namespace kv {

namespace {

// No real match needs more passes before somebody is due: a standing
// fighter gains at least 30 a tick.
constexpr int kMostFirstPasses = 1000000;

bool Fielded(const MatchContext& c, int b, int h) {
  return c.Breeder(b).InMatch != kFalse && c.Kibbix(b, h).InMatch != kFalse;
}

// The match keeps the full 32-bit clock and decides by it; the record gets a copy limited to 16
// bits.
void WriteClock(MatchContext& c, int b, int h) {
  c.Kibbix(b, h).TurnClock = SaturateInt16(MatchContext::At(c.clock, b, h));
}

// Adds one tick to the fighter's clock; true when it reached the threshold
// (the threshold is then taken off).
bool Tick(MatchContext& c, int b, int h) {
  std::int32_t& clock = MatchContext::At(c.clock, b, h);
  clock += 30 + MatchContext::At(c.match_agility, b, h);
  const bool due = clock >= c.action_threshold;
  // The surplus carries over. With agility 50 and a threshold of 1000, a clock of 950 rises to
  // 1030, is due, and goes on from 30.
  if (due) clock -= c.action_threshold;
  WriteClock(c, b, h);
  return due;
}

}  // namespace

bool IsDead(const KibbixRecord& kibbix) {
  return IsDestroyed(kibbix.BodyTable[part::kBody]);
}

bool Flag(const KibbixRecord& kibbix, int flag) {
  return kibbix.ConditionFlags[flag] != kFalse;
}

void SetFlag(KibbixRecord& kibbix, int flag, bool on) {
  kibbix.ConditionFlags[flag] = ToTruth(on);
}

void RefreshMatchAgility(MatchContext& c) {
  for (int b = 1; b <= kBreederSlotCount; ++b)
    for (int h = 1; h <= kHandCount; ++h) {
      const KibbixRecord& k = c.Kibbix(b, h);
      MatchContext::At(c.match_agility, b, h) = k.Breed > 0 ? EffectiveAgility(k, false) : 0;
    }
}

void BuildTurnOrder(MatchContext& c) {
  c.turn_order.fill({});
  for (int b = 1; b <= kBreederSlotCount; ++b)
    for (int h = 1; h <= kHandCount; ++h) {
      const KibbixRecord& k = c.Kibbix(b, h);
      if (!Fielded(c, b, h) || k.Breed <= 0 || IsDead(k)) continue;
      const int code = CombatantCode(b, h);
      c.turn_order[static_cast<std::size_t>(code - 1)] = {code, EffectiveAgility(k, false)};
    }
  // Computed like a row code: breeder 2, hand 1 gives 3. Breeder 0, hand 0 gives -2, which matches
  // no row.
  const int last = 2 * (c.last_actor.breeder - 1) + c.last_actor.hand;
  bool swapped = true;
  while (swapped) {
    swapped = false;
    for (std::size_t j = kTurnOrderRows - 1; j >= 1; --j) {
      TurnOrderRow& lower = c.turn_order[j];
      TurnOrderRow& upper = c.turn_order[j - 1];
      // The last actor gives way to whatever lies below it and does not rise again. Equal agility
      // must count as staying, or two equal rows would be swapped without end.
      const bool stays =
          (lower.agility <= upper.agility || lower.code == last) && upper.code != last;
      if (!stays) {
        std::swap(lower, upper);
        swapped = true;
      }
    }
  }
}

bool ActingRule(const MatchContext& c, int b, int h) {
  const KibbixRecord& k = c.Kibbix(b, h);
  if (k.InMatch == kFalse || IsDead(k)) return false;
  if (!Flag(k, kUnconscious)) return true;
  // Hands are 1 and 2, so 3 - h is the other one.
  const KibbixRecord& partner = c.Kibbix(b, 3 - h);
  return !Flag(partner, kUnconscious) && partner.InMatch != kFalse && !IsDead(partner) &&
         (k.Poison > 0 || k.Bleeding > 0 || k.Burning > 0);
}

void FirstTicks(MatchContext& c) {
  for (int pass = 0; pass < kMostFirstPasses; ++pass) {
    for (const TurnOrderRow& row : c.turn_order) {
      if (row.code <= 0) continue;
      const int b = BreederOfCode(row.code);
      const int h = HandOfCode(row.code);
      if (c.Kibbix(b, h).InMatch == kFalse) continue;
      if (Tick(c, b, h)) {
        c.last_actor = {b, h};
        // Leaves in mid-pass, so the rows below have had one tick fewer.
        return;
      }
    }
  }
  throw GameError(Failure::InvalidCall, "the match's first ticks found nobody to act");
}

bool TickPass(MatchContext& c) {
  for (const TurnOrderRow& row : c.turn_order) {
    if (row.code <= 0) continue;
    const int b = BreederOfCode(row.code);
    const int h = HandOfCode(row.code);
    KibbixRecord& k = c.Kibbix(b, h);
    if (k.InMatch == kFalse || IsDead(k)) continue;
    // From here the fighter is due and its clock is already reduced. If the acting rule then
    // refuses it, the turn is lost, though its counters have decayed and its stances ended, and
    // the pass goes on.
    if (!Tick(c, b, h)) continue;
    // Integer division rounds down, so a counter does run out: 10, 8, 6, 5, 4, 3, 2, 1, 0.
    for (std::int16_t& counter : k.ConditionCounters)
      counter = static_cast<std::int16_t>(counter * 5 / 6);
    RemoveKibbixFlag(k, flag::kDodge.name());
    RemoveKibbixFlag(k, flag::kParry.name());
    if (ActingRule(c, b, h)) {
      c.last_actor = {b, h};
      return true;
    }
  }
  return false;
}

}  // namespace kv
