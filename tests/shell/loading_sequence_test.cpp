/*
 * Runs the game's loading sequence against a temporary data folder and a headless device, then
 * checks the frames shown, the tables filled and the errors raised. LoadingFixture brings a game
 * up on the folder; a test then changes files, and LoadGameData has to come after that, because it
 * is the call that reads them. Tests that follow progress hang a frame hook on the device before
 * loading. The population and text table tests at the end call the helpers behind the loading
 * steps directly, with made-up weights or lines.
 */
#include "shell/loading_sequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/world_tables/wild_population.h"
#include "platform/picture_file.h"
#include "script/install.h"
#include "shell/front_end_fixture.h"
#include "shell/loading_data_folder.h"
#include "shell/startup.h"
#include "ui/game.h"
#include "util/game_error.h"

namespace kv::testing {
namespace {

// The bar's filled length on a presented frame: its fill colour along a
// row through the middle of the bar.
int BarLength(const Surface& frame) {
  // Each matching pixel adds 1, so the result runs from 0 for an empty bar to 163 when every
  // column from 240 to 402 is filled.
  int n = 0;
  for (int x = 240; x <= 402; ++x) n += frame.Pixel(x, 287) == Rgb(0xCC, 0, 0);
  return n;
}

struct LoadingFixture {
  // The device reference is bound before the backend moves into the game. Moving a unique_ptr
  // leaves the object where it is, so the reference stays good for as long as the game lives.
  LoadingFixture() : owned(std::make_unique<HeadlessBackend>(Budget())), device(*owned) {
    game = std::make_unique<Game>(std::move(owned));
    // The data folder has to be set before StartUp, so that nothing is looked up in the default
    // place.
    game->data = DataFolder(folder.Gmdat());
    StartUp(*game);
    InstallScriptInterpreter(*game);
  }
  static HeadlessOptions Budget() {
    HeadlessOptions o;
    // A frame limit well above the 82 frames of a full loading.
    o.max_frames = 500;
    return o;
  }

  // Members are built in this order and destroyed in reverse: device needs owned to exist already,
  // and the folder outlives the game that reads from it.
  LoadingDataFolder folder;
  std::unique_ptr<HeadlessBackend> owned;
  HeadlessBackend& device;
  std::unique_ptr<Game> game;
};

TEST(LoadGameData, ShowsEightyTwoFramesWithTheBarFromEmptyToFull) {
  LoadingFixture f;
  std::vector<int> bars;
  // The hook runs once per presented frame, so bars ends up with one length for each frame, in
  // order.
  f.device.SetFrameHook([&](HeadlessBackend&) {
    bars.push_back(BarLength(f.device.LastFrame()));
    // The panel halfway, to be looked at.
    if (bars.size() == 41) {
      std::filesystem::create_directories(KV_TEST_OUTPUT_DIR);
      SavePng(f.device.LastFrame(), std::string(KV_TEST_OUTPUT_DIR) + "/loading_panel.png");
    }
  });
  // A key pressed while the panel shows must not reach the logo.
  f.device.Script().AddKey(40, 'A');
  LoadGameData(*f.game);
  f.device.SetFrameHook(nullptr);

  // An assertion rather than an expectation, because front() and back() below need a list that
  // isn't empty.
  ASSERT_EQ(bars.size(), 82u);
  EXPECT_EQ(bars.front(), 0);
  EXPECT_TRUE(std::is_sorted(bars.begin(), bars.end()));
  // Sorted with no two equal neighbours means strictly rising: each frame must show a longer bar
  // than the one before.
  EXPECT_EQ(std::adjacent_find(bars.begin(), bars.end()), bars.end()) << "a step without progress";
  EXPECT_GE(bars.back(), 160);
  // The streamed text is evaluated only when the check fails, so Messages()[0] isn't touched while
  // the list is empty.
  EXPECT_TRUE(f.device.Messages().empty()) << f.device.Messages()[0].text;
  EXPECT_EQ(f.game->model.CurrentSlot, 5);
  EXPECT_EQ(f.game->platform.Input.LastKey, 0);
}

TEST(LoadGameData, FillsTheTablesAndPicturesOfTheRun) {
  LoadingFixture f;
  // Fixed contents take the place of the built files, so the expected key list and move count
  // don't depend on the data set. The blank line in Moves.dat must not be counted, which leaves 2.
  f.folder.Write("pxl/tls/Default/Key.dat", "12:3\r\n40:7\r\n");
  f.folder.Write("str/Moves.dat", "PUNCH\r\n   \r\nKICK\r\n");
  // Must be on before loading, since the script runs are read back from the transcript afterwards.
  f.game->transcript.on = true;
  LoadGameData(*f.game);
  std::vector<std::string> scripts;
  for (const std::string& line : f.game->transcript.lines)
    if (line.rfind("SEAM ", 0) == 0) scripts.push_back(line);
  const Game& game = *f.game;

  EXPECT_EQ(game.world.TileKeyList, "|12:3|40:7|");
  EXPECT_EQ(game.model.MoveTotal, 2);
  EXPECT_GT(game.model.TalentTotal, 0);
  EXPECT_EQ(game.model.TaskList.front(), '|');
  EXPECT_TRUE(std::all_of(game.model.RarityClass.begin(), game.model.RarityClass.end(),
                          [](int c) { return c >= 1 && c <= 12; }));
  // Each career's update script, at the career's town cell.
  ASSERT_EQ(scripts.size(), 4u);
  // Careers is indexed from 1 and the collected lines from 0, hence slot - 1. A career in town 12,
  // 7 would have to give a line ending in "@12,7", and the lines must come in slot order.
  for (int slot = 1; slot <= 4; ++slot) {
    const ViduzirRecord& breeder = game.model.Careers[slot];
    EXPECT_EQ(scripts[static_cast<std::size_t>(slot - 1)],
              "SEAM run_script_command SCRIPT udt\\Update @" + std::to_string(breeder.TownX) + "," +
                  std::to_string(breeder.TownY));
  }
  EXPECT_EQ(game.pictures.Paths, GraphicsPaths{});
  for (const Surface* sheet :
       {&game.pictures.NPCPics, &game.ui.NPCPortraits, &game.pictures.PlayerPortraits,
        &game.pictures.ViduzirPics, &game.pictures.ATilePics, &game.pictures.BTilePics,
        &game.pictures.PlayerPics, &game.pictures.VavudodPics, &game.pictures.MapTilePics,
        &game.pictures.MapPlayerPics, &game.platform.Screens})
    EXPECT_FALSE(sheet->empty());
  // Pages are numbered from 1 but stored from 0, so this looks at indexes 1 to 5; page 1 is left
  // out.
  for (int n = 2; n <= 6; ++n) EXPECT_EQ(game.ui.PersistPage[n - 1].width(), 640) << n;
  for (const SpriteCacheSlot& slot : game.pictures.Sprites.Slots) EXPECT_EQ(slot.BreedKey, -1);
}

TEST(LoadGameData, EmptyTextTablesCountNothingRatherThanFail) {
  LoadingFixture f;
  f.folder.Write("str/Moves.dat", "");
  f.folder.Write("str/Talents.dat", "");
  f.folder.Write("pxl/tls/Default/Key.dat", "");
  LoadGameData(*f.game);
  EXPECT_EQ(f.game->model.MoveTotal, 0);
  EXPECT_EQ(f.game->model.TalentTotal, 0);
  // The opening bar is there even without keys, so an empty file gives "|" and not an empty
  // string.
  EXPECT_EQ(f.game->world.TileKeyList, "|");
}

TEST(LoadGameData, AMissingWorldMapIsAnErrorNamingItAndMakesNoFile) {
  LoadingFixture f;
  f.folder.Remove("map/world.dat");
  try {
    LoadGameData(*f.game);
    // FAIL leaves the test at once, so the check for a newly made file runs only after the
    // expected error.
    FAIL() << "loading went on without a world";
  } catch (const GameError& error) {
    EXPECT_EQ(error.failure(), Failure::FileNotFound);
    EXPECT_NE(std::string(error.what()).find("world.dat"), std::string::npos);
  }
  EXPECT_FALSE(std::filesystem::exists(f.folder.Gmdat() / "map" / "world.dat"));
}

// The sheets are decoded ahead of their steps; a broken one still ends the
// loading at its own step, naming it, after the frames before it.
// A PNG whose chunk runs past the end of the file: read ahead on the worker
// thread, it once hung the loading for ever.
const std::string kChunkPastEnd(
    "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x03\0\0\0\x02\x08\x06\0\0\0\x9d\x74\x66\x1a"
    "\0\0\0\x10gAMA\0\0\xb1\x8f",
    45);

TEST(LoadGameData, ABrokenSheetEndsTheLoadingAtItsStepNamingIt) {
  struct Case {
    const char* sheet;
    std::size_t frames;  // presented before the error: 58 before the sheets, two a sheet
    std::string bytes = "not a picture";
  };
  // The error comes after the first of a sheet's two frames. For Local_A, with four sheets before
  // it, that is 58 + 4 * 2 + 1 = 67; for Title, with ten before it, 58 + 10 * 2 + 1 = 79.
  for (const Case& c :
       {Case{"pxl/tls/Default/NPC.dat", 59}, Case{"pxl/tls/Default/Local_A.dat", 67},
        Case{"pxl/scr/Title.dat", 79}, Case{"pxl/tls/Default/Local_A.dat", 67, kChunkPastEnd}}) {
    LoadingFixture f;
    f.folder.Write(c.sheet, c.bytes);
    std::size_t frames = 0;
    f.device.SetFrameHook([&](HeadlessBackend&) { ++frames; });
    try {
      LoadGameData(*f.game);
      // Unlike FAIL, this lets the test go on to the frame count and the remaining cases.
      ADD_FAILURE() << c.sheet << " loaded";
    } catch (const GameError& error) {
      EXPECT_EQ(error.failure(), Failure::BadPicture) << c.sheet;
      const std::string name = std::filesystem::path(c.sheet).filename().string();
      EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
    }
    f.device.SetFrameHook(nullptr);
    EXPECT_EQ(frames, c.frames) << c.sheet;
  }
}

TEST(LoadGameData, AMissingUpdateScriptEndsTheLoading) {
  LoadingFixture f;
  // This is the script that the four careers run during loading.
  f.folder.Remove("esc/udt/Update.dat");
  EXPECT_THROW(LoadGameData(*f.game), GameError);
}

TEST(PopulationCheck, TheGamesOwnTablesAddUpInEveryZone) {
  EXPECT_TRUE(ZonesWithFaultyPopulation(WildBreedWeight).empty());
}

TEST(PopulationCheck, AZoneOneShortGetsOneMessageAndLoadingGoesOn) {
  LoadingFixture f;
  // Kept as a string of its own, so the name stays valid whatever becomes of the list it was taken
  // from.
  const std::string first_of_zone_7 = ZonePopulation(7).front().name;
  // Passes on the real weights except for one breed in zone 7, which gets one less. That zone
  // alone no longer adds up, so exactly one message is due, and the call must return normally.
  CheckPopulationData(*f.game, [&](int zone, std::string_view name) {
    const int weight = WildBreedWeight(zone, name);
    return zone == 7 && name == first_of_zone_7 ? weight - 1 : weight;
  });
  ASSERT_EQ(f.device.Messages().size(), 1u);
  EXPECT_EQ(f.device.Messages()[0].title, "Error!");
  EXPECT_EQ(f.device.Messages()[0].text, "Invalid population count: 7");
}

TEST(PopulationCheck, ZonesWithoutWildlifeAreNotChecked) {
  const std::vector<int> faulty =
      ZonesWithFaultyPopulation([](int, std::string_view) { return 0; });
  // With every weight 0, each checked zone is faulty: 114 zones less the 7 listed below makes 107.
  EXPECT_EQ(faulty.size(), 114u - 7u);
  for (int zone : {50, 102, 103, 108, 109, 113, 114})
    EXPECT_EQ(std::count(faulty.begin(), faulty.end(), zone), 0) << zone;
}

TEST(LoadingTextTables, CountAndTileKeyList) {
  EXPECT_EQ(CountTextLines({"PUNCH", "   ", "KICK"}), 2);
  EXPECT_EQ(CountTextLines({}), 0);
  EXPECT_EQ(TileKeyListFromLines({"12:3", "40:7"}), "|12:3|40:7|");
  // Keys are trimmed, but an empty line keeps its place as an empty entry, hence the double bar.
  // CountTextLines differs here: it skips blank lines.
  EXPECT_EQ(TileKeyListFromLines({" 12:3 ", "", "40:7"}), "|12:3||40:7|");
  EXPECT_EQ(TileKeyListFromLines({}), "|");
}

}  // namespace
}  // namespace kv::testing
