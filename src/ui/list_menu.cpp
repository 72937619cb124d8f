/*
 * Shows a boxed menu over the current screen and runs its own frame loop until an entry is chosen
 * or the menu is cancelled. The entries in MenuText serve twice: joined with their tags as the
 * text to draw, then stripped in place to size the box and write the transcript. Each frame puts
 * the saved screen back, draws on it, and then reads input. Mouse clicks and keys both arrive
 * through LastKey, so the mouse is read before the keys are tested.
 */
#include <algorithm>
#include <string>

#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "platform/virtual_keys.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/menu_common.h"
#include "ui/menus.h"
#include "ui/screen_stack.h"
#include "ui/text_markup.h"
#include "ui/text_panel.h"
#include "ui/unseen_menu_input.h"
#include "ui/widget_on_show.h"
#include "ui/widget_sound.h"
#include "util/rounding.h"

namespace kv {

namespace {

// The panel of the selected entry's help line, below the list.
constexpr int kHelpPanelLeft = 50;
constexpr int kHelpPanelWidth = 540;
constexpr int kHelpPanelGap = 50;

// Cuts "{" .. "}" out of the entry while a "}" follows its first "{".
void CutTags(std::string& entry) {
  while (true) {
    const std::size_t open = entry.find('{');
    if (open == std::string::npos) return;
    const std::size_t close = entry.find('}', open);
    if (close == std::string::npos) return;
    entry.erase(open, close - open + 1);
  }
}

// The green frame around the selection pulses between 255 and 200.
struct Pulse {
  int level = 255;
  bool falling = true;
  void Next() {
    // The turning points are tested for equality, so the step must divide the span of 55 exactly:
    // 11 frames down, 11 up.
    level += falling ? -5 : 5;
    if (level == 200) falling = false;
    if (level == 255) falling = true;
  }
};

}  // namespace

int ShowListMenu(Game& game, int count, int initial_selection, const ListMenuOptions& options) {
  int selection = CheckedMenuSelection(count, initial_selection, "ShowListMenu");
  Platform& p = game.platform;
  InputState& in = p.Input;
  auto& text = game.ui.Menu.MenuText;
  const auto& help = game.ui.Menu.MenuHelp;

  in.LastKey = vk::kNone;
  ClearHotRegions(in);

  // The panel draws the entries with their tags; the box is sized on the
  // bare text, which the entries keep afterwards.
  std::string list;
  for (int i = 1; i <= count; ++i) list += (i > 1 ? "&NEWLINE&" : "") + text[i];
  int longest = 0;
  for (int i = 1; i <= count; ++i) {
    CutTags(text[i]);
    longest = std::max(longest, static_cast<int>(text[i].size()));
  }
  const int title_chars = static_cast<int>(options.title.size());
  // With a 12-character title over a longest entry of 20, 240 > 200 makes longest 24, the width
  // 264 and x 188.
  if (title_chars * 20 > longest * 10) longest = title_chars * 2;  // the title is twice as wide
  const int width = 10 * longest + 24;
  int height = 15 * (count + 1);
  int entry_top = 8;
  if (!options.title.empty()) {
    height += 30;
    entry_top = 38;
  }
  // Centres the box on row 230: three entries without a title give height 60 and y 200.
  const int y = options.top_y != 0 ? options.top_y : NearestInt(230 - height / 2.0);
  const int x = 320 - width / 2;
  // The 18-pixel step matches the panel's line pitch and the selection frame, so all three must
  // change together.
  for (int i = 1; i <= count; ++i)
    SetHotRegion(in, i, x + 5, y + entry_top + 18 * (i - 1) + 1, width - 10, kListMenuEntryHeight);

  const bool cursor_shown = in.CursorShown;
  ShowMouseCursor(p, true);
  StartFrame(p);
  // Copies the screen before anything is drawn, so that every frame can start from a picture
  // without the menu.
  BorrowedScreen under(game);
  MenuOpening opening(p, game.ui);
  Pulse pulse;
  // Negative means still open, since 0 already stands for cancelled.
  int result = -1;
  while (result < 0) {
    under.Restore();
    DrawTextPanel(game, list, x, y, width, height,
                  {.title = options.title,
                   .fill = Rgb(252, 240, 180),
                   .border = Rgb(170, 0, 0),
                   .bold = true,
                   .glyph_op = rop::kSrcAnd,
                   .centre = true,
                   .line_pitch = 18});
    DrawBox(p.GFXPage, {.x = x + 5,
                        .y = y + entry_top + 18 * (selection - 1),
                        .width = width - 10,
                        .height = 13,
                        .border = Rgb(0, pulse.level, 0),
                        .no_fill = true});
    if (options.show_help && !help[selection].empty())
      DrawTextPanel(game, help[selection], kHelpPanelLeft, y + height + kHelpPanelGap,
                    kHelpPanelWidth, kMessagePanelHeight,
                    {.bold = true, .mask_op = rop::kSrcPaint, .centre = true});
    EndFrame(p, kMenuFrameTime);
    pulse.Next();
    opening.AfterFrame();
    FollowMouse(game, count, selection);
    // The key was consumed, so the next frame shows the new selection before another key is
    // tested.
    if (MoveSelection(game, count, selection)) continue;
    if (in.LastKey == vk::kEnter || in.LastKey == vk::kSpace) {
      in.LastKey = vk::kNone;
      PlayWidgetSound(game, ui_sound::kSplut);
      result = selection;
    } else if (in.LastKey == vk::kEscape && !options.cancel_disabled) {
      in.LastKey = vk::kNone;
      PlayWidgetSound(game, ui_sound::kBack);
      result = 0;
    }
  }
  ClearHotRegions(in);
  ShowMouseCursor(p, cursor_shown);
  // Without this the menu's last frame stays on GFXPage.
  if (options.restore_screen) under.Restore();
  // Adds a line such as "MENU Shop: Buy | Sell -> 1".
  if (game.transcript.on) {
    std::string line = "MENU " + options.title + ":";
    for (int i = 1; i <= count; ++i) line += (i > 1 ? " | " : " ") + text[i];
    game.transcript.Add(line + " -> " + std::to_string(result));
  }
  return result;
}

}  // namespace kv
