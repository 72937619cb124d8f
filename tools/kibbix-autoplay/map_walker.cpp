#include "map_walker.h"

#include <cstdlib>
#include <optional>

#include "model/model_state.h"
#include "platform/virtual_keys.h"
#include "step_context.h"
#include "ui/game.h"

namespace kv {

namespace {

// A held arrow that started no step in this many frames met something in
// the way (a sign, a message).
constexpr int kStuckFrames = 12;

}  // namespace

int ArrowFor(MapStep s) {
  return s.dx < 0 ? vk::kLeft : s.dx > 0 ? vk::kRight : s.dy < 0 ? vk::kUp : vk::kDown;
}

bool Adjacent(Cell a, Cell b) {
  return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
}

WalkQuery TownWalk(const StepContext& c, bool through_encounters) {
  WalkQuery q;
  q.width = q.height = kTownSize;
  q.from = c.Position();
  const TownCells& grid = c.game.world.TownGrid;
  q.passable = [&grid, through_encounters](Cell cell) {
    return TownCellPassable(grid, cell, through_encounters);
  };
  return q;
}

WalkQuery WorldWalk(const StepContext& c) {
  WalkQuery q;
  q.width = q.height = kWorldSize;
  q.from = c.Position();
  const int level = c.Breeder().MapLevel;
  const WorldCells& grid = c.game.world.WorldGrid;
  q.passable = [&grid, level](Cell cell) { return WorldCellPassable(grid, level, cell); };
  return q;
}

void MapWalker::LetGo(StepContext& c) {
  c.keys.Release(held_);
  held_ = 0;
}

void MapWalker::HoldOut(StepContext& c, int arrow, int settle) {
  held_ = arrow;
  held_since_ = c.Frame();
  held_from_ = c.Position();
  c.keys.Hold(held_);
  c.keys.QuietFor(settle);
}

bool MapWalker::Towards(StepContext& c, const WalkQuery& query, const PlanStep& step) {
  if (c.seen.widget != Widget::kNone) {
    // A sign or a question came up on the way (a healed wound, a change of
    // land): the arrow is let go and the widget answered.
    if (Holding()) {
      LetGo(c);
      c.keys.QuietFor(1);
      return true;
    }
    return AnswerByDefault(c);
  }
  if (Holding()) {
    const bool moved = !c.Standing() || !(c.Position() == held_from_);
    if (moved || c.Frame() - held_since_ > kStuckFrames) {
      LetGo(c);
      // Something stopped the step: a message or a speech waits for a key.
      if (!moved) c.keys.Press({vk::kSpace}, 6);
      c.keys.QuietFor(1);
      return true;
    }
    return false;
  }
  if (!c.Standing()) return false;
  const std::optional<MapStep> next = FirstStepTowards(query);
  if (!next) {
    Halt("no way from " + std::to_string(query.from.x) + "," + std::to_string(query.from.y) +
         " on " + c.Breeder().MapName + " for " + step.written);
  }
  if (next->dx == 0 && next->dy == 0) return false;
  HoldOut(c, ArrowFor(*next), 1);
  return true;
}

}  // namespace kv
