// A card table: the ante put up, then the card game's own seat-1 player
// answering by keys, with dice of its own, to the game's end; too few
// coins pass the step.

#include <optional>

#include "games/card_autoplayer.h"
#include "platform/headless_backend.h"
#include "platform/virtual_keys.h"
#include "script/tourney_and_cards.h"
#include "step_runner.h"
#include "ui/game.h"
#include "ui/screen_names.h"

namespace kv {

namespace {

// Game seconds after which a game is given up by the pause menu's quit: a
// game takes a minute or three, and one whose table comes round again is
// drawn by the game itself, so this only stops a player that has lost its
// way.
constexpr double kLongestGame = 300;
constexpr const char* kQuitGameEntry = "Quit Game";
constexpr int kPauseGap = 30;

class CardsRunner : public StepRunner {
 public:
  bool Run(StepContext& c, const PlanStep&) override {
    if (c.seen.screen == screen::kCardTable) {
      if (!seated_) Sit(c);
      if (c.device.VirtualSeconds() - seated_at_ > kLongestGame) return GiveUp(c);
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
  // Escape at the player's turn opens the pause menu; its quit leaves the
  // table, the ante lost.
  static bool GiveUp(StepContext& c) {
    if (c.seen.widget == Widget::kListMenu) {
      const auto& text = c.game.ui.Menu.MenuText;
      for (int i = 1; i <= c.seen.entries; ++i)
        if (text[i] == kQuitGameEntry) {
          c.keys.PickEntry(i);
          return true;
        }
      return AnswerByDefault(c);
    }
    if (c.seen.widget != Widget::kNone) return AnswerByDefault(c);
    c.keys.Press({vk::kEscape}, kPauseGap);
    return true;
  }

  void Sit(StepContext& c) {
    seated_ = true;
    seated_at_ = c.device.VirtualSeconds();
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
  double seated_at_ = 0;
  std::size_t seated_mark_ = 0;  // the transcript's length as the table opened
  std::optional<CardAutoplayer> card_player_;
};

}  // namespace

std::unique_ptr<StepRunner> MakeCardsRunner() {
  return std::make_unique<CardsRunner>();
}

}  // namespace kv
