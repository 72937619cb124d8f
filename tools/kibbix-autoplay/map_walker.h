#pragma once

#include <cstdint>

#include "map_paths.h"
#include "route_plan.h"

namespace kv {

struct StepContext;

// The arrow for a step on a map.
int ArrowFor(MapStep s);
bool Adjacent(Cell a, Cell b);

// Walks the breeder by held arrows, a cell at a time, along the shortest
// way a WalkQuery finds. The arrow held outlives a step: the next step
// lets it go.
class MapWalker {
 public:
  bool Holding() const { return held_ != 0; }
  // The arrow is let go.
  void LetGo(StepContext& c);
  // One decision towards the query's goal: true when keys were given.
  bool Towards(StepContext& c, const WalkQuery& query, const PlanStep& step);
  // The arrow held until the breeder leaves the cell (over a town's edge).
  void HoldOut(StepContext& c, int arrow, int settle);

 private:
  int held_ = 0;
  std::int64_t held_since_ = 0;
  Cell held_from_;
};

// The queries of a walk on the map the breeder is on, to a cell.
WalkQuery TownWalk(const StepContext& c, bool through_encounters = false);
WalkQuery WorldWalk(const StepContext& c);

}  // namespace kv
