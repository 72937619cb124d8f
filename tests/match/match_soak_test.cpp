// Whole matches between computer breeders (and in a share of them one human
// breeder, played by the stand-in), driven only through RunMatch with the
// null view: every breed, levels 1 to 100, reachable states, zones and
// arenas. The records must keep their invariants after every action and at
// the end. KV_MATCH_SOAK_MATCHES and KV_MATCH_SOAK_SEED run a longer soak or
// repeat one match (its seed is printed with every failure).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "breeds/part_types.h"
#include "match/computer_plays_both_sides.h"
#include "match/match_services.h"
#include "match/record_bytes.h"
#include "match/run_match.h"
#include "match/turn_clock.h"
#include "model/files/record_encoding.h"
#include "model/rules/abilities.h"
#include "model/rules/flag_strings.h"
#include "model/rules/skill_impairment.h"
#include "model/world_tables/zone_tables.h"
#include "testing/match_maker.h"
#include "util/byte_stream.h"

namespace kv::testing {
namespace {

constexpr int kDefaultMatches = 200;
constexpr int kZones = 114;
// A match past this many turns has outrun the guard: a fault of the loop.
constexpr std::uint64_t kHarnessDraws = 400000000;
// The share of matches the guard or the human's retreat at the bound may end.
constexpr double kMostUnfinishedShare = 0.10;

// Everything one match starts from. Play takes it as const and works on copies, so the same case
// can be played twice from the same start.
struct SoakCase {
  std::uint32_t seed = 0;
  BreederSlots slots;
  MatchRequest request;
  bool human = false;
};

// The coatings, pills and stale flags a fielded kibbix may carry in.
void Carry(KibbixRecord& k, Dice& dice) {
  static constexpr const char* kTokens[] = {"VENOMIZED",      "PILL_AGILITY",    "PILL_ENDURANCE",
                                            "PILL_STAMINA",   "PILL_PSYCHE",     "GREASEDUP",
                                            "Won_Last_Match", "Lost_Last_Match", "SATED"};
  // Each token has its own roll, so one fighter can carry several at once, even the flags for a
  // won and a lost match together.
  for (const char* token : kTokens)
    if (Chance(dice, 10)) AddKibbixFlag(k, token);
  if (k.Endurance < 1) k.Endurance = 1;
}

// Every choice here comes from one Dice seeded with the case's seed, so the order of the draws is
// part of the case. A roll that is added, dropped or moved shifts the ones after it, and a seed
// noted earlier would then give a different match.
SoakCase MakeCase(KibbixPool& pool, std::uint32_t seed) {
  Dice dice(seed);
  Match match = MakeMatch(pool, dice);
  SoakCase c;
  c.seed = seed;
  c.slots = match.slots;
  for (const auto& [b, h] : match.fighters) Carry(c.slots[b].Kibbix[h], dice);
  int breeders = 0;
  for (int b = 1; b <= kBreederSlotCount; ++b) {
    ViduzirRecord& breeder = c.slots[b];
    if (breeder.InMatch == kFalse) continue;
    ++breeders;
    breeder.ComputerControlled = kTrue;
    breeder.Bravado = static_cast<std::int16_t>(Pick(dice, 0, 100));
    breeder.Training = static_cast<std::int16_t>(Pick(dice, 0, 100));
  }
  if (Chance(dice, 30)) {
    c.human = true;
    // The pick runs over the count of breeders, so it names one in the match only while they fill
    // the slots from 1 without a gap: with 3 breeders it is slot 1, 2 or 3.
    c.slots[Pick(dice, 1, breeders)].ComputerControlled = kFalse;
  }
  c.request.zone = Pick(dice, 1, kZones);
  c.request.arena = Chance(dice, 50) ? 1 : Pick(dice, 2, 30);
  c.request.quiet = !c.human;
  // Records as the game keeps them: within the maxima of the zone's climate.
  const int climate = ZoneClimate(c.request.zone);
  for (const auto& [b, h] : match.fighters) {
    KibbixRecord& k = c.slots[b].Kibbix[h];
    // std::clamp needs an upper bound that is not below the lower one, so a maximum of 0 is raised
    // to 1 and the range becomes 1 to 1. This has to follow Carry: the maxima are computed from
    // the record with its new flags already on it.
    k.Endurance = static_cast<std::int16_t>(
        std::clamp(static_cast<int>(k.Endurance), 1, std::max(1, MaxEndurance(k, climate, true))));
    // Unlike Endurance, Stamina may start at 0.
    k.Stamina = static_cast<std::int16_t>(
        std::clamp(static_cast<int>(k.Stamina), 0, MaxStamina(k, climate, true)));
  }
  return c;
}

// The command that plays the one match again.
std::string ToolLine(std::uint32_t seed) {
  // A match count of 1 makes the loop play this seed alone, and the filter leaves out the other
  // test of the suite.
  return "KV_MATCH_SOAK_SEED=" + std::to_string(seed) +
         " KV_MATCH_SOAK_MATCHES=1 tests/match/test_match --gtest_filter='MatchSoak.Whole*'";
}

// Checks the records before every action, that is after the one before.
class CheckingResolver final : public ActionResolver {
 public:
  // The check gets no dice, so it draws nothing, and the match runs as it would with the plain
  // engine behind the same seed.
  TurnRecord Resolve(const ActionRequest& action, const BreederSlots& slots, Dice& dice) override {
    Check(slots);
    return engine_.Resolve(action, slots, dice);
  }
  void Check(const BreederSlots& slots) {
    for (int b = 1; b <= kBreederSlotCount; ++b)
      for (int h = 1; h <= kHandCount; ++h) {
        const KibbixRecord& k = slots[b].Kibbix[h];
        // Only kibbix that are in the match are held to the rules below.
        if (k.InMatch == kFalse || k.Breed <= 0) continue;
        const std::string who = "fighter " + std::to_string(b) + "/" + std::to_string(h) + " ";
        for (int p = 1; p <= kBodyPartTypeCount; ++p)
          if (k.BodyTable[p].Damage < 0 || k.BodyTable[p].Damage > k.BodyTable[p].Capacity)
            problems.push_back(who + "part " + std::to_string(p) + " beyond its capacity");
        if (k.BardingWear.Damage < 0 || k.BardingWear.Damage > k.BardingWear.Capacity)
          problems.push_back(who + "barding beyond its capacity");
        if (k.Endurance < 0 || k.Endurance > MaxEndurance(k, ZoneClimate(zone), true))
          problems.push_back(who + "Endurance " + std::to_string(k.Endurance));
        if (k.Stamina < 0 || k.Stamina > MaxStamina(k, ZoneClimate(zone), true))
          problems.push_back(who + "Stamina " + std::to_string(k.Stamina));
        if (k.Poison < 0 || k.Bleeding < 0) problems.push_back(who + "negative Poison or Bleeding");
        // Fighters are numbered breeder by breeder, two hands each: breeder 3's first hand is (3 -
        // 1) * 2 + 1 = 5. A grip may be 0 or another fighter's number, but not the fighter's own.
        // The 2 has to agree with kHandCount.
        if (k.GripTarget < 0 || k.GripTarget > kBreederSlotCount * kHandCount ||
            k.GripTarget == (b - 1) * 2 + h)
          problems.push_back(who + "GripTarget " + std::to_string(k.GripTarget));
        if (IsDestroyed(k.BodyTable[part::kBody]) && k.ConditionFlags[kUnconscious] == kFalse)
          problems.push_back(who + "dead but conscious");
      }
    // Bravado is checked for each breeder slot, whether it is in the match or not.
    for (int b = 1; b <= kBreederSlotCount; ++b)
      if (slots[b].Bravado < 0 || slots[b].Bravado > 100)
        problems.push_back("Bravado of " + std::to_string(b));
  }
  // Set this before the match starts: the maxima of Endurance and Stamina depend on the climate of
  // the zone.
  int zone = 0;
  // Collected instead of failing on the spot, so that the test can print the seed beside each
  // entry. A record that stays broken is noted again before each further action.
  std::vector<std::string> problems;

 private:
  EngineResolver engine_;
};

// A fighter as it entered the match, with the totals its record had then.
struct Fielded {
  int breeder;
  int hand;
  std::string name;
  std::int32_t kos;
  std::int32_t kills;
};

struct Outcome {
  int winner = 0;
  MatchReport report;
  BreederSlots slots;
  std::vector<std::string> problems;
};

// Plays one case on a copy of its slots, then compares the records with what they held before. The
// checker's findings come first in the problems, those of the end of the match after them. A
// GameError is not caught here and reaches the caller.
Outcome Play(const SoakCase& soak) {
  Outcome out;
  out.slots = soak.slots;
  std::vector<Fielded> fielded;
  BreederSlots& s = out.slots;
  // The fighters have to be listed before the match: afterwards InMatch is expected to be off, and
  // nothing would tell who fought.
  for (int b = 1; b <= kBreederSlotCount; ++b)
    for (int h = 1; h <= kHandCount; ++h)
      if (s[b].InMatch != kFalse && s[b].Kibbix[h].InMatch != kFalse)
        fielded.push_back({b, h, s[b].Kibbix[h].Name, s[b].Kibbix[h].KOs, s[b].Kibbix[h].Kills});
  const BreederSlots before = s;
  Dice dice(soak.seed);
  dice.LimitDraws(kHarnessDraws);
  NullMatchView view;
  ComputerPlaysBothSides player;
  CheckingResolver checker;
  checker.zone = soak.request.zone;
  MatchRequest request = soak.request;
  // The case is const and shared between plays, so the pointer to this play's report goes into a
  // copy of the request.
  request.report = &out.report;
  out.winner = RunMatch(s, dice, request, {.view = view, .player = player, .resolver = checker});
  // After a match that ended well InMatch is off, so this last check passes over the fighters and
  // tests the range of Bravado. A fighter still marked as in the match gets the full check.
  checker.Check(s);
  out.problems = checker.problems;
  // To be used only after the checker's list has been assigned, as that assignment replaces
  // whatever the list held.
  auto problem = [&](const std::string& text) { out.problems.push_back(text); };

  bool winner_took_part = false;
  std::set<int> participants;
  for (const Fielded& f : fielded) participants.insert(f.breeder);
  // A winner of 0 is reported too, since the participants' slots start at 1.
  winner_took_part = participants.count(out.winner) > 0;
  if (!winner_took_part) problem("the winner " + std::to_string(out.winner) + " took no part");
  std::int64_t scored = 0;
  std::int64_t grown = 0;
  for (const Fielded& f : fielded) {
    const ViduzirRecord& breeder = s[f.breeder];
    // The kibbix is looked up by name, so it may have moved to another hand, while the report is
    // asked by the hand it started on. Names must differ within a breeder, because the last match
    // found is the one kept.
    const KibbixRecord* now = nullptr;
    for (const KibbixRecord& k : breeder.Kibbix)
      if (k.Breed > 0 && k.Name == f.name) now = &k;
    if (out.report.Died(f.breeder, f.hand)) {
      if (now != nullptr) problem(f.name + " died but is still there");
      continue;
    }
    if (now == nullptr) {
      problem(f.name + " is gone though the report says it lived");
      continue;
    }
    // Only survivors reach this point, so both sums leave out the dead, whose records are gone.
    // Knock-outs and kills count together: a report of 2 knock-outs and 1 kill asks for a growth
    // of 3 in the records.
    scored += out.report.KnockOuts(f.breeder, f.hand) + out.report.Kills(f.breeder, f.hand);
    grown += (now->KOs - f.kos) + (now->Kills - f.kills);
    if (!HasFlag(now->Flags, "WON_LAST_MATCH") && !HasFlag(now->Flags, "LOST_LAST_MATCH"))
      problem(f.name + " carries neither match flag");
    for (int flag = 1; flag <= kConditionFlagCount; ++flag) {
      // The one condition that may outlast a match is lying prone, and it must do so exactly when
      // the kibbix is crippled: a crippled one standing fails as well as a sound one lying down.
      const bool want = flag == kProne && IsCrippled(*now);
      if ((now->ConditionFlags[flag] != kFalse) != want)
        problem(f.name + " keeps condition " + std::to_string(flag));
    }
    for (std::int16_t counter : now->ConditionCounters)
      if (counter != 0) problem(f.name + " keeps a counter");
    if (now->InMatch != kFalse || now->Burning != 0 || now->GripTarget != 0 || now->Endurance < 1)
      problem(f.name + " keeps its match state");
  }
  if (scored != grown)
    problem("the survivors' match KOs and kills do not add up to their records' growth");
  for (int b = 1; b <= kBreederSlotCount; ++b) {
    if (s[b].InMatch != kFalse) problem("breeder " + std::to_string(b) + " keeps InMatch");
    if (participants.count(b) == 0) continue;
    // A breeder that took part and did not win gains exactly one defeat, however many kibbix it
    // fielded. If slot 2 wins among three, slots 1 and 3 each go up by 1 and slot 2 stays.
    const int defeats = s[b].Defeats - before[b].Defeats;
    if (defeats != (b == out.winner ? 0 : 1))
      problem("breeder " + std::to_string(b) + " got " + std::to_string(defeats) + " defeats");
    // The ban on gains holds for a computer winner alone; a human winner's Victories and
    // Experience are not compared.
    if (b == out.winner && before[b].ComputerControlled != kFalse &&
        (s[b].Victories != before[b].Victories || s[b].Experience != before[b].Experience))
      problem("a computer winner gained");
  }
  return out;
}

TEST(MatchSoak, WholeMatchesKeepTheRecordsInvariants) {
  const int matches = EnvInt("KV_MATCH_SOAK_MATCHES", kDefaultMatches);
  const auto first_seed = static_cast<std::uint32_t>(EnvInt("KV_MATCH_SOAK_SEED", 1));
  // One pool serves the whole run. Replaying a single seed gives the same match only as long as
  // what the pool hands out depends on the dice and not on earlier cases.
  KibbixPool pool;
  std::vector<std::string> unfinished;
  std::int64_t turns = 0;
  int longest = 0;
  int humans = 0;
  for (int n = 0; n < matches; ++n) {
    const std::uint32_t seed = first_seed + static_cast<std::uint32_t>(n);
    const SoakCase soak = MakeCase(pool, seed);
    if (soak.human) ++humans;
    Outcome out;
    try {
      out = Play(soak);
    } catch (const GameError& error) {
      ADD_FAILURE() << "seed " << seed << ": " << error.what() << "\n  " << ToolLine(seed);
      // A match that threw has already failed, so it adds nothing to the turns or to the
      // unfinished list.
      continue;
    }
    for (const std::string& p : out.problems)
      ADD_FAILURE() << "seed " << seed << ": " << p << "\n  " << ToolLine(seed);
    turns += out.report.turns;
    // A match of exactly kUnattendedTurnBound turns still counts as finished.
    const bool finished = !out.report.guard_ended && out.report.turns <= kUnattendedTurnBound;
    if (finished) longest = std::max(longest, out.report.turns);
    if (!finished)
      unfinished.push_back("seed " + std::to_string(seed) +
                           (out.report.guard_ended ? " (guard)" : " (retreat at the bound)") +
                           ": " + ToolLine(seed));
  }
  std::printf(
      "soak: %d matches (%d with a human), %lld turns, longest finished %d; unfinished %zu\n",
      matches, humans, static_cast<long long>(turns), longest, unfinished.size());
  for (const std::string& line : unfinished) std::printf("  %s\n", line.c_str());
  // The extra 1 keeps short runs usable: 200 matches allow 0.10 * 200 + 1 = 21 unfinished ones,
  // and a single replayed match allows 1.1, so it passes even when it does not finish.
  EXPECT_LE(static_cast<double>(unfinished.size()), kMostUnfinishedShare * matches + 1);
}

// Each Play seeds its own Dice, so a difference between the two results would come from state left
// over between matches or from a value that was not set. Comparing bytes also covers fields that
// the checks in Play do not look at.
TEST(MatchSoak, OneSeedGivesTheSameEightBreederRecords) {
  KibbixPool pool;
  for (std::uint32_t seed : {3u, 11u}) {
    const SoakCase soak = MakeCase(pool, seed);
    const Outcome a = Play(soak);
    const Outcome b = Play(soak);
    EXPECT_EQ(RecordBytes(a.slots), RecordBytes(b.slots)) << "seed " << seed;
  }
}

}  // namespace
}  // namespace kv::testing
