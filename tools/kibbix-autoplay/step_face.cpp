// The steps that face a cell or a character and press Enter: use, talk,
// and the services of a healer or an inn (heal, sleep), whose menu entry
// is taken and price paid when a kibbix needs them.

#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <vector>

#include "autoplayer.h"
#include "breeder_reading.h"
#include "map_walker.h"
#include "model/model_state.h"
#include "platform/virtual_keys.h"
#include "step_runner.h"
#include "transcript_lines.h"
#include "ui/game.h"

namespace kv {

namespace {

// Frames in which an Enter at a door or a character runs its line.
constexpr std::int64_t kEnterAnswered = 40;
// Frames a service is waited for after its entry was taken, when what it
// serves (a wound healed, a rest) is not seen.
constexpr std::int64_t kServiceWait = 150;
// A counter's cell text: the character talked to across it is at the cell named.
constexpr const char* kTalkAcross = "TALK ";
// The town loop's facing codes.
// Steps paced with no Endurance regained after which the pacing is given up
// (the town's climate holds the kibbix below its share): town ground gives
// back a point every three steps.
constexpr int kPacesWithoutGain = 12;
constexpr int kFacingUp = 2, kFacingDown = 10, kFacingDownAtStart = 1, kFacingLeft = 18,
              kFacingRight = 26;

bool Faces(int facing, MapStep s) {
  if (s.dx < 0) return facing == kFacingLeft;
  if (s.dx > 0) return facing == kFacingRight;
  if (s.dy < 0) return facing == kFacingUp;
  return facing == kFacingDown || facing == kFacingDownAtStart;
}

bool IsService(const PlanStep& step) {
  return step.kind == StepKind::kHeal || step.kind == StepKind::kSleep;
}

}  // namespace

bool TalkStartsMatch(const RoutePlan& plan, int step) {
  const std::size_t at = static_cast<std::size_t>(step);
  if (at + 1 >= plan.steps.size() || plan.steps[at].kind != StepKind::kTalk) return false;
  const StepKind next = plan.steps[at + 1].kind;
  return next == StepKind::kFight || next == StepKind::kTourney;
}

namespace {

// The cells an Enter is given at: the step's cell, or the character's and
// the counter a character behind one is talked to across.
std::vector<Cell> Targets(const StepContext& c, const PlanStep& step) {
  if (step.kind == StepKind::kUse || (IsService(step) && step.character == 0))
    return {Cell{step.x, step.y}};
  std::vector<Cell> targets;
  const TownCells& town = c.game.world.TownGrid;
  for (int y = 1; y <= kTownSize; ++y)
    for (int x = 1; x <= kTownSize; ++x)
      if (town.At(x, y).Npc == step.character) targets.push_back({x, y});
  if (targets.empty())
    Halt("character " + std::to_string(step.character) + " is not in " + step.map);
  const std::string across =
      kTalkAcross + std::to_string(targets[0].x) + "," + std::to_string(targets[0].y);
  for (int y = 1; y <= kTownSize; ++y)
    for (int x = 1; x <= kTownSize; ++x)
      if (SameWords(town.At(x, y).Text, across)) targets.push_back({x, y});
  return targets;
}

class FacingRunner : public StepRunner {
 public:
  bool Run(StepContext& c, const PlanStep& step) override {
    const bool service = IsService(step);
    if (service && phase_ == Phase::kServing) return Serve(c, step);
    if (service && phase_ == Phase::kApproach && c.OnMap() && !NeedsService(c.game, step)) {
      // Nobody is hurt or worn: the healer or the inn is passed by.
      c.EndStep();
      return false;
    }
    if (phase_ == Phase::kEntered) {
      // Whatever the Enter opened (a talk, another map) is the next step's
      // to answer. An Enter that only closed a speech still on show
      // started nothing: it is given again.
      if (RanALine(c)) {
        if (!service) {
          c.EndStep();
          return false;
        }
        phase_ = Phase::kServing;
        // A bed has no menu: its question is the service's.
        menu_answered_ = step.words.empty();
        answered_frame_ = c.Frame();
        return Serve(c, step);
      }
      // Waiting, no Space is given: on a map it would show the banner,
      // whose script would read as the line the Enter ran.
      if (c.Frame() - enter_frame_ < kEnterAnswered)
        return c.seen.widget != Widget::kNone ? AnswerByDefault(c) : false;
      phase_ = Phase::kApproach;
    }
    // A sign shown on the way (a wound healed as the breeder walked) is
    // closed before the turn and the Enter: it would swallow them.
    if (!c.OnMap() || c.seen.widget != Widget::kNone) return AnswerByDefault(c);
    c.ExpectMap(step);
    if (RestsFirst(c)) return Pace(c, step);
    if (step.kind != StepKind::kUse && step.character != 0) c.lesson_chosen = false;
    return FaceAndEnter(c, step, Targets(c, step));
  }
  int PhaseNumber() const override { return static_cast<int>(phase_); }

 private:
  enum class Phase { kApproach, kEntered, kServing };

  // A talk that starts a match waits while a kibbix is still recovering from
  // the last one, as a player told it "cannot fight yet" would: the route's
  // nights and healers come before where it has them, and here the breeder
  // walks it back, to and fro where it stands.
  bool RestsFirst(const StepContext& c) const {
    return !pacing_given_up_ && TalkStartsMatch(c.plan, c.step) &&
           !SameWords(c.Breeder().MapName, kWorldMapName) && RecoversByRest(c.Breeder());
  }

  // One decision of the pacing: a step off the cell the talk began on and
  // back onto it. Given up when nowhere is free to pace or the steps bring
  // nothing back.
  bool Pace(StepContext& c, const PlanStep& step) {
    const int short_now = EnduranceShort(c.Breeder());
    if (short_now < least_short_) {
      least_short_ = short_now;
      paces_without_gain_ = 0;
    }
    const Cell at = c.Position();
    if (!anchor_) {
      // The walk that brought the breeder here ends before the pacing begins.
      if (c.walker.Holding()) {
        c.walker.LetGo(c);
        return true;
      }
      if (!c.Standing()) return false;
      anchor_ = last_paced_ = at;
    }
    if (!c.walker.Holding() && c.Standing() && !(at == last_paced_)) {
      ++paces_without_gain_;
      last_paced_ = at;
    }
    WalkQuery q = TownWalk(c);
    const Cell anchor = *anchor_;
    const auto passable = q.passable;
    if (at == anchor)
      q.goal = [anchor, passable](Cell cell) { return Adjacent(cell, anchor) && passable(cell); };
    else
      q.goal = [anchor](Cell cell) { return cell == anchor; };
    if (paces_without_gain_ > kPacesWithoutGain || !FirstStepTowards(q)) {
      pacing_given_up_ = true;
      return false;
    }
    return c.walker.Towards(c, q, step);
  }

  // The town's banner runs a line of its own as it slides away (after a
  // night's work, say): that is not what the Enter started.
  bool RanALine(const StepContext& c) const {
    const auto& lines = c.game.transcript.lines;
    for (std::size_t i = enter_mark_; i < lines.size(); ++i)
      if (transcript_line::Is(lines[i], transcript_line::kScriptRun) &&
          !transcript_line::Is(lines[i], transcript_line::kBannerScript))
        return true;
    return false;
  }

  bool FaceAndEnter(StepContext& c, const PlanStep& step, const std::vector<Cell>& targets) {
    const auto beside = [&targets](Cell cell) {
      return std::any_of(targets.begin(), targets.end(),
                         [cell](Cell t) { return Adjacent(cell, t); });
    };
    if (c.walker.Holding() || !(c.Standing() && beside(c.Position())))
      return WalkBeside(c, step, beside);
    const Cell at = c.Position();
    Cell target = targets[0];
    for (Cell t : targets)
      if (Adjacent(at, t)) {
        target = t;
        break;
      }
    const MapStep towards{target.x - at.x, target.y - at.y};
    if (!Faces(c.Breeder().Facing, towards)) {
      c.keys.TurnWithoutStepping(ArrowFor(towards));
      return true;
    }
    c.keys.Press({vk::kEnter}, 10);
    phase_ = Phase::kEntered;
    enter_mark_ = c.game.transcript.lines.size();
    enter_frame_ = c.Frame();
    return true;
  }

  template <typename Beside>
  bool WalkBeside(StepContext& c, const PlanStep& step, const Beside& beside) {
    const TownCells& grid = c.game.world.TownGrid;
    WalkQuery q = TownWalk(c);
    q.goal = [&grid, beside](Cell cell) { return beside(cell) && TownCellPassable(grid, cell); };
    if (!c.walker.Holding() && beside(q.from)) return false;
    if (!FirstStepTowards(q)) {
      // A character out on a pier: the way leads over encounter cells.
      q = TownWalk(c, true);
      q.goal = [&grid, beside](Cell cell) {
        return beside(cell) && TownCellPassable(grid, cell, true);
      };
    }
    return c.walker.Towards(c, q, step);
  }

  bool Serve(StepContext& c, const PlanStep& step) {
    const std::int64_t frame = c.Frame();
    c.lesson_chosen = false;
    if (c.seen.widget == Widget::kListMenu && !menu_answered_) {
      TakeEntry(c, step);
      return true;
    }
    if (step.each_hand && HandChooserOnShow(c)) {
      // A healer who treats one kibbix at a time asks which: the one in
      // need, else Back (its Enter took none, and the menu would be left by
      // its Back).
      const int hand = HandToServe(c.Breeder(), step, served_);
      if (hand != 0) served_[static_cast<std::size_t>(hand)] = true;
      c.keys.PickEntry(hand != 0 ? hand : kHandCount + 1);
      return true;
    }
    if (c.seen.widget == Widget::kYesNo && menu_answered_) {
      // The price is paid.
      c.keys.Press({vk::kLeft, vk::kEnter}, 10);
      return true;
    }
    if (c.OnMap() && c.seen.widget == Widget::kNone && menu_answered_ &&
        (!NeedsService(c.game, step) || frame - answered_frame_ > kServiceWait)) {
      if (step.each_hand && ++visits_ < kHandCount &&
          HandToServe(c.Breeder(), step, served_) != 0) {
        // The other kibbix is served on a second visit.
        phase_ = Phase::kApproach;
        menu_answered_ = false;
        return false;
      }
      c.EndStep();
      return false;
    }
    if (!menu_answered_ && c.LongWithout())
      Halt("the menu with \"" + step.words + "\" did not open");
    return AnswerByDefault(c);
  }

  // The list menu on show names the hands in order, then Back.
  void TakeEntry(StepContext& c, const PlanStep& step) {
    const auto& text = c.game.ui.Menu.MenuText;
    std::string seen;
    for (int i = 1; i <= c.seen.entries; ++i) {
      if (BeginsWith(text[i], step.words)) {
        c.keys.PickEntry(i);
        menu_answered_ = true;
        answered_frame_ = c.Frame();
        return;
      }
      seen += (i > 1 ? "; " : "") + text[i];
    }
    Halt("the menu has no entry \"" + step.words + "\" (" + seen + ")");
  }

  Phase phase_ = Phase::kApproach;
  std::size_t enter_mark_ = 0;  // the transcript's length when Enter faced a target
  std::int64_t enter_frame_ = 0;
  bool menu_answered_ = false;
  std::int64_t answered_frame_ = 0;
  std::array<bool, kHandCount + 1> served_{};  // the hands a healer was asked to treat
  int visits_ = 0;                             // services taken in this step
  // The pacing before a match: the cell it began on, the cell last stood
  // on, the least Endurance short seen and the steps since it fell.
  std::optional<Cell> anchor_;
  Cell last_paced_;
  int least_short_ = INT_MAX;
  int paces_without_gain_ = 0;
  bool pacing_given_up_ = false;
};

}  // namespace

std::unique_ptr<StepRunner> MakeFacingRunner() {
  return std::make_unique<FacingRunner>();
}

}  // namespace kv
