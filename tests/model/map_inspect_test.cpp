// kibbix-inspect on map and character files: what it shows of the seed
// files and how it refuses a file cut short.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/corpus_seeds.h"
#include "model/files/map_files.h"
#include "model/inspect_run.h"
#include "util/temp_folder.h"

namespace kv {
namespace {

using testing::CorpusSeed;
using testing::Inspect;
using testing::ToolRun;

// One row is one run of the tool. Each of the three commands is run on input it accepts and once
// on input it refuses, so both the text shown and the exit code are covered.
TEST(KibbixInspectMaps, ShowsTownsWorldCellsAndCharacters) {
  testing::TempFolder temp;
  WorldCells world;
  world.At(2, 3) = {5, 12, "TOWN Jasper"};
  // Zone 0 is kept in the file as 0, yet the tool must show it as "zone 0 (in play 9)", while zone
  // 12 above stays 12 in play.
  world.At(3, 3) = {47, 0, ""};
  const std::vector<std::uint8_t> bytes = EncodeWorldMap(world);
  const auto world_file = temp.path() / "world.dat";
  // The stream is a temporary that dies at the end of this statement, which flushes and closes the
  // file before the tool opens it.
  std::ofstream(world_file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));

  struct Case {
    std::string arguments;
    // 0 when the content is shown, 1 for a file cut short, 2 for coordinates that are not a world
    // cell.
    int exit_code;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"town " + CorpusSeed("town_map/exact_characters_and_texts"),
       0,
       {"title \"Port Ulm                      \"", "music 14",
        "(1, 1) tile 118, character 0, text \"START UP\"", "(50, 1) tile 2, character 4, text \"\"",
        "(50, 50) tile -3, character 32767, text \"TALK 50,50\"", "5 cells with a character"}},
      {"town " + CorpusSeed("town_map/saved_copy_with_old_tail"), 0, {"8 bytes after the title"}},
      {"town " + CorpusSeed("town_map/cut_in_title"), 1, {"is cut short", "the title"}},
      {"world 3 3 2 3 " + world_file.string(),
       0,
       {"(2, 3) tile 5, zone 12 (in play 12), text \"TOWN Jasper\"",
        "(3, 3) tile 47, zone 0 (in play 9), text \"\""}},
      {"world 0 1 2 2 " + world_file.string(), 2, {"not a world cell coordinate"}},
      {"npc " + CorpusSeed("npc/exact_two_kibbix"),
       0,
       {"Name: \"Old Tam\"", "Sprite: 17", "Kibbix 1:", "Breed: 4 (HEESQUEE)", "Kibbix 2:"}},
      {"npc " + CorpusSeed("npc/exact_empty_hands"), 0, {"Kibbix 1 (none: Breed 0):"}},
      {"npc " + CorpusSeed("npc/cut_before_sprite"), 1, {"cut short"}},
  };
  for (const Case& c : cases) {
    const ToolRun run = Inspect(c.arguments);
    EXPECT_EQ(run.exit_code, c.exit_code) << c.arguments << "\n" << run.output;
    // Each phrase may stand anywhere in the output, so neither order nor extra lines matter.
    for (const std::string& line : c.expected) {
      EXPECT_NE(run.output.find(line), std::string::npos) << c.arguments << ": no " << line << "\n"
                                                          << run.output.substr(0, 2000);
    }
  }
}

}  // namespace
}  // namespace kv
