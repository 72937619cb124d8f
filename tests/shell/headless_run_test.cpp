// The real program, run as a developer or a test runs it: headless, seeded
// and scripted, in an installation of its own.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/files/careers_file.h"
#include "platform/plain_png.h"
#include "shell/character_creation.h"
#include "shell/run_options.h"
#include "testing/careers_fixture.h"
#include "util/atomic_file.h"
#include "util/temp_folder.h"

namespace kv::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kExampleScript = fs::path(KV_EXAMPLE_SCRIPTS) / "new_career_slot_2.txt";

constexpr const char* kRunVariables[] = {"KV_HEADLESS",     "KV_SEED",         "KV_INPUT_SCRIPT",
                                         "KV_WINDOWED",     "KV_MAX_FRAMES",   "KV_MAX_SECONDS",
                                         "KV_IDLE_SECONDS", "KV_TRACE_SCREENS"};

struct RunResult {
  int exit_code = -1;
  std::string errors;  // what the program wrote to stderr
};

// The program file with a data folder beside it, as a player installs it:
// the built pictures, sounds and texts, and an empty gmdat/sdf for the saved
// files. Folders of the built data can be left out to break the loading.
class Installation {
 public:
  explicit Installation(const std::vector<std::string>& left_out = {}) {
    const fs::path program = temp_.path() / "kibbix-viduzir";
    std::error_code ec;
    fs::create_hard_link(KV_GAME_PROGRAM, program, ec);
    if (ec) fs::copy_file(KV_GAME_PROGRAM, program);
    fs::create_directories(Gmdat() / "sdf");
    for (const fs::directory_entry& entry : fs::directory_iterator(KV_DATA_DIR)) {
      const std::string name = entry.path().filename().string();
      if (!entry.is_directory() || name == "sdf") continue;
      if (std::find(left_out.begin(), left_out.end(), name) != left_out.end()) continue;
      fs::create_directory_symlink(entry.path(), Gmdat() / name);
    }
  }

  fs::path Gmdat() const { return temp_.path() / "gmdat"; }
  std::vector<std::uint8_t> Saved(const std::string& name) const {
    return ReadWholeFile(Gmdat() / "sdf" / name);
  }

  // Runs the program from `started_in` with the variables ("NAME=value").
  RunResult Run(const std::vector<std::string>& variables, const fs::path& started_in) const {
    fs::create_directories(started_in);
    const fs::path errors = temp_.path() / "stderr.txt";
    // Only the variables given here reach the run, whatever the caller's
    // environment sets.
    std::string command = "cd '" + started_in.string() + "' && env";
    for (const char* name : kRunVariables) command += std::string(" -u ") + name;
    for (const std::string& v : variables) command += " '" + v + "'";
    command += " '" + (temp_.path() / "kibbix-viduzir").string() + "' 2> '" + errors.string() + "'";
    const int status = std::system(command.c_str());
    RunResult result;
    if (WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
    std::ifstream in(errors);
    std::stringstream text;
    text << in.rdbuf();
    result.errors = text.str();
    return result;
  }
  RunResult Run(const std::vector<std::string>& variables) const {
    return Run(variables, temp_.path() / "started_here");
  }

 private:
  TempFolder temp_;
};

std::vector<std::string> Scripted(const fs::path& script) {
  return {"KV_HEADLESS=1", "KV_SEED=7", "KV_INPUT_SCRIPT=" + script.string()};
}

// The example script: a new career in slot 2 named with twelve letters
// typed a frame apart, its intro story to the end, Jasper and its game
// menu's Quit, the main menu again and Quit. Twice, to the same bytes.
TEST(HeadlessRun, TheExampleScriptMakesTheSameCareerEveryTime) {
  const fs::path shots = fs::path(KV_TEST_OUTPUT_DIR) / "headless_run";
  fs::remove_all(shots);
  std::vector<std::vector<std::uint8_t>> careers_files;
  std::vector<std::vector<std::uint8_t>> settings_files;
  for (int run = 1; run <= 2; ++run) {
    Installation game;
    const RunResult result = game.Run(Scripted(kExampleScript), shots / std::to_string(run));
    ASSERT_EQ(result.exit_code, 0) << result.errors;
    EXPECT_EQ(result.errors, "");
    careers_files.push_back(game.Saved("Career.dat"));
    settings_files.push_back(game.Saved("Config.dat"));
  }
  EXPECT_EQ(careers_files[0], careers_files[1]);
  EXPECT_EQ(settings_files[0], settings_files[1]);

  const CareerRecords careers = DecodeCareersFile(careers_files[0]);
  ViduzirRecord expected = NewCareerRecord("thistlewaite", kMalePortrait);
  EXPECT_EQ(careers[2].Name, "Thistlewaite");
  EXPECT_GT(careers[2].PlayTime, 60) << "the story, over two minutes, counts as play";
  expected.PlayTime = careers[2].PlayTime;
  expected.Flags += "JOIN_KENNEL_CLUB|";  // the first task, opened on arrival in Jasper
  EXPECT_EQ(careers[2].Flags, expected.Flags);
  EXPECT_EQ(careers[2], expected);
  for (int slot : {1, 3, 4}) EXPECT_EQ(careers[slot], FreeCareer()) << slot;

  // The shots: whole frames, each a different screen, the same in both runs.
  const std::vector<std::string> names = {"title",      "career_slots",    "character_creation",
                                          "name_entry", "intro_narration", "intro_edward",
                                          "new_task",   "jasper",          "main_menu"};
  std::vector<std::vector<std::uint32_t>> pictures;
  for (const std::string& name : names) {
    const std::vector<std::uint8_t> first = ReadWholeFile(shots / "1" / (name + ".png"));
    EXPECT_EQ(first, ReadWholeFile(shots / "2" / (name + ".png"))) << name;
    const std::optional<Surface> picture = DecodePng(first);
    ASSERT_TRUE(picture.has_value()) << name;
    EXPECT_EQ(picture->width(), 640);
    EXPECT_EQ(picture->height(), 480);
    for (const auto& earlier : pictures) EXPECT_NE(picture->Pixels(), earlier) << name;
    pictures.push_back(picture->Pixels());
  }
}

// A career on the world map continued from the main menu: it walks (the
// shots show the world view), and the game menu's Quit saves nothing:
// walking alone never autosaves.
TEST(HeadlessRun, ACareerOnTheWorldMapWalksAndItsMenuQuitSavesNothing) {
  const fs::path shots = fs::path(KV_TEST_OUTPUT_DIR) / "headless_world";
  fs::remove_all(shots);
  Installation game;
  CareerRecords careers = FreeCareers();
  ViduzirRecord& b = careers[1];
  b = NewCareerRecord("wanda", kMalePortrait - 1);
  b.MapName = "World";
  b.MapLevel = 1;
  b.WorldX = 251;
  b.WorldY = 253;
  b.Zone = 1;
  b.PlayTime = 600;
  WriteCareers(game.Gmdat(), careers);
  const RunResult result =
      game.Run(Scripted(fs::path(KV_EXAMPLE_SCRIPTS) / "world_walk.txt"), shots);
  ASSERT_EQ(result.exit_code, 0) << result.errors;
  // The main menu's own Quit writes the records as they stand (the new
  // position); the play time shows that no autosave ran on the way.
  const CareerRecords after = DecodeCareersFile(game.Saved("Career.dat"));
  EXPECT_EQ(after[1].PlayTime, 600);
  EXPECT_GT(after[1].WorldY, 253);
  EXPECT_GT(after[1].WorldX, 251);
  EXPECT_EQ(after[1].MapName, "World");
  EXPECT_FALSE(fs::exists(game.Gmdat() / "sdf" / "Map" / "1.dat"));
  for (const char* name : {"world_banner", "world_walking", "world_walked", "world_menu"}) {
    const std::optional<Surface> picture =
        DecodePng(ReadWholeFile(shots / (std::string(name) + ".png")));
    ASSERT_TRUE(picture.has_value()) << name;
  }
}

// KV_TRACE_SCREENS names each screen on the frame it first shows: a menu's
// first frames, in which the script waits to see it, are traced as they are
// when the script hurries through them.
TEST(HeadlessRun, TheScreenTraceIsTheSameWhetherTheScriptWaitsAtAMenuOrHurries) {
  const std::string keys = "after frame 370: key 13\nafter frame +60: quit\n";
  std::vector<std::string> traces;
  for (const char* first : {"", "hurry on\n"}) {
    Installation game;
    const fs::path script = game.Gmdat().parent_path() / "main_menu.txt";
    std::ofstream(script) << first << keys;
    std::vector<std::string> variables = Scripted(script);
    variables.push_back("KV_TRACE_SCREENS=1");
    const RunResult result = game.Run(variables);
    ASSERT_EQ(result.exit_code, 0) << result.errors;
    traces.push_back(result.errors);
  }
  EXPECT_NE(traces[0].find("): main menu\n"), std::string::npos) << traces[0];
  EXPECT_EQ(traces[0], traces[1]);
}

TEST(HeadlessRun, AScriptThatStopsEarlyEndsByTheIdleRuleNamingTheScreen) {
  Installation game;
  const fs::path script = game.Gmdat().parent_path() / "title_only.txt";
  std::ofstream(script) << "after frame 370: key 13\n";
  const RunResult result = game.Run(
      {"KV_HEADLESS=1", "KV_SEED=7", "KV_IDLE_SECONDS=20", "KV_INPUT_SCRIPT=" + script.string()});
  EXPECT_EQ(result.exit_code, kExitIdle);
  EXPECT_NE(result.errors.find("on screen \"main menu\""), std::string::npos) << result.errors;
  EXPECT_NE(result.errors.find("KV_IDLE_SECONDS"), std::string::npos) << result.errors;
}

TEST(HeadlessRun, AFrameBudgetEndsARunThatKeepsDrawing) {
  Installation game;
  // No script and the default idle limit of minutes: the logo is still on
  // at frame 200.
  const RunResult result = game.Run({"KV_HEADLESS=1", "KV_MAX_FRAMES=200"});
  EXPECT_EQ(result.exit_code, kExitBudgetExceeded);
  EXPECT_NE(result.errors.find("frame budget of 200"), std::string::npos) << result.errors;
  EXPECT_NE(result.errors.find("on screen \"logo\""), std::string::npos) << result.errors;
}

TEST(HeadlessRun, AClosedWindowEndsTheRunWithZero) {
  Installation game;
  const fs::path script = game.Gmdat().parent_path() / "close.txt";
  std::ofstream(script) << "after frame 400: quit\n";
  const RunResult result = game.Run(Scripted(script));
  EXPECT_EQ(result.exit_code, 0) << result.errors;
  EXPECT_EQ(result.errors, "");
}

// A failure below the driver shows the player's report, which a headless
// run writes to stderr, and the run fails its caller.
TEST(HeadlessRun, TheUnexpectedErrorReportEndsTheRunWithAFailureCode) {
  Installation game({"str"});
  const RunResult result = game.Run({"KV_HEADLESS=1"});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_NE(result.errors.find("Unexpected Error!"), std::string::npos) << result.errors;
  EXPECT_NE(result.errors.find("(#53)"), std::string::npos) << result.errors;
  EXPECT_FALSE(fs::exists(game.Gmdat() / "sdf" / "Career.dat"));
}

// Jasper's opening as a new player plays it (tests/data/tries/
// jasper_opening.txt): the Kennel Club, the first kibbix, the first match
// won, the map, the inn, and out of the south gate onto the world map.
TEST(HeadlessRun, JaspersOpeningEndsOnTheWorldMapWithTheFirstMap) {
  const fs::path script = fs::path(KV_EXAMPLE_SCRIPTS).parent_path().parent_path() / "tests" /
                          "data" / "tries" / "jasper_opening.txt";
  Installation game;
  const RunResult result =
      game.Run({"KV_HEADLESS=1", "KV_SEED=1", "KV_INPUT_SCRIPT=" + script.string()},
               fs::path(KV_TEST_OUTPUT_DIR) / "jasper_opening_try");
  ASSERT_EQ(result.exit_code, 0) << result.errors;
  const ViduzirRecord marigold = DecodeCareersFile(game.Saved("Career.dat"))[3];
  EXPECT_EQ(marigold.Name, "Marigold");
  EXPECT_EQ(marigold.MapName, "World");
  EXPECT_EQ(marigold.MapLevel, 1);
  EXPECT_EQ(marigold.Coins, 100 - 60 - 3 - 10);
  EXPECT_EQ(marigold.Kibbix[1].Name, "Pipkin");
  EXPECT_EQ(marigold.InventoryList, "|WORLDMAP1|CAMPINGEQUIPMENT|NET_REGULAR|");
  EXPECT_EQ(marigold.Flags,
            "|ALCOHOL_TOLERANCE:2|KENNEL_MEMBER|SOLD_205_1||BOUGHT_FIRST_KIBBIX|BEAT_206|GOT_MAP_1|"
            "SEE_THE_MAYOR|");
}

}  // namespace
}  // namespace kv::testing
