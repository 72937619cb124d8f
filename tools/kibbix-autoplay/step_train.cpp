// A training on the world map: roaming round where it began until the
// Prowess sum (or the value the hands field under a cap) is reached,
// answering the road's challenges, meetings and catches.

#include <cctype>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "breeder_reading.h"
#include "map_walker.h"
#include "match_commander.h"
#include "model/model_state.h"
#include "platform/virtual_keys.h"
#include "step_runner.h"
#include "training_policy.h"
#include "transcript_lines.h"
#include "ui/game.h"
#include "ui/screen_names.h"
#include "world/encounter_texts.h"

namespace kv {

namespace {

// A training roams this far (cells) from where it began and walks this
// many legs before it ends a round.
constexpr int kRoamRadius = 5;
constexpr int kTrainWalks = 40;
// Cells drawn before a roaming goal is given up.
constexpr int kGoalDraws = 20;
// The panel's words after the catch chance, in per cent.
constexpr std::string_view kChanceWords = "% chance";

// The wild kibbix's Prowess from the last plate shown; none before one.
std::optional<int> WildProwess(const Game& game) {
  const auto& lines = game.transcript.lines;
  for (std::size_t i = lines.size(); i-- > 0;)
    if (lines[i].rfind(encounter_text::kWildProwessPlate, 0) == 0)
      return std::atoi(lines[i].c_str() + std::string(encounter_text::kWildProwessPlate).size());
  return std::nullopt;
}

// The plates of the fellow breeder met last; none before one.
std::optional<std::vector<int>> LastFellowPlates(const Game& game) {
  const auto& lines = game.transcript.lines;
  for (std::size_t i = lines.size(); i-- > 0;)
    if (auto plates = FellowPlates(lines[i])) return plates;
  return std::nullopt;
}

// The catch-and-tame chance the encounter's panel last showed, in per cent.
std::optional<int> CatchChanceShown(const Game& game) {
  const auto& lines = game.transcript.lines;
  for (std::size_t i = lines.size(); i-- > 0;) {
    const std::string& line = lines[i];
    if (!transcript_line::Is(line, transcript_line::kPanel)) continue;
    std::size_t end = line.find(kChanceWords);
    if (end == std::string::npos) continue;
    std::size_t begin = end;
    while (begin > 0 && std::isdigit(static_cast<unsigned char>(line[begin - 1]))) --begin;
    if (begin == end) return std::nullopt;
    return std::atoi(line.c_str() + begin);
  }
  return std::nullopt;
}

// The net whose help line gives the best chance to catch; 0 for none.
int BestNet(const StepContext& c) {
  const auto& help = c.game.ui.Menu.MenuHelp;
  int best = 0, best_chance = -1;
  for (int i = 1; i <= c.seen.entries; ++i) {
    const std::size_t at = help[i].find(encounter_text::kCatchChance);
    if (at == std::string::npos) continue;
    const int chance =
        std::atoi(help[i].c_str() + at + std::string(encounter_text::kCatchChance).size());
    if (chance > best_chance) {
      best = i;
      best_chance = chance;
    }
  }
  return best;
}

class TrainRunner : public StepRunner {
 public:
  bool Run(StepContext& c, const PlanStep& step) override {
    if (Done(c, step) && c.OnMap() && c.seen.widget == Widget::kNone) {
      if (c.walker.Holding()) {
        c.walker.LetGo(c);
        return true;
      }
      c.EndStep();
      return false;
    }
    if (InMatch(c.seen.screen)) return c.match.Turn(c);
    if (c.seen.widget != Widget::kNone || !c.OnMap()) {
      if (c.walker.Holding()) {
        c.walker.LetGo(c);
        c.keys.QuietFor(1);
        return true;
      }
      if (c.seen.widget != Widget::kNone && Answer(c, step)) return true;
      return AnswerByDefault(c);
    }
    if (c.seen.screen != screen::kWorld)
      Halt("a training roams the world map, not \"" + c.seen.screen + "\"");
    return Roam(c, step);
  }
  int PhaseNumber() const override { return static_cast<int>(phase_); }

 private:
  enum class Phase { kStarting, kRoaming };

  // A catching training also fills both hands: the sum of one strong catch
  // leaves the breeder without a partner for it.
  static bool Done(const StepContext& c, const PlanStep& step) {
    return c.InPlay() && TrainingMeasure(c.Breeder(), step) >= step.prowess &&
           (!step.catching || KibbixHeld(c.Breeder()) == kHandCount);
  }

  bool Roam(StepContext& c, const PlanStep& step) {
    const ViduzirRecord& b = c.Breeder();
    const bool hurt = BadlyHurt(b.Kibbix[1]) || (b.Kibbix[2].Breed != 0 && BadlyHurt(b.Kibbix[2]));
    const bool ready = !c.walker.Holding() && c.Standing();
    if (phase_ == Phase::kStarting) {
      anchor_ = c.Position();
      luck_ = b.Luck;
      phase_ = Phase::kRoaming;
    }
    // A lucky escape spent also ends it: the route roams again only while
    // one is left beside the last, and an ambush met with none can end the
    // career.
    if (ready && (hurt || walks_ >= kTrainWalks || b.Luck < luck_)) {
      // A round ends: the route heals, and its retry brings the training back.
      c.EndStep();
      return false;
    }
    WalkQuery q = WorldWalk(c);
    if (ready && (!goal_ || c.Position() == *goal_)) DrawGoal(c, q);
    const Cell goal = *goal_;
    q.goal = [goal](Cell cell) { return cell == goal; };
    return c.walker.Towards(c, q, step);
  }

  // A goal drawn by the policy's own dice round the anchor, one a walk can reach.
  void DrawGoal(StepContext& c, WalkQuery& q) {
    if (goal_) ++walks_;
    goal_.reset();
    for (int tries = 0; tries < kGoalDraws && !goal_; ++tries) {
      const int span = 2 * kRoamRadius + 1;
      const Cell cell{anchor_.x - kRoamRadius + static_cast<int>(c.dice() % span),
                      anchor_.y - kRoamRadius + static_cast<int>(c.dice() % span)};
      if (cell == c.Position() || !q.passable(cell)) continue;
      q.goal = [cell](Cell g) { return g == cell; };
      if (FirstStepTowards(q)) goal_ = cell;
    }
    if (!goal_)
      Halt("nowhere to roam around " + std::to_string(anchor_.x) + "," + std::to_string(anchor_.y));
  }

  // The road's questions: challenges, spotted meetings, catches.
  bool Answer(StepContext& c, const PlanStep& step) {
    const std::string words = c.LastWords();
    if (c.seen.widget == Widget::kYesNo) {
      const bool yes = Yes(c, step, words);
      c.keys.Press(yes ? std::vector<int>{vk::kLeft, vk::kEnter} : std::vector<int>{vk::kEnter},
                   10);
      return true;
    }
    if (c.seen.widget != Widget::kListMenu) return false;
    if (Contains(words, encounter_text::kCaringForTwo)) {
      c.keys.PickEntry(HandGivenUpEntry(c));
      return true;
    }
    const int entry = c.BestFielding() != 0 ? c.BestFielding() : BestNet(c);
    if (entry == 0) return false;
    c.keys.PickEntry(entry);
    return true;
  }

  bool Yes(const StepContext& c, const PlanStep& step, const std::string& words) {
    const ViduzirRecord& b = c.Breeder();
    if (Contains(words, encounter_text::kPlayThisMatch))
      return TakesChallenge(b, words, LastFellowPlates(c.game));
    if (Contains(words, encounter_text::kSpottedQuestion) ||
        Contains(words, encounter_text::kTreatQuestion))
      return true;
    if (Contains(words, encounter_text::kCaringForTwo))
      return catch_plan_.kind == CatchPlan::Kind::kReplace;
    if (Contains(words, encounter_text::kAttemptToCatch)) {
      const CatchDecision d = DecideCatch(step, b, WildProwess(c.game), CatchChanceShown(c.game));
      catch_plan_ = d.plan;
      return d.catches;
    }
    return false;
  }

  // The kibbix menu's entry of the hand the plan gives up (Back without one).
  int HandGivenUpEntry(const StepContext& c) const {
    // The menu lists the hands by name in order, then Back.
    constexpr int kBackRow = kHandCount + 1;
    if (catch_plan_.kind != CatchPlan::Kind::kReplace) return kBackRow;
    const auto& text = c.game.ui.Menu.MenuText;
    const KibbixRecord& given_up = c.Breeder().Kibbix[catch_plan_.hand];
    if (!SameWords(text[static_cast<std::size_t>(catch_plan_.hand)], given_up.Name))
      Halt("the kibbix menu does not list " + given_up.Name + " as entry " +
           std::to_string(catch_plan_.hand));
    return catch_plan_.hand;
  }

  Phase phase_ = Phase::kStarting;
  Cell anchor_;
  int luck_ = 0;  // the breeder's Luck as the round began
  std::optional<Cell> goal_;
  int walks_ = 0;
  CatchPlan catch_plan_;  // the last wild kibbix's, at its catch question
};

}  // namespace

std::unique_ptr<StepRunner> MakeTrainRunner() {
  return std::make_unique<TrainRunner>();
}

}  // namespace kv
