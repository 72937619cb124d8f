// Ruderav Edur on its screen: whole games from the first frame to the end
// messages, the best score kept in the flags, the pause menu, and frames of
// the pen saved for looking.

#include <gtest/gtest.h>

#include <filesystem>

#include "breeds/breed_names.h"
#include "games/dash_screen.h"
#include "platform/picture_file.h"
#include "script/match_fixture.h"
#include "testing/careers_fixture.h"

namespace kv::testing {
namespace {

// The player with a vavudod in hand 1; queued keys wait for the pen's
// music, so the opening's waits see none.
struct DashFixture : MatchFixture {
  // The hook supplies one key a frame. The transcript is searched anew each time, and once the
  // music line is in it the queue starts to drain; before that, and after the queue runs out, the
  // key is Enter, which also closes signs and messages.
  DashFixture() {
    Breeder().Kibbix[1] = PreparedKibbix(BreedIdByName("VAVUDOD"), "Scurry", 10);
    device.SetFrameHook([this](HeadlessBackend&) {
      ++frames;
      // Runs before this frame's key is set, so a callback sees the game before it can answer that
      // key.
      if (on_frame) on_frame();
      bool pen = false;
      for (const std::string& line : game.transcript.lines)
        pen = pen || line == "MUSIC gmdat\\thm\\42.dat";
      const int key = keys.empty() || !pen ? vk::kEnter : keys.front();
      if (!keys.empty() && pen) keys.pop_front();
      game.platform.Input.LastKey = key;
    });
  }
  // Seeds the dice immediately before the game, so the same seed and keys give the same game; the
  // replays below count on it.
  void Play(std::uint32_t seed) {
    game.dice.Seed(seed);
    PlayVavudodDash(game, 1);
  }
  void SaveShot(const std::string& name) const {
    std::filesystem::create_directories(KV_TEST_OUTPUT_DIR);
    SavePng(game.platform.GFXPage, std::string(KV_TEST_OUTPUT_DIR) + "/" + name + ".png");
  }
  std::function<void()> on_frame;
  int frames = 0;
};

// Returns the entry without its bars, or an empty string if there is none. In
// "|HEARD_DASH_INTRO|DASH_SCORE=5|" the match is at 17 and the next bar at 30, so 30 - 17 - 1 = 12
// characters are taken: "DASH_SCORE=5".
std::string ScoreFlag(const std::string& flags) {
  const std::size_t at = flags.find("|DASH_SCORE=");
  if (at == std::string::npos) return "";
  return flags.substr(at + 1, flags.find('|', at + 1) - at - 1);
}

TEST(DashScreen, TheFirstGameShowsTheRulesAndStoresEvenAScoreOfOne) {
  DashFixture f;
  f.Play(5);
  const auto messages = f.Lines("MESSAGE ");
  ASSERT_FALSE(f.Lines("SIGN Use the ARROW KEYS").empty());
  EXPECT_TRUE(f.Breeder().Flags.find("|HEARD_DASH_INTRO|") != std::string::npos);
  // Guards the index below, which needs two messages: the end of the game and then the score.
  ASSERT_GE(messages.size(), 2u);
  EXPECT_EQ(messages[messages.size() - 2], "Your Ruderav Edur is over!");
  const std::string score_flag = ScoreFlag(f.Breeder().Flags);
  ASSERT_FALSE(score_flag.empty());
  // "DASH_SCORE=" is 11 characters long, so the number starts there.
  const int score = std::stoi(score_flag.substr(11));
  EXPECT_EQ(messages.back(), score == 1 ? "You scored 1 point."
                                        : "You scored " + std::to_string(score) + " points.");
  EXPECT_EQ(f.game.ui.ScreenName, "") << "the screen gives its name back";

  // The same game again (same dice): the rules are not shown twice, and the
  // best is replaced only by a higher score.
  struct Case {
    int old;
    bool record;
  };
  // One below, equal to and above the score just made: only the first is beaten, so a tie keeps
  // the old best and announces nothing.
  for (const Case c : {Case{score - 1, true}, Case{score, false}, Case{score + 5, false}}) {
    SCOPED_TRACE(c.old);
    DashFixture g;
    g.Breeder().Flags = "|HEARD_DASH_INTRO|DASH_SCORE=" + std::to_string(c.old) + "|";
    g.Play(5);
    EXPECT_TRUE(g.Lines("SIGN Use the ARROW KEYS").empty());
    EXPECT_EQ(ScoreFlag(g.Breeder().Flags),
              "DASH_SCORE=" + std::to_string(c.record ? score : c.old));
    const auto said = g.Lines("MESSAGE ");
    EXPECT_EQ(said.back() == "You achieved a new high score!", c.record);
  }
}

// Escape opens the pause menu, and Down with Enter takes its second entry, hence the menu result
// of 2. Leaving this early still stores and tells the score of 1.
TEST(DashScreen, QuitFromThePauseMenuEndsTheGameWithItsScore) {
  DashFixture f;
  f.Breeder().Flags = "|HEARD_DASH_INTRO|";
  f.keys = {vk::kEscape, vk::kDown, vk::kEnter};
  f.Play(9);
  EXPECT_EQ(f.game.session.LastMenuResult, 2);
  EXPECT_EQ(ScoreFlag(f.Breeder().Flags), "DASH_SCORE=1");
  EXPECT_EQ(f.Lines("MESSAGE ").back(), "You scored 1 point.");
}

// Both games use dice seed 7 and differ only in the cosmetic seed, so equal flags and messages
// show that cosmetic rolls do not reach the outcome.
TEST(DashScreen, TheWarnSoundRollsOnlyTheCosmeticDice) {
  std::vector<std::string> flags;
  std::vector<std::vector<std::string>> messages;
  for (std::uint32_t cosmetic : {1u, 2u}) {
    DashFixture f;
    f.Breeder().Flags = "|HEARD_DASH_INTRO|";
    f.game.cosmetic_dice.Seed(cosmetic);
    f.Play(7);
    flags.push_back(f.Breeder().Flags);
    messages.push_back(f.Lines("MESSAGE "));
  }
  EXPECT_EQ(flags[0], flags[1]);
  EXPECT_EQ(messages[0], messages[1]);
}

// Tries both sides of the limit by handing a finished state straight to FinishDashGame: 59 earns
// neither flag nor fanfare, 60 earns both.
TEST(DashScreen, ATrainOf60EarnsTheCompletionFlag) {
  for (int length : {59, 60}) {
    DashFixture f;
    DashState s;
    for (int b = 1; b <= length; ++b) s.Segment(b).Active = true;
    s.DashScore = length;
    FinishDashGame(f.game, s);
    EXPECT_EQ(f.Breeder().Flags.find("|COMPLETED_VAVUDOD_DASH|") != std::string::npos,
              length == 60);
    EXPECT_EQ(f.Lines("SOUND gmdat\\sfx\\msc\\fanfare.dat").size(), length == 60 ? 1u : 0u);
  }
}

TEST(DashScreen, ThePenIsDrawn) {
  DashFixture f;
  f.Load();
  f.Breeder().Kibbix[1] = PreparedKibbix(BreedIdByName("VAVUDOD"), "Scurry", 10);
  // A latch, so that only the first frame with the sign in the transcript is saved.
  bool rules_saved = false;
  f.on_frame = [&] {
    if (!rules_saved && !f.Lines("SIGN Use the ARROW KEYS").empty()) {
      f.SaveShot("dash_rules_sign");
      rules_saved = true;
    }
  };
  f.Play(3);
  EXPECT_TRUE(rules_saved);
  // A train of 12 in play, a vavudod climbing out.
  DashState s;
  Dice dice(4);
  BuildDashPen(s, dice);
  StartDashTrain(s);
  PlaceDashVavudod(s, dice);
  s.DashVavudod.Frame = 5;
  // Cells as x, y and direction, listed from the tail at the bottom of the column to the head on
  // the top row.
  const int path[][3] = {{2, 9, kDashUp},    {2, 8, kDashUp},    {2, 7, kDashUp},
                         {2, 6, kDashUp},    {2, 5, kDashUp},    {2, 4, kDashUp},
                         {2, 3, kDashUp},    {2, 2, kDashRight}, {3, 2, kDashRight},
                         {4, 2, kDashRight}, {5, 2, kDashRight}, {6, 2, kDashRight}};
  for (int b = 1; b <= 12; ++b) {
    // Segment 1 is the head, so the list is read backwards: b = 1 takes path[11], cell (6, 2), and
    // b = 12 takes path[0], cell (2, 9). The offsets below shift a segment along its own heading,
    // and 1 + b % 6 keeps its frame within 1 to 6.
    const int* cell = path[12 - b];
    s.Segment(b) = {.Active = true,
                    .X = cell[0],
                    .Y = cell[1],
                    .OffsetX = cell[2] == kDashRight ? 20 : 0,
                    .OffsetY = cell[2] == kDashUp ? -20 : 0,
                    .Direction = cell[2],
                    .Frame = 1 + b % 6};
  }
  s.DashScore = 12;
  DrawDashPen(f.game, s);
  DrawDashScore(f.game, s, "Scurry");
  f.SaveShot("dash_in_play");
}

}  // namespace
}  // namespace kv::testing
