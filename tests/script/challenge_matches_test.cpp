#include "combat/combat_fixture.h"
#include "match/computer_plays_both_sides.h"
#include "match/run_match.h"
#include "match_fixture.h"
#include "model/moves/move_catalogue.h"
#include "util/number_text.h"
#include "world/town_maps.h"

namespace kv::testing {
namespace {

const std::string kCr2 = "\r\r";
const std::string kCr4 = "\r\r\r\r";
// The first frame is the talk's redrawn map, which reads no key.
const std::deque<int> kYesKeys = {vk::kNone, vk::kLeft, vk::kEnter};

TEST(Fight, ShowsTheSideCapAndAntePaysAndSkipsWhenWon) {
  MatchFixture f;
  f.keys = kYesKeys;
  f.Breeder().Zone = 3;
  f.Talk("FIGHT -3,1,2\r\nSOUND skipped\r\nSOUND skipped too\r\nSOUND after\r\n");
  EXPECT_EQ(f.Lines("MATCH DETAILS ").size(), 1u);
  const std::string text = f.Lines("MATCH DETAILS ")[0];
  EXPECT_NE(
      text.find(
          "{BOLD:TRUE}Old Tam{BOLD:FALSE} has a {BOLD:TRUE}HEESQUEE{BOLD:FALSE} with a prowess "
          "rating of {BOLD:TRUE}40{BOLD:FALSE} and a {BOLD:TRUE}MOOSQUEE{BOLD:TRUE} with a "
          "prowess rating of {BOLD:TRUE}20{BOLD:FALSE}." +
          kCr2 + " The maximum Prowess rating for this match is 65." + kCr2 +
          "Play this match for 60 Coins?" + kCr4),
      std::string::npos)
      << text;
  EXPECT_EQ(f.matches, 1);
  EXPECT_EQ(f.last_request.arena, 1);
  EXPECT_EQ(f.last_request.zone, 3);
  EXPECT_NE(f.last_request.report, nullptr);
  EXPECT_EQ(f.sides, (Lines{"1:Ada 30", "5:Old Tam 40 20"}));
  EXPECT_EQ(f.CashChange(), 60);
  EXPECT_EQ(f.Lines("MESSAGE "), (Lines{"You won 60 Coins!"}));
  EXPECT_EQ(f.FlagsRaised(), (Flags{"BEAT_7"}));
  EXPECT_EQ(f.Marks(), (Lines{"after"}));
  EXPECT_EQ(f.game.session.LastMenuResult, 1);
}

TEST(Fight, DescribesOneKibbixOrAnotherOfTheSameBreed) {
  struct Case {
    std::vector<MatchFixture::Kib> kibbix;
    std::string tail;
  };
  for (const Case& c :
       {Case{{{9, 12}},
             "{BOLD:TRUE}UNIHORN{BOLD:FALSE} with a prowess rating of "
             "{BOLD:TRUE}12{BOLD:FALSE}." +
                 kCr2},
        Case{{{4, 12}, {4, 8}}, "{BOLD:FALSE} and another {BOLD:TRUE}HEESQUEE{BOLD:TRUE}"}}) {
    MatchFixture f;
    f.Character(7, "Old Tam", c.kibbix);
    f.Talk("FIGHT 0,1,0\r\n");  // Enter answers NO
    ASSERT_EQ(f.Lines("MATCH DETAILS ").size(), 1u);
    const std::string text = f.Lines("MATCH DETAILS ")[0];
    EXPECT_NE(text.find(c.tail), std::string::npos) << text;
    EXPECT_EQ(f.Lines("MESSAGE "), (Lines{"You decline the match."}));
    EXPECT_EQ(f.matches, 0);
  }
  MatchFixture one;
  one.Character(7, "Old Tam", {{9, 12}});
  one.Talk("FIGHT 0,1,0\r\n");
  EXPECT_EQ(one.Lines("MATCH DETAILS ")[0].find(" and "), std::string::npos);
  EXPECT_NE(one.Lines("MATCH DETAILS ")[0].find("has an {BOLD:TRUE}UNIHORN"), std::string::npos);
}

TEST(Fight, RefusesInOrderAndOnlyBangFightGoesOn) {
  struct Case {
    const char* line;
    std::vector<std::pair<int, int>> hands;  // breed, prowess per hand
    int coins;
    std::string message;
    int bravado_after;
    Lines marks;
  };
  const Lines ends{};
  const Lines goes_on{"next"};
  for (const Case& c : {
           Case{"FIGHT 0,1,0",
                {},
                500,
                "You cannot enter this match, as you don't have an kibbix!",
                50,
                ends},
           Case{"FIGHT2 0,1,0",
                {{4, 10}},
                500,
                "You need two kibbix to enter this match!",
                50,
                ends},
           Case{
               "FIGHT 100,1,0", {{4, 10}}, 99, "You need 100 Coins to enter this match!", 49, ends},
           Case{"!FIGHT 100,1,0",
                {{4, 10}},
                50,
                "You need 100 Coins to enter this match!",
                49,
                goes_on},
           // Whatever its skip: a win's skip says nothing of a refusal.
           Case{"!FIGHT 100,1,1",
                {{4, 10}},
                50,
                "You need 100 Coins to enter this match!",
                49,
                goes_on},
           Case{"FIGHT2 0,1,0",
                {{4, 40}, {5, 30}},
                500,
                "Your kibbix are too powerful to enter this match!",
                50,
                ends},
           Case{"FIGHT 0,1,0",
                {{4, 70}},
                500,
                "Your kibbix is too powerful to enter this match!",
                50,
                ends},
           Case{"FIGHT 0,1,0",
                {{4, 70}, {5, 66}},
                500,
                "Your kibbix are both too powerful to enter this match!",
                50,
                ends},
       }) {
    SCOPED_TRACE(c.line + std::string(" ") + c.message);
    MatchFixture f;
    f.Breeder().Kibbix[1].Breed = 0;
    for (std::size_t h = 0; h < c.hands.size(); ++h)
      f.Hand(static_cast<int>(h) + 1, c.hands[h].first, c.hands[h].second, "K");
    f.Breeder().Coins = c.coins;
    f.Breeder().Bravado = 50;
    f.keys = kYesKeys;
    f.Talk(std::string(c.line) + "\r\nSOUND next\r\n");
    EXPECT_EQ(f.Lines("MESSAGE "), (Lines{c.message}));
    EXPECT_EQ(f.Breeder().Bravado, c.bravado_after);
    EXPECT_EQ(f.Marks(), c.marks);
    EXPECT_EQ(f.matches, 0);
    EXPECT_EQ(f.CashChange(), 0);
  }
}

// A kibbix knocked out in a match is left at Endurance 1 and comes to only
// as it regains Endurance: until then no verb fields it. When it is all the
// breeder could field, the player is told why and no match is fought; a
// partner that is awake fights alone.
TEST(Fight, AKibbixStillOutColdIsNotFielded) {
  struct Case {
    const char* line;
    std::vector<int> endurance;  // per hand; a hand of Prowess 30 and one of 10
    std::string message;
    Lines sides;
    Lines marks;
  };
  const Lines ends{};
  const Lines goes_on{"next"};
  const std::string pip = Recovering("Pip", 1, 50) + "!";
  for (const Case& c : {
           Case{"FIGHT 0,1,0", {1}, pip, {}, ends},
           Case{"FIGHT 0,1,0", {0}, Recovering("Pip", 0, 50) + "!", {}, ends},
           Case{"FIGHT 0,1,0",
                {1, 1},
                "Pip and Tok are still recovering and cannot fight yet (Pip: Endurance 1 of the 50 "
                "needed; Tok: Endurance 1 of the 50 needed). A night's rest or a walk on the "
                "road brings them back!",
                {},
                ends},
           Case{"FIGHT1 0,1,0", {1}, pip, {}, ends},
           Case{"!FIGHT 0,1,0", {1}, pip, {}, goes_on},
           Case{"!FIGHT 0,1,2", {1}, pip, {}, goes_on},
           Case{"FIGHT2 0,1,0", {100, 1}, Recovering("Tok", 1, 50) + "!", {}, ends},
           Case{"MATCH 0,1,0:8", {1}, pip, {}, ends},
           // The partner fights alone; a note before the menu names Pip.
           Case{"FIGHT 0,1,0",
                {1, 100},
                Recovering("Pip", 1, 50) + ".",
                {"1:Ada 10", "5:Old Tam 40 20"},
                ends},
           // Come to is not enough: half its Endurance is.
           Case{"FIGHT 0,1,0", {2}, Recovering("Pip", 2, 50) + "!", {}, ends},
           Case{"FIGHT 0,1,0", {49}, Recovering("Pip", 49, 50) + "!", {}, ends},
           Case{"FIGHT 0,1,0", {50}, "", {"1:Ada 30", "5:Old Tam 40 20"}, ends},
       }) {
    SCOPED_TRACE(c.line + std::string(" ") + c.message);
    MatchFixture f;
    f.Character(8, "Jem Rook", {{4, 10}});
    const char* names[] = {"Pip", "Tok"};
    const int prowess[] = {30, 10};
    for (std::size_t h = 0; h < c.endurance.size(); ++h) {
      f.Hand(static_cast<int>(h) + 1, 4, prowess[h], names[h]);
      f.Breeder().Kibbix[h + 1].Endurance = static_cast<std::int16_t>(c.endurance[h]);
    }
    f.keys = kYesKeys;
    f.Talk(std::string(c.line) + "\r\nSOUND next\r\n");
    EXPECT_EQ(f.Lines("MESSAGE "), c.message.empty() ? Lines{} : Lines{c.message});
    EXPECT_EQ(f.sides, c.sides);
    if (c.sides.empty()) {
      EXPECT_EQ(f.Marks(), c.marks);
    }
  }
}

// The fielding menu's Decline Match ends a challenge's talk, but a
// `!FIGHT` goes on with its next line, whatever a win would skip.
TEST(Fight, ADeclinedFieldingEndsTheTalkButNotABangFight) {
  struct Case {
    const char* line;
    Lines marks;
  };
  for (const Case& c : {Case{"FIGHT 0,1,0", {}}, Case{"FIGHT1 0,1,2", {}},
                        Case{"!FIGHT 0,1,0", {"next"}}, Case{"!FIGHT 0,1,2", {"next"}}}) {
    SCOPED_TRACE(c.line);
    MatchFixture f;
    f.DeclineTheFielding();
    f.Talk(std::string(c.line) + "\r\nSOUND next\r\n");
    EXPECT_EQ(f.Lines("SIGN "), (Lines{"You decline the match."}));
    EXPECT_EQ(f.matches, 0);
    EXPECT_EQ(f.Marks(), c.marks);
  }
}

TEST(Fight, ALostMatchTakesTheAnteAndWithAnteZeroSaysNothing) {
  for (const int ante : {0, 25}) {
    MatchFixture f;
    f.winner = 5;
    f.keys = kYesKeys;
    f.Talk("FIGHT " + std::to_string(ante) + ",1,1\r\nSOUND after\r\n");
    EXPECT_EQ(f.CashChange(), -ante);
    EXPECT_EQ(f.Lines("MESSAGE "),
              ante == 0 ? Lines{} : Lines{"You lost " + std::to_string(ante) + " Coins."});
    EXPECT_EQ(f.Marks(), (Lines{"after"}));
    EXPECT_TRUE(f.FlagsRaised().empty());
  }
}

TEST(Fight, FightTwoFieldsBothWithoutAMenu) {
  MatchFixture f;
  f.Hand(2, 5, 20, "Pop");
  f.keys = kYesKeys;
  f.Talk("FIGHT2 0,2,0\r\n");
  EXPECT_TRUE(f.Lines("MENU ").empty());
  EXPECT_EQ(f.sides, (Lines{"1:Ada 30 20", "5:Old Tam 40 20"}));
}

// Moss carries InMatch from an earlier match (a career saved mid-match, a
// kennelled kibbix): fielding Pip alone leaves Moss out, and fielding Moss
// alone leaves Pip out.
TEST(Fight, OnlyTheChosenKibbixFightsWhateverItsHandCarried) {
  struct Case {
    int chosen;  // the menu's entry: Field Pip, Field Moss
    Lines sides;
  };
  for (const Case& c :
       {Case{1, {"1:Ada 30", "5:Old Tam 40 20"}}, Case{2, {"1:Ada 20", "5:Old Tam 40 20"}}}) {
    SCOPED_TRACE(c.chosen);
    MatchFixture f;
    f.Hand(2, 5, 20, "Moss");
    for (KibbixRecord& k : f.Breeder().Kibbix) k.InMatch = kTrue;
    f.keys = kYesKeys;
    if (c.chosen == 2) f.keys.insert(f.keys.end(), {vk::kNone, vk::kDown});
    f.keys.push_back(vk::kEnter);
    f.Talk("FIGHT 0,1,0\r\n");
    EXPECT_EQ(f.sides, c.sides);
  }
}

// The match's closing moves a surviving second kibbix up into hand 1: the
// deaths come from the match's report, mapped back to the character's file.
TEST(Fight, WritesTheDeathsOfTheCharactersKibbixFromTheReport) {
  struct Case {
    std::string flags;
    std::vector<std::pair<int, int>> deaths;
    Flags raised;
  };
  for (const Case& c : {
           Case{"", {{5, 1}}, {"DEAD_7_1"}},
           Case{"", {{5, 2}}, {"DEAD_7_2"}},
           Case{"", {{5, 1}, {5, 2}}, {"DEAD_7_1", "DEAD_7_2", "BEAT_7"}},
           Case{"|DEAD_7_1|", {{5, 1}}, {"DEAD_7_2", "BEAT_7"}},
       }) {
    SCOPED_TRACE(c.flags + std::to_string(c.deaths.size()));
    MatchFixture f;
    f.SetFlags(c.flags);
    f.Hand(1, 4, 10, "Pip");
    f.winner = 5;
    f.deaths = c.deaths;
    f.keys = kYesKeys;
    f.Talk("FIGHT 0,1,0\r\n");
    EXPECT_EQ(f.FlagsRaised(), c.raised);
  }
}

// Whatever is aimed at a computer breeder's first kibbix kills it; at its
// second, knocks it out.
class FirstDiesSecondFalls final : public ActionResolver {
 public:
  TurnRecord Resolve(const ActionRequest& a, const BreederSlots&, Dice&) override {
    TurnRecord r(GetMoveDefinition("CLUB"));
    if (a.target_breeder < 5) return r;
    if (a.target_hand == 1) {
      r.HitCount = 1;
      r.HitList[1].PartType = 1;
      r.HitList[1].Damage = 999;
    } else {
      r.TargetEnduranceLoss = 9999;
    }
    return r;
  }
};

// Through the real match, by either verb: the character's first kibbix dies
// and its second is only knocked out, so the closing moves the second up
// into hand 1; the flag still names the first.
TEST(Fight, AFirstKibbixKilledInTheRealMatchIsFlaggedUnderHandOne) {
  struct Case {
    std::string talk;
    Flags raised;
  };
  for (const Case& c :
       {Case{"FIGHT 0,1,0\r\n", {"DEAD_7_1", "BEAT_7"}},
        Case{"MATCH 0,1,0:8;0;0\r\n", {"BEAT_7", "BEAT_8", "DEAD_7_1", "DEAD_8_1"}}}) {
    SCOPED_TRACE(c.talk);
    MatchFixture f;
    for (const auto& [id, name] : {std::pair{7, "Tam"}, std::pair{8, "Bess"}}) {
      NpcRecord character;
      character.Name = name;
      character.Sprite = 3;
      character.Kibbix[1] = MakeFighter(std::string(name) + "'s first");
      character.Kibbix[2] = MakeFighter(std::string(name) + "'s second");
      WriteFileAtomically(f.Gmdat() / "npc" / (NumberText(id) + ".dat"), EncodeNpcFile(character));
    }
    f.Breeder().Kibbix[1] = MakeFighter("Pip");
    f.Breeder().Kibbix[1].InMatch = kFalse;
    f.Breeder().Kibbix[1].Moves[1] = Slot("CLUB", 60);
    f.game.seams.run_match = [](Game& g, const MatchRequest& request) {
      NullMatchView view;
      ComputerPlaysBothSides player;
      FirstDiesSecondFalls resolver;
      return RunMatch(g.model.Careers, g.dice, request,
                      {.view = view, .player = player, .resolver = resolver});
    };
    f.keys = kYesKeys;
    f.Talk(c.talk);
    // The rewards may raise flags of their own (a training bonus).
    Flags raised;
    for (const std::string& flag : f.FlagsRaised())
      if (flag.starts_with("DEAD_") || flag.starts_with("BEAT_")) raised.insert(flag);
    EXPECT_EQ(raised, c.raised);
  }
}

TEST(Fight, TheNextTalkMeetsACharacterWithBothKibbixDeadWithNone) {
  MatchFixture f;
  f.SetFlags("|DEAD_7_1|");
  f.Hand(1, 4, 10, "Pip");
  f.winner = 5;
  f.deaths = {{5, 1}};
  f.keys = kYesKeys;
  f.Talk("FIGHT 0,1,0\r\n");
  for (const std::string& flag : f.FlagsRaised())
    if (f.Breeder().Flags.find("|" + flag + "|") == std::string::npos)
      f.Breeder().Flags += flag + "|";
  f.Talk("SOUND again\r\n");
  EXPECT_EQ(f.game.session.NpcProwessSum, 0);
}

TEST(Match, AgainstThreePaysThreeAntesAndBeatsEveryone) {
  MatchFixture f;
  f.Character(8, "Bess", {{9, 15}});
  f.Character(9, "Cal", {{4, 10}, {4, 12}});
  f.Hand(1, 4, 60, "Pip");
  f.keys = kYesKeys;
  f.Talk("MATCH 20,1,1:8;9;0\r\nSOUND skipped\r\nSOUND after\r\n");
  const std::string text = f.Lines("MATCH DETAILS ")[0];
  EXPECT_NE(text.find("lines: {BOLD:TRUE}Old Tam"), std::string::npos) << text;
  EXPECT_NE(text.find("{BOLD:TRUE}Bess{BOLD:FALSE} has an {BOLD:TRUE}UNIHORN"), std::string::npos);
  EXPECT_NE(text.find("and another {BOLD:TRUE}HEESQUEE"), std::string::npos);
  EXPECT_NE(text.find("The maximum prowess level for this match is {BOLD:TRUE}65{BOLD:FALSE}." +
                      kCr2 + "Play this match for {BOLD:TRUE}20 Coins{BOLD:FALSE}?" + kCr4),
            std::string::npos);
  EXPECT_EQ(f.sides, (Lines{"1:Ada 60", "5:Old Tam 40 20", "6:Bess 15", "7:Cal 10 12"}));
  EXPECT_EQ(f.CashChange(), 60);
  EXPECT_EQ(f.Lines("MESSAGE "), (Lines{"You won 60 Coins!"}));
  EXPECT_EQ(f.FlagsRaised(), (Flags{"BEAT_7", "BEAT_8", "BEAT_9"}));
  EXPECT_EQ(f.Marks(), (Lines{"after"}));
}

TEST(Match, ASingleIdFillsThreeSlotsAndNegativeAnteUsesTheLargestSide) {
  MatchFixture f;
  f.Character(8, "Bess", {{9, 70}});
  f.Hand(1, 4, 60, "Pip");
  f.winner = 6;
  f.keys = kYesKeys;
  f.Talk("MATCH -3,1,0:8\r\n");
  EXPECT_EQ(f.sides, (Lines{"1:Ada 60", "5:Old Tam 40 20", "6:Bess 70", "7:Bess 70", "8:Bess 70"}));
  // RewardAmount(70, 3, 0) = 70, cap NextProwessCap(70) = 75.
  EXPECT_NE(f.Lines("MATCH DETAILS ")[0].find("{BOLD:TRUE}75{BOLD:FALSE}"), std::string::npos);
  EXPECT_EQ(f.CashChange(), -70);
  EXPECT_EQ(f.Lines("MESSAGE "), (Lines{"You lost 70 Coins."}));
}

TEST(Match, DeadKibbixOfTheSpeakerAndOfAnExtraCharacter) {
  struct Case {
    std::string flags;
    std::vector<std::pair<int, int>> deaths;
    Flags raised;
    Lines sides;
  };
  for (const Case& c : {
           Case{"",
                {{5, 1}, {6, 1}},
                {"DEAD_7_1", "DEAD_8_1"},
                {"1:Ada 10", "5:Old Tam 40 20", "6:Bess 15 16"}},
           Case{"|DEAD_7_1|DEAD_8_1|",
                {{5, 1}, {6, 1}},
                {"DEAD_7_2", "BEAT_7", "DEAD_8_2", "BEAT_8"},
                {"1:Ada 10", "5:Old Tam 20", "6:Bess 16"}},
           Case{"",
                {{6, 1}, {6, 2}},
                {"DEAD_8_1", "DEAD_8_2", "BEAT_8"},
                {"1:Ada 10", "5:Old Tam 40 20", "6:Bess 15 16"}},
       }) {
    SCOPED_TRACE(c.flags);
    MatchFixture f;
    f.Character(8, "Bess", {{9, 15}, {5, 16}});
    f.SetFlags(c.flags);
    f.Hand(1, 4, 10, "Pip");
    f.winner = 5;
    f.deaths = c.deaths;
    f.keys = kYesKeys;
    f.Talk("MATCH 0,1,0:8;0;0\r\n");
    EXPECT_EQ(f.sides, c.sides);
    EXPECT_EQ(f.FlagsRaised(), c.raised);
  }
}

// Pitfield's challenger through the real runner, from the talk's first line
// to its end, with the data set's character file and talk.
TEST(Fight, RookVargaOfPitfieldFromTheFirstLineToTheEnd) {
  MatchFixture f;
  LoadTownMap(f.game, "Pitfield");
  f.Breeder().TownX = 6;
  f.Breeder().TownY = 25;
  f.Hand(1, 4, 20, "Pip");
  f.start_coins = f.Breeder().Coins;
  // Each redrawn map's frame reads no key: the greeting, "A match", the
  // details' frames, YES on the panel, field Pip, the message.
  f.keys = {vk::kNone, vk::kEnter, vk::kNone,  vk::kEnter, vk::kNone,
            vk::kNone, vk::kLeft,  vk::kEnter, vk::kEnter, vk::kEnter};
  f.Run("TALK 6,24", 6, 25);
  EXPECT_EQ(f.Lines("SIGN "), (Lines{"I am Rook Varga. Fancy a match, Ada?"}));
  ASSERT_EQ(f.Lines("MATCH DETAILS ").size(), 1u);
  EXPECT_NE(f.Lines("MATCH DETAILS ")[0].find("maximum Prowess rating for this match is 25."),
            std::string::npos);
  EXPECT_EQ(f.sides, (Lines{"1:Ada 20", "5:Rook Varga 12 8"}));
  EXPECT_EQ(f.CashChange(), 10);
  EXPECT_EQ(f.Lines("MESSAGE "), (Lines{"You won 10 Coins!"}));
  EXPECT_EQ(f.FlagsRaised(), (Flags{"BEAT_110"}));
}

// Every answer of the two challengers who ask which match: each match offered
// shows its details (declined there, NO), and "Not today" goes to the
// farewell, with no details, no fielding menu and no match.
TEST(Fight, EachAnswerOfAChallengersChoiceOffersItsMatchOrNone) {
  struct Talker {
    const char* town;
    int x, y;  // where the breeder stands, below the speaker
    std::vector<const char*> answers;
    const char* farewell;
  };
  const Talker talkers[] = {
      {"Pitfield",
       6,
       25,
       {"A match", "One kibbix only", "Both of yours", "Not today"},
       "SIGN Another time, then."},
      {"Coppermead",
       20,
       34,
       {"A match", "Both of yours against mine", "Not today"},
       "SPEECH Vessa Crane: Another time, then."},
  };
  for (const Talker& who : talkers) {
    for (std::size_t answer = 0; answer < who.answers.size(); ++answer) {
      SCOPED_TRACE(std::string(who.town) + ": " + who.answers[answer]);
      const bool match = answer + 1 < who.answers.size();
      MatchFixture f;
      LoadTownMap(f.game, who.town);
      f.Breeder().TownX = static_cast<std::int16_t>(who.x);
      f.Breeder().TownY = static_cast<std::int16_t>(who.y);
      f.Hand(1, 4, 10, "Pip");
      f.Hand(2, 5, 10, "Nib");
      f.start_coins = f.Breeder().Coins;
      // Down to the answer once the choice shows, then Enter; Enter at every
      // other wait: the greeting, NO on a match's details, the farewell.
      f.device.SetFrameHook(
          [&f, downs = static_cast<int>(answer), chosen = false](HeadlessBackend&) mutable {
            InputState& input = f.game.platform.Input;
            const bool choice = !chosen && ListMenuEntries(input) > 0;
            chosen = chosen || (choice && downs == 0);
            input.LastKey = choice && downs-- > 0 ? vk::kDown : vk::kEnter;
          });
      f.Run("TALK " + std::to_string(who.x) + "," + std::to_string(who.y - 1), who.x, who.y);
      EXPECT_EQ(f.game.session.LastMenuResult, static_cast<int>(answer) + 1);
      EXPECT_EQ(f.Lines("MATCH DETAILS ").size(), match ? 1u : 0u);
      EXPECT_TRUE(f.Lines("MENU CHOOSE KIBBIX").empty());
      EXPECT_EQ(f.matches, 0);
      EXPECT_EQ(f.CashChange(), 0);
      const Lines farewell = f.Lines(who.farewell);
      EXPECT_EQ(farewell.size(), match ? 0u : 1u);
    }
  }
}

}  // namespace
}  // namespace kv::testing
