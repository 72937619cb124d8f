/*
 * Runs a match as a loop of turns over one MatchContext, which carries the last actor, the choice,
 * the clocks and the quiet and watching flags from step to step. Set-up resets the fielded kibbix
 * and the first ticks lead to the first turn. Each pass then takes a choice, resolves it or
 * handles a surrender, checks for an end and ticks the clock until somebody is due. The end check
 * has to follow the turn's results, since it counts who is still standing.
 */
#include "match/run_match.h"

#include <algorithm>
#include <optional>
#include <string>

#include "combat/body_tests.h"
#include "combat/turn_record.h"
#include "match/arena.h"
#include "match/computer_opponent.h"
#include "match/match_end.h"
#include "match/turn_clock.h"
#include "match/turn_result.h"
#include "model/rules/abilities.h"
#include "model/rules/flag_strings.h"
#include "model/rules/kibbix_breed.h"
#include "model/rules/kibbix_flags.h"
#include "model/rules/skill_impairment.h"
#include "model/world_tables/zone_tables.h"
#include "util/game_error.h"

namespace kv {

namespace {

constexpr int kVenomizedCounter = 180;
constexpr int kSurrenderBravado = 6;
constexpr int kFlashFrames = 10;
constexpr int kPleaseWaitFrames = 6;
// No real gap between two turns comes near this many passes of ticks.
constexpr int kMostPassesBetweenTurns = 1000000;

bool Human(const ViduzirRecord& breeder) {
  return breeder.ComputerControlled == kFalse;
}

// Fit to act: fielded, in a filled slot and conscious. The breeder's own InMatch is not looked at,
// so callers test it first; a breeder that surrendered leaves its kibbix fielded.
bool Stands(const KibbixRecord& k) {
  return k.InMatch != kFalse && k.Breed > 0 && !Flag(k, kUnconscious);
}

// Goes by IsDead rather than Stands, so an unconscious kibbix still makes its breeder a side. The
// break counts a breeder once however many it fields.
int SidesWithALiveFighter(const MatchContext& c) {
  int sides = 0;
  for (int b = 1; b <= kBreederSlotCount; ++b) {
    if (!IsSet(c.Breeder(b).InMatch)) continue;
    for (int h = 1; h <= kHandCount; ++h) {
      const KibbixRecord& k = c.Kibbix(b, h);
      if (IsSet(k.InMatch) && k.Breed > 0 && !IsDead(k)) {
        ++sides;
        break;
      }
    }
  }
  return sides;
}

void SetUp(MatchContext& c, MatchView& view) {
  // Checked before anything is shown or reset, so a refused match leaves the records as they were.
  if (SidesWithALiveFighter(c) < 2)
    throw GameError(Failure::InvalidCall,
                    "a match needs two breeders each fielding a living kibbix");
  if (!c.quiet) view.ArenaOpening(c);
  // Holds until the loop meets a human breeder, who turns off both watching and quiet.
  c.watching = true;
  // Has to come before the loop, which copies match_agility as the start value and takes its
  // maximum.
  RefreshMatchAgility(c);
  const int climate = ZoneClimate(c.zone);
  std::int32_t highest = 0;
  for (int b = 1; b <= kBreederSlotCount; ++b) {
    const ViduzirRecord& breeder = c.Breeder(b);
    if (!IsSet(breeder.InMatch)) continue;
    c.start_bravado[b] = breeder.Bravado;
    if (Human(breeder)) {
      c.watching = false;
      c.quiet = false;
    }
    for (int h = 1; h <= kHandCount; ++h) {
      KibbixRecord& k = c.Kibbix(b, h);
      if (!IsSet(k.InMatch)) continue;
      k.TurnClock = 0;
      MatchContext::At(c.clock, b, h) = 0;
      k.SpeedModifier = 0;
      k.ConditionCounters.Fill(0);
      k.ConditionFlags.Fill(kFalse);
      // Set after the fill above, which would otherwise wipe it.
      if (IsCrippled(k)) SetFlag(k, kProne, true);
      // The record's flag is used up here: it is removed and becomes a running counter, again
      // after the fill that zeroes the counters.
      if (HasFlag(k.Flags, flag::kVenomized.name())) {
        RemoveKibbixFlag(k, flag::kVenomized.name());
        k.ConditionCounters[kVenomous] = kVenomizedCounter;
      }
      const std::int32_t agility = MatchContext::At(c.match_agility, b, h);
      MatchContext::At(c.start_agility, b, h) = agility;
      highest = std::max(highest, agility);
      MatchContext::At(c.start_max_endurance, b, h) = MaxEndurance(k, climate, true);
      MatchContext::At(c.start_max_stamina, b, h) = MaxStamina(k, climate, true);
    }
  }
  // The threshold grows with the fastest fighter: a highest agility of 50 gives (50 + 30) * 60 =
  // 4800, and one of 0 still gives 1800.
  c.action_threshold = (highest + 30) * 60;
  BuildTurnOrder(c);
}

void TurnStart(MatchContext& c, MatchView& view) {
  c.actor_breed = GetKibbixBreedDetails(c.Kibbix(c.last_actor));
  if (!c.quiet) view.TurnScreen(c);
}

// Turns the context's choice into a request and gets the whole result before anything is shown.
// The opening is shown before ApplyTurnResult and the closing after it, so the closing draws the
// changed records.
void Resolve(MatchContext& c, const MatchServices& s) {
  const TurnChoice& t = c.choice;
  const ActionRequest request{.slot = t.action,
                              .attacker_breeder = t.actor.breeder,
                              .attacker_hand = t.actor.hand,
                              .target_breeder = t.target.breeder,
                              .target_hand = t.target.hand,
                              .zone = c.zone,
                              .aimed_at = t.aimed_part};
  const TurnRecord result = s.resolver.Resolve(request, c.slots, c.dice);
  if (!c.quiet) s.view.ActionOpening(c, result, c.Kibbix(t.actor), c.Kibbix(t.target));
  s.view.DropPendingKeys(c);
  ApplyTurnResult(c, result);
  if (!c.quiet) s.view.ActionClosing(c, result);
}

// Takes the actor's breeder out of the match and lowers its Bravado, held within 0 to 100: 50
// becomes 44, and 4 becomes 0.
void Surrender(MatchContext& c, MatchView& view) {
  const int b = c.choice.actor.breeder;
  ViduzirRecord& breeder = c.Breeder(b);
  breeder.InMatch = kFalse;  // its kibbix stay fielded: it is among the defeated
  breeder.Bravado =
      static_cast<std::int16_t>(std::clamp(breeder.Bravado - kSurrenderBravado, 0, 100));
  if (!c.quiet && IsCrowdArena(c.arena)) view.Boo(c);
  view.SurrenderNotice(c, b);
  int standing = 0;
  for (int s = 1; s <= kBreederSlotCount; ++s) {
    if (!IsSet(c.Breeder(s).InMatch)) continue;
    if (Stands(c.Kibbix(s, 1)) || Stands(c.Kibbix(s, 2))) ++standing;
  }
  // Asked when at least two breeders are left to fight on. A yes sets watching, which keeps
  // EndCheck from stopping the match for want of a human.
  if (standing > 1 && view.AskWatchRest(c, b)) c.watching = true;
}

// The highest breeder slot with a standing kibbix, the number of breeders
// with one, and of those the human ones.
struct Standing {
  int count = 0;
  int humans = 0;
  int highest = 0;
};

// Slots are walked upwards, so the last one to qualify is the highest; with nobody standing all
// three numbers stay 0.
Standing CountStanding(const MatchContext& c) {
  Standing s;
  for (int b = 1; b <= kBreederSlotCount; ++b) {
    if (!IsSet(c.Breeder(b).InMatch)) continue;
    if (!Stands(c.Kibbix(b, 1)) && !Stands(c.Kibbix(b, 2))) continue;
    ++s.count;
    if (Human(c.Breeder(b))) ++s.humans;
    s.highest = b;
  }
  return s;
}

// Ticks until a fighter is due. A shown match then runs ten more passes to flash the clock, while
// a quiet one leaves at once.
void BetweenTurns(MatchContext& c, MatchView& view) {
  ClockFrame frame;
  BuildTurnOrder(c);
  RefreshMatchAgility(c);
  for (int pass = 0;; ++pass) {
    if (pass >= kMostPassesBetweenTurns)
      throw GameError(Failure::InvalidCall, "the match's clock found nobody to act");
    if (!c.quiet) {
      view.Clock(c, frame);
      if (frame.due) {
        frame.flash_phase = 1 - frame.flash_phase;
        ++frame.flash_count;
      }
    }
    // No ticks once somebody is due, so the flashing passes cost no match time.
    if (!frame.due) frame.due = TickPass(c);
    if (frame.due && (frame.flash_count >= kFlashFrames || c.quiet)) break;
  }
  if (c.quiet) {
    // Cycles 1 to 6: 5 becomes 6, and 6 becomes 6 % 6 + 1 = 1.
    c.please_wait_frame = c.please_wait_frame % kPleaseWaitFrames + 1;
    // A true answer makes the rest of the match a shown one.
    if (view.PleaseWait(c)) {
      c.quiet = false;
      view.WatchingStarted(c);
    }
  }
  view.DropPendingKeys(c);
}

// Reached after EndCheck returned false, so at least two breeders stand and the highest slot is a
// real one.
void EndAtTheBound(MatchContext& c, MatchView& view) {
  c.match_winner = CountStanding(c).highest;
  c.guard_ended = true;
  if (!c.quiet && IsCrowdArena(c.arena)) view.Cheer(c);
}

}  // namespace

bool HumanCanAct(const MatchContext& c) {
  for (int b = 1; b <= kBreederSlotCount; ++b) {
    const ViduzirRecord& breeder = c.Breeder(b);
    if (!IsSet(breeder.InMatch) || !Human(breeder)) continue;
    for (int h = 1; h <= kHandCount; ++h) {
      const KibbixRecord& k = c.Kibbix(b, h);
      if (Stands(k) && !Flag(k, kComputerConfused)) return true;
    }
  }
  return false;
}

std::optional<TurnChoice> ChooseTurnOrEnd(MatchContext& c, const MatchServices& s) {
  const FighterRef actor = c.last_actor;
  const KibbixRecord& k = c.Kibbix(actor);
  // A disobedient kibbix is played by the computer even when its breeder is human.
  if (Flag(k, kComputerConfused) || !Human(c.Breeder(actor.breeder))) {
    if (!c.quiet) s.view.BeforeComputerChoice(c);
    const ComputerChoice choice =
        ChooseComputerAction(c.slots, actor.breeder, actor.hand, c.zone, c.dice);
    return TurnChoice{choice.Action, actor, {choice.TargetViduzir, choice.TargetKibbix}, 0};
  }
  if (Flag(k, kUnconscious)) return TurnChoice{kMatchRecover, actor, actor, 0};
  PlayerChoice choice = s.player.ChoosePlayerAction(c, actor.breeder, actor.hand, c.zone);
  // Backing out spends no turn: the turn screen is drawn again and the player asked anew.
  while (choice.back) {
    TurnStart(c, s.view);
    choice = s.player.ChoosePlayerAction(c, actor.breeder, actor.hand, c.zone);
  }
  if (choice.match_over) return std::nullopt;
  return TurnChoice{
      choice.Action, actor, {choice.TargetViduzir, choice.TargetKibbix}, choice.AimedPart};
}

TurnChoice ChooseTurn(MatchContext& c, const MatchServices& s) {
  const std::optional<TurnChoice> choice = ChooseTurnOrEnd(c, s);
  return choice ? *choice : TurnChoice{};
}

// Sets match_winner every turn, also when the match goes on.
bool EndCheck(MatchContext& c, MatchView& view) {
  if (!c.quiet) view.AfterTurnWait(c);
  Standing s = CountStanding(c);
  c.match_winner = s.highest;
  // With nobody left standing the last actor's breeder wins; the count of 1 makes the test below
  // end the match.
  if (s.count == 0) {
    c.match_winner = c.last_actor.breeder;
    s.count = 1;
  }
  // Ends with one breeder left, or with no human left and nobody watching. In the second case the
  // highest slot wins: of computer breeders 2 and 5, it is 5.
  if (s.count != 1 && !(s.humans == 0 && !c.watching)) return false;
  if (!c.quiet && IsCrowdArena(c.arena)) view.Cheer(c);
  return true;
}

int RunMatch(BreederSlots& slots, Dice& dice, const MatchRequest& request,
             const MatchServices& services) {
  MatchContext c(slots, dice,
                 {.arena = request.arena,
                  .zone = request.zone,
                  .no_redraw = request.no_redraw,
                  .quiet = request.quiet});
  MatchView& view = services.view;
  if (request.report != nullptr) *request.report = MatchReport{};
  SetUp(c, view);
  FirstTicks(c);
  view.DropPendingKeys(c);
  if (!c.quiet) view.FirstTurn(c);
  if (!c.quiet && IsCrowdArena(c.arena)) view.Cheer(c);
  for (;;) {
    TurnStart(c, view);
    const std::optional<TurnChoice> choice = ChooseTurnOrEnd(c, services);
    if (!choice) {
      // No other breeder left to aim at: the actor's side wins, no cheer.
      c.match_winner = c.last_actor.breeder;
      break;
    }
    c.choice = *choice;
    // A retreat does not reach the resolver, yet it counts as a turn played and goes through
    // EndCheck.
    if (c.choice.action == kMatchRetreat)
      Surrender(c, view);
    else
      Resolve(c, services);
    ++c.turns_played;
    if (EndCheck(c, view)) break;
    // The counter grows on turns after which no human can act, and this loop does not reset it, so
    // such turns add up even when they are not in a row.
    if (!HumanCanAct(c) && ++c.unattended_turns >= kUnattendedTurnBound) {
      EndAtTheBound(c, view);
      break;
    }
    BetweenTurns(c, view);
  }
  if (!c.quiet) view.EndOfPlay(c);
  // Defeat is looked at when there are no rewards. The victory screen is shown even in a quiet
  // match, the defeat screen is not.
  if (const std::optional<RewardSummary> summary = MatchRewards(c))
    view.VictoryScreen(c, *summary);
  else if (const std::optional<DefeatSummary> defeat = HumanDefeat(c); defeat && !c.quiet)
    view.DefeatScreen(c, *defeat);
  if (!c.quiet) view.FadeOut(c);
  MatchClosing(c, request.report);
  if (!c.quiet && !c.no_redraw) view.Redraw(c);
  view.DropPendingKeys(c);
  return c.match_winner;
}

}  // namespace kv
