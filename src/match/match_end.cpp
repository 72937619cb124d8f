/*
 * Settles a finished match on the breeder records. MatchRewards charges the losers and trains a
 * human winner's kibbix, HumanDefeat sums up what a beaten human lost, and MatchClosing wipes the
 * match state. The first two read the InMatch and unconscious flags that MatchClosing clears, so
 * it has to run last. HumanDefeat compares Bravado with its value at the start, so it reports the
 * full cost only after MatchRewards.
 */
#include "match/match_end.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "breeds/part_types.h"
#include "combat/turn_record.h"
#include "model/rules/flag_strings.h"
#include "model/rules/hands.h"
#include "model/rules/kibbix_flags.h"
#include "model/rules/levelling.h"
#include "model/rules/saturating.h"
#include "model/rules/skill_impairment.h"
#include "util/game_error.h"
#include "util/numeric.h"
#include "util/rounding.h"

namespace kv {

namespace {

constexpr int kRenownVictoryFirst = 600;
constexpr int kRenownVictorySecond = 1800;

// One flag of the three is enough, so a breeder that has surrendered still counts while a kibbix
// of its own is fielded.
bool Participant(const MatchContext& c, int b) {
  const ViduzirRecord& r = c.Breeder(b);
  return IsSet(r.InMatch) || IsSet(r.Kibbix[1].InMatch) || IsSet(r.Kibbix[2].InMatch);
}

std::int16_t ClampBravado(double value) {
  return static_cast<std::int16_t>(NearestWhole(std::clamp(value, 0.0, 100.0)));
}

// Training for one conscious fielded kibbix of the human winner; returns the
// experience it brings its breeder.
std::int64_t TrainKibbix(MatchContext& c, int w, int h, int gain) {
  // The gain goes to the kibbix and a tenth of it to the breeder; a kibbix already Omega takes
  // none and brings a fifth instead. A gain of 50 yields 5 or 10.
  ViduzirRecord& winner = c.Breeder(w);
  KibbixRecord& k = winner.Kibbix[h];
  std::int64_t experience = 0;
  if (IsSet(k.Omega)) return static_cast<std::int64_t>(RoundUpTo(gain * 0.2, 1));
  AddSaturating(k.Training, gain);
  // The loop ends only when LevelUp brings Training below TrainingNeeded, makes the kibbix Omega
  // or returns false.
  if (k.Training >= k.TrainingNeeded) {
    const LevelUpOptions options{.zone = c.zone,
                                 .pay_training = true,
                                 .allow_metamorphosis = false,
                                 .quality = winner.Training};
    // LevelUp refuses an Omega kibbix; that also ends the loop.
    while (k.Training >= k.TrainingNeeded && !IsSet(k.Omega))
      if (!LevelUp(k, options, c.dice)) break;
    AddFlag(winner.Flags, "Had_Prowess_Increase");
  }
  // Reached only by a kibbix that turned Omega in the loop above: its leftover Training passes to
  // the breeder. With 30 left and a gain of 50, the breeder gets 35.
  if (IsSet(k.Omega)) {
    experience += k.Training;
    k.Training = 0;
  }
  return experience + static_cast<std::int64_t>(RoundUpTo(gain * 0.1, 1));
}

// A kibbix carries the result of its last match alone: the town keeps the
// flag until a reward spends it, and a result from a match before would let
// the reward read both.
void NoteLastMatch(KibbixRecord& k, bool won) {
  RemoveKibbixFlag(k, won ? flag::kLostLastMatch.name() : flag::kWonLastMatch.name());
  AddKibbixFlag(k, won ? flag::kWonLastMatch.name() : flag::kLostLastMatch.name());
}

}  // namespace

// A computer's win still costs the losers Bravado, but yields no summary.
std::optional<RewardSummary> MatchRewards(MatchContext& c) {
  const int w = c.match_winner;
  int defeated = 0;
  std::int64_t defeated_prowess = 0;
  int winner_count = 0;
  std::int64_t winner_prowess = 0;
  for (int b = 1; b <= kBreederSlotCount; ++b) {
    if (!Participant(c, b)) continue;
    if (b != w) ++defeated;
    for (int h = 1; h <= kHandCount; ++h) {
      const KibbixRecord& k = c.Kibbix(b, h);
      if (!IsSet(k.InMatch)) continue;
      if (b != w) {
        defeated_prowess += k.Prowess;
      } else {
        ++winner_count;
        winner_prowess += k.Prowess;
      }
    }
  }
  // The averages below divide by this count.
  if (defeated == 0)
    throw GameError(Failure::InvalidCall,
                    "a match settled with nobody defeated (winner slot " + std::to_string(w) + ")");
  // A level-0 kibbix has Prowess 0: the sum counts as at least 1.
  const double ratio = (static_cast<double>(defeated_prowess) / defeated) /
                       static_cast<double>(std::max<std::int64_t>(1, winner_prowess));
  ViduzirRecord& winner = c.Breeder(w);
  // Two breeders defeated with 300 Prowess in all against a winner's 100 give a ratio of 1.5 and a
  // base of 150 * 1.5 = 225. Breeder Training of 20 raises it to 270, and two fielded kibbix get
  // 135 each. An unconscious one still counts in that division, though its share is not paid out.
  std::int64_t base = NearestWhole(static_cast<double>(defeated_prowess) / defeated * ratio);
  base = NearestWhole(static_cast<double>(base) * (winner.Training / 100.0 + 1));
  base = std::max<std::int64_t>(1, base / std::max(1, winner_count));
  const auto gain_base = static_cast<int>(std::min<std::int64_t>(base, 32767));

  for (int b = 1; b <= kBreederSlotCount; ++b) {
    if (b == w || !Participant(c, b)) continue;
    ViduzirRecord& loser = c.Breeder(b);
    AddSaturating(loser.Defeats, 1);
    // Every loser pays the same, whatever its own strength: at a ratio of 2, Bravado 50 falls to
    // 47, and it stops at 0.
    loser.Bravado = ClampBravado(loser.Bravado - (1 + ratio));
  }
  if (IsSet(winner.ComputerControlled)) return std::nullopt;

  RewardSummary summary;
  summary.winner = w;
  summary.defeated = defeated;
  // Copied before TrainKibbix changes the records, so it keeps the kibbix as they were before
  // their gains.
  summary.snapshot = winner.Kibbix;
  AddSaturating(winner.Victories, 1);
  // Tested for equality after the increment, so each threshold pays once, on the very victory that
  // reaches it.
  if (winner.Victories == kRenownVictoryFirst || winner.Victories == kRenownVictorySecond)
    AddSaturating(winner.Renown, 1);
  winner.Bravado = ClampBravado(RoundUpTo(winner.Bravado + ratio, 1));
  std::int64_t experience = 0;
  for (int h = 1; h <= kHandCount; ++h) {
    const KibbixRecord& k = winner.Kibbix[h];
    if (!IsSet(k.InMatch) || k.ConditionFlags[kUnconscious] != kFalse) continue;
    const int scored = MatchContext::At(c.match_kos, w, h) + MatchContext::At(c.match_kills, w, h);
    // Each knock-out or kill adds a tenth of the base: 135 with one of each becomes 162.
    const int gain = SaturateInt16(NearestWhole(gain_base / 100.0 * (scored * 10) + gain_base));
    summary.training_gain[h] = gain;
    summary.knock_outs[h] = MatchContext::At(c.match_kos, w, h);
    summary.kills[h] = MatchContext::At(c.match_kills, w, h);
    experience += TrainKibbix(c, w, h, gain);
  }
  summary.experience = SaturateInt16(experience);
  AddSaturating(winner.Experience, summary.experience);
  return summary;
}

// Reports one loser only, the first human participant in slot order, and nothing when a human won.
std::optional<DefeatSummary> HumanDefeat(const MatchContext& c) {
  const int w = c.match_winner;
  if (!IsSet(c.Breeder(w).ComputerControlled)) return std::nullopt;
  for (int b = 1; b <= kBreederSlotCount; ++b) {
    const ViduzirRecord& loser = c.Breeder(b);
    if (b == w || !Participant(c, b) || IsSet(loser.ComputerControlled)) continue;
    DefeatSummary defeat;
    defeat.loser = b;
    defeat.winner = w;
    // A breeder that surrendered is out of the match while its kibbix
    // are still fielded.
    defeat.surrendered = !IsSet(loser.InMatch);
    defeat.bravado_change = loser.Bravado - c.start_bravado[b];
    for (int h = 1; h <= kHandCount; ++h) {
      defeat.knock_outs[h] = MatchContext::At(c.match_kos, b, h);
      defeat.kills[h] = MatchContext::At(c.match_kills, b, h);
    }
    return defeat;
  }
  return std::nullopt;
}

void MatchClosing(MatchContext& c, MatchReport* report) {
  for (int b = 1; b <= kBreederSlotCount; ++b) {
    ViduzirRecord& breeder = c.Breeder(b);
    breeder.InMatch = kFalse;
    // Last hand first: hand 2 is settled and reported under its own number before a death in hand
    // 1 closes up the hands.
    for (int h = kHandCount; h >= 1; --h) {
      KibbixRecord& k = breeder.Kibbix[h];
      if (!IsSet(k.InMatch)) continue;
      if (report != nullptr)
        report->SetScores(b, h, MatchContext::At(c.match_kos, b, h),
                          MatchContext::At(c.match_kills, b, h));
      // Must precede the clearing of the condition flags below. An unconscious kibbix of the
      // winner is noted as having lost.
      NoteLastMatch(k, k.ConditionFlags[kUnconscious] == kFalse && b == c.match_winner);
      for (std::string_view token : {flag::kDodge.name(), flag::kParry.name(), flag::kSated.name(),
                                     flag::kSlobbery.name(), flag::kGunky.name()})
        RemoveKibbixFlag(k, token);
      k.InMatch = kFalse;
      k.Burning = 0;
      k.FlightCost = 0;
      k.SpeedModifier = 0;
      if (k.Endurance == 0) k.Endurance = 1;
      k.GripTarget = 0;
      k.ConditionFlags.Fill(kFalse);
      // Set after the fill, which would otherwise wipe it.
      if (IsCrippled(k)) k.ConditionFlags[kProne] = kTrue;
      k.ConditionCounters.Fill(0);
      if (!IsDestroyed(k.BodyTable[part::kBody])) continue;
      // Marked before CloseUpHands, while h is still the hand the kibbix fought in.
      if (report != nullptr) report->MarkDead(b, h);
      k.Breed = 0;
      CloseUpHands(breeder.Kibbix);
    }
  }
  if (report != nullptr) {
    report->turns = c.turns_played;
    report->guard_ended = c.guard_ended;
  }
}

}  // namespace kv
