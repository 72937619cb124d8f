// A card table: the ante put up, then the card game's own seat-1 player
// answering by keys, with dice of its own, to the game's end; too few
// coins pass the step.

#include <optional>

#include "games/card_autoplayer.h"
#include "platform/virtual_keys.h"
#include "script/tourney_and_cards.h"
#include "step_runner.h"
#include "ui/game.h"
#include "ui/screen_names.h"

namespace kv {

namespace {

class CardsRunner : public StepRunner {
 public:
  bool Run(StepContext& c, const PlanStep&) override {
    if (c.seen.screen == screen::kCardTable) {
      if (!seated_) Sit(c);
      card_player_->OnFrame();
      return true;
    }
    if (!seated_ && c.seen.widget == Widget::kYesNo) {
      // The ante is put up.
      c.keys.Press({vk::kLeft, vk::kEnter}, 10);
      return true;
    }
    const bool back_on_map = c.OnMap() && c.seen.widget == Widget::kNone;
    if (seated_ && back_on_map) {
      if (Won(c)) ++c.counts.card_wins;
      c.EndStep();
      return false;
    }
    if (!seated_ && TooPoor(c.LastWords()) && back_on_map) {
      c.EndStep();
      return false;
    }
    if (!seated_ && c.LongWithout())
      Halt("no card table opened (last words: \"" + c.LastWords() + "\")");
    return AnswerByDefault(c);
  }

 private:
  void Sit(StepContext& c) {
    seated_ = true;
    seated_mark_ = c.game.transcript.lines.size();
    ++c.counts.card_games;
    card_player_.emplace(c.game, static_cast<std::uint32_t>(c.dice()));
  }

  // The flag a won game raises, told since the table opened.
  bool Won(const StepContext& c) const {
    const auto& lines = c.game.transcript.lines;
    for (std::size_t i = seated_mark_; i < lines.size(); ++i)
      if (lines[i].find(kCardGameBeatenFlag) != std::string::npos) return true;
    return false;
  }

  bool seated_ = false;
  std::size_t seated_mark_ = 0;  // the transcript's length as the table opened
  std::optional<CardAutoplayer> card_player_;
};

}  // namespace

std::unique_ptr<StepRunner> MakeCardsRunner() {
  return std::make_unique<CardsRunner>();
}

}  // namespace kv
