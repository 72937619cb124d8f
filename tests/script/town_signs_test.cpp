// The signs of the built towns point the way a breeder needs: a signpost
// that names a side of its town stands by a walk out of the town that way,
// and the Match Barn, which a new breeder is sent to find, has a signpost
// by its door.

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/files/map_files.h"
#include "model/world_tables/tile_tables.h"
#include "util/data_path.h"

namespace kv::testing {
namespace {

const DataFolder& SignsDataFolder() {
  static const DataFolder folder(KV_DATA_DIR);
  return folder;
}

TownCells Town(const std::string& map) {
  return ReadTownMapFile(SignsDataFolder(), TownMapPath(map)).cells;
}

// The maps of str\maps.dat that have no interior's name: the towns.
std::vector<std::string> Towns() {
  std::ifstream in(SignsDataFolder().Resolve("gmdat\\str\\maps.dat"));
  std::vector<std::string> maps;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() < 2 || line.front() != '[' || line.back() != ']') continue;
    maps.push_back(line.substr(1, line.size() - 2));
  }
  std::vector<std::string> towns;
  for (const std::string& map : maps) {
    bool interior = false;
    for (const std::string& other : maps)
      if (other != map && map.rfind(other, 0) == 0) interior = true;
    if (!interior) towns.push_back(map);
  }
  return towns;
}

bool Open(const TownCells& town, int x, int y) {
  return x >= 1 && y >= 1 && x <= kTownSize && y <= kTownSize &&
         !IsTownTileBlocked(town.At(x, y).Tile) && town.At(x, y).Npc == 0;
}

bool OnEdge(char side, int x, int y) {
  return (side == 'N' && y == 1) || (side == 'S' && y == kTownSize) || (side == 'W' && x == 1) ||
         (side == 'E' && x == kTownSize);
}

// True when a walk from a cell beside (x, y) reaches the town's edge on
// that side, where a step on leaves the town.
bool WalkLeavesBy(const TownCells& town, int x, int y, char side) {
  constexpr std::pair<int, int> kSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  std::set<std::pair<int, int>> seen;
  std::deque<std::pair<int, int>> open;
  for (const auto& [dx, dy] : kSteps)
    if (Open(town, x + dx, y + dy)) open.emplace_back(x + dx, y + dy);
  seen.insert(open.begin(), open.end());
  while (!open.empty()) {
    const auto [cx, cy] = open.front();
    open.pop_front();
    if (OnEdge(side, cx, cy)) return true;
    for (const auto& [dx, dy] : kSteps)
      if (Open(town, cx + dx, cy + dy) && seen.insert({cx + dx, cy + dy}).second)
        open.emplace_back(cx + dx, cy + dy);
  }
  return false;
}

TEST(TownSigns, ASignThatNamesASideStandsByTheWayOutOnThatSide) {
  constexpr std::pair<const char*, char> kSides[] = {
      {"SIGN North:", 'N'}, {"SIGN South:", 'S'}, {"SIGN East:", 'E'}, {"SIGN West:", 'W'}};
  int signs = 0;
  for (const std::string& map : Towns()) {
    const TownCells town = Town(map);
    for (int y = 1; y <= kTownSize; ++y)
      for (int x = 1; x <= kTownSize; ++x)
        for (const auto& [words, side] : kSides) {
          const std::string& text = town.At(x, y).Text;
          if (text.rfind(words, 0) != 0) continue;
          ++signs;
          EXPECT_TRUE(WalkLeavesBy(town, x, y, side))
              << map << " (" << x << ", " << y << "): " << text;
        }
  }
  EXPECT_GT(signs, 0);
}

// The barn's door is the cell whose steps lead into it. Its signpost stands
// beside the path in front of the door, drawn as the town's signposts are
// (the tile of the sign that points home to Jasper), and names the barn.
TEST(TownSigns, TheMatchBarnHasASignpostByItsDoor) {
  const TownCells town = Town("Coppermead");
  int door_x = 0, door_y = 0, signpost_tile = 0;
  for (int y = 1; y <= kTownSize; ++y)
    for (int x = 1; x <= kTownSize; ++x) {
      const std::string& text = town.At(x, y).Text;
      if (text.rfind("STEPS CoppermeadBarn,", 0) == 0) door_x = x, door_y = y;
      if (text.rfind("SIGN West: the road home to Jasper", 0) == 0)
        signpost_tile = town.At(x, y).Tile;
    }
  ASSERT_GT(door_x, 0);
  ASSERT_GT(signpost_tile, 0);
  ASSERT_TRUE(Open(town, door_x, door_y + 1)) << "the door opens to the south";
  std::vector<std::string> at_door;
  for (const int dx : {-1, 1}) {
    const MapCell& beside = town.At(door_x + dx, door_y + 1);
    if (beside.Tile == signpost_tile) at_door.push_back(beside.Text);
  }
  ASSERT_EQ(at_door.size(), 1u);
  EXPECT_EQ(at_door.front().rfind("SIGN The Match Barn.", 0), 0u) << at_door.front();
}

}  // namespace
}  // namespace kv::testing
