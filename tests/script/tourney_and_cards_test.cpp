#include <filesystem>

#include "match_fixture.h"
#include "platform/picture_file.h"
#include "ui/draw_kit.h"

namespace kv::testing {
namespace {

struct TableFixture : MatchFixture {
  TableFixture() {
    Character(8, "Bess", {{9, 15}});
    Character(9, "Cal", {{9, 15}});
    Character(10, "Dot", {{9, 15}});
    game.seams.play_shithead = [this](Game& g) {
      table_at_play = g.card_table;
      return rank;
    };
    game.seams.show_house_rules = [this](Game& g) {
      ++house_rules_shown;
      change_rules(g.card_table);
      return play;
    };
    // Midway, so a BOOST either way shows.
    Breeder().Bravado = kStartBravado;
  }
  int BravadoChange() { return Breeder().Bravado - kStartBravado; }
  static constexpr std::int16_t kStartBravado = 50;
  int rank = 1;
  bool play = true;
  int house_rules_shown = 0;
  std::function<void(CardTable&)> change_rules = [](CardTable&) {};
  CardTable table_at_play;
};

// The talk's redrawn map reads no key; then the ante's question with its
// answers: YES.
const std::deque<int> kMapSignThenYes = {vk::kNone, vk::kLeft, vk::kEnter};

TEST(Shithead, TwoPlayersWinOrLoseFiftyAndSkipOnAWin) {
  for (const int rank : {2, 1}) {
    SCOPED_TRACE(rank);
    TableFixture f;
    f.rank = rank;
    f.keys = kMapSignThenYes;
    f.Talk("SHITHEAD 0,0,0:2\r\nSOUND one\r\nSOUND two\r\nSOUND after\r\n");
    EXPECT_EQ(f.Lines("SIGN "), (Lines{"Ante 50 Coins on a game of Shithead?"}));
    EXPECT_TRUE(f.table_at_play.FirstOutEnds);
    EXPECT_TRUE(f.table_at_play.ShitheadSeats[2].InGame);
    EXPECT_EQ(f.table_at_play.ShitheadSeats[2].Name, "Old Tam");
    EXPECT_FALSE(f.table_at_play.ShitheadSeats[3].InGame);
    const bool won = rank == 2;
    EXPECT_EQ(f.CashChange(), won ? 50 : -50);
    EXPECT_EQ(f.Lines("MESSAGE "), (Lines{won ? "You won 50 Coins!" : "You lost 50 Coins!"}));
    EXPECT_EQ(f.BravadoChange(), won ? 1 : -1);
    EXPECT_EQ(f.FlagsRaised(), won ? Flags{"SHITHEAD_BEAT_7"} : Flags{});
    EXPECT_EQ(f.Marks(), won ? Lines{"after"} : (Lines{"one", "two", "after"}));
  }
}

TEST(Shithead, HouseRulesChangeThePayoutAndTheAnte) {
  struct Case {
    const char* line;
    std::function<void(CardTable&)> rules;
    int rank;
    std::string sign;
    long long change;
    Lines messages;
  };
  for (const Case& c : {
           // To The Bitter End with three players: second place pays one share.
           Case{"SHITHEAD+ 8,0,0:0",
                [](CardTable& t) { t.FirstOutEnds = false; },
                2,
                "Ante 25 Coins on a game of Shithead?",
                0,
                {"You broke even!"}},
           // Double The Ante with four: 90 to enter, first out takes the pot.
           Case{"SHITHEAD+ 8,9,0:0",
                [](CardTable& t) { t.DoubleTheAnte = true; },
                4,
                "Ante 90 Coins on a game of Shithead?",
                270,
                {"You won 270 Coins!"}},
           Case{"SHITHEAD+ 8,9,0:0",
                [](CardTable& t) {
                  t.DoubleTheAnte = true;
                  t.FirstOutEnds = false;
                },
                3,
                "Ante 90 Coins on a game of Shithead?",
                30,
                {"You won 30 Coins!"}},
       }) {
    SCOPED_TRACE(c.line);
    TableFixture f;
    f.change_rules = c.rules;
    f.rank = c.rank;
    f.keys = kMapSignThenYes;
    f.Talk(std::string(c.line) + "\r\n");
    EXPECT_EQ(f.house_rules_shown, 1);
    EXPECT_EQ(f.Lines("SIGN "), (Lines{c.sign}));
    EXPECT_EQ(f.CashChange(), c.change);
    EXPECT_EQ(f.Lines("MESSAGE "), c.messages);
    EXPECT_TRUE(f.table_at_play.SpecialCardRules[13]);
  }
}

TEST(Shithead, AFivePlayerWinBeatsEveryoneAtTheTable) {
  TableFixture f;
  f.rank = 5;
  f.keys = kMapSignThenYes;
  f.Talk("SHITHEAD 8,9,10:0\r\n");
  EXPECT_EQ(f.Lines("SIGN "), (Lines{"Ante 50 Coins on a game of Shithead?"}));
  EXPECT_EQ(f.table_at_play.ShitheadSeats[5].Name, "Dot");
  EXPECT_EQ(f.CashChange(), 200);
  EXPECT_EQ(f.FlagsRaised(),
            (Flags{"SHITHEAD_BEAT_7", "SHITHEAD_BEAT_8", "SHITHEAD_BEAT_9", "SHITHEAD_BEAT_10"}));
}

// A drawn game (the table came round again) decides no place: the ante,
// doubled or not, comes back whole, nothing more is said over the town, no
// Bravado or flag changes, and the talk ends rather than going on with the
// words for a lost game.
TEST(Shithead, ADrawnGameReturnsTheAnteAndEndsTheTalk) {
  struct Case {
    const char* line;
    std::function<void(CardTable&)> rules;
  };
  for (const Case& c :
       {Case{"SHITHEAD 0,0,0:1", [](CardTable&) {}}, Case{"SHITHEAD+ 8,9,0:1", [](CardTable& t) {
                                                            t.DoubleTheAnte = true;
                                                            t.FirstOutEnds = false;
                                                          }}}) {
    SCOPED_TRACE(c.line);
    TableFixture f;
    f.change_rules = c.rules;
    f.keys = kMapSignThenYes;
    const std::int64_t coins = f.Breeder().Coins;
    std::int64_t during = -1;
    f.game.seams.play_shithead = [&](Game& g) {
      during = BreederInPlay(g.model).Coins;
      return kDrawnCardGame;
    };
    f.Talk(std::string(c.line) + "\r\nSOUND lost\r\nSOUND won\r\n");
    EXPECT_LT(during, coins) << "the ante is taken before the game";
    EXPECT_EQ(f.CashChange(), 0);
    EXPECT_TRUE(f.Lines("MESSAGE ").empty());
    EXPECT_EQ(f.BravadoChange(), 0);
    EXPECT_EQ(f.FlagsRaised(), Flags{});
    EXPECT_TRUE(f.Marks().empty());
  }
}

// A game that ends with no place for the player is a fault of the table:
// it stops the talk with its error rather than passing for a draw (the
// ante returned unsaid) or for a place.
TEST(Shithead, AGameEndedWithNoPlaceIsAnErrorNotADraw) {
  for (const int rank : {kNoCardGameResult, 3, -2}) {
    SCOPED_TRACE(rank);
    TableFixture f;
    f.rank = rank;
    f.keys = kMapSignThenYes;
    EXPECT_THROW(f.Talk("SHITHEAD 0,0,0:1\r\nSOUND after\r\n"), GameError);
    EXPECT_TRUE(f.Lines("MESSAGE ").empty());
  }
}

TEST(Shithead, ShortOfCoinsOrBackingOutEndsTheTalk) {
  TableFixture f;
  f.Breeder().Coins = 49;
  f.keys = kMapSignThenYes;
  f.Talk("SHITHEAD 0,0,0:0\r\nSOUND after\r\n");
  EXPECT_EQ(f.Lines("MESSAGE "), (Lines{"You do not have enough Coins!"}));
  EXPECT_EQ(f.BravadoChange(), -1);
  EXPECT_TRUE(f.Marks().empty());
  EXPECT_EQ(f.CashChange(), 0);
  TableFixture back;
  back.play = false;
  back.Talk("SHITHEAD+ 0,0,0:0\r\nSOUND after\r\n");
  EXPECT_TRUE(back.Lines("SIGN ").empty());
  EXPECT_TRUE(back.Marks().empty());
}

TEST(Tourney, WonSkipsAndOutSaysSo) {
  for (const bool won : {true, false}) {
    TableFixture f;
    f.Breeder().TownX = 4;
    f.Breeder().TownY = 5;
    f.Breeder().Zone = 2;
    std::vector<TourneyRequest> asked;
    f.game.seams.run_tourney = [&](Game& g, const TourneyRequest& r) {
      asked.push_back(r);
      Surface& gfx = g.platform.GFXPage;  // as a lost tourney's blackout leaves it
      FillRectangle(gfx, 0, 0, gfx.width() - 1, gfx.height() - 1, Rgb(0, 0, 0));
      return won;
    };
    // The result's sign is read over the town, not over the black screen.
    int lit_above_sign = -1;
    HeadlessBackend::FrameHook keys = f.device.SetFrameHook(nullptr);
    f.device.SetFrameHook([&](HeadlessBackend& d) {
      const std::vector<std::string> signs = f.Lines("SIGN You");
      if (lit_above_sign < 0 && !signs.empty()) {
        const Surface& gfx = f.game.platform.GFXPage;
        lit_above_sign = 0;
        for (int y = 0; y < 340; ++y)
          for (int x = 0; x < gfx.width(); ++x) lit_above_sign += gfx.Pixel(x, y) != 0 ? 1 : 0;
        if (!won) {
          std::filesystem::create_directories(KV_TEST_OUTPUT_DIR);
          SavePng(gfx, std::string(KV_TEST_OUTPUT_DIR) + "/tourney_out_sign.png");
        }
      }
      keys(d);
    });
    f.Talk("TOURNEY 40,3,3\r\nSOUND a\r\nSOUND b\r\nSOUND c\r\nSOUND after\r\n");
    // The fixture's town has no tiles: its view is the frame around it.
    EXPECT_GT(lit_above_sign, 0) << "the town's view redrawn behind the sign";
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].level, 40);
    EXPECT_EQ(asked[0].arena, 3);
    EXPECT_EQ(asked[0].fielding, 1);
    EXPECT_EQ(asked[0].zone, 2);
    EXPECT_EQ(f.Lines("SIGN "),
              (Lines{won ? "You won the tourney!" : "You are out of the tourney."}));
    EXPECT_EQ(f.Marks(), won ? Lines{"after"} : (Lines{"a", "b", "c", "after"}));
  }
}

TEST(Tourney, RefusesWithoutAKibbixOrAboveTheLevelOrOutCold) {
  struct Case {
    int prowess;
    int endurance;
    std::string message;
  };
  for (const Case& c : {
           Case{0, 100, "You cannot enter this tourney as you do not have an kibbix!"},
           Case{41, 100, "Your kibbix do not meet the entry requirements of this tourney!"},
           Case{41, 1, "Your kibbix do not meet the entry requirements of this tourney!"},
           // knocked out in a match, or come to but still weak
           Case{30, 1, Recovering("Pip", 1, 50) + "!"},
           Case{30, 2, Recovering("Pip", 2, 50) + "!"},
       }) {
    SCOPED_TRACE(c.message);
    TableFixture f;
    if (c.prowess == 0) f.Breeder().Kibbix[1].Breed = 0;
    f.Hand(1, 4, c.prowess, "Pip");
    if (c.prowess == 0) f.Breeder().Kibbix[1].Breed = 0;
    f.Breeder().Kibbix[1].Endurance = static_cast<std::int16_t>(c.endurance);
    f.Talk("TOURNEY 40,3,3\r\nSOUND after\r\n");
    EXPECT_EQ(f.Lines("MESSAGE "), (Lines{c.message}));
    EXPECT_TRUE(f.Lines("MENU CHOOSE KIBBIX: ").empty());
    EXPECT_TRUE(f.Marks().empty());
  }
}

}  // namespace
}  // namespace kv::testing
