/*
 * Plays single turns through the card game engine and checks what resolving them does to the
 * table: burns, reversals, skips, aces, pick-ups, going out and the guard against repeated states.
 * A case first lays out stack, hands and face-down cards through the fixture, then acts, then
 * reads the table's fields and the recorded messages. Most plays go through PlayBench, where seat
 * 1 is the player and seats 2 to 5 share one computer controller. Turn order and the guard are
 * tested by calling NextSeat and EndTurn directly.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "games/card_fixture.h"
#include "games/computer_player.h"

namespace kv {
namespace {

using testing_cards::CardFixture;
using testing_cards::RecordingPresentation;
using testing_cards::ScriptedSeat;

// One play by `seat` through the engine: the scripted seat marks the cards
// and the engine executes and resolves them.
struct PlayBench : CardFixture {
  RecordingPresentation shown;
  ScriptedSeat player;
  ComputerSeat computer{rules};
  CardGameSeats seats;
  CardGameEngine engine;

  // The engine takes references to the table, rules and recorder and gets its seats from
  // SeatsOf(), so it must stay the last member, after all it uses. The controllers point into this
  // bench, so a copied bench would still point at the first one's seats.
  explicit PlayBench(std::initializer_list<int> in = {1, 2})
      : CardFixture(in), engine(table, rules, looks, shown, SeatsOf(), {}) {}
  CardGameSeats SeatsOf() {
    seats.controllers[1] = &player;
    for (int s = 2; s <= 5; ++s) seats.controllers[s] = &computer;
    return seats;
  }
  // The scripted seat chooses the action even when `seat` is a computer's, so a test decides the
  // computer's cards too. Resetting `next` lets a bench play again. The result is the engine's
  // own: true while the game goes on, false once a play has decided it.
  bool Play(int seat, ScriptedSeat::Turn turn) {
    player.turns = {turn};
    player.next = 0;
    table.CurrentSeat = seat;
    const CardAction action = player.ChooseAction(table, seat);
    return engine.Execute(seat, action);
  }
  // Matches a whole message, not a part of it. The list is held in a local so that both iterators
  // belong to the same container.
  bool Said(const std::string& text) const {
    const auto m = shown.Messages();
    return std::find(m.begin(), m.end(), text) != m.end();
  }
};

// Slots count from 1 in the hand as it is held, not as the test lists it: {13, 3} has its king in
// slot 2, and {1, 9} has its ace there.
ScriptedSeat::Turn FromHand(std::vector<int> slots) {
  return {{CardActionKind::kPlayHand}, slots, {}};
}

TEST(ResolvePlay, FourOfAKindBurnsOnEffectiveRanksAndStopsTheResolution) {
  struct Case {
    const char* what;
    std::vector<int> stack;
    std::vector<int> hand;
    std::vector<int> play;
    bool burns;
  };
  // A seven takes the rank of the card beneath it. On 4, 4, 4 it is the fourth four, and in 13, 7,
  // 13 it makes a third king, so the king from the hand completes four.
  const Case cases[] = {
      {"four sevens on a card", {4}, {7, 7, 7, 7}, {1, 2, 3, 4}, true},
      {"four sevens alone", {}, {7, 7, 7, 7}, {1, 2, 3, 4}, true},
      {"a seven on three fours", {4, 4, 4}, {7, 9}, {1}, true},
      {"king seven king king", {13, 7, 13}, {13, 3}, {2}, true},
      {"four eights skip nobody", {}, {8, 8, 8, 8}, {1, 2, 3, 4}, true},
      {"four fives reverse nothing", {}, {5, 5, 5, 5}, {1, 2, 3, 4}, true},
      {"three kings are not four", {13, 13}, {13, 3}, {2}, false},
  };
  for (const Case& c : cases) {
    PlayBench b({1, 2, 3});
    b.Stack(c.stack);
    b.Hand(1, c.hand);
    // These keep seat 1 in the game when the play empties its hand; without them it would go out,
    // which is resolved differently.
    b.FaceDown(1, {3, 3, 3});
    b.Play(1, FromHand(c.play));
    EXPECT_EQ(b.Said("Four-Of-A-Kind burns the Stack!"), c.burns) << c.what;
    if (!c.burns) continue;
    EXPECT_EQ(CountStack(b.table), 0) << c.what;
    EXPECT_TRUE(b.table.AnotherTurn) << c.what;
    EXPECT_TRUE(b.Said("You get another turn!")) << c.what;
    EXPECT_EQ(b.table.PlayDirection, 1) << c.what;
    // Each eight moves CurrentSeat on by one, so four skips among three seats would go 2, 3, 1, 2.
    // Still being at seat 1 shows that the burn came instead of the skips.
    EXPECT_EQ(b.table.CurrentSeat, 1) << c.what;
  }
}

TEST(ResolvePlay, FivesReverseOncePerCardAndSevensTakeTheValueBeneath) {
  struct Case {
    const char* what;
    bool glass;
    std::vector<int> stack;
    std::vector<int> hand;
    std::vector<int> play;
    int direction;
    const char* message;
  };
  // Direction starts at 1 and each five flips it, so two fives give -1 and then 1 again. A seven
  // played along with a five counts as a second five, hence the plural message.
  const Case cases[] = {
      {"one five", true, {3}, {5, 9}, {1}, -1, "5 reverses play!"},
      {"two fives", true, {3}, {5, 5, 9}, {1, 2}, 1, "The 5s reverse play 2 times!"},
      {"a five with a glass seven", true, {3}, {5, 7}, {1, 2}, 1, "The 5s reverse play 2 times!"},
      {"a seven alone on a five", true, {5}, {7, 9}, {1}, -1, "5 reverses play!"},
      {"a seven alone on a five without the Glass Card",
       false,
       {5},
       {7, 9},
       {1},
       -1,
       "5 reverses play!"},
  };
  for (const Case& c : cases) {
    PlayBench b;
    // The last case turns this rule off, and a lone seven on a five must still reverse play.
    b.table.SpecialCardRules[7] = c.glass;
    b.Stack(c.stack);
    b.Hand(1, c.hand);
    b.FaceDown(1, {3, 3, 3});
    b.Play(1, FromHand(c.play));
    EXPECT_EQ(b.table.PlayDirection, c.direction) << c.what;
    EXPECT_TRUE(b.Said(c.message)) << c.what;
  }
}

TEST(ResolvePlay, EightsSkipSeatsBeforeTheNormalMove) {
  PlayBench b({1, 2, 3, 4});
  // The seven played on this eight counts as an eight itself.
  b.Stack({8});
  b.Hand(1, {7, 9});
  b.FaceDown(1, {3, 3, 3});
  b.Play(1, FromHand({1}));
  EXPECT_TRUE(b.Said("8 skips a go!"));
  EXPECT_EQ(b.table.CurrentSeat, 2);  // the normal move then passes seat 2 over
  b.engine.NextSeat();
  EXPECT_EQ(b.table.CurrentSeat, 3);

  PlayBench two({1, 2, 3, 4});
  two.Hand(1, {8, 8, 9});
  two.FaceDown(1, {3, 3, 3});
  two.Play(1, FromHand({1, 2}));
  EXPECT_TRUE(two.Said("The 8s skip 2 goes!"));
  // Resolving moves the seat twice, from 1 to 3; the normal move that follows would go on to seat
  // 4.
  EXPECT_EQ(two.table.CurrentSeat, 3);
}

TEST(ResolvePlay, AnEmptySeatIsSkipped) {
  CardFixture f({1, 3, 5});
  RecordingPresentation shown;
  ScriptedSeat s;
  CardGameSeats seats;
  CardGameEngine engine(f.table, f.rules, f.looks, shown, seats, {});
  f.table.CurrentSeat = 1;
  engine.NextSeat();
  EXPECT_EQ(f.table.CurrentSeat, 3);
  // From 3 to 5, then round past the last seat to 1. Going backwards from 1 wraps to 5 in the same
  // way.
  engine.NextSeat();
  engine.NextSeat();
  EXPECT_EQ(f.table.CurrentSeat, 1);
  f.table.PlayDirection = -1;
  engine.NextSeat();
  EXPECT_EQ(f.table.CurrentSeat, 5);
}

TEST(ResolvePlay, AFiveTurnedFromTheDeckOrFaceDownCountsAsOneCard) {
  PlayBench gamble;
  gamble.table.GamblingRule = true;
  gamble.Stack({3});
  // The 5 listed last is the card turned over first.
  gamble.Deck({9, 5});
  gamble.Hand(1, {4});
  gamble.FaceDown(1, {3, 3, 3});
  gamble.Play(1, {{CardActionKind::kGamble}, {}, {}});
  EXPECT_TRUE(gamble.Said("You turn over a 5!"));
  EXPECT_EQ(gamble.table.PlayDirection, -1);

  // A computer's last face-down five reverses play once, and its going out
  // resolves the play only once.
  PlayBench last({1, 2, 3});
  last.Stack({3});
  last.FaceDown(2, {0, 5, 0});
  // Clearing slots 1 and 3 leaves the five in slot 2 as the seat's last card, so turning it also
  // takes the seat out.
  last.table.ShitheadSeats[2].FaceDown[1] = {};
  last.table.ShitheadSeats[2].FaceDown[3] = {};
  last.table.FirstOutEnds = false;
  EXPECT_TRUE(last.Play(2, {{CardActionKind::kTurnFaceDown, 2}, {}, {}}));
  EXPECT_FALSE(last.table.ShitheadSeats[2].InGame);
  EXPECT_TRUE(last.Said("Bot2 is out!"));
  EXPECT_EQ(last.table.PlayDirection, -1);
  // Said() would also pass if the message came twice, so the lines are counted.
  EXPECT_EQ(std::count(last.shown.lines.begin(), last.shown.lines.end(), "5 reverses play!"), 1);
}

TEST(ResolvePlay, AComputerGoingOutWithATenBurnsWithoutAnotherTurn) {
  PlayBench b({1, 2, 3});
  b.table.FirstOutEnds = false;
  b.Stack({6});
  // The ten is all that seat 2 holds. The burn still happens, but a seat that is out gets no
  // further turn.
  b.Hand(2, {10});
  EXPECT_TRUE(b.Play(2, FromHand({1})));
  EXPECT_TRUE(b.Said("Bot2 plays a 10!"));
  EXPECT_TRUE(b.Said("Bot2 is out!"));
  EXPECT_TRUE(b.Said("10 burns the Stack!"));
  EXPECT_FALSE(b.table.AnotherTurn);
  EXPECT_FALSE(b.Said("Bot2 gets another turn!"));
}

TEST(ResolvePlay, GoingOutDecidesThePlayersPlace) {
  struct Case {
    const char* what;
    bool first_out_ends;
    std::vector<int> already_out;
    int seat;
    // The player's place counted from the bottom: 3 for first of three, 2 for second, 1 for
    // losing, also when a computer wins at once.
    int result;
    const char* message;
  };
  const Case cases[] = {
      {"the player first of three, to the bitter end", false, {}, 1, 3, "You are first out!"},
      {"the player second of three", false, {3}, 1, 2, "You are second out!"},
      {"the player first, first out ends", true, {}, 1, 3, "You win!"},
      {"a computer first, first out ends", true, {}, 2, 1, "Bot2 wins!"},
      {"the player left last", false, {3}, 2, 1, "You are the Shithead!"},
  };
  for (const Case& c : cases) {
    PlayBench b({1, 2, 3});
    b.table.FirstOutEnds = c.first_out_ends;
    b.table.StartingPlayers = 3;
    for (int s : c.already_out) b.table.ShitheadSeats[s].InGame = false;
    b.Stack({4});
    b.Hand(c.seat, {6});
    for (int s : {1, 2, 3})
      if (s != c.seat) b.Hand(s, {9});
    // False in every case: once the player's place is settled the game is over, even in the first
    // case, where two computers still hold cards and FirstOutEnds is off.
    EXPECT_FALSE(b.Play(c.seat, FromHand({1}))) << c.what;
    EXPECT_EQ(b.table.GameResult, c.result) << c.what;
    EXPECT_TRUE(b.Said(c.message)) << c.what;
  }
}

TEST(ResolvePlay, ThePlayersAceChoosesWhoPlaysNext) {
  PlayBench b({1, 2, 3});
  b.Hand(1, {1, 9});
  b.FaceDown(1, {3, 3, 3});
  b.player.ace_choices = {1};
  b.Play(1, FromHand({2}));
  EXPECT_TRUE(b.Said("You ace yourself!"));
  EXPECT_EQ(b.table.CurrentSeat, 1);
  EXPECT_TRUE(b.table.AnotherTurn);
}

TEST(ResolvePlay, AComputerWithOnlyFaceDownCardsNeverAcesItself) {
  CardFixture f({1, 2, 3});
  f.FaceDown(2, {4});
  f.Hand(1, {9});
  f.Hand(3, {9});
  // Seat 2 leads the forced values, yet the answer is 3, and then 1 once seat 3 is out.
  f.rules.Force({2, 3, 1, 2, 3});
  EXPECT_EQ(ComputerChooseAceSeat(f.table, 2, f.rules), 3);
  f.table.ShitheadSeats[3].InGame = false;
  EXPECT_EQ(ComputerChooseAceSeat(f.table, 2, f.rules), 1);
}

TEST(ResolvePlay, RefusedTopCardsAreTakenUpWithTopCardDraw) {
  PlayBench b;
  b.table.TopCardDraw = true;
  b.Stack({12});
  b.Top(1, {4, 9, 13});
  b.FaceDown(1, {3, 3, 3});
  // The third list names top-card slots: slot 1 holds the 4, which joins the queen from the stack
  // in the hand and leaves rank 0 behind.
  b.Play(1, {{CardActionKind::kRefusedTop}, {}, {1}});
  EXPECT_EQ(b.HandRanks(1), (std::vector<int>{4, 12}));
  EXPECT_EQ(b.table.ShitheadSeats[1].TopCards[1].Rank, 0);
  EXPECT_TRUE(b.Said("You pick up!"));
}

TEST(ResolvePlay, TheGuardGivesThePlayerTheTurnWhenATableStateRepeats) {
  CardFixture f({1, 2, 3});
  RecordingPresentation shown;
  CardGameSeats seats;
  CardGameEngine engine(f.table, f.rules, f.looks, shown, seats, {});
  f.Hand(1, {4});
  f.Hand(2, {9});
  f.Hand(3, {9});
  f.table.CurrentSeat = 2;
  engine.EndTurn(2);
  EXPECT_EQ(f.table.CurrentSeat, 3);
  f.table.CurrentSeat = 2;  // the computers brought the table back
  engine.EndTurn(2);
  // The normal move from seat 2 leads to 3, as after the first EndTurn, so seat 1 can only come
  // from the guard.
  EXPECT_EQ(f.table.CurrentSeat, 1);
  EXPECT_EQ(engine.Record().guard_fired, 1);
  // Without the player in the game there is nobody to hand the turn to.
  f.table.ShitheadSeats[1].InGame = false;
  f.table.CurrentSeat = 2;
  engine.EndTurn(2);
  f.table.CurrentSeat = 2;
  engine.EndTurn(2);
  EXPECT_EQ(f.table.CurrentSeat, 3);
}

}  // namespace
}  // namespace kv
