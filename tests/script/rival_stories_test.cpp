// The rivals' own talks, as built, through the real verbs with a match that
// ends as each case chooses: a lost match can be asked for again, a dead
// kibbix stays dead and the rival fields what is left, a win opens the way
// on, and the champion beaten ends the story with the epilogue.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "match_fixture.h"

namespace kv::testing {
namespace {

// Every wait answered YES: Left moves a YES/NO question to YES and does
// nothing elsewhere, Enter closes each speech, sign and menu.
std::deque<int> YesToEverything() {
  std::deque<int> keys;
  for (int i = 0; i < 200; ++i) keys.insert(keys.end(), {vk::kLeft, vk::kEnter});
  return keys;
}

// The real character `id` stood on the fixture's talk cell.
struct RivalFixture : MatchFixture {
  RivalFixture(int id, int prowess) {
    game.world.TownGrid.At(10, 12).Npc = static_cast<std::int16_t>(id);
    Breeder().Coins = 2000;
    Hand(1, 4, prowess, "Pip");
  }
  void TalkAgain() {
    keys = YesToEverything();
    sides.clear();
    game.transcript.lines.clear();
    flags_at_start = Breeder().Flags;
    start_coins = Breeder().Coins;
    Run("TALK 10,12", 10, 13);
  }
};

TEST(RivalStories, KipAskedAgainAfterALossIsBeatenAndClosesTheBronzeChapter) {
  RivalFixture f(431, 8);
  f.SetFlags("|ARC_BRONZE|");
  f.winner = 5;
  f.TalkAgain();
  EXPECT_EQ(f.sides, (Lines{"1:Ada 8", "5:Kip Thackett 1 2"}));
  EXPECT_TRUE(f.FlagsRaised().empty());
  EXPECT_TRUE(f.Said("Ask old Gammer Pruett how it's done"));
  f.winner = 1;
  const int renown = f.Breeder().Renown;
  f.TalkAgain();
  EXPECT_EQ(f.sides, (Lines{"1:Ada 8", "5:Kip Thackett 1 2"}));
  // The reeve's purse pays Maddock and Daughter's three maps to the north.
  EXPECT_EQ(f.FlagsRaised(), (Flags{"ARC_SILVER", "BEAT_431"}));
  EXPECT_EQ(f.Breeder().Flags.find("|ARC_BRONZE|"), std::string::npos) << f.Breeder().Flags;
  EXPECT_EQ(f.Breeder().Renown, renown + 20);
  EXPECT_EQ(f.CashChange(), 2400);
  EXPECT_TRUE(f.Said("Runa Kestle's gone home to Hoarby"));
  // Beaten, he talks and fights no more.
  f.TalkAgain();
  EXPECT_EQ(f.matches, 2);
  EXPECT_TRUE(f.Lines("MATCH DETAILS ").empty());
}

// A new breeder who loses to Kip with one kibbix and asks him again at once,
// or after a few steps, is told the kibbix is still recovering; no match is
// fought until it has half its Endurance back.
TEST(RivalStories, KipAskedAgainAtOnceAfterALossFieldsNoKnockedOutKibbix) {
  RivalFixture f(431, 2);
  f.SetFlags("|ARC_BRONZE|");
  f.winner = 5;
  f.knocked_out = {{1, 1}};
  f.TalkAgain();
  ASSERT_EQ(f.matches, 1);
  EXPECT_TRUE(f.Said("Rest up"));
  f.TalkAgain();
  EXPECT_EQ(f.matches, 1);
  EXPECT_TRUE(f.Lines("MENU CHOOSE KIBBIX: ").empty());
  EXPECT_EQ(f.Lines("MESSAGE "), (Lines{Recovering("Pip", 1, 50) + "!"}));
  f.Breeder().Kibbix[1].Endurance = 2;  // four steps in town
  f.TalkAgain();
  EXPECT_EQ(f.matches, 1);
  EXPECT_EQ(f.Lines("MESSAGE "), (Lines{Recovering("Pip", 2, 50) + "!"}));
  EXPECT_EQ(f.Breeder().Kibbix[1].Breed, 4);
  f.Breeder().Kibbix[1].Endurance = 150;  // a rest on the road
  f.TalkAgain();
  EXPECT_EQ(f.matches, 2);
  EXPECT_EQ(f.sides, (Lines{"1:Ada 2", "5:Kip Thackett 1 2"}));
}

// What a rival says after a friendly match is true however it went: lost,
// won, refused while the breeder's kibbix is still recovering (out cold, or
// only come to), or declined at the fielding menu. Runa and the champion's
// last kibbix challenge with `!FIGHT`, whose talk goes on after a refusal
// or a decline as after a loss: Runa gives the way north whatever came of
// it, and the champion never calls a match that was not fought close. The
// champion's first match, with its panel, ends the talk when refused or
// declined, so only a match lost there is called a near thing.
TEST(RivalStories, WhatARivalSaysAfterAFriendlyMatchFitsHowItWent) {
  using Words = std::vector<std::string>;
  enum Outcome { kRefusedOutCold, kRefusedComeTo, kDeclined, kLost, kWon };
  const char* const outcome_names[] = {"refused out cold", "refused just come to", "declined",
                                       "lost", "won"};
  struct Rival {
    const char* who;
    int id;
    const char* flags;
    Words unfought;  // after a refusal or a declined fielding
    Words lost;
    Words won;
  };
  const Words runa_after = {"I write everything down",
                            "the fifth map at Maddock and Daughter shows the passes",
                            "I will be in Hoarby for the Silver. Bring two kibbix."};
  const Words champion_after = {"Not today, then", "Come back to me when your kibbix are fit"};
  const Words champion_beaten = {"It is done", "You are the champion of the valley now"};
  const Rival rivals[] = {
      {"Runa Kestle",
       440,
       "|ARC_BRONZE|",
       runa_after,
       runa_after,
       {"Better than my notes said",
        "Come north for the Silver: Hoarby, past the passes. The fifth map shows the way. Bring "
        "two kibbix."}},
      {"the champion's last kibbix", 452, "|ARC_FINALE|BEAT_442|DEAD_452_1|", champion_after,
       champion_after, champion_beaten},
      {"the champion's pair",
       452,
       "|ARC_FINALE|BEAT_442|",
       {},
       {"So very close", "Heal your kibbix and ask me again"},
       champion_beaten},
  };
  for (const Rival& rival : rivals) {
    for (const Outcome outcome : {kRefusedOutCold, kRefusedComeTo, kDeclined, kLost, kWon}) {
      SCOPED_TRACE(std::string(rival.who) + ", " + outcome_names[outcome]);
      RivalFixture f(rival.id, 60);
      f.SetFlags(rival.flags);
      if (outcome == kRefusedOutCold) f.Breeder().Kibbix[1].Endurance = kKnockedOutEndurance;
      if (outcome == kRefusedComeTo) f.Breeder().Kibbix[1].Endurance = kKnockedOutEndurance + 1;
      if (outcome == kDeclined) f.DeclineTheFielding();
      f.winner = outcome == kWon ? 1 : 5;
      f.TalkAgain();
      const bool fought = outcome == kLost || outcome == kWon;
      EXPECT_EQ(f.matches, fought ? 1 : 0);
      const bool refused = outcome == kRefusedOutCold || outcome == kRefusedComeTo;
      const Lines messages = f.Lines("MESSAGE ");
      EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                              [](const std::string& message) {
                                return message.find(kCannotFightWords) != std::string::npos;
                              }),
                refused ? 1 : 0);
      const Lines signs = f.Lines("SIGN ");
      EXPECT_EQ(std::count(signs.begin(), signs.end(), "You decline the match."),
                outcome == kDeclined ? 1 : 0);
      EXPECT_EQ(f.FlagsRaised().count("BEAT_" + std::to_string(rival.id)),
                outcome == kWon ? 1u : 0u);
      const Words& said = outcome == kWon    ? rival.won
                          : outcome == kLost ? rival.lost
                                             : rival.unfought;
      for (const std::string& words : said) EXPECT_TRUE(f.Said(words)) << words;
      for (const Words* other : {&rival.unfought, &rival.lost, &rival.won})
        for (const std::string& words : *other)
          if (std::find(said.begin(), said.end(), words) == said.end()) {
            EXPECT_FALSE(f.Said(words)) << words;
          }
    }
  }
}

// Hoarby's load script places the Silver's drill coach once Runa is beaten,
// but only as the breeder next comes into the town: her win brings the
// coach to the square at once, where a breeder looks for the Silver next.
TEST(RivalStories, RunaBeatenBringsTheSilversCoachToTheSquareAtOnce) {
  RivalFixture f(441, 20);
  f.SetFlags("|ARC_SILVER|");
  f.winner = 1;
  f.TalkAgain();
  EXPECT_EQ(f.FlagsRaised(), (Flags{"ARC_GOLD", "BEAT_441"}));
  EXPECT_EQ(f.game.world.TownGrid.At(44, 28).Npc, 471);
}

// A kibbix of a rival who bars the way dies in a lost match: the cap of
// what is left could shut the breeder's grown kibbix out, so the rival lets
// the breeder through instead, and the story goes on to its next chapter.
TEST(RivalStories, ARivalWhoBarsTheWayAndLosesAKibbixLetsTheBreederThrough) {
  struct Case {
    int id;
    const char* flags;
    const char* concedes;
    const char* next_chapter;
  };
  for (const Case& c : {Case{431, "|ARC_BRONZE|", "I'm not risking the other one", "ARC_SILVER"},
                        Case{441, "|ARC_SILVER|", "I do not fight pairs with one", "ARC_GOLD"},
                        Case{442, "|ARC_PLATINUM|", "The Kestles concede", "ARC_FINALE"}}) {
    SCOPED_TRACE(c.id);
    RivalFixture f(c.id, 12);
    f.Hand(2, 5, 10, "Bruise");
    f.SetFlags(c.flags);
    f.winner = 5;
    f.deaths = {{5, 1}};
    f.TalkAgain();
    EXPECT_EQ(f.matches, 1);
    EXPECT_EQ(f.FlagsRaised(), (Flags{"DEAD_" + std::to_string(c.id) + "_1"}));
    f.TalkAgain();
    EXPECT_EQ(f.matches, 1);
    EXPECT_TRUE(f.Said(c.concedes));
    Flags raised{"BEAT_" + std::to_string(c.id), c.next_chapter};
    // Kip remembers that he let the breeder through, for what he says after.
    if (c.id == 431) raised.insert("CONCEDED_431");
    EXPECT_EQ(f.FlagsRaised(), raised);
    EXPECT_EQ(f.Breeder().Flags.find(c.flags), std::string::npos) << f.Breeder().Flags;
  }
}

// Kip Thackett's lines once the breeder is past him fit the way it
// happened. A match lost that killed one of his kibbix is no win: he says
// so at once instead of crowing, lets the breeder through at the next talk,
// and never calls the breeder lucky after. A dead kibbix is never said to
// sulk, and "twice now" needs a win over him in Jasper too.
TEST(RivalStories, KipsLinesAfterwardsFitTheWayItHappened) {
  using Deaths = std::vector<std::pair<int, int>>;
  using Words = std::vector<std::string>;
  struct Case {
    const char* how;
    const char* flags;
    int winner;
    Deaths deaths;
    Words said;   // each said at some talk from the match on
    Words never;  // none said from the match on
  };
  const Case cases[] = {
      {"won",
       "|ARC_BRONZE|",
       1,
       {},
       {"Strut is sulking", "lucky. Once."},
       {"Twice now", "fair", "walked off"}},
      {"won, Kip beaten in Jasper too",
       "|ARC_BRONZE|BEAT_430|",
       1,
       {},
       {"Strut is sulking", "Twice now"},
       {"Once.", "fair", "walked off"}},
      {"won, Strut died",
       "|ARC_BRONZE|",
       1,
       {{5, 1}},
       {"Bluster keeps looking for Strut", "won that one fair"},
       {"Strut is", "lucky", "Strut and I", "walked off"}},
      {"won, Bluster died",
       "|ARC_BRONZE|",
       1,
       {{5, 2}},
       {"Strut's gone quiet without Bluster", "won that one fair"},
       {"lucky", "Bluster and I", "Bluster keeps", "walked off"}},
      {"won, both died",
       "|ARC_BRONZE|",
       1,
       {{5, 1}, {5, 2}},
       {"neither came home", "won that one fair"},
       {"Strut is", "Strut's", "Bluster keeps", "lucky", "walked off"}},
      {"lost, Strut died",
       "|ARC_BRONZE|BEAT_430|",
       5,
       {{5, 1}},
       {"isn't getting up", "I'm not risking the other one", "Bluster's all I have left",
        "walked off with the purse"},
       {"lucky", "Ha! Not so easy", "Strut is", "won that one", "Strut's all"}},
      {"lost, Bluster died",
       "|ARC_BRONZE|BEAT_430|",
       5,
       {{5, 2}},
       {"isn't getting up", "I'm not risking the other one", "Strut's all I have left",
        "walked off with the purse"},
       {"lucky", "Ha! Not so easy", "won that one", "Bluster's all"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    RivalFixture f(431, 8);
    f.Hand(2, 5, 2, "Bruise");
    f.SetFlags(c.flags);
    f.winner = c.winner;
    f.deaths = c.deaths;
    std::vector<std::string> lines;
    for (int talk = 0; talk < 30; ++talk) {
      f.TalkAgain();
      f.deaths.clear();
      lines.insert(lines.end(), f.game.transcript.lines.begin(), f.game.transcript.lines.end());
    }
    EXPECT_EQ(f.matches, 1);
    EXPECT_NE(f.Breeder0().Flags.find("|BEAT_431|"), std::string::npos) << f.Breeder0().Flags;
    auto said = [&](const std::string& words) {
      return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(words) != std::string::npos;
      });
    };
    for (const std::string& words : c.said) EXPECT_TRUE(said(words)) << words;
    for (const std::string& words : c.never) EXPECT_FALSE(said(words)) << words;
  }
}

// The champion left with one kibbix fights on without a cap, so that the
// story's end stays open to a breeder whose kibbix have grown.
TEST(RivalStories, TheChampionWithOneKibbixLeftFightsWithoutACap) {
  RivalFixture f(452, 70);
  f.SetFlags("|BEAT_442|ARC_FINALE|DEAD_452_1|");
  f.TalkAgain();
  EXPECT_TRUE(f.Said("I have one kibbix left"));
  EXPECT_TRUE(f.Lines("MATCH DETAILS ").empty());
  EXPECT_EQ(f.sides, (Lines{"1:Ada 70", "5:Celandine Verrow 30"}));
  EXPECT_NE(f.Breeder().Flags.find("|STAR_VIDUZIR|"), std::string::npos) << f.Breeder().Flags;
}

TEST(RivalStories, RunaBringsHerFamilyAndAllThreeAreBeatenTogether) {
  RivalFixture f(442, 8);
  f.SetFlags("|ARC_PLATINUM|");
  f.TalkAgain();
  EXPECT_EQ(f.sides,
            (Lines{"1:Ada 8", "5:Runa Kestle 24 23", "6:Hask Kestle 12", "7:Ingra Kestle 12"}));
  EXPECT_EQ(f.FlagsRaised(), (Flags{"ARC_FINALE", "BEAT_442", "BEAT_445", "BEAT_446"}));
  EXPECT_TRUE(f.Said("I have no line in my notebook for this"));
}

TEST(RivalStories, TheChampionSpendsHerPupilsKibbixNoMoreOnceOneHasDied) {
  RivalFixture f(450, 12);
  f.SetFlags("|ARC_BRONZE|");
  f.deaths = {{6, 2}};
  f.TalkAgain();
  EXPECT_EQ(f.sides, (Lines{"5:Celandine Verrow 16 14", "6:Posy Cawley 14 12"}));
  EXPECT_EQ(f.FlagsRaised(), (Flags{"DEAD_455_2"}));
  f.TalkAgain();
  EXPECT_EQ(f.matches, 1);
  EXPECT_TRUE(f.Said("No more sparring this season"));
}

TEST(RivalStories, TheChampionBeatenMakesAStarAndEndsTheFinale) {
  RivalFixture f(452, 8);
  f.SetFlags("|BEAT_442|ARC_FINALE|");
  const int renown = f.Breeder().Renown;
  f.TalkAgain();
  EXPECT_EQ(f.sides, (Lines{"1:Ada 8", "5:Celandine Verrow 30 30"}));
  EXPECT_EQ(f.Breeder().Flags.find("|ARC_FINALE|"), std::string::npos) << f.Breeder().Flags;
  EXPECT_NE(f.Breeder().Flags.find("|STAR_VIDUZIR|"), std::string::npos) << f.Breeder().Flags;
  EXPECT_EQ(f.Breeder().Renown, renown + 40);
  EXPECT_FALSE(f.Lines("SIGN ").empty());  // the epilogue
  // Afterwards a friend, and no match.
  f.TalkAgain();
  EXPECT_EQ(f.matches, 1);
  EXPECT_TRUE(f.Lines("MATCH DETAILS ").empty());
  EXPECT_FALSE(f.Lines("SPEECH ").empty());
}

}  // namespace
}  // namespace kv::testing
