#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kv::datagen {

// The authored plan of the world (data/world/world.txt): a map of the
// land and seas in blocks of 10 x 10 cells, and the features laid over it.

constexpr int kPlanBlocks = 50;  // blocks a side
constexpr int kPlanBlockCells = 10;

struct PlanPoint {
  int x = 0, y = 0;
};

// What a character of the block map stands for.
struct PlanRegion {
  int zone = 0;      // 0: open sea whose zone follows from its position
  std::string kind;  // the kind of country: "meadow", "sea", ...
};

struct PlanFeature {
  enum class Type { River, Lake, Water, Bay, Patch, Landmark, Trail, Road, Bridge, Town, Text };
  Type type = Type::Lake;
  int zone = 0;
  std::string look;               // patches and landmarks; the town's name; a text
  std::vector<PlanPoint> points;  // one for lakes, patches, landmarks, towns
  float radius = 0;
  int bank_zone = 0;           // rivers: the zone of their banks (0: none)
  std::vector<int> bank_over;  // rivers: the zones their banks may take
  int line = 0;                // where it stands in the plan
};

struct WorldPlan {
  std::map<char, PlanRegion> legend;
  std::array<std::string, kPlanBlocks> blocks;  // rows of kPlanBlocks characters
  std::vector<PlanFeature> features;

  const PlanRegion& RegionAt(int block_x, int block_y) const;
};

// Throws std::runtime_error naming the line at fault.
WorldPlan ParseWorldPlan(std::string_view text);

}  // namespace kv::datagen
