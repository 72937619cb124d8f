// The ways over the sea as the content lays them out: quays where a ship
// can dock and a breeder step ashore, ferries that land a breeder on the
// gate of the town they sail to, and a sea town that a ship reaches with
// the sea chart but no one reaches on foot; and the world plan's cell texts
// that mark the quays.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "built_world.h"
#include "data_folder_fixture.h"
#include "model/files/map_files.h"
#include "model/world_tables/tile_tables.h"
#include "util/leading_number.h"
#include "util/text_file.h"
#include "world_plan.h"

namespace kv {
namespace {

using testing::BuiltData;

using testing::Sailable;
using testing::Walkable;
using testing::World;

using Cell = std::pair<int, int>;

std::vector<Cell> CellsWithText(const std::string& text) {
  std::vector<Cell> cells;
  for (int y = 1; y <= kWorldSize; ++y)
    for (int x = 1; x <= kWorldSize; ++x)
      if (World().At(x, y).Text == text) cells.push_back({x, y});
  return cells;
}

Cell Gate(const std::string& town) {
  const Cell gate = testing::TownGate(town);
  EXPECT_NE(gate, (Cell{0, 0})) << town;
  return gate;
}

// The quay beside a town: the DOCK cell nearest its gate.
Cell QuayOf(const std::string& town) {
  const Cell gate = Gate(town);
  Cell best{0, 0};
  int best_distance = 1 << 30;
  for (const Cell& quay : CellsWithText("DOCK")) {
    const int d = std::abs(quay.first - gate.first) + std::abs(quay.second - gate.second);
    if (d < best_distance) best = quay, best_distance = d;
  }
  EXPECT_LE(best_distance, 8) << "a quay beside " << town;
  return best;
}

// Whether `to` is reached from `from` through cells that pass, inside the
// square a breeder with map level `level` may travel.
template <typename Pass>
bool Reaches(Cell from, Cell to, int level, Pass pass) {
  const int low = 251 - 25 * level, high = 250 + 25 * level;
  auto inside = [&](int x, int y) { return x >= low && x <= high && y >= low && y <= high; };
  std::vector<bool> seen(kWorldSize * kWorldSize, false);
  auto index = [](int x, int y) { return static_cast<std::size_t>((y - 1) * kWorldSize + x - 1); };
  std::vector<Cell> queue = {from};
  seen[index(from.first, from.second)] = true;
  for (std::size_t k = 0; k < queue.size(); ++k) {
    if (queue[k] == to) return true;
    for (auto [dx, dy] : {Cell{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const int x = queue[k].first + dx, y = queue[k].second + dy;
      if (!WorldCells::Holds(x, y) || !inside(x, y) || seen[index(x, y)]) continue;
      if (!pass(x, y) && Cell{x, y} != to) continue;
      seen[index(x, y)] = true;
      queue.push_back({x, y});
    }
  }
  return false;
}

TEST(SeaWays, EveryQuayIsSailableWaterBesideLandToStepOnto) {
  const std::vector<Cell> quays = CellsWithText("DOCK");
  EXPECT_GE(quays.size(), 2u);
  for (auto [x, y] : quays) {
    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
    EXPECT_TRUE(Sailable(x, y)) << "a ship sails onto the quay";
    bool shore = false;
    for (auto [dx, dy] : {Cell{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
      shore = shore || (!Sailable(x + dx, y + dy) && Walkable(x + dx, y + dy));
    EXPECT_TRUE(shore) << "the breeder steps ashore from the quay";
  }
}

TEST(SeaWays, FerriesLandTheBreederOnTheGateOfTheTownTheySailTo) {
  // A SETWORLDPOS followed, a line or two later, by the TOWN it enters.
  int ferries = 0;
  const std::filesystem::path scripts = BuiltData().Resolve("gmdat\\esc");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(scripts)) {
    if (!entry.is_regular_file()) continue;
    const std::vector<std::string> lines = ReadTextLines(entry.path());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].rfind("SETWORLDPOS ", 0) != 0) continue;
      const std::string at = lines[i].substr(12);
      const int x = LeadingNumber(at);
      const int y = NumberAfter(at, FieldSeparator::FirstComma);
      for (std::size_t j = i + 1; j < lines.size() && j <= i + 3; ++j)
        if (lines[j].rfind("TOWN ", 0) == 0) {
          ++ferries;
          EXPECT_EQ(World().At(x, y).Text, lines[j])
              << entry.path().filename() << " line " << i + 1 << " lands on " << x << "," << y;
          break;
        }
    }
  }
  EXPECT_GE(ferries, 2) << "a ferry there and one back";
}

TEST(SeaWays, SallowenIsReachedByShipWithTheSeaChartAndNotOnFoot) {
  const Cell ochreby = Gate("Ochreby"), sallowen = Gate("Sallowen");
  // Ochreby lies inside map level 5; its ferryman's sea chart gives level 6.
  EXPECT_TRUE(Reaches({251, 252}, ochreby, 5, Walkable)) << "Ochreby on foot from Jasper";
  EXPECT_TRUE(Reaches(QuayOf("Ochreby"), QuayOf("Sallowen"), 6, Sailable))
      << "Sallowen's quay by ship from Ochreby's";
  EXPECT_FALSE(Reaches(ochreby, sallowen, 10, Walkable)) << "Sallowen on foot";
}

TEST(SeaWays, TheWorldPlanGivesACellItsTextWordForWord) {
  std::string plan = "legend ~ 0 sea\nmap\n";
  for (int row = 0; row < 50; ++row) plan += std::string(50, '~') + "\n";
  plan += "end\n";
  const datagen::WorldPlan parsed =
      datagen::ParseWorldPlan(plan + "text 3,4 DOCK\ntext 5,6 TRIGGER  KIBBIX 50\n");
  ASSERT_EQ(parsed.features.size(), 2u);
  EXPECT_EQ(parsed.features[0].type, datagen::PlanFeature::Type::Text);
  EXPECT_EQ(parsed.features[0].points.front().x, 3);
  EXPECT_EQ(parsed.features[0].points.front().y, 4);
  EXPECT_EQ(parsed.features[0].look, "DOCK");
  // Words are joined by single blanks, as cell texts are read.
  EXPECT_EQ(parsed.features[1].look, "TRIGGER KIBBIX 50");
  EXPECT_THROW(datagen::ParseWorldPlan(plan + "text 3,4\n"), std::runtime_error);
}

}  // namespace
}  // namespace kv
