// The zone and tile tables as kibbix-inspect prints them, compared with the
// reviewed dumps under golden/.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/inspect_run.h"
#include "model/world_tables/world_table_printer.h"
#include "testing/golden_file.h"

namespace kv {
namespace {

using testing::Inspect;
using testing::ToolRun;

// Both files are handled before the skip is reached. A run that rewrites the dumps ends as
// skipped, so it cannot be taken for a passed comparison.
TEST(WorldTableGoldenTest, TheDumpsOfZonesAndTilesAreUnchanged) {
  const std::filesystem::path golden(KV_WORLD_GOLDEN_DIR);
  testing::ExpectMatchesGoldenFile(DumpZoneTables(), golden / "zones.txt");
  testing::ExpectMatchesGoldenFile(PrintTileTables(), golden / "tiles.txt");
  if (testing::UpdatingGoldenFiles()) GTEST_SKIP() << "rewrote the golden dumps";
}

TEST(WorldTableGoldenTest, OneZoneReadsAsAReviewerReadsIt) {
  const ToolRun run = Inspect("zone 1");
  // A failed command stops the test here and shows its output, since the text comparisons below
  // would mean nothing.
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_EQ(run.output, PrintZoneTables(1));
  // Only the part before the first travel line is spelt out. Without such a line, find gives npos
  // and substr returns the whole output, so the comparison would fail.
  EXPECT_EQ(run.output.substr(0, run.output.find("  travel")),
            "zone 1\n"
            "  no-wildlife = no\n"
            "  fixed-population = no\n"
            "  water = no\n"
            "  fellow-viduzirs = yes\n"
            "  climate = temperate\n"
            "  terrain-slowdown = 1\n"
            "  music = 8\n"
            "  backdrops = \"22|23\"\n"
            "  water-zone = 0\n"
            "  no-fishing = \"You cannot fish here.\"\n");
  // The line breaks at both ends make this match a whole line, so extra text on it would fail the
  // test.
  EXPECT_NE(run.output.find("\n  travel from 2 = \"The forest thins away again, revealing the vast "
                            "open meadowlands.\"\n"),
            std::string::npos);
  EXPECT_NE(run.output.find("\n  population = WEABEL 40, HEESQUEE 30, VAVUDOD 15, WYGGLE 10, "
                            "PONCHO 5\n"),
            std::string::npos);
}

TEST(WorldTableGoldenTest, InspectRefusesZonesOutsideTheWorldAndPrintsTiles) {
  // Zone 115 is one past the last zone, 40x has a letter after its number, and the last two give
  // one argument too many.
  for (const char* bad : {"zone", "zone 0", "zone 115", "zone 40x", "zone 1 2", "tiles 3"}) {
    EXPECT_EQ(Inspect(bad).exit_code, 2) << bad;
  }
  const ToolRun tiles = Inspect("tiles");
  ASSERT_EQ(tiles.exit_code, 0);
  EXPECT_EQ(tiles.output, PrintTileTables());
  EXPECT_NE(tiles.output.find("\ntile 47: sailable water; blocks on the world map; walkable in "
                              "towns; steps Stone\n"),
            std::string::npos);
  EXPECT_NE(tiles.output.find("\ntile 11: walkable in towns; steps up Wood, down Grass, left "
                              "Grass, right Wood, other none\n"),
            std::string::npos);
  // A tile with a single property gets a line with that property alone.
  EXPECT_NE(tiles.output.find("\ntile 1326: light 255 240 240\n"), std::string::npos);
}

}  // namespace
}  // namespace kv
