// A tour of the real towns: each entered from its world cell and left again,
// and a word with every character of its maps, the characters read from the
// built town maps, so that a new one is visited without a change here. The
// sea town is reached by the ferry and by the breeder's own ship.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/files/map_files.h"
#include "model/world_tables/tile_tables.h"
#include "platform/virtual_keys.h"
#include "testing/careers_fixture.h"
#include "tour_installation.h"
#include "util/data_path.h"

namespace kv::testing {
namespace {

namespace fs = std::filesystem;

const DataFolder& Built() {
  static const DataFolder folder(KV_DATA_DIR);
  return folder;
}

// The maps of str\maps.dat whose names begin with the town's: the town and
// its interiors.
std::vector<std::string> TownMaps(const std::string& town) {
  std::ifstream in(Built().Resolve("gmdat\\str\\maps.dat"));
  std::vector<std::string> maps;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() < 2 || line.front() != '[' || line.back() != ']') continue;
    const std::string name = line.substr(1, line.size() - 2);
    if (name.rfind(town, 0) == 0) maps.push_back(name);
  }
  return maps;
}

struct Cell {
  int x = 0, y = 0;
};

// The town's gate: of the cells that carry its text (the gate and the
// houses north and east of it), the westmost of the lowest row.
Cell WorldCellOf(const std::string& town) {
  static const WorldCells world = ReadWorldMapFile(Built());
  for (int y = kWorldSize; y >= 1; --y)
    for (int x = 1; x <= kWorldSize; ++x)
      if (world.At(x, y).Text == "TOWN " + town) return {x, y};
  return {};
}

// A breeder some way into the game: every map, coins, the first tools, no
// kibbix; standing on the world at the town's cell.
ViduzirRecord Tourist(const std::string& town) {
  ViduzirRecord r = NamedCareers({"", "Tamsin"})[2];
  r.Portrait = 1;
  r.Coins = 600;
  r.MapLevel = 6;
  r.InventoryList = "|WORLDMAP6|CAMPINGEQUIPMENT|NET_REGULAR|";
  r.MapName = "World";
  const Cell cell = WorldCellOf(town);
  r.WorldX = static_cast<std::int16_t>(cell.x);
  r.WorldY = static_cast<std::int16_t>(cell.y);
  return r;
}

void WriteTourist(const TourInstallation& game, const ViduzirRecord& tourist) {
  CareerRecords careers = FreeCareers();
  careers[2] = tourist;
  WriteCareers(game.Gmdat(), careers);
}

bool ShowsSomething(const std::string& output) {
  for (const char* shown : {"SPEECH ", "SIGN ", "ITEMSIGN ", "MESSAGE ", "OFFER ", "SCREEN "})
    if (output.find(std::string("\n  ") + shown) != std::string::npos) return true;
  return false;
}

// Keys for a talk as a careful visitor answers: a list menu left by its last
// entry (its way back; a menu opens on its first entry and Up wraps to the
// last), the other waits dismissed. A key is taken a frame, and a frame
// between the two keeps the Enter from being lost to the menu's redraw.
std::string CarefulKeys() {
  std::string keys;
  for (int i = 0; i < 1500; ++i) keys += i == 0 ? "Up,Enter,None" : ",Up,Enter,None";
  return keys;
}

struct Placed {
  int x = 0, y = 0, id = 0;
};

// The characters the map's load script stands on its cells, for whichever
// flags it places them.
std::vector<Placed> LoadScriptCharacters(const std::string& map) {
  const std::string path = "gmdat\\esc\\twn\\lod\\" + map + ".dat";
  if (!Built().Exists(path)) return {};
  std::ifstream in(Built().Resolve(path));
  std::vector<Placed> placed;
  for (std::string line; std::getline(in, line);) {
    Placed p;
    if (std::sscanf(line.c_str(), " UPDATENPC %d,%d:%d", &p.x, &p.y, &p.id) == 3 && p.id > 0)
      placed.push_back(p);
  }
  return placed;
}

// A word with the character on the cell, answering NO and leaving each menu
// by its last entry; the talk ends without a script error or an exhausted
// frame budget and shows something. `map` is "--map <town> " for a talk in
// the town as loaded, "" for one in the town copy the last run saved.
void TalkTo(const TourInstallation& game, const std::string& map, int x, int y) {
  static const std::string keys = CarefulKeys();
  const std::string at = std::to_string(x) + "," + std::to_string(y < kTownSize ? y + 1 : y);
  const std::string who = std::to_string(x) + "," + std::to_string(y);
  const ToolRun run =
      game.Run(2, map + "--at " + at + " --talk " + who + " --seed 5 --answers no --keys " + keys);
  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_EQ(run.output.find("script error"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("frame budget"), std::string::npos) << run.output;
  EXPECT_TRUE(ShowsSomething(run.output)) << run.output;
}

// Every character of the town's maps, once, and every one its load scripts
// place, each stood on its cell first.
void TalkToEveryone(const TourInstallation& game, const std::string& town) {
  int characters = 0;
  for (const std::string& map : TownMaps(town)) {
    const TownMapFile file = ReadTownMapFile(Built(), TownMapPath(map));
    for (int y = 1; y <= kTownSize; ++y)
      for (int x = 1; x <= kTownSize; ++x) {
        if (file.cells.At(x, y).Npc <= 0) continue;
        ++characters;
        SCOPED_TRACE(map + " (" + std::to_string(x) + "," + std::to_string(y) + "), character " +
                     std::to_string(file.cells.At(x, y).Npc));
        TalkTo(game, "--map " + map + " ", x, y);
      }
    for (const Placed& p : LoadScriptCharacters(map)) {
      ++characters;
      const std::string cell = std::to_string(p.x) + "," + std::to_string(p.y);
      SCOPED_TRACE(map + " (" + cell + "), placed character " + std::to_string(p.id));
      const ToolRun placed = game.Run(
          2, "--map " + map + " --line 'UPDATENPC " + cell + ":" + std::to_string(p.id) + "'");
      ASSERT_EQ(placed.exit_code, 0) << placed.output;
      TalkTo(game, "", p.x, p.y);
    }
  }
  EXPECT_GT(characters, 0) << town << " has nobody to talk to";
}

void Leave(const TourInstallation& game, const std::string& town) {
  const ToolRun run = game.Run(2, "--map " + town + " --line LEAVETOWN");
  ASSERT_EQ(run.exit_code, 0) << run.output;
  const ViduzirRecord left = game.Saved()[2];
  EXPECT_EQ(left.MapName, "World") << run.output;
  const Cell cell = WorldCellOf(town);
  EXPECT_EQ(left.WorldX, cell.x);
  EXPECT_EQ(left.WorldY, cell.y);
}

// The input script that continues slot 2 from the main menu, holds the
// arrow key for one step, and quits by the game menu, which saves. A
// breeder new to Jasper is told of a new task there first, and dismisses it.
void WriteStepScript(const fs::path& file, int key, bool new_task) {
  std::ofstream(file) << "after frame 370: key 13\nwait 3000 ms\nafter frame +1: key 13\n"
                         "wait 1000 ms\nafter frame +1: key 40\nwait 500 ms\n"
                         "after frame +1: key 13\nwait 5000 ms\n"
                         "after frame +1: hold "
                      << key << "\nafter frame +5: release " << key
                      << "\nwait 6000 ms\nafter frame +1: shot gate.png\n"
                      << (new_task ? "after frame +1: key 13\nwait 6000 ms\n" : "")
                      << "after frame +1: key 27\nafter frame +10: key 38\n"
                         "after frame +2: key 13\nwait 4000 ms\n"
                         "after frame +1: key 38\nafter frame +2: key 13\n";
}

// In the real program: the breeder stands on the world next to the town's
// cell and steps onto it. Returns false when no land cell borders it.
bool EnterOnFoot(const TourInstallation& game, const std::string& town) {
  static const WorldCells world = ReadWorldMapFile(Built());
  const Cell gate = WorldCellOf(town);
  struct Way {
    int dx, dy, key;
  };
  for (const Way way :
       {Way{-1, 0, vk::kRight}, Way{0, 1, vk::kUp}, Way{1, 0, vk::kLeft}, Way{0, -1, vk::kDown}}) {
    const int x = gate.x + way.dx, y = gate.y + way.dy;
    if (!WorldCells::Holds(x, y) || IsWorldTileBlocked(world.At(x, y).Tile) ||
        !world.At(x, y).Text.empty())
      continue;
    ViduzirRecord tourist = Tourist(town);
    tourist.WorldX = static_cast<std::int16_t>(x);
    tourist.WorldY = static_cast<std::int16_t>(y);
    WriteTourist(game, tourist);
    const fs::path script = game.Root() / "step.txt";
    WriteStepScript(script, way.key, town == "Jasper");
    std::string errors;
    EXPECT_EQ(game.Play(script, 4, "enter", errors), 0) << errors;
    return true;
  }
  return false;
}

// By the ferry from Ochreby's harbour, with a sea chart.
void EnterByFerry(const TourInstallation& game) {
  ViduzirRecord tourist = Tourist("Ochreby");
  tourist.MapName = "Ochreby";
  tourist.TownX = 46, tourist.TownY = 15;
  tourist.Flags = "|GOT_SEA_CHART|";
  WriteTourist(game, tourist);
  const ToolRun run = game.Run(2, "--map Ochreby --at 46,15 --talk 46,14 --answers yes");
  EXPECT_EQ(run.exit_code, 0) << run.output;
}

class TownTour : public ::testing::TestWithParam<const char*> {};

TEST_P(TownTour, EnteredFromTheWorldEveryoneSpokenToAndLeft) {
  const std::string town = GetParam();
  const TourInstallation game(fs::path(KV_TEST_OUTPUT_DIR) / "town_tour" / town);
  ASSERT_GT(WorldCellOf(town).x, 0) << "no world cell holds TOWN " << town;
  if (!EnterOnFoot(game, town)) EnterByFerry(game);
  const ViduzirRecord entered = game.Saved()[2];
  ASSERT_TRUE(SameName(entered.MapName, town)) << entered.MapName;
  TalkToEveryone(game, town);
  Leave(game, town);
}

INSTANTIATE_TEST_SUITE_P(RealTowns, TownTour,
                         ::testing::Values("Jasper", "Coppermead", "Hoarby", "Ochreby",
                                           "Sallowen"));

// The ferry from Ochreby's harbour takes a breeder with a sea chart to
// Sallowen, and the ferry there brings her back.
TEST(SeaTown, TheFerryTakesABreederToSallowenAndBack) {
  const TourInstallation game(fs::path(KV_TEST_OUTPUT_DIR) / "town_tour" / "ferry");
  ViduzirRecord tourist = Tourist("Ochreby");
  tourist.MapName = "Ochreby";
  tourist.TownX = 46, tourist.TownY = 15;
  tourist.Flags = "|GOT_SEA_CHART|";
  WriteTourist(game, tourist);
  ToolRun run = game.Run(2, "--map Ochreby --at 46,15 --talk 46,14 --answers yes");
  ASSERT_EQ(run.exit_code, 0) << run.output;
  ViduzirRecord r = game.Saved()[2];
  ASSERT_TRUE(SameName(r.MapName, "Sallowen")) << run.output;
  EXPECT_EQ(r.Coins, 600 - 25);
  const Cell island = WorldCellOf("Sallowen");
  EXPECT_EQ(r.WorldX, island.x);
  EXPECT_EQ(r.WorldY, island.y);
  run = game.Run(2, "--map Sallowen --at 4,26 --talk 4,25 --answers yes");
  ASSERT_EQ(run.exit_code, 0) << run.output;
  r = game.Saved()[2];
  EXPECT_TRUE(SameName(r.MapName, "Ochreby")) << run.output;
  EXPECT_EQ(r.Coins, 600 - 50);
}

// Aboard her own ship one cell off Sallowen's quay, the breeder sails onto
// the quay, docks and walks into the village in the real program
// (tests/data/tries/sea_towns_ship.txt).
TEST(SeaTown, ABreedersOwnShipBringsHerToSallowen) {
  const TourInstallation game(fs::path(KV_TEST_OUTPUT_DIR) / "town_tour" / "own_ship");
  ViduzirRecord tourist = Tourist("Sallowen");
  tourist.WorldX = tourist.ShipX = 389;
  tourist.WorldY = tourist.ShipY = 362;
  tourist.HasShip = 1;
  WriteTourist(game, tourist);
  ToolRun run = game.Run(2, "--line BOARDSHIP --keys Enter,Enter");
  ASSERT_EQ(run.exit_code, 0) << run.output;
  ASSERT_NE(game.Saved()[2].OnShip, 0) << run.output;
  std::string errors;
  ASSERT_EQ(game.Play(fs::path(KV_TRIES_DIR) / "sea_towns_ship.txt", 7, "shots", errors), 0)
      << errors;
  const ViduzirRecord r = game.Saved()[2];
  EXPECT_TRUE(SameName(r.MapName, "Sallowen"))
      << r.MapName << " at " << r.WorldX << "," << r.WorldY;
  EXPECT_EQ(r.OnShip, 0);
  EXPECT_TRUE(r.HasShip);
}

}  // namespace
}  // namespace kv::testing
