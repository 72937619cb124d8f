#include "games/card_simulation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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
    EXPECT_LT(stats.unfinished + stats.drawn, std::max(1, games / 100) + 1) << s.name;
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

// How many seeds the sweep below plays for each setting: a few in CI, more
// when asked (KV_CARD_SWEEP_SEEDS=100 for the figures of a report).
int SweepSeeds() {
  const char* text = std::getenv("KV_CARD_SWEEP_SEEDS");
  const int n = text != nullptr ? std::atoi(text) : 0;
  return n > 0 ? n : 2;
}

// Every mix of the house rules that change the play, each with every
// special card in play, with none, and with each one alone out of play, at
// two to five seats, with computers alone and with seat 1 taken as the card
// table takes the player's, each with seeds of its own: every game ends,
// with the places decided or drawn, long before the cap.
TEST(CardSimulation, EveryHouseRuleSettingEndsEveryGame) {
  std::vector<std::string_view> house;
  for (const HouseRuleInfo& rule : kHouseRuleInfos)
    if (rule.changes_play) house.push_back(rule.word);
  std::vector<std::string_view> special = {"", "no-special"};
  for (const SpecialCardInfo& card : kSpecialCardInfos) special.push_back(card.word);
  const int seeds = SweepSeeds();
  std::uint32_t seed = 1;
  long long games = 0, drawn = 0, unfinished = 0;
  for (unsigned mix = 0; mix < 1u << house.size(); ++mix) {
    for (const std::string_view cards : special) {
      std::string words(cards);
      for (std::size_t k = 0; k < house.size(); ++k) {
        if ((mix >> k & 1u) == 0) continue;
        if (!words.empty()) words.append(",");
        words.append(house[k]);
      }
      for (int seats = 2; seats <= kShitheadSeatCount; ++seats) {
        for (const bool player : {false, true}) {
          CardSimSettings sim;
          for (int i = 0; i < kShitheadSeatCount; ++i)
            sim.filled[static_cast<std::size_t>(i)] = i < seats;
          ApplyCardRuleWords(sim.rules, words);
          sim.games = seeds;
          sim.seed = seed;
          sim.turn_cap = 5000;
          sim.seat1_as_player = player;
          seed += static_cast<std::uint32_t>(seeds);
          const CardSimStats stats = RunCardSimulation(sim);
          EXPECT_EQ(stats.unfinished, 0)
              << "\"" << words << "\" at " << seats << " seats"
              << (player ? " with the player" : "") << ", seeds " << sim.seed << " on";
          games += stats.games;
          drawn += stats.drawn;
          unfinished += stats.unfinished;
        }
      }
    }
  }
  std::printf("card sweep: %lld games, %lld drawn, %lld unfinished\n", games, drawn, unfinished);
}

// Three seats under the usual rules, the player's seat played by the
// policy, seed 11: a nine played by each seat in turn and picked up by the
// next, for ever, until the table is seen to have come round.
TEST(CardSimulation, TheNinesGoingRoundThreeSeatsEndDrawn) {
  CardSimSettings sim;
  sim.filled = {true, true, true, false, false};
  ApplyCardRuleWords(sim.rules, "");
  sim.games = 1;
  sim.seed = 11;
  sim.seat1_as_player = true;
  const CardSimStats stats = RunCardSimulation(sim);
  EXPECT_EQ(stats.unfinished, 0);
  EXPECT_EQ(stats.drawn, 1);
}

// The games of fixed seeds, pinned: a change made for speed must play every
// one of them exactly as before (the same rolls of the rules' dice, the same
// turns, the same table at the end), seat 1 played by the computer or as
// the player's. A digest that moves means the rules moved; pin a new one
// only for a change of the rules themselves.
TEST(CardSimulation, FixedSeedsPlayTheSameGames) {
  struct Pinned {
    const char* rules;
    std::array<bool, 5> filled;
    std::uint64_t digest;
    bool player = false;
  };
  const Pinned cases[] = {
      {"", {true, true, true, true, true}, 14147825321535567011u},
      {"", {true, true, false, false, false}, 9668753986988583608u},
      {"bitter-end", {true, true, true, true, true}, 11008590996229961419u},
      {"bitter-end", {true, false, true, false, true}, 6655277035022684191u},
      {"gambling,top-card-draw", {true, true, true, true, false}, 17434710421753013900u},
      {"super,one-at-a-time,burn-for-nothing",
       {false, true, true, true, false},
       12704937530540120122u},
      {"no-draw,bitter-end", {true, true, true, false, false}, 2099760366311676274u},
      {"no-special,gambling", {true, true, true, false, false}, 1169895224268602121u},
      {"no-ace,no-glass,double-ante", {true, true, true, true, false}, 16588249929447201240u},
      {"", {true, true, true, false, false}, 14862121280692890453u, true},
      {"bitter-end,gambling", {true, true, true, true, true}, 1542925884315941697u, true},
      {"no-special", {true, true, false, false, false}, 13606169271307119346u, true},
  };
  int drawn = 0;
  for (const Pinned& c : cases) {
    CardSimSettings sim;
    sim.filled = c.filled;
    ApplyCardRuleWords(sim.rules, c.rules);
    sim.games = 300;
    sim.seed = 4242;
    sim.check_invariants = false;
    sim.seat1_as_player = c.player;
    const CardSimStats stats = RunCardSimulation(sim);
    drawn += stats.drawn;
    EXPECT_EQ(stats.digest, c.digest)
        << "\"" << c.rules << "\" with " << std::count(c.filled.begin(), c.filled.end(), true)
        << " seats" << (c.player ? " and the player" : "");
  }
  EXPECT_GT(drawn, 0) << "the pinned games should include a table that came round again";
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
// with the top card queen, the deck and the stack empty, seat 2 to play.
// The rest of the pack lies burnt, out of play: the invariants are not
// checked on it.
void TableThatComesRoundAgain(CardFixture& f) {
  f.table.PlainValueSeat = 0;
  f.Deck({});
  f.Stack({});
  f.Hand(2, {7});
  f.Top(2, {11, 9});
  f.FaceDown(2, {3, 4, 5});
  f.Hand(1, {13, 2});
  f.Top(1, {12});
  f.FaceDown(1, {3, 4, 5});
  f.table.CurrentSeat = 2;
}

// The game is drawn as the table comes round, said in one message.
TEST(CardSimulation, ATableThatComesRoundAgainIsDrawn) {
  CardFixture f({1, 2});
  TableThatComesRoundAgain(f);
  testing_cards::RecordingPresentation shown;
  ComputerSeat computer(f.rules);
  CardGameSeats seats;
  seats.controllers[1] = seats.controllers[2] = &computer;
  CardGameEngine engine(f.table, f.rules, f.looks, shown, seats,
                        {.human_seat = 0, .turn_cap = 100});
  EXPECT_EQ(engine.PlayTurns(), kDrawnCardGame);
  EXPECT_TRUE(engine.Record().drawn);
  EXPECT_FALSE(engine.Record().capped);
  EXPECT_LE(engine.Record().turns, 7);
  const std::vector<std::string> messages = shown.Messages();
  EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                          [](const std::string& m) { return m.find("drawn") != m.npos; }),
            1);
  EXPECT_EQ(messages.back(),
            "The cards have gone round the table and come back just as they were: the game is "
            "drawn, and your ante is returned.");
}

// Cut short by its cap before it comes round, the same game ends with no
// result, which is not a draw: nothing would return the ante for it.
TEST(CardSimulation, AGameCutShortHasNoResultAndIsNoDraw) {
  CardFixture f({1, 2});
  TableThatComesRoundAgain(f);
  testing_cards::RecordingPresentation shown;
  ComputerSeat computer(f.rules);
  CardGameSeats seats;
  seats.controllers[1] = seats.controllers[2] = &computer;
  CardGameEngine engine(f.table, f.rules, f.looks, shown, seats, {.human_seat = 0, .turn_cap = 2});
  const int result = engine.PlayTurns();
  EXPECT_TRUE(engine.Record().capped);
  EXPECT_FALSE(engine.Record().drawn);
  EXPECT_EQ(result, kNoCardGameResult);
  EXPECT_NE(result, kDrawnCardGame);
}

// A table is the same only when nothing the rules or the computers read
// differs: each change below, small as it is, is another table (a draw
// taken on it would cut short a game still moving), while where a card
// lies on the screen and what is chosen mid-turn are not.
TEST(CardSimulation, TheTableKeyTellsApartWhatThePlayReads) {
  const auto key_after = [](const std::function<void(CardFixture&)>& change) {
    CardFixture f({1, 2, 3});
    f.Deck({4, 8});
    f.Stack({5, 9, 9});
    f.Hand(1, {3, 6});
    f.Hand(2, {10, 12});
    f.Hand(3, {2});
    f.Top(1, {13});
    f.Top(3, {11, 7});
    for (int s = 1; s <= 3; ++s) f.FaceDown(s, {4, 5, 6});
    f.table.CurrentSeat = 2;
    change(f);
    CardPresentation silent;
    CardGameSeats seats;
    return CardGameEngine(f.table, f.rules, f.looks, silent, seats).StateKey();
  };
  const std::uint64_t base = key_after([](CardFixture&) {});
  struct Change {
    const char* name;
    std::function<void(CardFixture&)> change;
    bool same;
  };
  const Change changes[] = {
      {"a hand's card of another rank",
       [](CardFixture& f) {
         f.Hand(1, {3, 7});
       },
       false},
      {"a hand's card moved to another",
       [](CardFixture& f) {
         f.Hand(1, {6});
         f.Hand(3, {2, 3});
       },
       false},
      {"the stack in another order",
       [](CardFixture& f) {
         f.Stack({9, 5, 9});
       },
       false},
      {"a card fewer on the stack",
       [](CardFixture& f) {
         f.Stack({5, 9});
       },
       false},
      {"a card fewer in the deck", [](CardFixture& f) { f.Deck({4}); }, false},
      {"a top card played", [](CardFixture& f) { f.table.ShitheadSeats[3].TopCards[2] = {}; },
       false},
      {"a face-down card played", [](CardFixture& f) { f.table.ShitheadSeats[2].FaceDown[1] = {}; },
       false},
      {"another seat to play", [](CardFixture& f) { f.table.CurrentSeat = 3; }, false},
      {"play reversed", [](CardFixture& f) { f.table.PlayDirection = -1; }, false},
      {"a seat out", [](CardFixture& f) { f.table.ShitheadSeats[3].InGame = false; }, false},
      {"cards lying elsewhere on the screen",
       [](CardFixture& f) {
         f.table.ShitheadStack[2].X = 297;
         f.table.ShitheadSeats[1].TopCards[1].Y = 240;
       },
       true},
      {"a choice begun",
       [](CardFixture& f) {
         f.table.ShitheadSeats[1].Hand[1].IsSelected = true;
         f.table.GroupRank = 3;
         f.table.GroupCount = 1;
         f.table.ValueToBeat = 9;
       },
       true},
  };
  for (const Change& c : changes) EXPECT_EQ(key_after(c.change) == base, c.same) << c.name;
}

}  // namespace
}  // namespace kv
