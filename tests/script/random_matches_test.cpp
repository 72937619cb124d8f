/*
 * Plays RANDOMMATCH and BETMATCH lines from a small script and checks the breeders made for them,
 * the words shown and the Coins that change hands. PitFixture supplies the player's kibbix Pip,
 * writes the line to a script, notes the Coins and runs it. Keys, dice, winner and Coins must
 * therefore be set before Pit is called, since the whole match is over when it returns.
 */
#include "match_fixture.h"

namespace kv::testing {
namespace {

// The waiting box shows one frame before the panel asks.
constexpr int kNoKey = 0;
const std::deque<int> kWaitThenYes = {kNoKey, vk::kLeft, vk::kEnter};

struct PitFixture : MatchFixture {
  PitFixture() { Hand(1, 4, 10, "Pip"); }
  void Pit(const std::string& text) {
    Script("msc/Pit.dat", text);
    start_coins = Breeder().Coins;
    Run("SCRIPT Pit");
  }
  int Generated() const {
    int n = 0;
    // Breeders made for a match sit in career slots 5 to 8, and InMatch tells a filled slot from
    // an empty one.
    for (int slot = 5; slot <= 8; ++slot)
      if (game.model.Careers[slot].InMatch != 0) ++n;
    return n;
  }
};

TEST(RandomMatch, WonAgainstThreePaysTheAnteThriceAndSkips) {
  PitFixture f;
  f.keys = kWaitThenYes;
  f.game.dice.Force({3});
  f.Pit("RANDOMMATCH Brawler,3,30,1,1,50,0,0,0,,3\r\nSOUND skipped\r\nSOUND after\r\n");
  EXPECT_EQ(f.Generated(), 3);
  // The ante of 50 is won from each of three opponents: 3 x 50 = 150. The win also jumps the line
  // after the verb, so "skipped" leaves no mark.
  EXPECT_EQ(f.CashChange(), 150);
  EXPECT_EQ(f.Lines("MESSAGE "), (Lines{"You won 150 Coins!"}));
  EXPECT_EQ(f.Marks(), (Lines{"after"}));
  const std::string text = f.Lines("MATCH DETAILS ")[0];
  EXPECT_NE(text.find("The maximum prowess level for this match is {BOLD:TRUE}30{BOLD:FALSE}."
                      "\r\rPlay this match for {BOLD:TRUE}50 Coins{BOLD:FALSE}?\r\r\r\r"),
            std::string::npos)
      << text;
  EXPECT_FALSE(f.last_request.quiet);
}

TEST(RandomMatch, RefusesAndAnAnteOfZeroSaysNothing) {
  struct Case {
    int prowess;
    int coins;
    int ante;
    Lines messages;
    int endurance = 100;
    int matches = 0;
  };
  // Pip's Endurance has to reach half of 100: 1 and 49 are refused, 50 plays. With an ante of 0, a
  // purse of 10 Coins is no hindrance.
  for (const Case& c : {
           Case{40,
                100,
                0,
                {"This match is open only to kibbix with a combined Prowess Rating no higher than "
                 "30!"}},
           Case{10, 10, 20, {"You do not have enough Coins to put up the ante for this match!"}},
           Case{10, 10, 0, {}, 100, 1},
           // knocked out in a match, or come to but not yet half its
           // Endurance back
           Case{10, 100, 0, {Recovering("Pip", 1, 50) + "!"}, 1},
           Case{10, 100, 0, {Recovering("Pip", 49, 50) + "!"}, 49},
           Case{10, 100, 0, {}, 50, 1},
       }) {
    PitFixture f;
    f.Hand(1, 4, c.prowess, "Pip");
    f.Breeder().Kibbix[1].Endurance = static_cast<std::int16_t>(c.endurance);
    f.Breeder().Coins = c.coins;
    f.keys = kWaitThenYes;
    // Slot 5 is the opponent, so the rows that play are lost; at an ante of 0 that costs and says
    // nothing.
    f.winner = 5;
    f.Pit("RANDOMMATCH GENERAL,3,30,1,0," + std::to_string(c.ante) + ",0,0,0,,0\r\n");
    EXPECT_EQ(f.Generated(), 1);  // field 11 at 0
    EXPECT_EQ(f.Lines("MESSAGE "), c.messages);
    EXPECT_EQ(f.CashChange(), 0);
    EXPECT_EQ(f.matches, c.matches);
  }
}

TEST(RandomMatch, BudgetsAtLevelThirtyAndMoveListsInAnyCase) {
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    PitFixture f;
    f.game.dice.Seed(seed);
    f.Pit("RANDOMMATCH general,3,30,1,0,0,0,0,0,,4\r\n");  // Enter declines
    ASSERT_GE(f.Generated(), 1);
    // The slots are filled from 5 without gaps. Places in the hand with no Breed are left out, and
    // the Prowess of the rest must add up to between 21 and 30 whichever seed chose them.
    for (int slot = 5; slot < 5 + f.Generated(); ++slot) {
      const ViduzirRecord& b = f.game.model.Careers[slot];
      int sum = 0;
      for (const KibbixRecord& k : b.Kibbix)
        if (k.Breed > 0) sum += k.Prowess;
      EXPECT_GE(sum, 21);
      EXPECT_LE(sum, 30);
      EXPECT_EQ(b.Bravado, 100);
      EXPECT_NE(b.Name, "");
    }
  }
}

TEST(BetMatch, ATwentyCoinBetAmongFourWonAndLost) {
  for (const int winner : {5, 6}) {
    PitFixture f;
    f.winner = winner;
    // YES, the first breeder, 20 Coins, the question's message, NO: unwatched.
    f.keys = {kNoKey,    vk::kLeft,  vk::kEnter, vk::kEnter,
              vk::kDown, vk::kEnter, vk::kEnter, vk::kEnter};
    // The forced 3 that makes three opponents in RANDOMMATCH makes four breeders here, and the
    // odds are 3:1. A winning bet of 20 pays 60; a losing one costs the 20.
    f.game.dice.Force({3});
    f.Pit("BETMATCH GENERAL,3,30,1,0,0,0,0,0,,4\r\n");
    EXPECT_EQ(f.Generated(), 4);
    EXPECT_NE(f.Lines("MATCH DETAILS ")[0].find("Bet on this match at odds of 3:1?\r\r\r\r"),
              std::string::npos);
    EXPECT_TRUE(f.last_request.quiet);
    EXPECT_EQ(f.CashChange(), winner == 5 ? 60 : -20);
    EXPECT_EQ(f.Lines("MESSAGE ").back(), winner == 5 ? "You won 60 Coins!" : "You lost 20 Coins!");
  }
}

TEST(BetMatch, ZeroOrOneBreedersMakeTwoAndEscapeGoesBackOrEnds) {
  for (const char* most : {"0", "1"}) {
    PitFixture f;
    // YES, a breeder, Escape in BET AMOUNT, Escape in PLACE BET.
    f.keys = {kNoKey, vk::kLeft, vk::kEnter, vk::kEnter, vk::kEscape, vk::kEscape};
    f.Pit(std::string("BETMATCH GENERAL,3,30,1,0,0,0,0,0,,") + most + "\r\nSOUND after\r\n");
    EXPECT_EQ(f.Generated(), 2);
    // Escape in BET AMOUNT goes back to PLACE BET, hence three menus. Escape there ends the
    // script, so no match is played and "after" leaves no mark.
    const Lines menus = f.Lines("MENU ");
    ASSERT_EQ(menus.size(), 3u);
    EXPECT_EQ(menus[0].rfind("PLACE BET:", 0), 0u);
    EXPECT_EQ(menus[1], "BET AMOUNT: 10 Coins | 20 Coins | 30 Coins -> 0");
    EXPECT_EQ(menus[2].rfind("PLACE BET:", 0), 0u);
    EXPECT_EQ(f.matches, 0);
    EXPECT_TRUE(f.Marks().empty());
  }
}

TEST(BetMatch, ALostBetIsTakenWhateverTheCoins) {
  PitFixture f;
  f.Breeder().Coins = 10;
  f.winner = 6;
  f.keys = {kNoKey,    vk::kLeft,  vk::kEnter, vk::kEnter, vk::kDown,
            vk::kDown, vk::kEnter, vk::kLeft,  vk::kEnter};
  f.Pit("BETMATCH GENERAL,3,30,1,0,0,0,0,0,,2\r\n");
  EXPECT_FALSE(f.last_request.quiet);
  // The two Downs pick 30 Coins with only 10 in the purse. The purse stops at 0, so 10 are taken,
  // though the message names the whole bet.
  EXPECT_EQ(f.CashChange(), -10);
  EXPECT_EQ(f.Breeder().Coins, 0);
  EXPECT_EQ(f.Lines("MESSAGE ").back(), "You lost 30 Coins!");
}

}  // namespace
}  // namespace kv::testing
