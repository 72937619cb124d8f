// Whole games at the real card table, from the talk's first line to its
// end: the ante, the game played by the computer's policy for the player,
// the payout and the flags.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <functional>

#include "card_screen_fixture.h"
#include "games/card_rules.h"
#include "line_lists.h"
#include "ui/screen_names.h"

namespace kv::testing {
namespace {

// The redrawn map reads no key; the ante's question shows with its answers: YES.
const std::deque<int> kSignThenYes = {vk::kNone, vk::kLeft, vk::kEnter};

TEST(CardTableGames, TwoSeatGamesPayTheWinnerTheirAnteTwice) {
  int wins = 0;
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    CardScreenFixture f;
    f.game.dice.Seed(seed);
    f.autoplayer.emplace(f.game, seed + 100);
    f.keys = kSignThenYes;
    f.Talk("SHITHEAD 0,0,0\r\n");
    const auto messages = f.Lines("MESSAGE ");
    ASSERT_TRUE(Has(messages, "Select three Top-Cards!"));
    const bool won = Has(messages, "You win!");
    EXPECT_EQ(won, Has(messages, "You are first out!"));
    EXPECT_EQ(won, !Has(messages, "Old Tam wins!"));
    EXPECT_EQ(f.CashChange(), won ? 50 : -50);
    EXPECT_EQ(f.FlagsRaised(),
              won ? std::set<std::string>{"SHITHEAD_BEAT_7"} : std::set<std::string>{});
    EXPECT_NE(f.game.ui.ScreenName, "card table") << "the table gives the screen name back";
    wins += won ? 1 : 0;
  }
  EXPECT_GT(wins, 0);
}

TEST(CardTableGames, AFourSeatGameToTheBitterEndPaysByPlace) {
  CardScreenFixture f;
  f.Character(8, "Bess", {{9, 15}});
  f.Character(9, "Cal", {{9, 15}});
  f.game.dice.Seed(11);
  f.autoplayer.emplace(f.game, 12);
  const CardTable& t = f.game.card_table;
  const CardScreenValues& v = t.Screen;
  f.shots = {
      {"card_deal_two_chosen", [&] { return v.Loop == CardLoop::kDeal && v.ChosenCount == 2; }},
      {"card_hand_scrolling", [&] { return v.Loop == CardLoop::kHand && v.ScrollDirection != 0; }},
      {"card_table_in_play",
       [&] { return v.Loop == CardLoop::kHand && CountDeck(t) > 0 && CountStack(t) > 1; }},
      {"card_clear_table",
       [&] { return v.Loop == CardLoop::kHand && StackTopValue(t) == 0 && CountDeck(t) < 20; }},
      {"card_face_down_only", [&] { return v.Loop == CardLoop::kTable && !HasTopCards(t, 1); }},
      {"card_computer_turn", [&] { return v.Loop == CardLoop::kNone && t.CurrentSeat == 3; }},
  };
  // The redrawn map and the black screen read no key; then the house
  // rules: Down to "To The Bitter End" (the cursor starts on Play!), flip
  // it, Up to Play!; then the ante's question: YES.
  f.keys = {vk::kNone, vk::kNone,  vk::kDown, vk::kEnter,
            vk::kUp,   vk::kEnter, vk::kLeft, vk::kEnter};
  f.Talk("SHITHEAD+ 8,9,0\r\n");
  EXPECT_EQ(f.Lines("SIGN "), (std::vector<std::string>{"Ante 45 Coins on a game of Shithead?"}));
  EXPECT_FALSE(f.game.card_table.FirstOutEnds);
  const auto messages = f.Lines("MESSAGE ");
  int place = 0;
  for (int k = 1; k <= 4; ++k)
    if (Has(messages, "You are " + OrdinalWord(k) + " out!")) place = k;
  const bool shithead = Has(messages, "You are the Shithead!");
  ASSERT_TRUE(place > 0 || shithead);
  const int rank = shithead ? 1 : 5 - place;
  EXPECT_EQ(f.CashChange(), (rank - 1) * 30 - 45);
  // The order of the talk: the rules, the ante, the game and its music,
  // the payout.
  const auto& lines = f.game.transcript.lines;
  const auto at = [&](const std::string& text) {
    return std::find_if(lines.begin(), lines.end(),
                        [&](const std::string& l) { return l.find(text) != std::string::npos; }) -
           lines.begin();
  };
  EXPECT_LT(at("HOUSE RULES"), at("Ante 45"));
  EXPECT_LT(at("Ante 45"), at("thm\\19.dat"));
  EXPECT_LT(at("Select three Top-Cards!"), at("takes the first turn..."));
}

// The try's second game: the house rules menu by keys, the game by the
// mouse (cards and the stack clicked, the strip moved by the wheel).
TEST(CardTableGames, AHouseRulesGamePlayedWithTheMouse) {
  CardScreenFixture f;
  f.Character(8, "Bess", {{9, 15}});
  f.Character(9, "Cal", {{9, 15}});
  f.game.dice.Seed(5);
  f.autoplayer.emplace(f.game, 6, true);
  // The redraw and the black screen; To The Bitter End and The Gambling
  // Rule; Special Card Rules, No Special Cards!, Back; Play!; YES.
  f.keys = {vk::kNone, vk::kNone,  vk::kDown, vk::kEnter, vk::kDown,  vk::kEnter,
            vk::kDown, vk::kDown,  vk::kDown, vk::kDown,  vk::kDown,  vk::kDown,
            vk::kDown, vk::kEnter, vk::kUp,   vk::kUp,    vk::kEnter, vk::kDown,
            vk::kDown, vk::kEnter, vk::kDown, vk::kEnter, vk::kLeft,  vk::kEnter};
  f.Talk("SHITHEAD+ 8,9,0\r\n");
  const CardTable& t = f.game.card_table;
  EXPECT_FALSE(t.FirstOutEnds);
  EXPECT_TRUE(t.GamblingRule);
  for (int rank = 1; rank <= 13; ++rank) EXPECT_FALSE(t.SpecialCardRules[rank]) << rank;
  const auto messages = f.Lines("MESSAGE ");
  int place = 0;
  for (int k = 1; k <= 4; ++k)
    if (Has(messages, "You are " + OrdinalWord(k) + " out!")) place = k;
  const bool shithead = Has(messages, "You are the Shithead!");
  ASSERT_TRUE(place > 0 || shithead);
  EXPECT_EQ(f.CashChange(), ((shithead ? 1 : 5 - place) - 1) * 30 - 45);
}

// The house rules' Play!, the ante's sign and YES, and Enter pressed once
// more as the game starts (during the blackout): the game drops it, so
// "Select three Top-Cards!" waits for a key of its own and the deal never
// reads an Enter unseen ("You must select three Top-Cards!"). Escape then
// quits the game. From the start of the game a frame without a press
// leaves LastKey as it is, as the window's key events do.
TEST(CardTableGames, AKeyPressedAsTheGameStartsLeavesTheDealsMessageWaiting) {
  CardScreenFixture f;
  f.keys_then_enter = false;
  f.keys = {vk::kNone, vk::kNone, vk::kEnter, vk::kNone, vk::kLeft, vk::kEnter};
  std::deque<int> presses = {vk::kNone,   vk::kNone, vk::kNone, vk::kNone, vk::kEnter, vk::kNone,
                             vk::kEscape, vk::kNone, vk::kDown, vk::kNone, vk::kEnter};
  const std::function<int(Game&)> play = f.game.seams.play_shithead;
  f.game.seams.play_shithead = [&](Game& g) {
    f.device.SetFrameHook([&](HeadlessBackend&) {
      if (f.Sliding()) return;
      const int key = presses.empty() ? vk::kEnter : presses.front();
      if (!presses.empty()) presses.pop_front();
      if (key != vk::kNone) g.platform.Input.LastKey = key;
    });
    g.platform.Input.LastKey = vk::kEnter;
    return play(g);
  };
  f.Talk("SHITHEAD+ 0,0,0\r\n");
  const auto messages = f.Lines("MESSAGE ");
  EXPECT_TRUE(Has(messages, "Select three Top-Cards!"));
  EXPECT_FALSE(Has(messages, "You must select three Top-Cards!"));
}

// A message over an input loop (a refusal caused by a key left over from
// the messages before the turn) hides the loop's hot regions; the mouse
// player answers it with Enter rather than turning the wheel under it for
// ever.
TEST(CardTableGames, TheMousePlayerAnswersAMessageOverTheHandStrip) {
  CardScreenFixture f;
  CardTable& t = f.game.card_table;
  ResetHouseRules(t);
  t.ShitheadSeats[1].InGame = t.ShitheadSeats[2].InGame = true;
  t.PlainValueSeat = 1;
  // Eight cards on a queen: the ace, the only legal card, lies beyond the
  // strip's drawn cards.
  for (int i = 1; i <= 7; ++i) t.ShitheadSeats[1].Hand[i] = {.Rank = 3 + i % 3, .Suit = i % 4 + 1};
  t.ShitheadSeats[1].Hand[8] = {.Rank = 1, .Suit = 4};
  t.ShitheadSeats[2].Hand[1] = {.Rank = 6, .Suit = 1};
  t.ShitheadStack[1] = {.Rank = 12, .Suit = 2};
  t.Screen = CardScreenValues{.Loop = CardLoop::kHand, .Cursor = 1};
  f.game.ui.ScreenName = screen::kCardTable;
  InputState& in = f.game.platform.Input;
  CardAutoplayer player(f.game, 1, true);
  ClearHotRegions(in);
  in.LastKey = vk::kNone;
  ASSERT_TRUE(player.OnFrame());
  EXPECT_EQ(in.LastKey, vk::kEnter) << "the message is answered";
  // The loop at rest again: its stack and the drawn cards are hot, so the
  // player turns the wheel towards the ace.
  in.LastKey = vk::kNone;
  for (int b = 1; b <= 7; ++b) SetHotRegion(in, b, 235 + 60 * b, 380, 51, 71);
  SetHotRegion(in, 53, 290, 130, 61, 81);
  ASSERT_TRUE(player.OnFrame());
  EXPECT_EQ(in.LastKey, vk::kNone);
  EXPECT_LT(ReadMouseWheel(in), 0);
}

}  // namespace
}  // namespace kv::testing
