// The quit: from a map the game menu's Quit (the game saves as it quits),
// then the main menu's, after a stop at a gate or at the plan's end.

#include "map_walker.h"
#include "platform/virtual_keys.h"
#include "step_runner.h"
#include "transcript_lines.h"
#include "ui/game.h"
#include "ui/screen_names.h"

namespace kv {

namespace {

// The Spaces the quit gives a talk's last speech before its Escape.
constexpr int kQuitSpeechSpaces = 3;
// Frames the menus are given to settle after a key.
constexpr int kQuitSettle = 30;
constexpr int kMapSettle = 20;

class QuitRunner : public StepRunner {
 public:
  bool Run(StepContext& c, const PlanStep&) override {
    const std::string& screen = c.seen.screen;
    if (screen != screen::kMainMenu) main_menu_settled_ = false;
    if (screen == screen::kMainMenu && c.seen.widget == Widget::kTitleMenu) {
      // Keys given while the menu still fades in are lost: it settles first.
      if (!main_menu_settled_) {
        main_menu_settled_ = true;
        c.keys.QuietFor(kQuitSettle);
        return false;
      }
      Take(c, kQuitEntry);
      // The program ends with this key: the plan's quit is done.
      c.EndStep();
      return true;
    }
    if (screen == screen::kGameMenu && c.seen.widget == Widget::kListMenu)
      return Take(c, kQuitEntry);
    // A career that ended (no kibbix, no coins) comes back to the slots.
    if (screen == screen::kCareerSlots && c.seen.widget == Widget::kTitleMenu)
      return Take(c, kBackEntry);
    if (c.OnMap() && c.seen.widget == Widget::kNone) return FromTheMap(c);
    return AnswerByDefault(c);
  }

 private:
  static bool Take(StepContext& c, const std::string& entry) {
    const auto& text = c.game.ui.Menu.MenuText;
    for (int i = 1; i <= c.seen.entries; ++i)
      if (text[i] == entry) {
        c.keys.PickEntry(i, kQuitSettle);
        return true;
      }
    Halt("the menu has no " + entry + " entry");
  }

  bool FromTheMap(StepContext& c) {
    if (c.walker.Holding()) {
      c.walker.LetGo(c);
      return true;
    }
    if (!c.Standing()) return false;
    // A talk's last speech, still up after a venue's step ended, is moved
    // on by Space (to finish its words, then to close it), since Escape
    // leaves it showing; then Escape opens the game menu (and closes a
    // message first).
    const auto& lines = c.game.transcript.lines;
    std::size_t last = lines.size();
    while (last > 0 && transcript_line::IsSound(lines[last - 1])) --last;
    if (last > 0 && transcript_line::Is(lines[last - 1], transcript_line::kSpeech) &&
        (speech_line_ != last || speech_spaces_ < kQuitSpeechSpaces)) {
      if (speech_line_ != last) speech_spaces_ = 0;
      speech_line_ = last;
      ++speech_spaces_;
      c.keys.Press({vk::kSpace}, kMapSettle);
      return true;
    }
    c.keys.Press({vk::kEscape}, kMapSettle);
    return true;
  }

  bool main_menu_settled_ = false;  // the wait for the main menu to settle
  std::size_t speech_line_ = 0;     // the speech moved on with Space
  int speech_spaces_ = 0;
};

}  // namespace

std::unique_ptr<StepRunner> MakeQuitRunner() {
  return std::make_unique<QuitRunner>();
}

}  // namespace kv
