// Walks on a map: to a cell (through it, when it is a door or a town's
// cell), and out of a town over its nearest edge.

#include "map_walker.h"
#include "model/model_state.h"
#include "platform/virtual_keys.h"
#include "step_runner.h"
#include "ui/game.h"
#include "ui/screen_names.h"

namespace kv {

namespace {

// Frames a held arrow over a town's edge is given to take the breeder out.
constexpr int kEdgeSettle = 20;

bool OnWorld(const std::string& map) {
  return SameWords(map, kWorldMapName);
}

// Off the map's screen (a sign, a talk, a match on the way), a held arrow
// is let go first.
bool OffTheMap(StepContext& c) {
  if (!c.walker.Holding()) return AnswerByDefault(c);
  c.walker.LetGo(c);
  return true;
}

class WalkRunner : public StepRunner {
 public:
  bool Run(StepContext& c, const PlanStep& step) override {
    if (!c.OnMap()) return OffTheMap(c);
    const Cell goal{step.x, step.y};
    if (!SameWords(c.Breeder().MapName, step.map)) {
      // A goal that is a door or a town's cell takes the breeder elsewhere
      // (a door held by a sign, as the breeder steps off it).
      if (phase_ != Phase::kOnTheWay) {
        if (c.walker.Holding()) c.walker.LetGo(c);
        c.EndStep();
        return true;
      }
      c.ExpectMap(step);
    }
    const bool there = c.Standing() && !c.walker.Holding() && c.Position() == goal;
    // A sign met on a door's cell (a wound healed on the way) can hold the
    // breeder there: the door is tried once more by stepping off and on.
    if (there && phase_ == Phase::kBesideGoal && HeldOnTheWayOut(c, step))
      phase_ = Phase::kOffTheDoor;
    const bool step_off = there && (EntersTownNext(c, step) || phase_ == Phase::kOffTheDoor);
    if (there && !step_off) {
      c.EndStep();
      return false;
    }
    WalkQuery q = OnWorld(step.map) ? WorldWalk(c) : TownWalk(c);
    q.goal = [goal](Cell cell) { return cell == goal; };
    if (step_off) {
      // Onto a cell beside it that can be stood on (not the sea round an
      // island's town).
      q.goal = [goal, passable = q.passable](Cell cell) {
        return !(cell == goal) && Adjacent(cell, goal) && passable(cell);
      };
    }
    // Next to the goal, the step onto it may take the breeder away.
    if (phase_ == Phase::kOffTheDoor && c.Position() != goal)
      phase_ = Phase::kBackOntoDoor;
    else if (phase_ == Phase::kOnTheWay && Adjacent(c.Position(), goal))
      phase_ = Phase::kBesideGoal;
    return c.walker.Towards(c, q, step);
  }
  int PhaseNumber() const override { return static_cast<int>(phase_); }

 private:
  enum class Phase { kOnTheWay, kBesideGoal, kOffTheDoor, kBackOntoDoor };

  // Already on a town's cell of the world map (a training that found its
  // target at once) while the next step is in the town: the town is
  // entered by stepping off the cell and on again.
  static bool EntersTownNext(const StepContext& c, const PlanStep& step) {
    const std::size_t next = static_cast<std::size_t>(c.step) + 1;
    return OnWorld(step.map) && next < c.plan.steps.size() && !c.plan.steps[next].map.empty() &&
           !OnWorld(c.plan.steps[next].map);
  }

  // On the goal while the next step that names a map names another: the
  // goal was a way out that did not take the breeder.
  static bool HeldOnTheWayOut(const StepContext& c, const PlanStep& step) {
    for (std::size_t next = static_cast<std::size_t>(c.step) + 1; next < c.plan.steps.size();
         ++next) {
      const std::string& map = c.plan.steps[next].map;
      if (!map.empty()) return !SameWords(map, step.map);
    }
    return false;
  }

  Phase phase_ = Phase::kOnTheWay;
};

bool OnTheEdge(Cell c) {
  return c.x < 2 || c.y < 2 || c.x > kTownSize - 1 || c.y > kTownSize - 1;
}

// The arrow pointing out of the town from a cell on its edge.
int ArrowOut(Cell at) {
  return at.x < 2 ? vk::kLeft : at.x > kTownSize - 1 ? vk::kRight : at.y < 2 ? vk::kUp : vk::kDown;
}

class LeaveRunner : public StepRunner {
 public:
  bool Run(StepContext& c, const PlanStep& step) override {
    if (!c.OnMap()) return OffTheMap(c);
    if (OnWorld(c.Breeder().MapName)) {
      if (c.walker.Holding()) {
        c.walker.LetGo(c);
        return true;
      }
      if (c.seen.screen == screen::kWorld) c.EndStep();
      return false;
    }
    c.ExpectMap(step);
    const Cell at = c.Position();
    if (c.Standing() && !c.walker.Holding() && OnTheEdge(at)) {
      c.walker.HoldOut(c, ArrowOut(at), kEdgeSettle);
      return true;
    }
    WalkQuery q = TownWalk(c);
    const TownCells& grid = c.game.world.TownGrid;
    q.goal = [&grid](Cell cell) { return OnTheEdge(cell) && TownCellPassable(grid, cell); };
    return c.walker.Towards(c, q, step);
  }
};

}  // namespace

std::unique_ptr<StepRunner> MakeWalkRunner() {
  return std::make_unique<WalkRunner>();
}

std::unique_ptr<StepRunner> MakeLeaveRunner() {
  return std::make_unique<LeaveRunner>();
}

}  // namespace kv
