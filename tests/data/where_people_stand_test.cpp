// Whoever tells a breeder where to find somebody (a rival, a dealer, a
// healer, a marshal) says it truly: with the breeder's flags of the time the
// words are read, the town's load script run as the game runs it, that
// somebody stands on the map the words name, on the side of the town, of
// its square, of the speaker or of the town they are read in that they
// give, and beside or amid the piece of the map they name. Of somebody
// indoors, the words give the house: its door is where they say.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "built_world.h"
#include "data_folder_fixture.h"
#include "model/files/map_files.h"
#include "platform/headless_backend.h"
#include "script/install.h"
#include "town_tiles.h"
#include "ui/game.h"
#include "util/text_edit.h"
#include "world/town_maps.h"

namespace kv {
namespace {

using datagen::TownPiece;
using testing::BuiltData;
using testing::DataLines;
using testing::TownGate;

using Cell = std::pair<int, int>;

// One line that sends a breeder to somebody, and where it says he stands.
struct Pointer {
  const char* file;   // under gmdat
  const char* words;  // as they stand in it
  const char* flags;  // the breeder's at the time the words speak of
  int person;
  const char* map;
  // The way he lies: from the middle of the map ("town"), from the middle
  // of its square ("square"), from the speaker standing on it ("here"), or
  // from the world cell of the town where the words are read; a quarter for
  // a diagonal, the quarter turned round the side for a side.
  const char* way = "";
  const char* from = "";
  // The town the door of his house opens on, when the map is an interior:
  // then the way and the piece are the door's, in that town.
  const char* door_in = "";
  int within = 0;                                  // at most this many steps from the speaker
  std::optional<TownPiece> beside = std::nullopt;  // within two steps
  std::optional<TownPiece> amid = std::nullopt;    // met in each of the four directions
};

const std::vector<Pointer>& Pointers() {
  static const std::vector<Pointer> pointers = {
      // Runa Kestle at home, and the ways to Hoarby.
      {.file = "esc\\npc\\461.dat",
       .words = "Runa, when she is home, stands by the bench in the north-east of town",
       .flags = "|BEAT_431|ARC_SILVER|",
       .person = 441,
       .map = "Hoarby",
       .way = "north-east",
       .from = "town",
       .beside = TownPiece::Bench},
      {.file = "esc\\npc\\401.dat",
       .words = "Runa Kestle, who stands by the bench north of here when she is home",
       .flags = "|BEAT_431|ARC_SILVER|",
       .person = 441,
       .map = "Hoarby",
       .way = "north",
       .from = "here",
       .beside = TownPiece::Bench},
      {.file = "esc\\npc\\440.dat",
       .words = "From Hoarby, up in the frost country",
       .flags = "|BEAT_431|ARC_SILVER|",
       .person = 441,
       .map = "Hoarby"},
      {.file = "esc\\npc\\440.dat",
       .words = "Come north for the Silver: Hoarby",
       .flags = "|BEAT_431|ARC_SILVER|",
       .person = 441,
       .map = "Hoarby",
       .way = "north",
       .from = "Coppermead"},
      {.file = "esc\\npc\\431.dat",
       .words = "Runa Kestle's gone home to Hoarby, up north",
       .flags = "|BEAT_431|ARC_SILVER|",
       .person = 441,
       .map = "Hoarby",
       .way = "north",
       .from = "Coppermead"},
      {.file = "esc\\npc\\300.dat",
       .words = "Runa Kestle is at Hoarby, up in the frost country. Follow the road north",
       .flags = "|BEAT_431|ARC_SILVER|",
       .person = 441,
       .map = "Hoarby",
       .way = "north",
       .from = "Coppermead"},
      {.file = "esc\\npc\\204.dat",
       .words = "Runa Kestle waits at Hoarby, north-east in the frost country",
       .flags = "|BEAT_431|ARC_SILVER|",
       .person = 441,
       .map = "Hoarby",
       .way = "north-east",
       .from = "Jasper"},
      {.file = "str\\tasks.dat",
       .words = "[ARC_SILVER] Go north to Hoarby and beat Runa Kestle",
       .flags = "|BEAT_431|ARC_SILVER|",
       .person = 441,
       .map = "Hoarby",
       .way = "north",
       .from = "Coppermead"},
      // Kip Thackett at the barn and in the south.
      {.file = "esc\\npc\\300.dat",
       .words = "Kip Thackett waits for you in the Match Barn",
       .flags = "|BEAT_206|ARC_BRONZE|",
       .person = 431,
       .map = "CoppermeadBarn"},
      {.file = "esc\\npc\\204.dat",
       .words = "Kip Thackett waits at Coppermead's Match Barn",
       .flags = "|BEAT_206|ARC_BRONZE|",
       .person = 431,
       .map = "CoppermeadBarn"},
      {.file = "str\\tasks.dat",
       .words = "[ARC_BRONZE] Beat Kip at the Match Barn",
       .flags = "|BEAT_206|ARC_BRONZE|",
       .person = 431,
       .map = "CoppermeadBarn"},
      {.file = "esc\\npc\\431.dat",
       .words = "Me, I'm going south-west to Ochreby",
       .flags = "|BEAT_441|ARC_GOLD|",
       .person = 432,
       .map = "Ochreby",
       .way = "south-west",
       .from = "Coppermead"},
      {.file = "esc\\npc\\431.dat",
       .words = "I'm going south-west to Ochreby to start again",
       .flags = "|BEAT_441|ARC_GOLD|",
       .person = 432,
       .map = "Ochreby",
       .way = "south-west",
       .from = "Coppermead"},
      // Celandine Verrow, the Kestles and the champion.
      {.file = "esc\\npc\\441.dat",
       .words = "Celandine Verrow is in Ochreby",
       .flags = "|BEAT_441|ARC_GOLD|",
       .person = 451,
       .map = "Ochreby"},
      {.file = "esc\\npc\\204.dat",
       .words = "Celandine Verrow waits at Ochreby, the harbour town on the desert coast to the "
                "south-west",
       .flags = "|BEAT_441|ARC_GOLD|",
       .person = 451,
       .map = "Ochreby",
       .way = "south-west",
       .from = "Jasper"},
      {.file = "str\\tasks.dat",
       .words = "[ARC_GOLD] Go south-west to Ochreby and beat Celandine",
       .flags = "|BEAT_441|ARC_GOLD|",
       .person = 451,
       .map = "Ochreby",
       .way = "south-west",
       .from = "Hoarby"},
      {.file = "esc\\npc\\451.dat",
       .words = "Now go over the sea to Sallowen. The Kestles are there",
       .flags = "|BEAT_451|ARC_PLATINUM|",
       .person = 442,
       .map = "Sallowen"},
      {.file = "esc\\npc\\204.dat",
       .words = "The Kestles wait on Sallowen",
       .flags = "|BEAT_451|ARC_PLATINUM|",
       .person = 442,
       .map = "Sallowen"},
      {.file = "str\\tasks.dat",
       .words = "[ARC_PLATINUM] Sail to Sallowen and beat the Kestles",
       .flags = "|BEAT_451|ARC_PLATINUM|",
       .person = 442,
       .map = "Sallowen"},
      {.file = "esc\\npc\\442.dat",
       .words = "Celandine Verrow is waiting for you in the ring of flowers on the green",
       .flags = "|BEAT_442|ARC_FINALE|",
       .person = 452,
       .map = "Sallowen",
       .amid = TownPiece::Flowers},
      {.file = "esc\\npc\\204.dat",
       .words = "Celandine Verrow, the champion, waits on Sallowen",
       .flags = "|BEAT_442|ARC_FINALE|",
       .person = 452,
       .map = "Sallowen"},
      // The card dealers.
      {.file = "esc\\npc\\461.dat",
       .words = "Ossie deals in Jasper's inn",
       .flags = "|",
       .person = 460,
       .map = "JasperInn"},
      {.file = "esc\\npc\\460.dat",
       .words = "Hettie Rime deals for three at the Frozen Kettle in Hoarby",
       .flags = "|",
       .person = 461,
       .map = "HoarbyInn"},
      {.file = "esc\\npc\\460.dat",
       .words = "Hettie Rime deals a game of three at the Frozen Kettle in Hoarby",
       .flags = "|",
       .person = 461,
       .map = "HoarbyInn"},
      {.file = "esc\\npc\\461.dat",
       .words = "Nib Cotter deals a game of four at the Match Barn in Coppermead",
       .flags = "|",
       .person = 320,
       .map = "CoppermeadBarn"},
      {.file = "esc\\npc\\320.dat",
       .words = "Cass Vennick deals a game of five at the Red Lantern in Ochreby",
       .flags = "|",
       .person = 463,
       .map = "OchrebyInn"},
      // Who sells kibbix and who heals them.
      {.file = "esc\\npc\\204.dat",
       .words = "Tobin sells first kibbix by the pens",
       .flags = "|",
       .person = 205,
       .map = "JasperKennelClub",
       .beside = TownPiece::KennelPen},
      {.file = "esc\\npc\\204.dat",
       .words = "Tobin sells first kibbix, over by the pens",
       .flags = "|",
       .person = 205,
       .map = "JasperKennelClub",
       .beside = TownPiece::KennelPen},
      {.file = "esc\\npc\\206.dat",
       .words = "Tobin sells them by the pens",
       .flags = "|",
       .person = 205,
       .map = "JasperKennelClub",
       .beside = TownPiece::KennelPen},
      {.file = "esc\\msc\\JasperFail.dat",
       .words = "Tobin Hollin at the Kennel Club",
       .flags = "|",
       .person = 205,
       .map = "JasperKennelClub"},
      {.file = "esc\\npc\\206.dat",
       .words = "Rest her at Mother Sedge's",
       .flags = "|",
       .person = 203,
       .map = "JasperApothecary"},
      {.file = "esc\\npc\\319.dat",
       .words = "Ysolde Peck at the Guild Hall rehomes kibbix",
       .flags = "|",
       .person = 304,
       .map = "CoppermeadHall"},
      // Coppermead's surgery, where a breeder is sent with a hurt kibbix.
      {.file = "esc\\npc\\319.dat",
       .words = "Sister Marrit mends the hurt ones in Garth Brennick's surgery, the green-roofed "
                "house south-east of the square",
       .flags = "|",
       .person = 307,
       .map = "CoppermeadSurgery",
       .way = "south-east",
       .from = "square",
       .door_in = "Coppermead",
       .beside = TownPiece::RoofGreen},
      {.file = "esc\\npc\\319.dat",
       .words = "Sister Marrit mends the hurt ones in Garth Brennick's surgery, the green-roofed "
                "house south-east of the square",
       .flags = "|",
       .person = 306,
       .map = "CoppermeadSurgery",
       .way = "south-east",
       .from = "square",
       .door_in = "Coppermead",
       .beside = TownPiece::RoofGreen},
      {.file = "esc\\npc\\431.dat",
       .words = "take anything hurt to Garth Brennick's surgery, the green-roofed house south-east "
                "of the square",
       .flags = "|BEAT_206|ARC_BRONZE|",
       .person = 306,
       .map = "CoppermeadSurgery",
       .way = "south-east",
       .from = "square",
       .door_in = "Coppermead",
       .beside = TownPiece::RoofGreen},
      {.file = "esc\\npc\\401.dat",
       .words = "Hesk Vallow by the burrow field sells vavudods",
       .flags = "|",
       .person = 331,
       .map = "Hoarby",
       .beside = TownPiece::SnowFence},
      {.file = "esc\\npc\\401.dat",
       .words = "Aggie Frone at the Frozen Kettle dresses wounds",
       .flags = "|",
       .person = 333,
       .map = "HoarbyInn"},
      {.file = "esc\\npc\\403.dat",
       .words = "Bettony Fesk on the green sells island kibbix",
       .flags = "|",
       .person = 362,
       .map = "Sallowen",
       .amid = TownPiece::Flowers},
      // The marshals, and who drills kibbix for them.
      {.file = "esc\\npc\\300.dat",
       .words = "The Match Barn holds the Bronze tourney, first rung of the great ladder. Marshal "
                "Hebble keeps it",
       .flags = "|",
       .person = 319,
       .map = "CoppermeadBarn"},
      {.file = "esc\\npc\\319.dat",
       .words = "Wenna Holt, just along from me, drills kibbix for it",
       .flags = "|",
       .person = 470,
       .map = "CoppermeadBarn",
       .way = "east",
       .from = "here",
       .within = 3},
      {.file = "esc\\npc\\319.dat",
       .words = "The Silver tourney is held at Hoarby, up in the frost country",
       .flags = "|",
       .person = 401,
       .map = "Hoarby"},
      {.file = "esc\\npc\\441.dat",
       .words = "The Silver tourney is here",
       .flags = "|BEAT_441|ARC_GOLD|",
       .person = 401,
       .map = "Hoarby"},
      {.file = "esc\\npc\\401.dat",
       .words = "The Gold tourney is at Ochreby, on the hot coast",
       .flags = "|",
       .person = 402,
       .map = "Ochreby"},
      {.file = "esc\\npc\\402.dat",
       .words = "The Platinum tourney is out on Sallowen, across the sea",
       .flags = "|",
       .person = 403,
       .map = "Sallowen"},
      {.file = "esc\\npc\\442.dat",
       .words = "Marshal Foy holds the Platinum here too",
       .flags = "|BEAT_442|ARC_FINALE|",
       .person = 403,
       .map = "Sallowen"},
  };
  return pointers;
}

bool SaysIt(const Pointer& p) {
  for (const std::string& line : DataLines(std::string("gmdat\\") + p.file))
    if (line.find(p.words) != std::string::npos) return true;
  return false;
}

// The character a script of esc\npc is the talk of.
int Speaker(const std::string& file) {
  return std::atoi(file.substr(file.rfind('\\') + 1).c_str());
}

bool LiesThatWay(const std::string& way, int dx, int dy) {
  const bool north = way.find("north") != std::string::npos;
  const bool south = way.find("south") != std::string::npos;
  const bool east = way.find("east") != std::string::npos;
  const bool west = way.find("west") != std::string::npos;
  if ((north || south) && (east || west))
    return (north ? dy < 0 : dy > 0) && (east ? dx > 0 : dx < 0);
  if (north || south) return (north ? dy < 0 : dy > 0) && std::abs(dx) <= std::abs(dy);
  return (east ? dx > 0 : dx < 0) && std::abs(dy) <= std::abs(dx);
}

bool IsPiece(int tile, TownPiece piece) {
  // TownTile refuses a variant the piece lacks: the piece's variants end there.
  for (int variant = 0;; ++variant) {
    try {
      if (datagen::TownTile(piece, variant) == tile) return true;
    } catch (const std::logic_error&) {
      return false;
    }
  }
}

// Whether the piece is no more than two steps away, with a cell between at
// most: "by the pens".
bool BesidePiece(const TownCells& town, Cell at, TownPiece piece) {
  constexpr int kReach = 2;
  for (int dy = -kReach; dy <= kReach; ++dy)
    for (int dx = -kReach; dx <= kReach; ++dx) {
      const int x = at.first + dx, y = at.second + dy;
      if (TownCells::Holds(x, y) && IsPiece(town.At(x, y).Tile, piece)) return true;
    }
  return false;
}

// Whether the piece is met within a few steps in each of the four directions:
// the cell lies in a ring of it.
bool AmidPiece(const TownCells& town, Cell at, TownPiece piece) {
  constexpr int kReach = 6;
  for (const auto& [dx, dy] : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
    bool met = false;
    for (int step = 1; step <= kReach && !met; ++step) {
      const int x = at.first + step * dx, y = at.second + step * dy;
      met = TownCells::Holds(x, y) && IsPiece(town.At(x, y).Tile, piece);
    }
    if (!met) return false;
  }
  return true;
}

// The cell whose steps lead into the map.
std::optional<Cell> DoorTo(const TownCells& town, const std::string& map) {
  const std::string steps = UpperCase("STEPS " + map + ",");
  for (int y = 1; y <= kTownSize; ++y)
    for (int x = 1; x <= kTownSize; ++x)
      if (UpperCase(town.At(x, y).Text).rfind(steps, 0) == 0) return Cell{x, y};
  return std::nullopt;
}

// Twice the middle of the cells of the piece (the sums of their extremes),
// which may lie between two cells.
std::optional<Cell> TwiceTheMiddleOf(const TownCells& town, TownPiece piece) {
  int left = kTownSize + 1, right = 0, top = kTownSize + 1, bottom = 0;
  for (int y = 1; y <= kTownSize; ++y)
    for (int x = 1; x <= kTownSize; ++x)
      if (IsPiece(town.At(x, y).Tile, piece)) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  if (right == 0) return std::nullopt;
  return Cell{left + right, top + bottom};
}

std::optional<Cell> WhereStands(const TownCells& town, int person) {
  for (int y = 1; y <= kTownSize; ++y)
    for (int x = 1; x <= kTownSize; ++x)
      if (town.At(x, y).Npc == person) return Cell{x, y};
  return std::nullopt;
}

TEST(WherePeopleStand, WhoeverSendsABreederToSomebodySaysWhereHeStands) {
  Game game(std::make_unique<HeadlessBackend>(HeadlessOptions{}));
  game.data = BuiltData();
  InstallScriptInterpreter(game);
  game.model.CurrentSlot = 1;
  ViduzirRecord& breeder = game.model.Careers[1];
  breeder.Name = "Ada";
  for (const Pointer& p : Pointers()) {
    SCOPED_TRACE(std::string(p.file) + ": " + p.words);
    EXPECT_TRUE(SaysIt(p)) << "the words are not in the file";
    breeder.Flags = p.flags;
    LoadTownMap(game, p.map);
    const TownCells& town = game.world.TownGrid;
    std::optional<Cell> at = WhereStands(town, p.person);
    ASSERT_TRUE(at) << p.person << " does not stand in " << p.map;
    std::string what = std::to_string(p.person) + " stands";
    std::string place = p.map;
    if (*p.door_in != '\0') {
      LoadTownMap(game, p.door_in);
      at = DoorTo(town, p.map);
      ASSERT_TRUE(at) << "no door of " << p.map << " in " << p.door_in;
      what = std::string("the door of ") + p.map + ", where " + what + ", is";
      place = p.door_in;
    }
    SCOPED_TRACE(what + " at (" + std::to_string(at->first) + ", " + std::to_string(at->second) +
                 ") of " + place);
    const std::string from = p.from;
    if (from == "town") {
      // Twice the steps from the middle, which lies between two cells.
      EXPECT_TRUE(LiesThatWay(p.way, 2 * at->first - kTownSize - 1, 2 * at->second - kTownSize - 1))
          << "not " << p.way << " in the town";
    } else if (from == "square") {
      const std::optional<Cell> square = TwiceTheMiddleOf(town, TownPiece::Plaza);
      ASSERT_TRUE(square) << "the town has no square";
      EXPECT_TRUE(
          LiesThatWay(p.way, 2 * at->first - square->first, 2 * at->second - square->second))
          << "not " << p.way << " of the square";
    } else if (from == "here") {
      const std::optional<Cell> speaker = WhereStands(town, Speaker(p.file));
      ASSERT_TRUE(speaker) << "the speaker does not stand there";
      const int dx = at->first - speaker->first, dy = at->second - speaker->second;
      EXPECT_TRUE(LiesThatWay(p.way, dx, dy)) << "not " << p.way << " of the speaker";
      EXPECT_TRUE(p.within == 0 || std::max(std::abs(dx), std::abs(dy)) <= p.within)
          << "further than " << p.within << " steps from the speaker";
    } else if (!from.empty()) {
      const Cell there = TownGate(p.map), here = TownGate(from);
      ASSERT_NE(there, Cell(0, 0)) << p.map;
      ASSERT_NE(here, Cell(0, 0)) << from;
      EXPECT_TRUE(LiesThatWay(p.way, there.first - here.first, there.second - here.second))
          << p.map << " is not " << p.way << " of " << from;
    }
    EXPECT_TRUE(!p.beside || BesidePiece(town, *at, *p.beside)) << "by no such piece";
    EXPECT_TRUE(!p.amid || AmidPiece(town, *at, *p.amid)) << "in no ring of such a piece";
  }
}

}  // namespace
}  // namespace kv
