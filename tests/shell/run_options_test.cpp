/*
 * Checks how ReadRunOptions turns environment variables into run options, without touching the
 * real environment. Each test hands Read a map of variables, which answers the lookups in place of
 * the system, and a fixed start folder, so that the expected paths are known. The tests cover no
 * variables at all, a full headless set with its defaults, and numbers that must be refused.
 */
#include "shell/run_options.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "util/game_error.h"

namespace kv {
namespace {

// A variable not in the map answers with a null pointer, as getenv does. The other pointers lead
// into the map's own strings, so they hold only while the map lives, which covers the call.
RunOptions Read(const std::map<std::string, std::string>& variables) {
  return ReadRunOptions("/started/here", [&](const char* name) -> const char* {
    const auto it = variables.find(name);
    return it == variables.end() ? nullptr : it->second.c_str();
  });
}

// Without any variable the game runs as a player knows it: the window, the
// clock's seed, no script.
TEST(RunOptions, WithoutVariablesNothingChanges) {
  const RunOptions o = Read({});
  EXPECT_FALSE(o.headless);
  EXPECT_FALSE(o.windowed);
  EXPECT_FALSE(o.seed.has_value());
  EXPECT_TRUE(o.input_script.empty());
}

TEST(RunOptions, HeadlessRunsTakeSeedScriptAndBudgetsFromTheEnvironment) {
  RunOptions o = Read({{"KV_HEADLESS", "1"},
                       {"KV_SEED", "4294967295"},
                       {"KV_INPUT_SCRIPT", "scripts/run.txt"},
                       {"KV_MAX_FRAMES", "5000"},
                       {"KV_MAX_SECONDS", "60"},
                       {"KV_IDLE_SECONDS", "0"}});
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.seed, 4294967295u);
  EXPECT_EQ(o.input_script, "/started/here/scripts/run.txt") << "from where it was started";
  EXPECT_EQ(o.device.max_frames, 5000);
  EXPECT_EQ(o.device.max_seconds, 60);
  EXPECT_EQ(o.device.max_idle_seconds, 0) << "0 turns the idle rule off";
  EXPECT_EQ(o.device.shot_folder, "/started/here");

  o = Read({{"KV_HEADLESS", "1"}, {"KV_INPUT_SCRIPT", "/abs/run.txt"}});
  EXPECT_EQ(o.input_script, "/abs/run.txt");
  EXPECT_GT(o.device.max_frames, 100000) << "defaults far beyond a scripted session";
  EXPECT_GT(o.device.max_idle_seconds, 60);
  EXPECT_GE(o.device.max_pumps, o.device.max_frames);
}

TEST(RunOptions, ANumberThatIsNoneFailsNamingTheVariable) {
  // In turn: a word, one more than the largest 32-bit seed (4294967295, accepted above), a
  // negative count, a number with a letter after it, and one too long for 64 bits.
  for (const auto& [name, value] : std::vector<std::pair<std::string, std::string>>{
           {"KV_SEED", "seven"},
           {"KV_SEED", "4294967296"},
           {"KV_MAX_FRAMES", "-1"},
           {"KV_MAX_SECONDS", "10s"},
           {"KV_IDLE_SECONDS", "99999999999999999999999"}}) {
    try {
      Read({{name, value}});
      ADD_FAILURE() << name << "=" << value;
    } catch (const GameError& error) {
      EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace kv
