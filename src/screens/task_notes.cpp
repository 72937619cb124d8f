/*
 * Runs the page on which the player types notes for one task, and draws the window it shares with
 * the task list. EditTaskNotes loops frame by frame: it draws the page, takes one typed character
 * and changes its own copy of the text, which it returns on Escape. A character is accepted only
 * if it is allowed in notes and the longer text still fits the box.
 */
#include "screens/task_notes.h"

#include <cmath>
#include <string_view>

#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "platform/virtual_keys.h"
#include "screens/shown_screen.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/panel_colours.h"
#include "ui/screen_names.h"
#include "ui/text_layout.h"
#include "ui/text_render.h"
#include "ui/time_of_day.h"
#include "ui/widget_sound.h"

namespace kv {

namespace {

constexpr int kMostLines = 18;
constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kEscapeChar = 27;
// Shared by measuring and drawing, which also use the same position and width; if they differed,
// the counted lines would not match those on the page.
constexpr TextBlockOptions kWriting{.font = 1, .spacing = 1.5f};

int WrittenLines(Game& game, const std::string& text) {
  TextBlockOptions measure = kWriting;
  measure.run_below_screen = true;
  return DrawTextBlock(game, text, 70, 120, 500, measure);
}

void DrawNotes(Game& game, const std::string& title, const std::string& text) {
  DrawTaskWindow(game, "NOTES", 115, 275);
  DrawTextCentred(game, "(" + title + ")", 95, 0, kNoBound,
                  {.font = 1, .glyph_op = rop::kSrcAnd, .char_width = 9});
  // The cursor shows in every other step of 0.18: a time of 0.10 gives step 0 and shows it, 0.20
  // gives step 1 and hides it. A blank then takes its place.
  const bool shown = static_cast<long long>(std::floor(TimeOfDay(game) / 0.18)) % 2 == 0;
  TextBlockOptions look = kWriting;
  look.glyph_op = rop::kSrcAnd;
  DrawTextBlock(game, text + (shown ? "-" : " "), 70, 120, 500, look);
  DrawTextCentred(game, "{BOLD:TRUE}ESC:{BOLD:FALSE} Back", 402, 0, kNoBound,
                  {.font = 1, .glyph_op = rop::kSrcAnd});
}

void TypingSound(Game& game) {
  PlayWidgetSound(game, WriteSoundPath(game.dice.RollDice(3, 1)));
}

}  // namespace

void DrawTaskWindow(Game& game, std::string_view title, int inner_top, int inner_height) {
  Surface& gfx = game.platform.GFXPage;
  DrawBox(gfx, {.x = 60,
                .y = 60,
                .width = 520,
                .height = 360,
                .fill = Rgb(252, 240, 180),
                .border = kDarkRed});
  DrawTextCentred(game, title, 70, 0, kNoBound, {.font = 2, .glyph_op = rop::kSrcAnd});
  DrawBox(gfx, {.x = 65,
                .y = inner_top,
                .width = 510,
                .height = inner_height,
                .fill = Rgb(239, 239, 239),
                .border = kDarkRed});
}

bool IsNoteCharacter(int c) {
  if (c == kEnter || c == ' ') return true;
  if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  // The range test comes before the cast, which could otherwise turn a larger value into an
  // allowed character: 289 would become 33, the "!".
  return c > 0 && c < 128 &&
         std::string_view("!\"&'(),-./?@{").find(static_cast<char>(c)) != std::string_view::npos;
}

std::string EditTaskNotes(Game& game, const std::string& title, const std::string& notes) {
  ShownScreen shown(game, screen::kTaskNotes);
  Platform& p = game.platform;
  InputState& in = p.Input;
  std::string text = notes;
  // Drops keys pressed before the page opened, so that they are not typed into the notes.
  ClearTypedChars(in);
  in.LastKey = vk::kNone;
  ClearHotRegions(in);
  PlayWidgetSound(game, ui_sound::kPage);
  StartFrame(p);
  for (;;) {
    DrawNotes(game, title, text);
    EndFrame(p, kMenuFrameTime);
    const int typed = TakeTypedChar(in);
    if (typed == kEscapeChar || in.LastKey == vk::kEscape) break;
    if (typed == kBackspace) {
      if (text.empty()) continue;
      text.pop_back();
      TypingSound(game);
    } else if (IsNoteCharacter(typed)) {
      const std::string longer = text + static_cast<char>(typed);
      // Measured with the cursor added, so that it too stays within the 18 lines. A character that
      // does not fit is dropped without a sound.
      if (WrittenLines(game, longer + "-") > kMostLines) continue;
      text = longer;
      TypingSound(game);
    }
  }
  // The Escape that ended the loop is cleared, or the screen returned to could act on it too.
  ClearTypedChars(in);
  in.LastKey = vk::kNone;
  PlayWidgetSound(game, ui_sound::kPage);
  ClearHotRegions(in);
  return text;
}

}  // namespace kv
