// A seeded sweep over random matches: every breed, random states the game
// can reach, every action; the record must keep its invariants. The size is
// a count of actions; KV_COMBAT_SWEEP_ACTIONS and KV_COMBAT_SWEEP_SEED run a
// longer sweep or repeat a failure.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "breeds/barding.h"
#include "breeds/breed_count.h"
#include "combat/action_context.h"
#include "combat/resolve_move.h"
#include "combat_fixture.h"
#include "model/moves/move_catalogue.h"
#include "model/moves/move_eligibility.h"
#include "model/moves/move_printer.h"
#include "model/rules/body_part_words.h"
#include "model/rules/kibbix_breed.h"
#include "model/rules/kibbix_generation.h"
#include "model/rules/metamorphosis.h"
#include "testing/animation_names.h"
#include "testing/match_maker.h"

namespace kv {
namespace {

using testing::Chance;
using testing::EnvInt;
using testing::KibbixPool;
using testing::MakeMatch;
using testing::Match;
using testing::Pick;

constexpr int kDefaultActions = 3000;
constexpr std::uint64_t kDrawsPerAction = 100000;  // far above any action: a hang fails
using testing::kBreak;

// Every field of a record as text, for a fingerprint of a whole sweep: a
// change meant to keep the engine's behaviour keeps the printed hash.
std::string RecordText(const TurnRecord& r) {
  // The blanks and line ends are part of the fingerprint: without them 1 followed by 23 and 12
  // followed by 3 would both give "123", and two different records would share a text.
  std::ostringstream out;
  out << PrintMoveRecord(r);
  for (const std::string& page : r.Messages) out << page << '\n';
  const auto hit = [&](const HitEntry& h) {
    out << h.PartType << ' ' << h.StrikePower << ' ' << h.Damage << ' ' << h.Concussive << ' '
        << h.Penetration << ' ' << h.Critical << ' ' << h.Bleeds << ' ' << h.PassedOn << ' '
        << h.FollowThrough << '\n';
  };
  // All slots are written, including those past HitCount, so a value left behind in an unused
  // entry changes the hash too.
  for (int i = 1; i <= kHitListSize; ++i) hit(r.HitList[i]);
  // The bounds of these loops shape the text as well. Covering more slots would add lines and
  // change the printed hash with no change in the engine.
  for (int b = 1; b <= kBreederSlotsInMatch; ++b) {
    for (int k = 1; k <= kHandCount; ++k) {
      const FighterResultEntry& f = r.FighterResult[b][k];
      out << f.Reserved1 << ' ' << f.Reserved2 << ':';
      for (int p = 1; p <= kBodyPartTypeCount; ++p) out << f.PartDamage[p] << ' ';
      out << f.EnduranceLoss << ' ' << f.BardingDamage << ' ' << f.Confused << ' ' << f.BurningGain
          << ' ' << f.PoisonGain << ' ' << f.BleedingGain << ' ' << f.Down << ' ' << f.Blinded
          << ' ' << f.Disobedient << ' ' << f.ChargeSpent << ' ' << f.Stunned << '\n';
    }
  }
  for (int p = 1; p <= kBodyPartTypeCount; ++p) out << r.AttackerPartDamage[p] << ' ';
  // The order is part of the fingerprint, so adding, dropping or moving a field gives a new hash
  // for the same behaviour. The braces refuse a narrowing conversion, so a field of a wider type
  // would not compile here.
  const std::int16_t numbers[] = {r.MoveFailed,
                                  r.KnockForce,
                                  r.FlightFall,
                                  r.CrowdBoos,
                                  r.PenetratingHits,
                                  r.AttackerBravadoGain,
                                  r.SpikeWounds,
                                  r.StrikesTried,
                                  r.StrikesLanded,
                                  r.HitCount,
                                  r.KeepsGrip,
                                  r.TargetEnduranceLoss,
                                  r.TargetStaminaLoss,
                                  r.TargetBardingDamage,
                                  r.TargetDefenceCost,
                                  r.TargetBleedingGain,
                                  r.TargetPoisonGain,
                                  r.TargetBurningGain,
                                  r.AttackerEnduranceLoss,
                                  r.AttackerBardingDamage,
                                  r.AttackerBleedingGain,
                                  r.AttackerPoisonGain,
                                  r.AttackerBurningGain,
                                  r.AttackerBurningLoss,
                                  r.AttackerBleedingLoss,
                                  r.AttackerPoisonLoss,
                                  r.AttackerStaminaCost,
                                  r.TargetStunned,
                                  r.AttackerStunned,
                                  r.AttackerStunEnds,
                                  r.AttackerBreaksFree,
                                  r.AttackerConfused,
                                  r.AttackerConfusionEnds,
                                  r.AttackerStandsUp,
                                  r.TargetWakes,
                                  r.AttackerWakes,
                                  r.TargetBlinded,
                                  r.AttackerSightReturns,
                                  r.TargetDisobedient,
                                  r.AttackerDisobedient,
                                  r.TargetChargeSpent,
                                  r.AttackerChargeSpent,
                                  r.Leaped,
                                  r.NothingHit};
  for (const std::int16_t n : numbers) out << n << ' ';
  return out.str();
}

// FNV-1a, folded over the records of a sweep in order.
void Fold(std::uint64_t& hash, const std::string& text) {
  // The hash carries over from record to record, so the same records in another order give another
  // value. The cast matters where char is signed: a byte above 127 would otherwise be
  // sign-extended and flip the high bits too, and the hash would differ between platforms.
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
}

// The match must have at least one fighter, or the range 0 to count - 1 is empty. Each field takes
// its draw in its own statement, which fixes the order of the draws; moving one changes the later
// actions of the same seed.
ActionRequest MakeAction(const Match& match, Dice& dice) {
  const int count = static_cast<int>(match.fighters.size());
  const auto [ab, ah] = match.fighters[static_cast<std::size_t>(Pick(dice, 0, count - 1))];
  auto [tb, th] = match.fighters[static_cast<std::size_t>(Pick(dice, 0, count - 1))];
  // One more pick makes a fighter acting on itself rarer without ruling it out: with four fighters
  // the chance falls from 1 in 4 to 1 in 16.
  if (tb == ab && th == ah)
    std::tie(tb, th) = match.fighters[static_cast<std::size_t>((Pick(dice, 0, count - 1)))];
  ActionRequest action;
  action.slot = Pick(dice, 1, kRecoverAction);
  action.attacker_breeder = ab;
  action.attacker_hand = ah;
  action.target_breeder = tb;
  action.target_hand = th;
  action.zone = Pick(dice, 1, 114);
  action.aimed_at = Chance(dice, 25) ? Pick(dice, 1, kBodyPartTypeCount) : 0;
  return action;
}

// A Truth can hold numbers besides its two values. A plain 1 is neither of them, which the broken
// record with Down = 1 relies on.
bool IsTruth(Truth t) {
  return t == kTrue || t == kFalse;
}

bool EndsWith(const std::string& text, const std::string& end) {
  // The sizes are compared first, because the unsigned subtraction would wrap around for a text
  // shorter than its ending.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The problems of a page's sentences; empty when it is well formed.
std::string PageProblems(const std::string& page) {
  std::string rest = page;
  // Just one closing break is taken off. Whether a page may have it at all depends on the page, so
  // Problems decides that.
  if (EndsWith(rest, kBreak)) rest.resize(rest.size() - kBreak.size());
  std::size_t start = 0;
  // The bound includes the size itself, so that the empty rest after a last break is still looked
  // at. "One!" with two breaks keeps one of them here, and its second sentence is then found to be
  // empty.
  while (start <= rest.size()) {
    const std::size_t end = rest.find(kBreak, start);
    const std::string sentence = rest.substr(start, end == std::string::npos ? end : end - start);
    // An empty page, or one that held a single break and nothing else, has no sentence to judge
    // and passes.
    if (!rest.empty()) {
      if (sentence.empty()) return "an empty sentence";
      if (sentence.find('&') != std::string::npos) return "an '&' outside the break: " + sentence;
      // A comma with a blank counts as an end, for a sentence that goes on after the break.
      if (!EndsWith(sentence, "!") && !EndsWith(sentence, ".") && !EndsWith(sentence, ", ")) {
        return "a sentence without its end: " + sentence;
      }
    }
    if (end == std::string::npos) break;
    start = end + kBreak.size();
  }
  return "";
}

// What an area move wrote for its victims: nothing negative, truth values
// only, and no more fighters touched than it hit.
std::string FighterResultProblems(const TurnRecord& r) {
  std::ostringstream out;
  int touched = 0;
  for (int b = 1; b <= kBreederSlotCount; ++b) {
    for (int h = 1; h <= kHandCount; ++h) {
      const FighterResultEntry& e = r.FighterResult[b][h];
      // Any difference from a default entry counts as touched, so a fighter that was hit but lost
      // nothing is not counted.
      if (!(e == FighterResultEntry{})) ++touched;
      for (int p = 1; p <= kBodyPartTypeCount; ++p) {
        if (e.PartDamage[p] < 0) out << "negative part damage of " << b << "/" << h << "; ";
      }
      for (const int gain :
           {e.EnduranceLoss, e.BardingDamage, e.BurningGain, e.PoisonGain, e.BleedingGain}) {
        if (gain < 0) out << "negative gain " << gain << " of " << b << "/" << h << "; ";
      }
      for (const Truth t :
           {e.Confused, e.Down, e.Blinded, e.Disobedient, e.ChargeSpent, e.Stunned}) {
        if (!IsTruth(t)) out << "truth value " << t << " of " << b << "/" << h << "; ";
      }
    }
  }
  // The rule works one way only: two fighters hit and one touched is fine, but two touched with a
  // HitCount of 1 is reported.
  if (touched > r.HitCount) out << touched << " fighters touched, " << r.HitCount << " hit; ";
  return out.str();
}

// Every motion, overlay and sound the match screen is handed is one it knows.
std::string ShownNameProblems(const TurnRecord& r) {
  std::ostringstream out;
  if (!testing::InNameSet(testing::MotionNames(), r.AttackerMotion))
    out << "motion " << r.AttackerMotion << " outside the set; ";
  if (!testing::InNameSet(testing::OverlayNames(), r.TargetEffect))
    out << "overlay " << r.TargetEffect << " outside the set; ";
  // The four lists are checked alike, and each unknown sound gets its own message, so that one
  // wrong name does not hide another.
  for (const std::string& list : {r.AttackSounds, r.HitSounds, r.EffectSounds, r.MissSounds})
    for (const std::string& sound : testing::UnknownSounds(list))
      out << "sound " << sound << " outside the set; ";
  return out.str();
}

// Every invariant of one record; the first broken one, or empty.
std::string Problems(const TurnRecord& r, const ActionContext& c) {
  // The broken rules are gathered in one text instead of stopping at the first, so a single
  // failure shows them together. The record alone is not enough: the request, the amounts held
  // before a loss and the deaths of the turn come from the context.
  std::ostringstream out;
  if (r.HitCount < 0 || r.HitCount > kHitListSize) out << "HitCount " << r.HitCount << "; ";
  // The loop runs over the whole list and not up to HitCount, so a HitCount out of range is
  // reported above without leading to an index out of range here.
  for (int k = 1; k <= kHitListSize; ++k) {
    const HitEntry& e = r.HitList[k];
    if (k > r.HitCount && !(e == HitEntry{})) out << "entry " << k << " past HitCount; ";
    if (e.PartType < 0 || e.PartType > kBodyPartTypeCount) out << "part " << e.PartType << "; ";
    if (e.Damage < 0) out << "negative damage in entry " << k << "; ";
    for (const Truth t : {e.Concussive, e.Critical, e.Bleeds, e.PassedOn, e.FollowThrough}) {
      if (!IsTruth(t)) out << "truth value " << t << " in entry " << k << "; ";
    }
  }
  // Exactly one pair is let through although more landed than were tried: 0 tried and 1 landed.
  // With 0 and 2, or 1 and 2, the record is reported.
  const bool parried_at_x_zero = r.StrikesTried == 0 && r.StrikesLanded == 1;
  if (r.StrikesLanded > r.StrikesTried && !parried_at_x_zero)
    out << "more strikes landed than tried; ";
  // The table belongs to an area move that came off. For a single-target move, or an area move
  // that failed, it must be as a new record has it.
  if (!IsSet(r.AreaEffect) || IsSet(r.MoveFailed)) {
    if (!(r.FighterResult == FighterResultTable{})) out << "FighterResult set; ";
  } else {
    const ActionRequest& q = c.request;
    // An area move spares its own user, whose losses go into the Attacker fields. That is also why
    // the limit on HitCount below is one less than the number of places for fighters.
    if (!(r.FighterResult[q.attacker_breeder][q.attacker_hand] == FighterResultEntry{})) {
      out << "the attacker's own FighterResult set; ";
    }
    if (r.HitCount > kBreederSlotCount * kHandCount - 1) out << "more fighters hit than exist; ";
    out << FighterResultProblems(r);
  }
  for (const Truth t : {r.MoveFailed, r.TargetStunned, r.AttackerStunned, r.NothingHit}) {
    if (!IsTruth(t)) out << "truth value " << t << "; ";
  }
  for (int p = 1; p <= kBodyPartTypeCount; ++p) {
    if (r.AttackerPartDamage[p] < 0) out << "negative attacker part damage; ";
  }
  for (const int gain :
       {r.TargetBleedingGain, r.TargetPoisonGain, r.TargetBurningGain, r.TargetBardingDamage,
        r.AttackerBurningGain, r.AttackerPoisonGain, r.AttackerBardingDamage}) {
    if (gain < 0) out << "negative gain " << gain << "; ";
  }
  // A loss may use up the whole amount but not more: with Poison at 4, a loss of 4 passes and 5 is
  // reported.
  if (r.AttackerPoisonLoss > c.A.Poison) out << "poison loss above poison; ";
  if (r.AttackerBurningLoss > c.A.Burning) out << "burning loss above burning; ";
  const int slot = c.request.slot;
  // The intro of a move closes with an exclamation mark and a break, while a recovery leaves page
  // 0 empty. Other slot numbers are held to neither rule.
  if (slot >= 1 && slot <= 6 && !EndsWith(r.Messages[kIntroPage], "!" + kBreak)) {
    out << "page 0 without its end: " << r.Messages[kIntroPage] << "; ";
  }
  if (slot == 7 && !r.Messages[kIntroPage].empty()) out << "page 0 of a recovery; ";
  for (int page = 0; page < kReportPageCount; ++page) {
    const std::string& text = r.Messages[static_cast<std::size_t>(page)];
    // PageProblems drops a closing break before it looks, so for these pages only this line
    // notices one. Page 0 has its own rule above, and page 2 may end either way.
    if (page >= 1 && page != 2 && EndsWith(text, kBreak))
      out << "page " << page << " ends in a break; ";
    const std::string problem = PageProblems(text);
    if (!problem.empty()) out << "page " << page << ": " << problem << "; ";
  }
  out << ShownNameProblems(r);
  for (int b = 1; b <= kBreederSlotCount; ++b) {
    for (int h = 1; h <= kHandCount; ++h) {
      // All places are searched, not just the target's, since an area move can kill several
      // fighters in one action. Values other than 2 ask for no sentence.
      if (c.FellThisTurn[b][h] != 2) continue;
      const std::string& name = c.slots[b].Kibbix[h].Name;
      if (r.Messages[kFinalStatesPage].find(name + " is dead!") == std::string::npos)
        out << name << " died unreported; ";
    }
  }
  return out.str();
}

// Fighters are written as breeder/hand, so an action reads like "slot 6, 1/1 on 2/1, zone 12, aim
// 0" and can be set up again from the failure message.
std::string Describe(const ActionRequest& a) {
  std::ostringstream out;
  out << "slot " << a.slot << ", " << a.attacker_breeder << "/" << a.attacker_hand << " on "
      << a.target_breeder << "/" << a.target_hand << ", zone " << a.zone << ", aim " << a.aimed_at;
  return out.str();
}

// The checks themselves: a sound record passes, and each kind of broken one
// is caught.
TEST(EngineSweep, TheChecksCatchABrokenRecord) {
  testing::Arena arena;
  Dice dice(1);
  // The starting text is not empty, so the test also fails if ResolveMove never calls the check.
  std::string sound = "unset";
  const TurnRecord r = ResolveMove(testing::Arena::Action(6), arena.slots, dice,
                                   [&](const ActionContext& c) { sound = Problems(c.M, c); });
  EXPECT_EQ(sound, "");
  ActionContext c(arena.slots, dice, testing::Arena::Action(6));
  const auto broken = [&](auto breaking) {
    // Each case starts again from the sound record, so that earlier damage cannot make a later
    // case pass. Only the record is restored; other changes to the context stay.
    c.M = r;
    breaking(c.M);
    return !Problems(c.M, c).empty();
  };
  // One more than the 18 entries of the hit list.
  EXPECT_TRUE(broken([](TurnRecord& m) { m.HitCount = 19; }));
  EXPECT_TRUE(broken([](TurnRecord& m) { m.AttackerMotion = "WIGGLE"; }));
  EXPECT_TRUE(broken([](TurnRecord& m) { m.TargetEffect = "10CLAW"; }));
  EXPECT_TRUE(broken([](TurnRecord& m) { m.HitSounds = "hit5"; }));
  EXPECT_TRUE(broken([](TurnRecord& m) { m.EffectSounds = "none|hit"; }));
  EXPECT_TRUE(broken([](TurnRecord& m) { m.HitList[2].PartType = 61; }));
  EXPECT_TRUE(broken([](TurnRecord& m) { m.HitList[1].Damage = -1; }));
  EXPECT_TRUE(broken([](TurnRecord& m) { m.StrikesTried = 1, m.StrikesLanded = 2; }));
  EXPECT_TRUE(broken([](TurnRecord& m) { m.FighterResult[3][1].EnduranceLoss = 1; }));
  EXPECT_TRUE(broken([](TurnRecord& m) { m.MoveFailed = 1; }));
  EXPECT_TRUE(broken([](TurnRecord& m) { m.Messages[kIntroPage] = "Rex prepares"; }));
  // The sentence itself is well formed; it is the break at the end of this page that must be
  // caught.
  EXPECT_TRUE(broken([](TurnRecord& m) { m.Messages[kAttemptPage] = "One!" + kBreak; }));
  EXPECT_TRUE(broken(
      [](TurnRecord& m) { m.Messages[kConsequencesPage] = "One!" + kBreak + kBreak + "Two!"; }));
  EXPECT_TRUE(broken([](TurnRecord& m) { m.Messages[kFinalStatesPage] = "A & B!"; }));
  EXPECT_TRUE(broken([](TurnRecord& m) { m.Messages[kHitsPage] = "No end"; }));
  // A lawful area record to build on: one fighter hit and one entry filled. The check that it
  // passes comes first, because otherwise the cases after it would count as caught whatever they
  // changed.
  const auto area = [](TurnRecord& m) {
    m.AreaEffect = kTrue;
    m.HitCount = 1;
    m.FighterResult[2][1].EnduranceLoss = 3;
  };
  EXPECT_FALSE(broken(area));
  EXPECT_TRUE(broken([&](TurnRecord& m) { area(m), m.FighterResult[2][1].PartDamage[3] = -1; }));
  EXPECT_TRUE(broken([&](TurnRecord& m) { area(m), m.FighterResult[2][1].BurningGain = -1; }));
  EXPECT_TRUE(broken([&](TurnRecord& m) { area(m), m.FighterResult[2][1].Down = 1; }));
  EXPECT_TRUE(broken([&](TurnRecord& m) { area(m), m.FighterResult[3][1].PoisonGain = 2; }));
  EXPECT_TRUE(broken([&](TurnRecord& m) { area(m), m.FighterResult[1][1].EnduranceLoss = 1; }));
  // This changes the context, which the lambda does not restore, so it has to stay the last case.
  // The record is left alone: what breaks it is the missing death sentence.
  c.FellThisTurn[2][1] = 2;
  EXPECT_TRUE(broken([](TurnRecord&) {}));
}

TEST(EngineSweep, RandomMatchesKeepTheRecordsInvariants) {
  const int actions = EnvInt("KV_COMBAT_SWEEP_ACTIONS", kDefaultActions);
  const auto seed = static_cast<std::uint32_t>(EnvInt("KV_COMBAT_SWEEP_SEED", 2026));
  KibbixPool pool;
  // The chooser makes only the matches and the actions; the engine gets its own dice, seeded with
  // the action's number. A change in how many draws a move takes therefore leaves the later
  // matches and actions of the seed as they were.
  Dice chooser(seed);
  Match match = MakeMatch(pool, chooser);
  int failures = 0;
  int struck = 0;     // actions whose blows reached their target
  int area_hits = 0;  // area actions that hit at least one fighter
  std::map<std::string, int> moves_run;
  std::uint64_t hash = 14695981039346656037ULL;
  // Ten failures end the sweep early, and the hash then covers only the actions that were run. To
  // repeat a failure at action 250, keep the seed and ask for at least 250 actions.
  for (int n = 1; n <= actions && failures < 10; ++n) {
    // A match serves up to eight actions, such as 8 to 15. The records are not applied to it, so
    // these actions all start from the same state.
    if (n % 8 == 0) match = MakeMatch(pool, chooser);
    const ActionRequest action = MakeAction(match, chooser);
    const BreederSlots before = match.slots;
    const auto where = [&] {
      return "seed " + std::to_string(seed) + ", action " + std::to_string(n) + " (" +
             Describe(action) + "): ";
    };
    try {
      Dice dice(static_cast<std::uint32_t>(n));
      dice.LimitDraws(kDrawsPerAction);
      std::string problems;
      const TurnRecord r = ResolveMove(
          action, match.slots, dice, [&](const ActionContext& c) { problems = Problems(c.M, c); });
      // The same seed must give the same record, which shows that the result hangs on nothing but
      // the action, the slots and the dice. This run passes no check, so it also shows that the
      // callback does not alter the record.
      Dice again(static_cast<std::uint32_t>(n));
      if (!(ResolveMove(action, match.slots, again) == r)) problems += "not repeatable; ";
      if (!(match.slots == before)) problems += "breeder slots changed; ";
      // An action that throws never gets here and adds nothing to the hash.
      Fold(hash, RecordText(r));
      if (r.HitCount > 0) ++struck;
      if (IsSet(r.AreaEffect) && r.HitCount > 0) ++area_hits;
      ++moves_run[r.HitCount > 0 ? "hit" : "other"];
      if (!problems.empty()) {
        ADD_FAILURE() << where() << problems;
        ++failures;
      }
    } catch (const std::exception& error) {
      ADD_FAILURE() << where() << error.what();
      ++failures;
    }
  }
  std::printf("sweep: %d actions, %d struck, %d area actions with victims, records hash %016llx\n",
              actions, struck, area_hits, static_cast<unsigned long long>(hash));
  // Guards against a sweep that passes because almost nothing happens: of 3000 actions, more than
  // 300 must land a hit.
  EXPECT_GT(struck, actions / 10) << "the sweep hardly reaches the blows";
}

// The catalogue's area moves are in few breeds' natural moves: here each
// is put in the first slot of a fighter that may learn it, in random
// matches, so that every victim step meets states that arise in play.
TEST(EngineSweep, AreaMovesKeepTheRecordsInvariants) {
  const int per_move = EnvInt("KV_COMBAT_AREA_SWEEP_ACTIONS", 150);
  const auto seed = static_cast<std::uint32_t>(EnvInt("KV_COMBAT_SWEEP_SEED", 2026));
  KibbixPool pool;
  Dice chooser(seed);
  int failures = 0;
  int victims = 0;
  int n = 0;
  std::uint64_t hash = 14695981039346656037ULL;
  for (const CataloguedMove& move : BuiltInMoves().Moves()) {
    // A move also counts when only its chance record has the area effect.
    if (!IsSet(move.record.AreaEffect) && !IsSet(move.chance_record.AreaEffect)) continue;
    for (int i = 0; i < per_move && failures < 10; ++i) {
      // A new match for each try, because the attacker's first move is overwritten below.
      Match match = MakeMatch(pool, chooser);
      ActionRequest action = MakeAction(match, chooser);
      KibbixRecord& attacker = match.slots[action.attacker_breeder].Kibbix[action.attacker_hand];
      // A fighter that may not learn the move uses up the try, so per_move is an upper limit,
      // while n counts only the actions that were resolved.
      if (!MayLearnMoves(attacker, move.name)) continue;
      attacker.Moves[1].Name = move.name;
      // Replaces the random slot of MakeAction, so that the action uses the move just put there.
      action.slot = 1;
      ++n;
      const std::string where = "seed " + std::to_string(seed) + ", " + move.name + " " +
                                std::to_string(i) + " (" + Describe(action) + "): ";
      try {
        Dice dice(static_cast<std::uint32_t>(n));
        dice.LimitDraws(kDrawsPerAction);
        std::string problems;
        const TurnRecord r = ResolveMove(action, match.slots, dice, [&](const ActionContext& c) {
          problems = Problems(c.M, c);
        });
        Dice again(static_cast<std::uint32_t>(n));
        if (!(ResolveMove(action, match.slots, again) == r)) problems += "not repeatable; ";
        Fold(hash, RecordText(r));
        // The record is asked again, since a move with the effect only in its chance record may
        // resolve without it, and HitCount then does not count fighters.
        if (IsSet(r.AreaEffect)) victims += r.HitCount;
        if (!problems.empty()) {
          ADD_FAILURE() << where << problems;
          ++failures;
        }
      } catch (const std::exception& error) {
        ADD_FAILURE() << where << error.what();
        ++failures;
      }
    }
  }
  std::printf("area sweep: %d actions, %d victims, records hash %016llx\n", n, victims,
              static_cast<unsigned long long>(hash));
  // Asks for more than one victim per action on average, so 1000 actions need at least 1001. It
  // also fails when no action was run at all, as 0 is not above 0.
  EXPECT_GT(victims, n) << "the area moves hardly reach a victim";
}

}  // namespace
}  // namespace kv
