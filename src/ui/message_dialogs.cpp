/*
 * Shows messages that wait for a key and asks yes-or-no questions. Normally ShowMessage loops
 * until a closing key arrives. When a question is to follow, AskQuestion raises QuestionFollows
 * through PuttingQuestion, and the next ShowMessage takes that flag, draws once and returns, so
 * its text is still on the page when AskYesNo starts its own loop.
 */
#include <string>

#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "platform/virtual_keys.h"
#include "ui/dialogs.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/text_layout.h"
#include "ui/text_panel.h"
#include "ui/unseen_menu_input.h"
#include "ui/widget_on_show.h"
#include "ui/widget_sound.h"
#include "util/concat.h"

namespace kv {
namespace {

bool ClosesMessage(int key, std::string_view closing_keys) {
  if (key == vk::kEnter || key == vk::kSpace || key == vk::kEscape || key == vk::kLeftClick)
    return true;
  if (key == vk::kNone) return false;  // no key at all never matches a listed code
  // The bars on both sides make only whole codes match: "65|66" becomes "|65|66|", which holds
  // "|65|" but not "|6|". An empty list gives "||", which matches no code.
  const std::string keys = Concat({"|", closing_keys, "|"});
  return keys.find(Concat({"|", std::to_string(key), "|"})) != std::string::npos;
}

}  // namespace

void ShowMessage(Game& game, std::string_view text, std::string_view closing_keys, int top_y) {
  Platform& p = game.platform;
  InputState& in = p.Input;
  ClearHotRegions(in);
  game.transcript.Add("MESSAGE " + std::string(text));
  const auto draw = [&] {
    DrawTextPanel(game, text, kWidePanelLeft, top_y, kWidePanelWidth, kMessagePanelHeight,
                  {.bold = true, .mask_op = rop::kSrcPaint, .centre = true});
  };
  // The message is left on the page for the question, without a wait, a sound or any change to the
  // cursor.
  if (TakeQuestionTurn(game)) return draw();
  const bool cursor_shown = in.CursorShown;
  ShowMouseCursor(p, false);
  StartFrame(p);
  // A key already waiting is not cleared: it closes the message at once.
  do {
    draw();
    EndFrame(p, kMenuFrameTime);
  } while (!ClosesMessage(in.LastKey, closing_keys));
  // Consumes the closing key, which would otherwise also close the next message.
  in.LastKey = vk::kNone;
  ShowMouseCursor(p, cursor_shown);
  PlayWidgetSound(game, ui_sound::kMove);
}

int AskYesNo(Game& game, int top_y) {
  Platform& p = game.platform;
  InputState& in = p.Input;
  const bool cursor_shown = in.CursorShown;
  ShowMouseCursor(p, true);
  ClearHotRegions(in);
  // Starting on NO means that a hasty Enter does not agree to anything.
  int selection = kNo;
  StartFrame(p);
  // A key already waiting is not cleared: Enter answers NO after one frame.
  MenuOpening opening(p, game.ui, Opens::kQuestion);
  while (true) {
    SetHotRegion(in, kYes, 238, top_y + 3, kYesNoButtonWidth, kYesNoButtonHeight);
    SetHotRegion(in, kNo, 373, top_y + 3, kYesNoButtonWidth, kYesNoButtonHeight);
    DrawBox(p.GFXPage, {.x = 232,
                        .y = top_y,
                        .width = 180,
                        .height = 18,
                        .fill = Rgb(255, 255, 255),
                        .border = Rgb(170, 0, 0)});
    DrawTextCentred(game, "YES           NO", top_y + 5, 0, p.ScreenWidth,
                    {.glyph_op = rop::kSrcAnd});
    DrawBox(p.GFXPage, {.x = selection == kYes ? 238 : 373,
                        .y = top_y + 3,
                        .width = 33,
                        .height = 12,
                        .border = Rgb(170, 0, 0),
                        .no_fill = true});
    EndFrame(p, kMenuFrameTime);
    opening.AfterFrame();
    // Runs before the key test, so a click, turned into Enter here, is answered in the same frame.
    for (int answer : {kYes, kNo}) {
      HotRegion& region = in.HotRegions[answer];
      if (!region.Enabled) continue;
      if (region.Hover && answer != selection) {
        selection = answer;
        PlayWidgetSound(game, ui_sound::kMove);
      }
      if (region.Clicked) {
        region.Clicked = false;
        in.LastKey = vk::kEnter;
      }
    }
    const int key = in.LastKey;
    // Only Enter, Space or a click ends the loop; Escape does not cancel the question.
    if (key == vk::kEnter || key == vk::kSpace) {
      PlayWidgetSound(game, ui_sound::kSplut);
      in.LastKey = vk::kNone;
      break;
    }
    if (key == vk::kLeft || key == vk::kRight || key == vk::Letter('A') || key == vk::Letter('D')) {
      in.LastKey = vk::kNone;
      // Swaps the answers, which relies on kYes and kNo adding up to 3.
      selection = 3 - selection;
      PlayWidgetSound(game, ui_sound::kMove);
    }
  }
  ClearHotRegions(in);
  ShowMouseCursor(p, cursor_shown);
  game.transcript.Add(selection == kYes ? "ASK YES" : "ASK NO");
  return selection;
}

PuttingQuestion::PuttingQuestion(Game& game) : game_(game) {
  game_.ui.QuestionFollows = true;
}

// Lowers the flag even if no message took it or an exception ended the question's text, so that a
// later, unrelated message still waits for its key.
PuttingQuestion::~PuttingQuestion() {
  game_.ui.QuestionFollows = false;
}

// Works once for each raised flag: if the question's text shows two messages, the first returns at
// once and the second waits for a key. Waiting keys and typed characters are dropped, so input
// from before the text was drawn does not answer the question.
bool TakeQuestionTurn(Game& game) {
  if (!game.ui.QuestionFollows) return false;
  game.ui.QuestionFollows = false;
  InputState& in = game.platform.Input;
  in.LastKey = vk::kNone;
  ClearTypedChars(in);
  return true;
}

int AskQuestion(Game& game, const std::function<void()>& put_question, int top_y) {
  {
    // The inner block ends the flag's life before AskYesNo runs.
    const PuttingQuestion putting(game);
    put_question();
  }
  return AskYesNo(game, top_y);
}

}  // namespace kv
