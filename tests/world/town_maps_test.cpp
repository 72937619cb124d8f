/*
 * Checks loading, saving, resuming and leaving a town against real files in a temporary data
 * folder. The tests encode a map and its character files, call into town_maps.h, then look at the
 * world state, the career record and the bytes on disk. Scripts are not run: the lines handed to
 * the interpreter are read back from the transcript. A character's file has to be written before a
 * map that places that character is loaded, because a missing one is an error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "model/files/map_files.h"
#include "model/files/npc_file.h"
#include "platform/headless_backend.h"
#include "ui/game.h"
#include "util/game_error.h"
#include "util/temp_folder.h"
#include "world/town_maps.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A game on the headless device with a data folder of its own and career
// slot 2 in play, standing at town cell (7, 9).
struct TownFixture : ::testing::Test {
  TownFixture() : game(std::make_unique<HeadlessBackend>(HeadlessOptions{})) {
    game.data = DataFolder(Gmdat());
    // Only sdf is made here. Its Map folder is left out so that the tests can see SaveTownMap
    // create it, and see that a refused save does not.
    fs::create_directories(Gmdat() / "sdf");
    game.model.CurrentSlot = 2;
    // Scripts() reads the transcript, so it has to be recording before the first town call.
    game.transcript.on = true;
    Breeder().TownX = 7;
    Breeder().TownY = 9;
    Breeder().MapName = "WORLD";
  }

  fs::path Gmdat() const { return temp.path() / "gmdat"; }
  ViduzirRecord& Breeder() { return game.model.Careers[2]; }

  // Opening without append truncates, so a second Write to the same path replaces the file whole.
  // Binary mode keeps the encoded bytes as they are.
  void Write(const fs::path& relative, const Bytes& bytes) const {
    const fs::path path = Gmdat() / relative;
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  // A missing file gives an empty vector, not an error.
  Bytes Read(const fs::path& relative) const {
    std::ifstream in(Gmdat() / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void WriteNpc(int id, std::int16_t sprite) const {
    NpcRecord npc;
    npc.Name = "Npc " + std::to_string(id);
    npc.Sprite = sprite;
    Write("npc/" + std::to_string(id) + ".dat", EncodeNpcFile(npc));
  }
  // The text is not run in these tests; what counts is that the file exists, which decides whether
  // a town's load or exit script is handed over.
  void WriteScript(const std::string& relative) const {
    temp.Write("gmdat/esc/" + relative, "SIGN hello\r\n");
  }

  // The script lines the world handed to the interpreter, from the
  // transcript, each with its trigger cell.
  std::vector<std::string> Scripts() const {
    // Finding the seam at position 0 makes this a prefix test: "UNRUN SCRIPT a @7,9" comes out as
    // "SCRIPT a @7,9".
    std::vector<std::string> out;
    const std::string seam = "UNRUN ";
    for (const std::string& line : game.transcript.lines)
      if (line.rfind(seam, 0) == 0) out.push_back(line.substr(seam.size()));
    return out;
  }

  // Declared before game, so it is destroyed after it and outlives the game that reads from the
  // folder.
  testing::TempFolder temp;
  Game game;
};

// A town with a character standing on two cells and another on one.
TownCells Harbour() {
  // The braces fill tile, character and text. (1, 1) and (50, 50) are the grid's opposite corners,
  // and unequal coordinates such as (40, 2) would show x and y swapped. The -4 must survive
  // encoding without being looked up as a character file.
  TownCells town;
  town.At(3, 4) = {20, 5, "TALKER"};
  town.At(40, 2) = {21, 5, ""};
  town.At(50, 50) = {22, 9, "START LEFT"};
  town.At(1, 1) = {23, -4, "TRIGGER SIGN hi"};  // no character
  return town;
}

// Only GameError is caught, so an exception of another type escapes and fails the test. The file
// name may stand anywhere in the message.
template <typename Call>
void ExpectErrorNaming(Call call, Failure failure, const std::string& file) {
  try {
    call();
    ADD_FAILURE() << "no error";
  } catch (const GameError& error) {
    EXPECT_EQ(error.failure(), failure) << error.what();
    EXPECT_NE(std::string(error.what()).find(file), std::string::npos) << error.what();
  }
}

TEST_F(TownFixture, LoadTownMapFillsTheTownPlacesCharactersThenRunsTheLoadScript) {
  Write("map/Harbour.dat", EncodeTownMap(Harbour(), 14, "Harbour Town"));
  WriteNpc(5, 31);
  WriteNpc(9, 32);
  WriteScript("twn/lod/HARBOUR.dat");
  std::string map_name_seen_by_script;
  // Notes MapName at the moment the script is handed over, then passes the line on to
  // KeepScriptCommandUnrun so that it still reaches the transcript for Scripts().
  game.seams.run_script_command = [&](Game& g, const std::string& line, int x, int y) {
    map_name_seen_by_script = g.model.Careers[2].MapName;
    KeepScriptCommandUnrun(g, line, x, y);
  };

  LoadTownMap(game, "HARBOUR");
  EXPECT_EQ(game.world.TownGrid, Harbour());
  EXPECT_EQ(game.world.TownMusic, 14);
  EXPECT_EQ(game.world.TownTitle, "Harbour Town" + std::string(18, ' '));
  // The layer is indexed [x][y] and holds sprites, not character numbers: cell (3, 4) has
  // character 5, whose file gives sprite 31.
  EXPECT_EQ(game.world.NpcSpriteLayer[3][4], 31);
  EXPECT_EQ(game.world.NpcSpriteLayer[40][2], 31);
  EXPECT_EQ(game.world.NpcSpriteLayer[50][50], 32);
  EXPECT_EQ(game.world.NpcSpriteLayer[1][1], 0);
  EXPECT_EQ(Scripts(), (std::vector<std::string>{"SCRIPT twn\\lod\\HARBOUR @7,9"}));
  // The load script runs while MapName still holds the place the breeder came from; the new name
  // is set only afterwards.
  EXPECT_EQ(map_name_seen_by_script, "WORLD");
  EXPECT_EQ(Breeder().MapName, "HARBOUR");

  // The same town in another letter case: the same file, no script this
  // time as its file is gone, and MapName as given.
  game.seams = GameSeams{};
  fs::remove(Gmdat() / "esc/twn/lod/HARBOUR.dat");
  // Scripts() goes through the whole transcript, so the first load's line has to go before the
  // second load is checked.
  game.transcript.lines.clear();
  LoadTownMap(game, "Harbour");
  EXPECT_EQ(game.world.TownGrid, Harbour());
  EXPECT_TRUE(Scripts().empty());
  EXPECT_EQ(Breeder().MapName, "Harbour");
}

TEST_F(TownFixture, AMissingOrShortTownOrCharacterFileIsAnErrorNamingIt) {
  Write("map/Harbour.dat", EncodeTownMap(Harbour(), 14, "Harbour"));
  WriteNpc(5, 31);
  WriteNpc(9, 32);
  // A good load first gives the failed loads below a known town to leave untouched.
  LoadTownMap(game, "Harbour");

  ExpectErrorNaming([&] { LoadTownMap(game, "Nowhere"); }, Failure::FileNotFound,
                    "gmdat\\map\\Nowhere.dat");
  Bytes cut = EncodeTownMap(TownCells{}, 3, "Short");
  cut.resize(cut.size() - 10);
  Write("map/Short.dat", cut);
  ExpectErrorNaming([&] { LoadTownMap(game, "Short"); }, Failure::ReadPastEnd,
                    "gmdat\\map\\Short.dat");
  // The town in play is untouched by a map that could not be read.
  EXPECT_EQ(game.world.TownGrid, Harbour());
  EXPECT_EQ(Breeder().MapName, "Harbour");

  // This map reads well and the failure comes from the character it places, so the error names the
  // character's file: first missing, then only 5 bytes long.
  TownCells lonely;
  lonely.At(2, 2).Npc = 77;
  Write("map/Lonely.dat", EncodeTownMap(lonely, 0, ""));
  ExpectErrorNaming([&] { LoadTownMap(game, "Lonely"); }, Failure::FileNotFound,
                    "gmdat\\npc\\77.dat");
  Write("npc/77.dat", Bytes(5, 0));
  ExpectErrorNaming([&] { LoadTownMap(game, "Lonely"); }, Failure::ReadPastEnd,
                    "gmdat\\npc\\77.dat");

  // The copy is named after the career slot, 2 here, not after the town.
  ExpectErrorNaming([&] { LoadSavedTownMap(game); }, Failure::FileNotFound,
                    "gmdat\\sdf\\map\\2.dat");
}

TEST_F(TownFixture, SavedCopyRoundTripsByteForByte) {
  Write("map/Harbour.dat", EncodeTownMap(Harbour(), 14, "Harbour"));
  WriteNpc(5, 31);
  WriteNpc(9, 32);
  LoadTownMap(game, "Harbour");
  // Makes the town in play differ from its own map file, so a resume that read Harbour.dat instead
  // of the copy would be noticed.
  game.world.TownGrid.At(3, 4).Text = "a text the scripts changed";

  SaveTownMap(game);  // gmdat\sdf\Map is made on the way
  const Bytes saved = Read("sdf/Map/2.dat");
  EXPECT_EQ(saved, EncodeTownMap(game.world.TownGrid, 14, "Harbour"));

  const TownCells in_play = game.world.TownGrid;
  // Wipes the grid, music, title and sprites, so whatever is found after the load was put there by
  // it.
  game.world = WorldState{};
  game.transcript.lines.clear();
  Breeder().MapName = "Harbour";
  LoadSavedTownMap(game);
  EXPECT_EQ(game.world.TownGrid, in_play);
  // EncodeTownMap is given no sprites, so this one has to come from character 9's file again.
  EXPECT_EQ(game.world.NpcSpriteLayer[50][50], 32);
  EXPECT_TRUE(Scripts().empty());
  EXPECT_EQ(Breeder().MapName, "Harbour");
  // Equal bytes from a second save show that the music number and title came back from the copy
  // too.
  SaveTownMap(game);
  EXPECT_EQ(Read("sdf/Map/2.dat"), saved);

  // A shorter town replaces the copy whole; a copy with bytes after its
  // title, as older saves left them, still loads.
  game.world.TownGrid.At(3, 4).Text.clear();
  SaveTownMap(game);
  // The cleared text was 26 characters of one byte each, and nothing of the longer file may remain
  // behind the new end.
  EXPECT_EQ(Read("sdf/Map/2.dat").size(), saved.size() - 26);
  Bytes with_tail = saved;
  with_tail.insert(with_tail.end(), {'o', 'l', 'd'});
  Write("sdf/Map/2.dat", with_tail);
  LoadSavedTownMap(game);
  EXPECT_EQ(game.world.TownGrid, in_play);
}

TEST_F(TownFixture, LeaveTownRunsTheExitScriptAndPutsTheBreederOnTheWorld) {
  Breeder().MapName = "Harbour";
  Breeder().StepOffsetX = 4.5f;
  Breeder().StepOffsetY = -2;
  Breeder().FloatingItems = "|A|";
  Breeder().PendingFloat = "X";
  Breeder().TraderStock = "|ROPE|";
  WriteScript("twn/ext/harbour.dat");
  game.world.TownGrid = Harbour();

  LeaveTown(game);
  // The exit script is found whatever its file's letter case, and its line carries the name as
  // MapName has it. The World entry script is handed over although no file for it was written.
  EXPECT_EQ(Scripts(), (std::vector<std::string>{"SCRIPT twn\\ext\\Harbour @7,9",
                                                 "SCRIPT twn\\ent\\World @7,9"}));
  EXPECT_EQ(Breeder().MapName, "World");
  EXPECT_EQ(Breeder().StepOffsetX, 0);
  EXPECT_EQ(Breeder().StepOffsetY, 0);
  // The pending item X joins the list "|A|" as "|A|X|", and the pending field is then emptied so
  // that it is not added twice.
  EXPECT_EQ(Breeder().FloatingItems, "|A|X|");
  EXPECT_EQ(Breeder().PendingFloat, "");
  EXPECT_EQ(Breeder().TraderStock, "");
  EXPECT_EQ(game.world.TownGrid, Harbour());
  EXPECT_EQ(Breeder().TownX, 7);

  // Without an exit script and with nothing pending.
  game.transcript.lines.clear();
  Breeder().MapName = "Inland";
  LeaveTown(game);
  EXPECT_EQ(Scripts(), (std::vector<std::string>{"SCRIPT twn\\ent\\World @7,9"}));
  // With nothing pending the list stays as it was, without an empty entry.
  EXPECT_EQ(Breeder().FloatingItems, "|A|X|");
}

TEST_F(TownFixture, NoCareerInPlayIsAnError) {
  for (int slot : {0, 9}) {
    game.model.CurrentSlot = static_cast<std::int16_t>(slot);
    EXPECT_THROW(LeaveTown(game), GameError);
    EXPECT_THROW(LoadTownMap(game, "Harbour"), GameError);
  }
  // Only the careers, slots 1..4, have saved town copies.
  for (int slot : {0, 5}) {
    game.model.CurrentSlot = static_cast<std::int16_t>(slot);
    EXPECT_THROW(SaveTownMap(game), GameError);
    EXPECT_THROW(LoadSavedTownMap(game), GameError);
  }
  // A refused save must leave no folder behind, so the slot has to be checked before the folder is
  // made.
  EXPECT_FALSE(fs::exists(Gmdat() / "sdf" / "Map"));
}

}  // namespace
}  // namespace kv
