#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/picture_file.h"
#include "shell/front_end_fixture.h"
#include "shell/intro_story.h"
#include "util/text_edit.h"
#include "util/text_file.h"

namespace kv::testing {
namespace {

TEST(SceneNumberOf, ReadsTheNumberAfterTheBracket) {
  struct Case {
    const char* heading;
    int scene;
  };
  for (const Case c : {Case{"[2]", 2}, Case{"[ 14 ]", 14}, Case{"[14", 14}, Case{"[]", 0},
                       Case{"[Scene 3]", 0}, Case{"[2.5]", 2}, Case{"[3.5]", 4}, Case{"[7x]", 7},
                       Case{"[-1]", -1}, Case{"[99999999999]", 0}}) {
    EXPECT_EQ(SceneNumberOf(c.heading), c.scene) << c.heading;
  }
}

// Plays a story file, clicking through it, and returns the story's lines
// that were shown, told by the texts the screen expanded (partly typed texts
// and the speaker's tag go through the expansion too, and are left out).
struct StoryRun {
  std::vector<std::string> shown;
  std::vector<std::string> tracks;
  bool title_back = false;
  int last_key = -1;
};

StoryRun PlayStory(const std::string& story) {
  FrontEndFixture f;
  f.WriteText("str/Ed.dat", story);
  f.Load();
  StoryRun run;
  const std::vector<std::string> lines = SplitTextLines(story);
  f.game.seams.expand_text_tokens = [&](Game&, const std::string& text) {
    const bool a_line = std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
      return TrimBlanks(line) == text;
    });
    if (a_line && std::find(run.shown.begin(), run.shown.end(), text) == run.shown.end())
      run.shown.push_back(text);
    return text;
  };
  Player player(f.device);
  player.ClickUntil("the end", [] { return false; });
  PlayIntroStory(f.game, f.front);
  run.tracks = f.TracksStarted();
  const Surface title = LoadPicture((f.Gmdat() / "pxl" / "scr" / "Title.dat").string());
  run.title_back = f.game.platform.Screens.Pixels() == title.Pixels();
  run.last_key = f.game.platform.Input.LastKey;
  return run;
}

TEST(PlayIntroStory, ShowsTheLinesOfItsScenesAndEndsAtFourteen) {
  const StoryRun run = PlayStory(
      "a line before any scene\n"
      "[1]\n"
      "  Told by the narrator  \n"
      "[2]\n"
      "[Not a heading: the first line of scene 2]\n"
      "[4]\n"
      "On the second picture\n"
      "[15]\n"
      "no scene has this line\n"
      "[14]\n"
      "[3]\n"
      "after the end\n");
  // Speech boxes expand their text as they open, the narration once.
  EXPECT_EQ(run.shown, (std::vector<std::string>{"Told by the narrator",
                                                 "[Not a heading: the first line of scene 2]",
                                                 "On the second picture"}));
  EXPECT_EQ(run.tracks, (std::vector<std::string>{"gmdat\\thm\\7.dat", "gmdat\\thm\\11.dat"}));
  EXPECT_TRUE(run.title_back);
  EXPECT_EQ(run.last_key, 0);
}

// A story file cut short before [14] ends where it ends, as [14] would.
TEST(PlayIntroStory, AFileEndingBeforeFourteenEndsTheStoryThere) {
  for (const char* story : {"[1]\nOnly this\n", "[1]\nOnly this\n[5]", "", "[6]"}) {
    SCOPED_TRACE(story);
    const StoryRun run = PlayStory(story);
    EXPECT_TRUE(run.title_back);
    EXPECT_EQ(run.last_key, 0);
  }
}

// Every line of the game's own story fits its box for the longest name a
// breeder can be given: a box that grew would run over the picture (or, in
// the scene at the foot of the screen, below it). A short line in a narrow
// box shows the check itself can fail.
TEST(IntroLineFits, EveryLineOfTheStoryFitsItsBox) {
  FrontEndFixture f;
  f.Load();
  const std::string longest_name(12, 'W');
  const std::vector<std::string> lines = ReadTextLines(f.game.data.Resolve("gmdat\\str\\Ed.dat"));
  int scene = 0;
  int checked = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string line = TrimBlanks(lines[i]);
    if (line.starts_with('[')) {
      scene = SceneNumberOf(line);
      continue;
    }
    if (line.empty() || scene == 0 || scene >= 14) continue;
    std::string expanded = line;
    for (std::size_t at; (at = expanded.find("&PLAYERNAME&")) != std::string::npos;)
      expanded.replace(at, 12, longest_name);
    EXPECT_TRUE(IntroLineFits(f.game, scene, expanded)) << "scene " << scene << ": " << line;
    ++checked;
  }
  EXPECT_GT(checked, 0);
  const std::string too_long(400, 'a');
  EXPECT_FALSE(IntroLineFits(f.game, 10, "a few words " + too_long));
  EXPECT_FALSE(IntroLineFits(f.game, 1, std::string(4000, 'a')));
}

}  // namespace
}  // namespace kv::testing
