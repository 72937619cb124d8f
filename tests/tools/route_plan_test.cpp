/*
 * Small route texts are turned into a RoutePlan and its steps read back field by field.
 * ParseRoutePlan takes the text and the name to use in messages, ReadRoutePlan finds a file under
 * a folder, and StepAfterGate searches the resulting steps by gate name. One step type carries the
 * fields of several kinds, so the tests also look at fields a line should leave at zero, false or
 * empty. Bad input must throw GameError, and message wording is compared, so rewording a message
 * means changing the tables here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "route_plan.h"
#include "util/game_error.h"
#include "util/temp_folder.h"

namespace kv {
namespace {

// Fifteen lines go in and thirteen steps come out, as the comment line and the blank one make no
// step. The indexes below count steps, not lines.
TEST(RoutePlan, EachStepReadsItsWords) {
  const RoutePlan plan = ParseRoutePlan(
      "# a comment\n"
      "new-career Tess Ambry\n"
      "\n"
      "walk Jasper 26,19   # to the door\n"
      "use Jasper 26,18\n"
      "talk JasperKennelClub 204\n"
      "choose Buy Pipkin\n"
      "answer yes\n"
      "fight\n"
      "await BEAT_206\n"
      "gate FIRST_VICTORY cap 10\n"
      "gate JASPER\n"
      "leave Jasper\n"
      "retry BEAT_206 2 3\n"
      "quit\n",
      "route.txt");
  // Must stop the test on a mismatch, since the checks below index up to s[12].
  ASSERT_EQ(plan.steps.size(), 13U);
  const auto& s = plan.steps;
  EXPECT_EQ(s[0].kind, StepKind::kNewCareer);
  EXPECT_EQ(s[0].words, "Tess Ambry");
  EXPECT_EQ(s[1].kind, StepKind::kWalk);
  // Lines count from 1 and include those that make no step: comment, new-career, blank, walk gives
  // 4.
  EXPECT_EQ(s[1].line, 4);
  EXPECT_EQ(s[1].written, "walk Jasper 26,19");
  EXPECT_EQ(s[1].map, "Jasper");
  EXPECT_EQ(s[1].x, 26);
  EXPECT_EQ(s[1].y, 19);
  EXPECT_EQ(s[2].kind, StepKind::kUse);
  EXPECT_EQ(s[2].y, 18);
  EXPECT_EQ(s[3].character, 204);
  EXPECT_EQ(s[3].map, "JasperKennelClub");
  EXPECT_EQ(s[4].words, "Buy Pipkin");
  EXPECT_TRUE(s[5].yes);
  EXPECT_EQ(s[6].kind, StepKind::kFight);
  EXPECT_EQ(s[7].words, "BEAT_206");
  EXPECT_EQ(s[8].words, "FIRST_VICTORY");
  EXPECT_EQ(s[8].cap, 10);
  EXPECT_EQ(s[9].cap, 0);
  EXPECT_EQ(s[10].kind, StepKind::kLeave);
  EXPECT_EQ(s[11].kind, StepKind::kRetry);
  EXPECT_EQ(s[11].words, "BEAT_206");
  // Counted back from the retry itself: it is step 11, so 2 leads to step 9, the second gate.
  EXPECT_EQ(s[11].back, 2);
  EXPECT_EQ(s[11].times, 3);
  EXPECT_EQ(s[12].kind, StepKind::kQuit);
}

TEST(RoutePlan, TheVenueServiceAndTrainingStepsReadTheirWords) {
  const RoutePlan plan = ParseRoutePlan(
      "tourney\n"
      "cards\n"
      "heal CoppermeadSurgery 307 Treat all injuries\n"
      "sleep CoppermeadInn 30,22\n"
      "train 12\n"
      "train 20 catch\n"
      "buy Strong net 2\n"
      "retry PROWESS>=12 3 8\n"
      "skip-unless BEAT_431 1\n"
      "retry COINS>=850 4 20\n"
      "arrive Sallowen\n"
      "heal each SallowenInn 361 Have Maren\n"
      "quit\n",
      "route.txt");
  ASSERT_EQ(plan.steps.size(), 13U);
  const auto& s = plan.steps;
  EXPECT_EQ(s[0].kind, StepKind::kTourney);
  EXPECT_EQ(s[1].kind, StepKind::kCards);
  EXPECT_EQ(s[2].kind, StepKind::kHeal);
  EXPECT_EQ(s[2].map, "CoppermeadSurgery");
  EXPECT_EQ(s[2].character, 307);
  EXPECT_EQ(s[2].words, "Treat all injuries");
  EXPECT_FALSE(s[2].each_hand);
  // A bed: a cell, no character and no entry.
  EXPECT_EQ(s[3].kind, StepKind::kSleep);
  EXPECT_EQ(s[3].character, 0);
  EXPECT_EQ(s[3].x, 30);
  EXPECT_EQ(s[3].y, 22);
  EXPECT_TRUE(s[3].words.empty());
  EXPECT_EQ(s[4].kind, StepKind::kTrain);
  EXPECT_EQ(s[4].prowess, 12);
  EXPECT_FALSE(s[4].catching);
  EXPECT_EQ(s[5].prowess, 20);
  EXPECT_TRUE(s[5].catching);
  EXPECT_EQ(s[6].kind, StepKind::kBuy);
  // The last word is the amount and the words before it are the item, so an item name may hold
  // spaces.
  EXPECT_EQ(s[6].words, "Strong net");
  EXPECT_EQ(s[6].amount, 2);
  // A retry on the Prowess sum holds no flag.
  EXPECT_EQ(s[7].prowess, 12);
  EXPECT_TRUE(s[7].words.empty());
  EXPECT_EQ(s[7].back, 3);
  EXPECT_EQ(s[8].kind, StepKind::kSkipUnless);
  EXPECT_EQ(s[8].words, "BEAT_431");
  // A skip shares this field with retry but counts forward: 1 passes over the retry on the purse
  // that follows.
  EXPECT_EQ(s[8].back, 1);
  // A retry on the purse holds neither a flag nor a Prowess sum.
  EXPECT_EQ(s[9].coins, 850);
  EXPECT_EQ(s[9].prowess, 0);
  EXPECT_TRUE(s[9].words.empty());
  EXPECT_EQ(s[10].kind, StepKind::kArrive);
  EXPECT_EQ(s[10].map, "Sallowen");
  // A healer who asks which kibbix is told each hand in need.
  EXPECT_EQ(s[11].kind, StepKind::kHeal);
  EXPECT_TRUE(s[11].each_hand);
  EXPECT_EQ(s[11].map, "SallowenInn");
  EXPECT_EQ(s[11].character, 361);
  EXPECT_EQ(s[11].words, "Have Maren");
}

// A cap turns a training's measure and a condition into the value the hands field under it;
// without one nothing reads a cap. A rung entered by one kibbix names the stronger hand: its
// lessons go to it, a condition reads it alone, and the tourney fields it alone; a hand named
// by its kibbix' breed, in any letter case, is read the same way. "!FLAG" holds while the flag
// is missing.
TEST(RoutePlan, TrainingsConditionsAndHandsReadTheirWords) {
  // The number expected in hand_breed when a line names this breed; 0 there means no breed was
  // named.
  constexpr int kLupi = 7;
  // A row lists the expected value of the fields compared below, so a number that lands in the
  // wrong one shows up. FIELD>=18@20 puts 18 in field and 20 in cap, while PROWESS>=18 fills
  // prowess and leaves cap 0. The hand flag goes with lesson and tourney; conditions keep it false
  // and put their number in stronger for >= or stronger_below for <. In these fields "lesson
  // weaker" reads the same as "choose".
  const struct {
    const char* line;
    StepKind kind;
    int prowess, field, cap;
    bool catching;
    const char* words;
    bool stronger_hand, flag_absent;
    int stronger, stronger_below, hand_breed;
  } cases[] = {
      {"train 18 catch cap 20", StepKind::kTrain, 18, 0, 20, true, "", false, false, 0, 0, 0},
      {"train 18 cap 20", StepKind::kTrain, 18, 0, 20, false, "", false, false, 0, 0, 0},
      {"train 18 catch", StepKind::kTrain, 18, 0, 0, true, "", false, false, 0, 0, 0},
      {"retry FIELD>=18@20 1 8", StepKind::kRetry, 0, 18, 20, false, "", false, false, 0, 0, 0},
      {"skip-unless FIELD>=9@12 1", StepKind::kSkipUnless, 0, 9, 12, false, "", false, false, 0, 0,
       0},
      {"retry PROWESS>=18 1 8", StepKind::kRetry, 18, 0, 0, false, "", false, false, 0, 0, 0},
      {"skip-unless BEAT_431 1", StepKind::kSkipUnless, 0, 0, 0, false, "BEAT_431", false, false, 0,
       0, 0},
      {"skip-unless !SOLD_304_2 1", StepKind::kSkipUnless, 0, 0, 0, false, "SOLD_304_2", false,
       true, 0, 0, 0},
      {"lesson stronger Train hard", StepKind::kChoose, 0, 0, 0, false, "Train hard", true, false,
       0, 0, 0},
      {"lesson weaker Barn rounds", StepKind::kChoose, 0, 0, 0, false, "Barn rounds", false, false,
       0, 0, 0},
      {"choose Train hard", StepKind::kChoose, 0, 0, 0, false, "Train hard", false, false, 0, 0, 0},
      {"tourney stronger", StepKind::kTourney, 0, 0, 0, false, "", true, false, 0, 0, 0},
      {"tourney", StepKind::kTourney, 0, 0, 0, false, "", false, false, 0, 0, 0},
      {"retry STRONGER>=19 1 8", StepKind::kRetry, 0, 0, 0, false, "", false, false, 19, 0, 0},
      {"skip-unless STRONGER<21 1", StepKind::kSkipUnless, 0, 0, 0, false, "", false, false, 0, 21,
       0},
      {"lesson lupi Train hard", StepKind::kChoose, 0, 0, 0, false, "Train hard", true, false, 0, 0,
       kLupi},
      {"tourney lupi", StepKind::kTourney, 0, 0, 0, false, "", true, false, 0, 0, kLupi},
      {"tourney LUPI", StepKind::kTourney, 0, 0, 0, false, "", true, false, 0, 0, kLupi},
      {"retry LUPI>=19 1 8", StepKind::kRetry, 0, 0, 0, false, "", false, false, 19, 0, kLupi},
      {"skip-unless LUPI<20 1", StepKind::kSkipUnless, 0, 0, 0, false, "", false, false, 0, 20,
       kLupi},
  };
  for (const auto& c : cases) {
    // The line sits between two steps because a retry needs one to go back to and a skip one to
    // pass over. It is therefore steps[1]: a retry of 1 lands on intro, and a skip of 1 passes
    // quit and stops exactly at the plan's end, which is allowed.
    const RoutePlan plan = ParseRoutePlan(std::string("intro\n") + c.line + "\nquit\n", "plan.txt");
    const PlanStep& s = plan.steps[1];
    EXPECT_EQ(s.kind, c.kind) << c.line;
    EXPECT_EQ(s.prowess, c.prowess) << c.line;
    EXPECT_EQ(s.field, c.field) << c.line;
    EXPECT_EQ(s.cap, c.cap) << c.line;
    EXPECT_EQ(s.catching, c.catching) << c.line;
    EXPECT_EQ(s.words, c.words) << c.line;
    EXPECT_EQ(s.stronger_hand, c.stronger_hand) << c.line;
    EXPECT_EQ(s.flag_absent, c.flag_absent) << c.line;
    EXPECT_EQ(s.stronger, c.stronger) << c.line;
    EXPECT_EQ(s.stronger_below, c.stronger_below) << c.line;
    EXPECT_EQ(s.hand_breed, c.hand_breed) << c.line;
  }
}

TEST(RoutePlan, AFaultyLineIsRefusedNamingFileAndLine) {
  // The two range rows go one too far. From step 1, a retry of 2 would reach step -1. In a plan of
  // three steps, a skip of 2 from step 1 would go on at step 4, past the end at 3.
  const struct {
    const char* text;
    const char* names;
  } cases[] = {
      {"intro\nstroll Jasper 1,1\n", "plan.txt:2: no step \"stroll\""},
      {"walk Jasper 26\n", "plan.txt:1: a cell is written x,y"},
      {"walk Jasper x,3\n", "\"x\" is not a whole number"},
      {"talk Jasper\n", "\"talk\" takes 2 word(s)"},
      {"answer maybe\n", "answer yes or no"},
      {"gate A limit 3\n", "gate <name> cap <n>"},
      {"choose\n", "\"choose\" needs its text"},
      {"fight hard\n", "\"fight\" takes 0 word(s)"},
      {"# nothing but a comment\n", "the plan has no steps"},
      {"intro\nretry X 2 1\n", "plan.txt:2: the retry goes back before the first step"},
      {"intro\nretry X 0 1\n", "a retry goes back at least one step"},
      {"intro\nretry PROWESS>=ten 1 1\n", "\"ten\" is not a whole number"},
      {"tourney now\n", "\"tourney\" or \"tourney stronger\""},
      {"tourney stronger alone\n", "\"tourney\" or \"tourney stronger\""},
      {"lesson Train hard\n", "\"lesson stronger|weaker <entry>\""},
      {"lesson stronger\n", "\"lesson stronger|weaker <entry>\""},
      {"lesson lupi\n", "\"lesson <breed> <entry>\""},
      {"tourney lupi alone\n", "\"tourney <breed>\""},
      {"intro\nretry WOLF>=19 1 1\n", "plan.txt:2: \"WOLF\" names no breed"},
      {"intro\nretry LUPI>19 1 1\n", "<BREED>>=<n> or <BREED><<n>"},
      {"intro\nskip-unless LUPI<ten 1\nquit\n", "\"ten\" is not a whole number"},
      {"heal Surgery\n", "\"heal\" takes <map> <id> <entry> or <map> <x>,<y>"},
      {"heal Surgery 307\n", "a character's service names its entry"},
      {"sleep Inn 30,22 Take the room\n", "a cell's service has no entry"},
      {"train\n", "\"train <Prowess sum>"},
      {"train 12 hard\n", "\"train <Prowess sum> [catch] [cap <c>]\""},
      {"train 12 catch cap\n", "[cap <c>]"},
      {"train 12 cap 20 catch\n", "[cap <c>]"},
      {"train 12 cap 0\n", "[cap <c>]"},
      {"intro\nretry FIELD>=18 1 1\n", "plan.txt:2: a fielded value is FIELD>=<value>@<cap>"},
      {"intro\nretry FIELD>=18@ 1 1\n", "\"\" is not a whole number"},
      {"intro\nretry FIELD>=18@0 1 1\n", "under a cap of 1 or more"},
      {"intro\nskip-unless HANDS<=2 3\n", "plan.txt:2: HANDS<= is 0 or 1"},
      {"buy 2\n", "\"buy\" takes <item> <amount>"},
      {"buy Strong net 0\n", "buy at least one"},
      {"skip-unless X 0\nquit\n", "a skip passes over at least one step"},
      {"intro\nskip-unless X 2\nquit\n", "plan.txt:2: the skip passes over the plan's end"},
  };
  for (const auto& c : cases) {
    try {
      ParseRoutePlan(c.text, "plan.txt");
      // Reached when the text was accepted without a throw; the test is marked failed but the
      // remaining rows still run.
      ADD_FAILURE() << c.text;
    } catch (const GameError& e) {
      EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos) << e.what();
    }
  }
}

TEST(RoutePlan, TheFileIsFoundThroughTheDataPathsAndAMissingOneIsNamed) {
  testing::TempFolder story;
  // On a case-sensitive file system this name differs from the one asked for below, so the read
  // passes only through the resolver's own matching.
  story.Write("Route.txt", "intro\nquit\n");
  // The resolver finds the file whatever its letter case.
  EXPECT_EQ(ReadRoutePlan(story.path(), "route.txt").steps.size(), 2U);
  try {
    ReadRoutePlan(story.path(), "other.txt");
    ADD_FAILURE();
  } catch (const GameError& e) {
    EXPECT_NE(std::string(e.what()).find("other.txt"), std::string::npos) << e.what();
  }
}

// The result is an index into steps, one past the gate: gate A is step 1 and gives 2, gate B is
// step 3 and gives 4. An unknown gate throws, so no start position is made up for it.
TEST(RoutePlan, ADevelopmentStartTakesThePlanUpAfterItsGate) {
  const RoutePlan plan = ParseRoutePlan("intro\ngate A\nfight\ngate B\nquit\n", "route.txt");
  EXPECT_EQ(StepAfterGate(plan, "A"), 2);
  EXPECT_EQ(StepAfterGate(plan, "B"), 4);
  try {
    StepAfterGate(plan, "C");
    ADD_FAILURE();
  } catch (const GameError& e) {
    // The file name was given to ParseRoutePlan above, so the plan has to keep it after parsing.
    EXPECT_EQ(std::string(e.what()), "route.txt has no gate C");
  }
}

// Reads the story's own route from the folder set at build time in KV_STORY_DIR. A line the parser
// refuses throws and fails the test, so a change of step syntax that the story does not follow
// shows up here.
TEST(RoutePlan, TheStorysRouteReads) {
  const RoutePlan plan = ReadRoutePlan(std::filesystem::path(KV_STORY_DIR), "route.txt");
  ASSERT_FALSE(plan.steps.empty());
  EXPECT_EQ(plan.steps.front().kind, StepKind::kNewCareer);
  EXPECT_EQ(plan.steps.back().kind, StepKind::kQuit);
}

}  // namespace
}  // namespace kv
