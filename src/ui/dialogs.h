#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/surface.h"

namespace kv {

struct Game;

// The rows the game's short messages and its yes/no strips stand on.
inline constexpr int kMessageRow = 380;
inline constexpr int kYesNoRow = 455;

// Shows the text (markup and placeholders allowed) in the wide white panel
// at top_y, at least kMessagePanelHeight high, until Enter, Space, Escape, a click or
// one of the closing keys ("58|118": key codes between bars) arrives. A key
// already waiting when it opens closes it after the first frame. The panel
// stays drawn on GFXPage.
void ShowMessage(Game& game, std::string_view text, std::string_view closing_keys = "",
                 int top_y = kMessageRow);

inline constexpr int kYes = 1;
inline constexpr int kNo = 2;

// The YES / NO strip at row top_y, under a question the caller has drawn.
// Starts on NO; Left, Right, A and D toggle; Enter, Space or a click on an
// answer confirm. Escape does not answer. A key held down as it opens
// answers nothing until it is let go (ui/unseen_menu_input.h). Returns kYes
// or kNo.
int AskYesNo(Game& game, int top_y = kYesNoRow);

// A question shown with its answers at once: the sign, message or speech
// that `put_question` shows first draws itself and does not wait for a key,
// and the YES / NO strip at top_y shows under it in the same frame, so that
// the first key answers the question as the player sees it. A key pressed
// before the question came does not answer it. Returns kYes or kNo.
int AskQuestion(Game& game, const std::function<void()>& put_question, int top_y = kYesNoRow);

// For a question put apart from its strip (a script's line before DECIDE):
// while one lives, the first sign, message or speech shown draws itself
// and does not wait.
class PuttingQuestion {
 public:
  explicit PuttingQuestion(Game& game);
  ~PuttingQuestion();
  PuttingQuestion(const PuttingQuestion&) = delete;
  PuttingQuestion& operator=(const PuttingQuestion&) = delete;

 private:
  Game& game_;
};

// True once for the first sign, message or speech shown while a question is
// put: it draws itself and returns without waiting. Takes the key waiting,
// as a wait for a key would.
bool TakeQuestionTurn(Game& game);

struct AmountPickerOptions {
  Colour fill = Rgb(238, 238, 238);  // colour of the box
  bool restore_screen = false;       // put the screen found at entry back
};

// Asks for a whole number from minimum to maximum (-13 as a bound: none),
// starting at start limited to the bounds. Arrows and W/A/S/D, +/- keys, Page
// Up/Down (10), Home, End and the mouse wheel change it; Enter, Space or a
// click outside the caller's regions confirm; Escape or a right click give 0.
int AskAmount(Game& game, std::string_view prompt, int minimum, int maximum, int start,
              const AmountPickerOptions& options = {});

}  // namespace kv
