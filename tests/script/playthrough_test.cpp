// A new career played on from the intro's end to the second town: Jasper's
// opening in the real program (tests/data/tries/jasper_opening.txt: the
// first kibbix, the first match, the first map), the mayor's letter and the
// map that reaches Coppermead, and the walk there over the world map in the
// real program again (tests/data/tries/to_coppermead.txt).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tour_installation.h"

namespace kv::testing {
namespace {

namespace fs = std::filesystem;

bool HasFlag(const ViduzirRecord& r, const std::string& flag) {
  return r.Flags.find("|" + flag + "|") != std::string::npos;
}

TEST(Playthrough, ANewCareerGoesThroughJaspersOpeningAndWalksToCoppermead) {
  const TourInstallation game(fs::path(KV_TEST_OUTPUT_DIR) / "playthrough");
  std::string errors;
  ASSERT_EQ(game.Play(fs::path(KV_TRIES_DIR) / "jasper_opening.txt", 1, "opening", errors), 0)
      << errors;
  ViduzirRecord marigold = game.Saved()[3];
  ASSERT_EQ(marigold.Name, "Marigold");
  EXPECT_TRUE(HasFlag(marigold, "BOUGHT_FIRST_KIBBIX")) << marigold.Flags;
  EXPECT_TRUE(HasFlag(marigold, "BEAT_206")) << "the first match " << marigold.Flags;
  EXPECT_TRUE(HasFlag(marigold, "GOT_MAP_1")) << marigold.Flags;
  EXPECT_FALSE(HasFlag(marigold, "JOIN_KENNEL_CLUB")) << "the desk closes the first task";
  ASSERT_EQ(marigold.MapLevel, 1);
  ASSERT_EQ(marigold.MapName, "World");

  // Back in Jasper the mayor gives the letter and the map for the east road.
  ToolRun run = game.Run(3, "--map Jasper --at 44,14 --talk 44,13 --answers yes,yes");
  ASSERT_EQ(run.exit_code, 0) << run.output;
  run = game.Run(3, "--map Jasper --line LEAVETOWN");
  ASSERT_EQ(run.exit_code, 0) << run.output;
  marigold = game.Saved()[3];
  ASSERT_EQ(marigold.MapLevel, 2) << run.output;
  EXPECT_NE(marigold.InventoryList.find("|MAYORSLETTER|"), std::string::npos);
  ASSERT_EQ(marigold.MapName, "World");
  ASSERT_EQ(marigold.WorldX, 251);
  ASSERT_EQ(marigold.WorldY, 251);

  // The walk; its seed is one whose dice send no wild kibbix on the way (an
  // encounter would take the held keys and end the run by its idle rule).
  ASSERT_EQ(game.Play(fs::path(KV_TRIES_DIR) / "to_coppermead.txt", 2, "road", errors), 0)
      << errors;
  marigold = game.Saved()[3];
  EXPECT_TRUE(SameName(marigold.MapName, "Coppermead")) << marigold.MapName;
  EXPECT_EQ(marigold.WorldX, 290);
  EXPECT_EQ(marigold.WorldY, 248);
  EXPECT_EQ(marigold.TownX, 3) << "Coppermead's west gate";
  EXPECT_EQ(marigold.TownY, 24);
  EXPECT_TRUE(fs::exists(game.Root() / "road" / "coppermead_gate.png"));
}

}  // namespace
}  // namespace kv::testing
