/*
 * Shows a vertical menu over screen page 1 and loops, one frame per turn, until an entry is
 * picked, marked for deletion or the menu is cancelled. The shared list must be filled before the
 * call, since the layout is worked out from it once, ahead of the loop. Each turn draws, ends the
 * frame, drops answers that came too early and only then acts on a key. The result is the entry's
 * number, its negative for a deletion, or 0 for a cancel.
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
#include "ui/text_layout.h"
#include "ui/text_markup.h"
#include "ui/unseen_menu_input.h"
#include "ui/widget_on_show.h"
#include "ui/widget_sound.h"
#include "util/text_edit.h"

namespace kv {
namespace {

constexpr const char* kDeleteHint = "(DEL To Delete)";

// Compared in upper case, so "(empty)" and "Back" are refused in any spelling of the letters.
bool Deletable(const std::string& entry) {
  const std::string upper = UpperCase(entry);
  return upper != "(EMPTY)" && upper != "BACK";
}

// A box under the menu and its line of light text.
void DrawNote(Game& game, int x, int box_y, int width, Colour fill, const std::string& note) {
  DrawBox(game.platform.GFXPage, {.x = x,
                                  .y = box_y,
                                  .width = width - 3,
                                  .height = 20,
                                  .fill = fill,
                                  .border = Rgb(240, 0, 0),
                                  .fill_mode = pen::kMerge,
                                  .border_mode = pen::kMask});
  DrawTextCentred(game, note, box_y + 6, 1, 640, {.mask_op = rop::kSrcPaint, .char_width = 9});
}

}  // namespace

int ShowTitleMenu(Game& game, int count, int initial_selection, const TitleMenuOptions& options) {
  int selection = CheckedMenuSelection(count, initial_selection, "ShowTitleMenu");
  Platform& p = game.platform;
  InputState& in = p.Input;
  // References into the shared list, which has room for entries 1 to 20, so count must not exceed
  // 20.
  const auto& text = game.ui.Menu.MenuText;
  const auto& help = game.ui.Menu.MenuHelp;

  int width = options.allow_delete ? (TextLength(kDeleteHint) + 2) * 9 : 0;
  for (int i = 1; i <= count; ++i) {
    // Twenty pixels a character though entries are drawn at 10, which leaves room for the "< " and
    // " >" marks: 8 characters give (8 + 2) * 20 = 200.
    width = std::max(width, (TextLength(text[i]) + 2) * 20);
    if (options.show_help) width = std::max(width, (TextLength(help[i]) + 2) * 9);
  }
  const int x = 320 - width / 2;
  // Each entry adds 30 pixels of height and moves the top up by 15, so the box stays centred on
  // row 255: 3 entries span 205 to 305, with rows at 215, 245 and 275.
  const int top = 250 - 15 * count;
  const auto row = [&](int i) { return top + 10 + 30 * (i - 1); };

  in.LastKey = vk::kNone;
  ClearHotRegions(in);
  for (int i = 1; i <= count; ++i) SetHotRegion(in, i, x, row(i), width, kTitleMenuEntryHeight);
  const bool cursor_shown = in.CursorShown;
  ShowMouseCursor(p, true);
  StartFrame(p);
  MenuOpening opening(p, game.ui);

  int result = 0;
  bool done = false;
  while (!done) {
    DrawScreenPage(p, 1);
    DrawBox(p.GFXPage, {.x = x,
                        .y = top,
                        .width = width - 3,
                        .height = 30 * count + 10,
                        .fill = Rgb(24, 0, 0),
                        .border = Rgb(240, 0, 0),
                        .fill_mode = pen::kMerge,
                        .border_mode = pen::kMask});
    for (int i = 1; i <= count; ++i) {
      const TextStyle style{.bold = true, .char_width = 10, .char_height = 20};
      if (i == selection) {
        TextStyle light = style;
        light.mask_op = rop::kSrcPaint;
        // The selected entry shakes by a pixel.
        const int shake = game.cosmetic_dice.RollDice(3, 1) - 2;
        DrawTextCentred(game, "< " + text[i] + " >", row(i) + shake, 0, p.ScreenWidth, light);
      } else {
        TextStyle dark = style;
        dark.glyph_op = rop::kSrcAnd;
        DrawTextCentred(game, text[i], row(i), 0, p.ScreenWidth, dark);
      }
    }
    int note_y = top + 30 * count + 18;
    if (options.show_help && !help[selection].empty()) {
      DrawNote(game, x, note_y, width, Rgb(0, 40, 0), help[selection]);
      note_y += 30;
    }
    if (options.allow_delete && Deletable(text[selection]))
      DrawNote(game, x, note_y, width, Rgb(0, 0, 40), kDeleteHint);
    FollowMouse(game, count, selection);
    EndFrame(p, kMenuFrameTime);
    // Has to come after the frame is shown and before LastKey is read, or a key still held from an
    // earlier screen could choose here.
    opening.AfterFrame();

    if (MoveSelection(game, count, selection)) continue;
    switch (in.LastKey) {
      case vk::kEnter:
      case vk::kSpace:
        in.LastKey = vk::kNone;
        PlayWidgetSound(game, ui_sound::kSelect);
        result = selection;
        done = true;
        break;
      case vk::kEscape:
        in.LastKey = vk::kNone;
        PlayWidgetSound(game, ui_sound::kBack);
        result = 0;
        done = true;
        break;
      case vk::kDelete:
        in.LastKey = vk::kNone;
        // On an entry that can't be deleted the key is used up and the menu stays open.
        if (options.allow_delete && Deletable(text[selection])) {
          PlayWidgetSound(game, ui_sound::kSpeak);
          result = -selection;
          done = true;
        }
        break;
      default:
        break;
    }
  }
  ClearHotRegions(in);
  ShowMouseCursor(p, cursor_shown);
  // Add tests the flag as well; testing it here spares building the line.
  if (game.transcript.on) {
    std::string line = "MENU:";
    for (int i = 1; i <= count; ++i) line += (i > 1 ? " | " : " ") + text[i];
    game.transcript.Add(line + " -> " + std::to_string(result));
  }
  return result;
}

}  // namespace kv
