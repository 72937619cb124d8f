// The content rules, each shown catching its fault on a small folder that
// breaks it and nothing else.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content_findings.h"
#include "model/files/map_files.h"
#include "model/world_tables/tile_tables.h"
#include "script/content_rules.h"
#include "shell/character_creation.h"
#include "util/atomic_file.h"
#include "util/temp_folder.h"

namespace kv::testing {
namespace {

// Looks the tile up in the game's own table, so the fixtures hold no tile number that a change to
// the table could make wrong. The search has no upper end: the table must hold at least one tile
// of the wanted kind.
int FirstTownTile(bool blocked) {
  for (int tile = 1;; ++tile)
    if (IsTownTileBlocked(tile) == blocked) return tile;
}

// A town of walkable tiles whose cell texts are given by coordinates.
std::vector<std::uint8_t> Town(
    const std::vector<std::pair<std::pair<int, int>, std::string>>& texts, int blocked_x = 0,
    int blocked_y = 0) {
  TownCells town;
  // Every cell starts walkable, so a fixture breaks the walking rules only where it asks to.
  for (MapCell& cell : town.Cells()) cell.Tile = static_cast<std::int16_t>(FirstTownTile(false));
  // The default 0 means no blocked cell, as the coordinates count from 1. The TRIGGER case passes
  // 4, 4 and so blocks the very cell that carries its text.
  if (blocked_x > 0)
    town.At(blocked_x, blocked_y).Tile = static_cast<std::int16_t>(FirstTownTile(true));
  // Only Text is set here, so a cell blocked above stays blocked under its text.
  for (const auto& [cell, text] : texts) town.At(cell.first, cell.second).Text = text;
  return EncodeTownMap(town, 1, "Port");
}

// Works as FirstTownTile does, but on the world's tile table, and likewise needs at least one road
// tile in it.
int FirstRoadTile() {
  for (int tile = 1;; ++tile)
    if (IsWorldRoadTile(tile)) return tile;
}

// A town entered at (3, 3) (its START cell, or a STEPS line's) with a fenced pen round (10, 10),
// whose grass nobody reaches, and a thicket at (20..22, 20..22), whose heart nobody faces and whose
// corner a walker beside it does.
std::vector<std::uint8_t> FencedTown(bool start) {
  TownCells town;
  for (MapCell& cell : town.Cells()) cell.Tile = static_cast<std::int16_t>(FirstTownTile(false));
  // Blocks a square of three by three cells whose corner with the lowest coordinates is (x0, y0):
  // block(9, 9) covers 9..11 both ways.
  const auto block = [&](int x0, int y0) {
    for (int y = y0; y < y0 + 3; ++y)
      for (int x = x0; x < x0 + 3; ++x)
        town.At(x, y).Tile = static_cast<std::int16_t>(FirstTownTile(true));
  };
  block(9, 9);
  // Opening the middle again leaves a closed ring of eight blocked cells. The TRIGGER below then
  // stands on a walkable tile, so the rule about blocked START and TRIGGER cells stays quiet and
  // only the one about reach reports it.
  town.At(10, 10).Tile = static_cast<std::int16_t>(FirstTownTile(false));
  block(20, 20);
  // Without this text nothing in the map says where a walker enters. The fixture must then bring a
  // script whose STEPS line names (3, 3), and the same findings are expected.
  if (start) town.At(3, 3).Text = "START UP";
  town.At(10, 10).Text = "TRIGGER KIBBIX 1";
  // On the fence itself: a walker at (10, 8) stands beside it, so this SIGN is not among the
  // expected findings although its tile is blocked.
  town.At(10, 9).Text = "SIGN The pen.";
  // All four neighbours, such as (21, 20) and (20, 21), are blocked too, so nobody can stand
  // beside this cell.
  town.At(21, 21).Text = "SIGN Deep in the thicket.";
  // Its neighbours (19, 20) and (20, 19) are walkable, which is enough for the text to count as
  // reached.
  town.At(20, 20).Text = "SIGN The thicket.";
  return EncodeTownMap(town, 1, "Port");
}

// A world with Port's gate at (50, 50): a road from the cell below it
// south, one east from beside the house at (51, 50), and one north from
// above the house at (49, 49), which carries the gate's text.
std::vector<std::uint8_t> WorldWithRoads() {
  auto world = std::make_unique<WorldCells>();
  world->At(50, 50).Text = "TOWN Port";
  world->At(49, 49).Text = "TOWN Port";
  // Ends at (49, 48), right above the cell with the gate's text, and so gives no finding.
  for (int y = 43; y <= 48; ++y) world->At(49, y).Tile = static_cast<std::int16_t>(FirstRoadTile());
  // Starts at (50, 51), directly below the gate: the plain correct case.
  for (int y = 51; y <= 56; ++y) world->At(50, y).Tile = static_cast<std::int16_t>(FirstRoadTile());
  // The faulty road. Its near end (52, 50) is two cells from the gate, with the roadless cell (51,
  // 50) between them, so it stops beside the town without touching a cell that carries the gate's
  // text.
  for (int x = 52; x <= 57; ++x) world->At(x, 50).Tile = static_cast<std::int16_t>(FirstRoadTile());
  return EncodeWorldMap(*world);
}

// What one case writes to disk and the errors it must give. The expected errors are compared as a
// whole list, so they must stand in the order in which the check reports them.
struct Fixture {
  std::vector<std::pair<std::string, std::string>> files;               // below gmdat, "\r\n" lines
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> maps;  // map name, bytes
  std::vector<std::string> expected;
};

// Every fixture also holds one complete item, ROPE, that scripts may give.
void WriteCompleteRope(const TempFolder& temp) {
  temp.Write("gmdat/esc/itm/ROPE.dat", "INFO A coil of rope.\r\n");
  temp.Write("gmdat/pxl/itm/Default/ROPE.dat", "");
  // LAMP is left incomplete on purpose: it gets a picture and an Inventory line, but no script and
  // no line in Multi.dat. A fixture that hands it out therefore gets exactly those two errors.
  temp.Write("gmdat/pxl/itm/Default/LAMP.dat", "");
  temp.Write("gmdat/str/Inventory.dat", "[ROPE] rope\r\n[LAMP] lamp\r\n");
  temp.Write("gmdat/str/Multi.dat", "[ROPE] ropes\r\n");
}

TEST(ContentRules, EachRuleCatchesItsFault) {
  const std::string msc = "gmdat\\esc\\msc\\";
  // Shared by the two FencedTown cases, since the way in, START or STEPS, must not change what can
  // be reached from (3, 3). The other two SIGN texts of that town are missing here because they
  // can be faced.
  const std::vector<std::string> kUnreached = {
      "gmdat\\map\\Port.dat cell (10, 10): \"TRIGGER KIBBIX 1\" cannot be reached from where "
      "the map is entered",
      "gmdat\\map\\Port.dat cell (21, 21): \"SIGN Deep in the thicket.\" cannot be reached "
      "from where the map is entered"};
  const std::vector<std::pair<std::string, Fixture>> cases = {
      {"an item that can be held has its script, text lines and picture",
       {{{"esc/msc/Give.dat", "ADDITEM Rope\r\nADDITEM Lamp\r\n"}},
        {},
        {"item LAMP (held from " + msc + "Give.dat line 2): has no gmdat\\esc\\itm\\LAMP.dat",
         "item LAMP (held from " + msc +
             "Give.dat line 2): has no line in gmdat\\str\\Multi.dat"}}},
      {"a task is opened by a FLAG and closed by an UNFLAG",
       {{{"str/tasks.dat", "[DIG] Dig the well\r\n[SWIM] Swim the bay\r\n"},
         {"esc/msc/Quest.dat", "FLAG DIG\r\nUNFLAG dig\r\nFLAG SWIM\r\n"}},
        {},
        {"gmdat\\str\\tasks.dat line 2: task SWIM is never closed by an UNFLAG"}}},
      {"a wild-kibbix zone lies in 1..114",
       {{{"esc/msc/Wild.dat", "KIBBIX 114\r\nKIBBIX 115\r\n"}},
        {},
        {msc + "Wild.dat line 2: KIBBIX 115: zone outside 1..114"}}},
      {"START and TRIGGER cells are walkable, and tiles known",
       {{},
        {{"Port", Town({{{3, 3}, "START UP"}, {{4, 4}, "TRIGGER KIBBIX 1"}}, 4, 4)}},
        {"gmdat\\map\\Port.dat cell (4, 4): \"TRIGGER KIBBIX 1\" on tile " +
         std::to_string(FirstTownTile(true)) + ", which nobody can step on"}}},
      {"a START cell is walkable, and a tile is on the sheet",
       {{},
        {{"Port",
          [] {
            // Built by hand because Town() makes walkable ground, while this START must stand on a
            // blocked tile.
            TownCells town;
            for (MapCell& cell : town.Cells())
              cell.Tile = static_cast<std::int16_t>(FirstTownTile(true));
            town.At(3, 3).Text = "START";
            // The one cell with a number that is not on the sheet, which gives the second expected
            // error.
            town.At(9, 9).Tile = 0;
            return EncodeTownMap(town, 1, "Port");
          }()}},
        {"gmdat\\map\\Port.dat cell (3, 3): \"START\" on tile " +
             std::to_string(FirstTownTile(true)) + ", which nobody can step on",
         "gmdat\\map\\Port.dat cell (9, 9): tile 0 is not on the town tile sheet"}}},
      {"a town that TOWN enters has a START cell",
       {{{"esc/msc/Go.dat", "TOWN Port\r\nSTEPS Port,3,3\r\n"}},
        {{"Port", Town({{{3, 3}, "SIGN Welcome."}})}},
        {msc + "Go.dat line 1: TOWN PORT enters a map without a START cell"}}},
      {"the self verbs run only from cells",
       {{{"esc/itm/LAMP.dat", "CHANGESELF 3\r\n"}, {"esc/msc/Gate.dat", "DOOR 1/2\r\n"}},
        {{"Port", Town({{{3, 3}, "START"}, {{5, 5}, "SCRIPT Gate"}})}},
        {"gmdat\\esc\\itm\\LAMP.dat line 1: CHANGESELF runs here without a cell of its own: "
         "only cell texts and the scripts they run may use it"}}},
      {"an entry script edits no cells",
       {{{"esc/twn/ent/Port.dat", "SCRIPT Porch\r\n"}, {"esc/msc/Porch.dat", "CHANGE 3,3:5\r\n"}},
        {},
        {msc + "Porch.dat line 1: CHANGE edits a cell, which is lost: the entry script runs "
               "before the town is loaded"}}},
      {"a load script neither travels nor asks for the map",
       {{{"esc/twn/lod/Port.dat", "IFMAP Port,0\r\nUPDATENPC 3,3:5\r\n"}},
        {},
        {"gmdat\\esc\\twn\\lod\\Port.dat line 1: IFMAP in a load script: it travels while a "
         "map loads, or asks for the map before it is named"}}},
      {"udt\\Update leaves blank records and the maps alone",
       {{{"esc/udt/Update.dat", "// old careers\r\nFLAG UPDATED\r\nSETPOS 3,3\r\n"}},
        {},
        {"gmdat\\esc\\udt\\Update.dat line 2: udt\\Update runs for empty slots too: its first "
         "line must test something a blank record lacks",
         "gmdat\\esc\\udt\\Update.dat line 3: SETPOS in udt\\Update, which runs before any map "
         "is read"}}},
      {"no REPLACEALL of an item with itself",
       {{{"esc/msc/Swap.dat", "REPLACEALL rope , ROPE\r\n"}},
        {},
        {msc + "Swap.dat line 1: REPLACEALL of an item with itself never ends"}}},
      {"a removal script does not give its item back",
       {{{"esc/itm/rmv/ROPE.dat", "SCRIPT Knot\r\n"}, {"esc/msc/Knot.dat", "ADDITEMS rope,1\r\n"}},
        {},
        {msc + "Knot.dat line 1: the removal script of ROPE gives it back, so removing it never "
               "ends"}}},
      {"no position outside the grid",
       {{{"esc/msc/Move.dat", "SETWORLDPOS 500,500\r\nSETWORLDPOS 501,3\r\nSTEPS Inn,3,51\r\n"},
         {"esc/npc/5.dat", "SETPOS 60,2\r\n"}},
        {},
        {msc + "Move.dat line 2: SETWORLDPOS 501,3: (501, 3) lies outside 1..500",
         msc + "Move.dat line 3: STEPS Inn,3,51: (3, 51) lies outside 1..50",
         "gmdat\\esc\\npc\\5.dat line 1: SETPOS 60,2: (60, 2) lies outside 1..50"}}},
      {"a refusal for want of Coins says why before it ends",
       {{{"esc/npc/7.dat",
          "IFHASCASH 10,0,2\r\nCHARGE 10\r\nEXIT\r\nSPEAK Ten Coins, please.\r\nEXIT\r\n"
          "@IFHASCASH 20,0,2\r\nCHARGE 20\r\nEXIT\r\nSKIP 1\r\nSIGN Unseen.\r\nEXIT\r\n"
          "IFHASCASH 30,0,0\r\nCHARGE 30\r\n"}},
        {},
        {"gmdat\\esc\\npc\\7.dat line 6: @IFHASCASH 20,0,2: its refusal reaches EXIT at line 11 "
         "without a SIGN, SPEAK or INFO saying why",
         "gmdat\\esc\\npc\\7.dat line 12: IFHASCASH 30,0,0: its refusal reaches the end of the "
         "file without a SIGN, SPEAK or INFO saying why"}}},
      {"every arena a match line names has its backdrop",
       {{{"pxl/bck/Default/1.dat", ""},
         {"pxl/bck/Default/3.dat", ""},
         {"esc/npc/9.dat", "TOURNEY 12,3,1\r\nFIGHT 10,1,1\r\nMATCH -2,5,1:7;8\r\n"},
         {"esc/msc/Pit.dat",
          "RANDOMMATCH Brawler,3,30,4,0,10,0,0,0,,3\r\nWATCH 5,6,0,0;2\r\nWATCHRANDOM 20,1\r\n"}},
        {},
        {msc + "Pit.dat line 1: RANDOMMATCH Brawler,3,30,4,0,10,0,0,0,,3: arena 4 has no backdrop "
               "gmdat\\pxl\\bck\\Default\\4.dat",
         msc + "Pit.dat line 2: WATCH 5,6,0,0;2: arena 2 has no backdrop "
               "gmdat\\pxl\\bck\\Default\\2.dat",
         "gmdat\\esc\\npc\\9.dat line 3: MATCH -2,5,1:7;8: arena 5 has no backdrop "
         "gmdat\\pxl\\bck\\Default\\5.dat"}}},
      {"a document holds no placeholder, which its reader would show as written",
       {{{"str/doc/Note.dat", "Dear breeder,\r\nFish & chips & peas.\r\nLove, &PLAYERNAME&\r\n"}},
        {},
        {"gmdat\\str\\doc\\Note.dat line 3: the placeholder &PLAYERNAME& is shown as written: "
         "documents fill in none"}}},
      {"a cell's text is reached from where its map is entered",
       {{}, {{"Port", FencedTown(true)}}, kUnreached}},
      {"a map without a START cell is entered where STEPS sets the walker down",
       {{{"esc/msc/Go.dat", "STEPS Port,3,3\r\n"}}, {{"Port", FencedTown(false)}}, kUnreached}},
      {"a road that runs up to a town ends at its gate",
       {{},
        {{"world", WorldWithRoads()}},
        {"gmdat\\map\\world.dat cell (52, 50): a road ends here, beside \"TOWN Port\" at (50, "
         "50) but not at its gate"}}},
      {"no alcohol level below 1",
       {{{"esc/msc/Bar.dat", "FLAG Alcohol:2\r\nFLAG alcohol:0\r\n"}},
        {},
        {msc + "Bar.dat line 2: FLAG alcohol:0: an alcohol level below 1 never sobers up"}}},
  };
  for (const auto& [rule, fixture] : cases) {
    SCOPED_TRACE(rule);
    // A new folder for each case, so no file left by one rule's fixture can set off or hide a
    // finding in the next.
    TempFolder temp;
    WriteCompleteRope(temp);
    for (const auto& [path, text] : fixture.files) temp.Write("gmdat/" + path, text);
    for (const auto& [name, bytes] : fixture.maps) {
      temp.Write("gmdat/map/" + name + ".dat", "");
      // Maps are bytes, not text, and go in through this call. It must come after the empty write
      // to the same path, or the check would read an empty map.
      WriteFileAtomically(temp.path() / ("gmdat/map/" + name + ".dat"), bytes);
    }
    // The lists must be equal, so an error from some other rule fails the case as surely as a
    // missing one. Findings below the level Error are dropped and do not count.
    EXPECT_EQ(Errors(CheckContentRules(DataFolder(temp.path() / "gmdat"))), fixture.expected);
  }
}

TEST(ContentRules, AStormNeedsWaterWithinItsReachOfEveryCellOfItsZone) {
  TempFolder temp;
  auto world = std::make_unique<WorldCells>();
  world->At(1, 1).Tile = 47;  // open water in the corner, land elsewhere
  // The farthest cell, (19, 19), is 18 columns and 18 rows from the water at (1, 1). It passes
  // only if the distance is the larger of the two, not their sum or the straight line.
  for (int x = 2; x <= 19; ++x) world->At(x, 19).Zone() = 21;  // all within 18 cells
  // Zone 20 has two cells, 99 and 100 columns from the water. The finding gives their number and
  // names the first.
  world->At(100, 100).Zone() = 20;
  world->At(101, 100).Zone() = 20;
  temp.Write("gmdat/map/world.dat", "");
  WriteFileAtomically(temp.path() / "gmdat/map/world.dat", EncodeWorldMap(*world));
  // The storm of zone 20 is reached through a script, yet the finding names this zone file and not
  // Gale.dat.
  temp.Write("gmdat/str/spx/20.dat", "[=SCRIPT Gale] a gale\r\n");
  temp.Write("gmdat/esc/msc/Gale.dat", "STORM\r\n");
  // Zone 21 starts its storm directly and lies within reach, so it must add no error.
  temp.Write("gmdat/str/spx/21.dat", "[=STORM] a squall\r\n");
  EXPECT_EQ(Errors(CheckContentRules(DataFolder(temp.path() / "gmdat"))),
            std::vector<std::string>{"gmdat\\str\\spx\\20.dat: STORM in zone 20, where 2 cells, "
                                     "the first (100, 100), lie farther than 18 cells from water"});
}

// Runs the same rules over the real data set, where a single error fails the test.
TEST(ContentRules, TheDataSetKeepsThem) {
  // What a new career carries is held without any script giving it, so both of its item lists are
  // passed on to the check.
  const ViduzirRecord career = NewCareerRecord("Check", 1);
  EXPECT_EQ(
      Errors(CheckContentRules(DataFolder(KV_DATA_DIR),
                               {.items_from_start = career.InventoryList + career.FloatingItems})),
      std::vector<std::string>{});
}

// No script here gives an item, so the two LAMP errors can come only from the list passed in. They
// match those of the first rule case except for the source, "a new career"; ROPE is complete and
// gives none.
TEST(ContentRules, AStartingItemCountsAsHeld) {
  TempFolder temp;
  WriteCompleteRope(temp);
  EXPECT_EQ(Errors(CheckContentRules(DataFolder(temp.path() / "gmdat"),
                                     {.items_from_start = "|ROPE|LAMP|"})),
            (std::vector<std::string>{
                "item LAMP (held from a new career): has no gmdat\\esc\\itm\\LAMP.dat",
                "item LAMP (held from a new career): has no line in gmdat\\str\\Multi.dat"}));
}

}  // namespace
}  // namespace kv::testing
