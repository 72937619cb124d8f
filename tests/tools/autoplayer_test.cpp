// The autoplayer's policy on small fixtures: the game's own widgets shown
// on the headless device, the policy answering them by keys.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "autoplay_run.h"
#include "autoplayer.h"
#include "platform/frame_pacing.h"
#include "shell/front_end_fixture.h"
#include "ui/dialogs.h"
#include "ui/menus.h"
#include "ui/screen_name.h"

namespace kv::testing {
namespace {

struct PolicyFixture : FrontEndFixture {
  explicit PolicyFixture(const std::string& plan_text, AutoplayOptions options = {})
      : plan(ParseRoutePlan(plan_text, "plan.txt")), player(game, device, plan, options) {
    auto& text = game.ui.Menu.MenuText;
    text[1] = "Alpha";
    text[2] = "Bravo";
    text[3] = "Charlie";
  }
  // Frames presented with no widget on show.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) PresentFrame(game.platform);
  }
  // Runs the call until it returns or the policy halts it; the halt's words.
  template <typename Call>
  std::string Halted(Call call) {
    try {
      call();
    } catch (const AutoplayHalt& halt) {
      return halt.why;
    }
    return "";
  }

  RoutePlan plan;
  Autoplayer player;
};

TEST(Autoplayer, AnswersTheMenuOrQuestionItsStepNames) {
  const struct {
    const char* plan;
    bool menu;
    int expected;
  } cases[] = {
      {"choose Bravo\nquit\n", true, 2},
      {"choose charlie\nquit\n", true, 3},  // letter case aside
      {"answer yes\nquit\n", false, kYes},
      {"answer no\nquit\n", false, kNo},
  };
  for (const auto& c : cases) {
    PolicyFixture f(c.plan);
    const int answer = c.menu ? ShowListMenu(f.game, 3, 1) : AskYesNo(f.game);
    EXPECT_EQ(answer, c.expected) << c.plan;
    EXPECT_EQ(f.player.StepIndex(), 1) << c.plan;
  }
}

TEST(Autoplayer, AMenuOrQuestionItsStepDoesNotNameIsLeftOrRefused) {
  // Waiting for a flag, the policy leaves a menu by its way out and says NO.
  PolicyFixture f("await NEVER_SET\nquit\n");
  f.game.ui.Menu.MenuText[3] = "Goodbye";
  EXPECT_EQ(ShowListMenu(f.game, 3, 1), 3);
  EXPECT_EQ(AskYesNo(f.game), kNo);
  EXPECT_EQ(f.player.StepIndex(), 0);
}

TEST(Autoplayer, AStepWhoseTargetIsMissingEndsTheRunNamingIt) {
  PolicyFixture f("gate START\nchoose Zulu\nquit\n");
  const std::string why = f.Halted([&] { ShowListMenu(f.game, 3, 1); });
  EXPECT_EQ(why, "the menu has no entry \"Zulu\" (Alpha; Bravo; Charlie)");
  EXPECT_EQ(f.player.StepText(), "step 2 (line 2: choose Zulu)");
  EXPECT_EQ(f.player.Chapter(), "START");
}

TEST(Autoplayer, AScreenItDoesNotKnowOrAStandstillEndsTheRun) {
  {
    PolicyFixture f("choose Alpha\n");
    const ScreenNameScope shown(f.game.ui, "breed browser");
    EXPECT_EQ(f.Halted([&] { f.Frames(30); }),
              "a screen the policy does not know: \"breed browser\"");
  }
  {
    AutoplayOptions options;
    options.stall_frames = 50;
    PolicyFixture f("choose Alpha\n", options);
    // Nothing it waits for comes, and nothing moves on.
    EXPECT_EQ(f.Halted([&] { f.Frames(200); }), "50 frames without progress");
  }
}

TEST(Autoplayer, TheBudgetOfPlanStepsEndsTheRun) {
  AutoplayOptions options;
  options.max_plan_steps = 2;
  PolicyFixture f("gate A\ngate B\ngate C\nquit\n", options);
  EXPECT_EQ(f.Halted([&] { f.Frames(30); }), "the budget of 2 plan steps is spent");
  EXPECT_EQ(f.player.Gates().size(), 3U);
}

TEST(Autoplayer, ARetryGoesBackUntilItsFlagIsHeldOrItsTimesAreSpent) {
  PolicyFixture f("gate A\ngate B\nretry NEVER_SET 2 2\ngate C\n");
  f.Frames(30);
  ASSERT_EQ(f.player.Gates().size(), 7U);
  EXPECT_EQ(f.player.Gates()[2].name, "A");
  EXPECT_EQ(f.player.Gates()[5].name, "B");
  EXPECT_EQ(f.player.Gates()[6].name, "C");
}

// The tool's run of the real program: a spent frame budget ends it with
// where it was, and no more.
TEST(Autoplayer, ARunPastItsFrameBudgetSaysWhereItStopped) {
  const TempFolder work;
  AutoplayRunOptions o;
  o.seed = 7;
  o.data_folder = KV_DATA_DIR;
  o.work_folder = work.path();
  o.plan = ParseRoutePlan("new-career Tess\nintro\nquit\n", "plan.txt");
  o.budgets.max_frames = 120;
  const AutoplayRunResult r = RunAutoplay(o);
  EXPECT_EQ(r.outcome, "budget");
  EXPECT_NE(r.why.find("frames"), std::string::npos) << r.why;
  EXPECT_NE(r.exit_code, 0);
  EXPECT_EQ(r.step, "step 1 (line 1: new-career Tess)");
  EXPECT_EQ(r.chapter, "start");
  EXPECT_FALSE(r.screen.empty());
  EXPECT_GE(r.frames, 120);
  EXPECT_LE(r.frames, 121);
  EXPECT_EQ(r.policy_seed, PolicySeed(7));
  EXPECT_NE(r.policy_seed, 7U);
}

}  // namespace
}  // namespace kv::testing
