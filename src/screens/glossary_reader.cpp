/*
 * Shows a glossary page as one long column that scrolls by pixels. The text is laid out once to
 * measure how far it can scroll, and that range shapes the bar and bounds the wheel and the held
 * keys. On each pass the wheel, the drag and the held keys act in that order on the bar's offset,
 * and DrawGlossary lifts the text by it. DrawGlossaryFrame draws the same picture once for a given
 * offset, without the loop.
 */
#include "screens/glossary_reader.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "platform/virtual_keys.h"
#include "screens/reader_skeleton.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/panel_colours.h"
#include "ui/screen_names.h"
#include "ui/scroll_bar.h"
#include "ui/text_layout.h"
#include "ui/text_panel.h"
#include "ui/widget_sound.h"
#include "util/numeric.h"

namespace kv {

namespace {

constexpr int kShownPixels = 390;
// The 390 pixels of the track less 3 at each end.
constexpr int kGlossaryThumbRun = 384;
constexpr int kGlossaryLinePixels = 15;

ScrollBar GlossaryBar(int range) {
  return ScrollBar({.track_x = 620,
                    .track_y = 75,
                    .track_width = 10,
                    .track_height = kShownPixels,
                    .thumb_x = 623,
                    .thumb_top = 78,
                    .thumb_width = 4,
                    .region_x = 622,
                    .region_width = 9,
                    .above_top = 77,
                    .region_top = 77,
                    .below_extent = kGlossaryThumbRun,
                    .regions = {1, 2, 3},
                    .drag_top = 77,
                    .offset_step = 1},
                   GlossaryScrollGeometry(range));
}

void DrawGlossary(Game& game, const std::string& text, const std::string& caption,
                  const ScrollBar& bar) {
  Platform& p = game.platform;
  DrawBox(p.GFXPage, {.x = 320,
                      .y = 3,
                      .width = 317,
                      .height = 474,
                      .fill = Rgb(252, 240, 180),
                      .border = kDarkRed});
  // Raising the start by the offset does the scrolling: at offset 30 the first line starts at 30
  // instead of 60. The header is drawn afterwards so that it lies over lines that have moved up.
  DrawTextBlock(game, text, 330, 60 - bar.offset(), 280,
                {.font = 1, .glyph_op = rop::kSrcAnd, .spacing = 1.5F});
  if (bar.geometry().max_offset > 0) {
    bar.Draw(p.GFXPage);
    bar.SetRegions(p.Input);
  }
  DrawTextPanel(game, "(" + caption + ")", 320, 2, 317, 10,
                {.title = "GLOSSARY", .border = kDarkRed, .centre = true, .line_pitch = 15});
}

// The scrolling keys, each acting while held; Home, tested last, wins.
int FollowHeldKeys(Game& game, int offset, int range) {
  Platform& p = game.platform;
  const auto held = [&](int a, int b) { return IsKeyHeld(p, a) || (b != 0 && IsKeyHeld(p, b)); };
  // Opposite keys cancel out: with Up and Down held at offset 30, it goes to 15 and back to 30.
  if (held(vk::kUp, vk::Letter('W')) && offset > 0) offset -= kGlossaryLinePixels;
  if (held(vk::kDown, vk::Letter('S')) && offset < range) offset += kGlossaryLinePixels;
  if (held(vk::kPageUp, 0) && offset > 0) offset -= 2 * kGlossaryLinePixels;
  if (held(vk::kPageDown, 0) && offset < range) offset += 2 * kGlossaryLinePixels;
  // A step may overshoot an end, as from 10 up to -5, and is pulled back here.
  offset = Clamp(offset, 0, range);
  if (held(vk::kEnd, 0)) offset = range;
  if (held(vk::kHome, 0)) offset = 0;
  return offset;
}

// Part of a notch counts as a whole one in both directions, since the quotient is rounded away
// from zero. A wheel of 60 gives 0.5, so 1, and 15 pixels up; -60 gives -0.5, so -1, and
// subtracting 15 times that moves 15 pixels down.
int FollowWheel(int offset, int range, int wheel) {
  if (wheel > 0 && offset > 0)
    return Clamp(offset - kGlossaryLinePixels * static_cast<int>(RoundUpTo(wheel / 120.0, 1)), 0,
                 range);
  if (wheel < 0 && offset < range)
    return Clamp(offset - kGlossaryLinePixels * static_cast<int>(std::floor(wheel / 120.0)), 0,
                 range);
  return offset;
}

bool IsClosingKey(int key) {
  return key == vk::kEnter || key == vk::kSpace || key == vk::kEscape || key == vk::Digit(6) ||
         key == kGlossaryKey;
}

}  // namespace

int GlossaryScrollRange(Game& game, const std::string& text) {
  // Width, font and spacing must match those in DrawGlossary, or the line count would not fit the
  // text as shown.
  const int lines = DrawTextBlock(game, text, 330, 60, 280,
                                  {.font = 1, .run_below_screen = true, .spacing = 1.5F});
  // 30 lines take 450 pixels, of which 60 lie beyond the 390 shown; 26 lines or fewer give 0.
  return std::max(0, kGlossaryLinePixels * lines - kShownPixels);
}

ScrollGeometry GlossaryScrollGeometry(int range) {
  return ReaderScrollGeometry(kShownPixels, kGlossaryThumbRun, range);
}

std::string ReadGlossaryPage(Game& game, const std::string& page) {
  return ReadReaderText(game.data, "gmdat\\str\\gsy\\" + page + ".dat");
}

void DrawGlossaryFrame(Game& game, const std::string& text, const std::string& caption, int range,
                       int offset) {
  ScrollBar bar = GlossaryBar(range);
  bar.set_offset(offset);
  DrawGlossary(game, text, caption, bar);
}

void ShowGlossary(Game& game, const std::string& page, const std::string& caption,
                  bool restore_background) {
  const std::string text = ReadGlossaryPage(game, page);
  const int range = GlossaryScrollRange(game, text);
  ScrollBar bar = GlossaryBar(range);
  InputState& in = game.platform.Input;
  RunReader(game,
            {.screen_name = screen::kGlossary,
             .sound = ui_sound::kMove,
             .draw = [&] { DrawGlossary(game, text, caption, bar); },
             .follow =
                 [&] {
                   bar.set_offset(FollowWheel(bar.offset(), range, ReadMouseWheel(in)));
                   if (range > 0) bar.FollowDrag(game);
                   // Comes after the wheel and the drag, so a held Home or End overrides both.
                   bar.set_offset(FollowHeldKeys(game, bar.offset(), range));
                   return IsClosingKey(in.LastKey);
                 }},
            restore_background);
}

}  // namespace kv
