#include "games/card_simulation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "games/card_fixture.h"
#include "games/computer_player.h"

namespace kv {
namespace {

using testing_cards::CardFixture;

// How many games each setting plays: small in CI, more when asked
// (KV_CARD_SIM_GAMES=10000 for the figures of a report).
int GamesPerSetting() {
  const char* text = std::getenv("KV_CARD_SIM_GAMES");
  const int n = text != nullptr ? std::atoi(text) : 0;
  return n > 0 ? n : 300;
}

struct Setting {
  const char* name;
  int seats;
  const char* rules;
};

TEST(CardSimulation, ComputerGamesKeepEveryInvariantEndAndAreFair) {
  const Setting settings[] = {
      {"defaults, 2 seats", 2, ""},
      {"defaults, 3 seats", 3, ""},
      {"defaults, 5 seats", 5, ""},
      {"To The Bitter End, 5 seats", 5, "bitter-end"},
      {"No Special Cards, 3 seats", 3, "no-special"},
      {"Gambling with Top Card Draw, 4 seats", 4, "gambling,top-card-draw"},
  };
  const int games = GamesPerSetting();
  for (const Setting& s : settings) {
    CardSimSettings sim;
    for (int i = 0; i < 5; ++i) sim.filled[static_cast<std::size_t>(i)] = i < s.seats;
    ApplyCardRuleWords(sim.rules, s.rules);
    sim.games = games;
    sim.seed = 1000;
    const CardSimStats stats = RunCardSimulation(sim);  // throws on a broken invariant
    EXPECT_EQ(stats.games, games) << s.name;
    EXPECT_LT(stats.unfinished + stats.cycles, std::max(1, games / 100) + 1) << s.name;
    EXPECT_LE(stats.longest_turns, sim.turn_cap) << s.name;
    // Every seat goes out first about equally often: within four standard
    // errors of 1/n.
    const double n = s.seats;
    const double finished = stats.finished();
    const double se = std::sqrt((1.0 / n) * (1.0 - 1.0 / n) / finished);
    for (int seat = 0; seat < s.seats; ++seat) {
      const double share = stats.first_out[static_cast<std::size_t>(seat)] / finished;
      EXPECT_NEAR(share, 1.0 / n, 4 * se) << s.name << " seat " << seat + 1;
    }
    // Seat 1's net coins under the ante and share table: fair by design for
    // a symmetric policy. The bound is four standard errors of a game's net
    // under the largest stake spread (the winner's gain of ante x (n - 1)).
    const CardStakes stakes = CardStakesFor(s.seats, false);
    const double spread = stakes.ante * n;
    const double mean = static_cast<double>(stats.seat1_net_coins) / finished;
    EXPECT_NEAR(mean, 0.0, 4 * spread / std::sqrt(finished)) << s.name;
  }
}

// The games of fixed seeds, pinned: a change made for speed must play every
// one of them exactly as before (the same rolls of the rules' dice, the same
// turns, the same table at the end). A digest that moves means the rules
// moved; pin a new one only for a change of the rules themselves.
TEST(CardSimulation, FixedSeedsPlayTheSameGames) {
  struct Pinned {
    const char* rules;
    std::array<bool, 5> filled;
    std::uint64_t digest;
  };
  const Pinned cases[] = {
      {"", {true, true, true, true, true}, 14147825321535567011u},
      {"", {true, true, false, false, false}, 9668753986988583608u},
      {"bitter-end", {true, true, true, true, true}, 12137252844049054705u},
      {"bitter-end", {true, false, true, false, true}, 13971239676048846409u},
      {"gambling,top-card-draw", {true, true, true, true, false}, 17434710421753013900u},
      {"super,one-at-a-time,burn-for-nothing",
       {false, true, true, true, false},
       12704937530540120122u},
      {"no-draw,bitter-end", {true, true, true, false, false}, 2099760366311676274u},
      {"no-special,gambling", {true, true, true, false, false}, 1169895224268602121u},
      {"no-ace,no-glass,double-ante", {true, true, true, true, false}, 16588249929447201240u},
  };
  int cycles = 0;
  for (const Pinned& c : cases) {
    CardSimSettings sim;
    sim.filled = c.filled;
    ApplyCardRuleWords(sim.rules, c.rules);
    sim.games = 300;
    sim.seed = 4242;
    sim.check_invariants = false;
    const CardSimStats stats = RunCardSimulation(sim);
    cycles += stats.cycles;
    EXPECT_EQ(stats.digest, c.digest)
        << "\"" << c.rules << "\" with " << std::count(c.filled.begin(), c.filled.end(), true)
        << " seats";
  }
  EXPECT_GT(cycles, 0) << "the pinned games should include the detection of a cycle";
}

TEST(CardSimulation, EmptySeatsBetweenFilledOnesAreNeverDealtTo) {
  CardSimSettings sim;
  sim.filled = {true, false, true, false, true};
  sim.games = 50;
  const CardSimStats stats = RunCardSimulation(sim);
  EXPECT_EQ(stats.first_out[1], 0);
  EXPECT_EQ(stats.first_out[3], 0);
  EXPECT_GT(stats.first_out[0] + stats.first_out[2] + stats.first_out[4], 0);
}

TEST(CardSimulation, InvariantsCatchALostOrDoubledCard) {
  CardFixture f({});
  f.Deck({});
  EXPECT_THROW(CheckCardInvariants(f.table), GameError);
  Dice looks;
  BuildDeck(f.table, f.rules, &looks, false);
  EXPECT_NO_THROW(CheckCardInvariants(f.table));
  f.table.ShitheadStack[1] = f.table.ShitheadDeck[1];
  EXPECT_THROW(CheckCardInvariants(f.table), GameError);
  // A burnt card is out of play, not lost.
  const std::vector<ShitheadCard> burnt = {f.table.ShitheadDeck[52]};
  f.table.ShitheadStack[1] = {};
  f.table.ShitheadDeck[52] = {};
  EXPECT_NO_THROW(CheckCardInvariants(f.table, burnt));
}

TEST(CardSimulation, RuleWordsSetTheRulesAndRefuseStrangers) {
  CardTable table;
  ApplyCardRuleWords(table, "bitter-end,gambling,no-glass");
  EXPECT_FALSE(table.FirstOutEnds);
  EXPECT_TRUE(table.GamblingRule);
  EXPECT_FALSE(table.SpecialCardRules[7]);
  EXPECT_TRUE(table.SpecialCardRules[2]);
  EXPECT_THROW(ApplyCardRuleWords(table, "sudden-death"), GameError);
}

// The six turns of two computers that bring the table back where it was:
// seat 2 holds a seven with the top cards jack and nine, seat 1 king and two
// with the top card queen, the deck and the stack empty.
TEST(CardSimulation, TheSixTurnCycleIsReportedAsACycle) {
  CardFixture f({1, 2});
  f.table.PlainValueSeat = 0;
  f.Deck({});
  f.Stack({});
  f.Hand(2, {7});
  f.Top(2, {11, 9});
  f.FaceDown(2, {3, 4, 5});
  f.Hand(1, {13, 2});
  f.Top(1, {12});
  f.FaceDown(1, {3, 4, 5});
  // The rest of the pack lies burnt, out of play: the invariants are not
  // checked here.
  CardPresentation silent;
  ComputerSeat computer(f.rules);
  CardGameSeats seats;
  seats.controllers[1] = seats.controllers[2] = &computer;
  CardGameEngine engine(
      f.table, f.rules, f.looks, silent, seats,
      {.human_seat = 0, .cycle_guard_seat = 1, .detect_cycles = true, .turn_cap = 100});
  f.table.CurrentSeat = 2;
  engine.PlayTurns();
  EXPECT_TRUE(engine.Record().cycled);
  EXPECT_LE(engine.Record().turns, 7);
}

}  // namespace
}  // namespace kv
