/*
 * Shows a modal panel about one move over the current picture. The texts are built once and their
 * wrapped lines counted; MeasureSkillDetailsPanel and SkillDetailsScrollBar derive the layout from
 * those two counts. After that the loop changes only the scroll offset: it draws, then lets the
 * wheel, a drag and the keys move the offset, and the next frame shows the result.
 */
#include "screens/skill_details.h"
#include "screens/glossary_reader.h"

#include <algorithm>

#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "platform/virtual_keys.h"
#include "screens/shown_screen.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/panel_colours.h"
#include "ui/screen_names.h"
#include "ui/screen_stack.h"
#include "ui/text_layout.h"
#include "ui/text_render.h"
#include "ui/widget_sound.h"
#include "util/rounding.h"

namespace kv {

namespace {

constexpr int kLeft = 2;     // X
constexpr int kWidth = 635;  // W
constexpr int kLine = 20;    // every line of either text: cells 10 high, spacing 2
constexpr int kVisibleLines = 10;

// The count is DrawTextBlock's return value, after wrapping to the given width.
int CountLines(Game& game, const std::string& text, int width) {
  return DrawTextBlock(game, text, 0, 0, width,
                       {.font = 1, .run_below_screen = true, .spacing = 2});
}

struct Panel {
  SkillDetailsTexts texts;
  SkillDetailsPanel figures;
  std::string title;
};

void DrawPanel(Game& game, const Panel& panel, const ScrollBar& bar) {
  Surface& gfx = game.platform.GFXPage;
  const SkillDetailsPanel& f = panel.figures;
  const int y = f.top;
  // A longer heading pushes the pale box, its text and the scroll bar down by this much.
  const int heading = kLine * f.heading_lines;
  DrawBox(gfx, {.x = kLeft,
                .y = y,
                .width = kWidth,
                .height = f.height,
                .fill = kPanelGrey,
                .border = kDarkRed});
  DrawText(
      game, panel.title, kLeft + 5, y + 10,
      {.font = 1, .glyph_op = rop::kSrcAnd, .bold = true, .char_width = 20, .char_height = 20});
  DrawTextBlock(game, panel.texts.heading, kLeft + 5, y + 40, kWidth - 10,
                {.font = 1, .bold = true, .glyph_op = rop::kSrcAnd, .spacing = 2});
  // The heading's share cancels out of the height, leaving 20 pixels for each visible line plus 8:
  // ten lines give 288 - 80 = 208.
  DrawBox(gfx, {.x = kLeft + 10,
                .y = y + 50 + heading,
                .width = kWidth - 20,
                .height = f.height - 80 - heading,
                .fill = kPale,
                .border = kDarkRed});
  DrawTextBlock(game, panel.texts.detail, kLeft + 16, y + 60 + heading, kWidth - 44,
                {.font = 4,
                 .glyph_op = rop::kSrcAnd,
                 .spacing = 2,
                 .first_line = bar.offset(),
                 .last_line = bar.offset() + kVisibleLines - 1});
  bar.Draw(gfx);
  bar.SetRegions(game.platform.Input);
  DrawTextCentred(game, "6/F6: Glossary", 459, 0, kNoBound, {.font = 1, .glyph_op = rop::kSrcAnd});
}

// The keys of one frame; true when the panel closes.
bool HandleKey(Game& game, ScrollBar& bar, bool match_mode) {
  // Keys that scroll or open the glossary are cleared here, so one press acts once. The closing
  // keys are left in LastKey for ShowSkillDetails to clear after its loop.
  InputState& in = game.platform.Input;
  const int key = in.LastKey;
  switch (key) {
    case vk::kUp:
    case vk::Letter('W'):
      in.LastKey = vk::kNone;
      bar.set_offset(bar.offset() - 1);
      return false;
    case vk::kDown:
    case vk::Letter('S'):
      in.LastKey = vk::kNone;
      bar.set_offset(bar.offset() + 1);
      return false;
    case vk::Digit(6):
    case kGlossaryKey:
      in.LastKey = vk::kNone;
      game.seams.show_glossary(game, "Move", "Skill Details", false);
      return false;
    case vk::kEnter:
    case vk::kEscape:
    case vk::kSpace:
      return true;
    case vk::kF1:
    case vk::Digit(1):
      // Outside match mode these two keys do nothing here and stay in LastKey.
      return match_mode;
    default:
      return false;
  }
}

}  // namespace

SkillDetailsPanel MeasureSkillDetailsPanel(int detail_lines, int heading_lines) {
  SkillDetailsPanel p;
  p.detail_lines = detail_lines;
  p.heading_lines = heading_lines;
  p.height = kLine * detail_lines + 88;
  // 288 is ten lines of 20 plus the 88 around them, so the cap takes hold from the eleventh line.
  // Fourteen lines would need 368, are held at 288 and get a max_offset of 4.
  if (p.height > 288) {
    p.height = 288;
    p.max_offset = detail_lines - kVisibleLines;
  }
  // Added after the cap, which therefore limits the details alone; a long heading still makes the
  // panel taller.
  p.height += kLine * heading_lines;
  // Leaves 3 pixels under the panel: with two heading lines a height of 328 puts the top at 149.
  p.top = 480 - (p.height + 3);
  p.track = p.height - 90 - kLine * heading_lines;
  // Fourteen lines on a track of 198 give 192 / 14, about 13.7 pixels a line. The lower bound of 1
  // prevents a division by zero for an empty text.
  p.per_line = static_cast<float>(p.track - 6) / static_cast<float>(std::max(detail_lines, 1));
  // The thumb covers the lines in view, here 10 * 13.7, rounded to 137. The 4 hidden lines take
  // the other 55 pixels, so at the last offset it ends at the foot of its run.
  p.thumb = NearestInt(static_cast<float>(detail_lines - p.max_offset) * p.per_line);
  return p;
}

// The thumb starts 3 pixels below the top of the track and runs over the track less 6, which
// leaves the same margin at both ends.
ScrollBar SkillDetailsScrollBar(const SkillDetailsPanel& p) {
  const int heading = kLine * p.heading_lines;
  const int t = p.top + 57 + heading;  // T, the regions' top
  return ScrollBar({.track_x = kLeft + kWidth - 23,
                    .track_y = p.top + 55 + heading,
                    .track_width = 8,
                    .track_height = p.track,
                    .track_fill = kPanelGrey,
                    .thumb_x = kLeft + kWidth - 20,
                    .thumb_top = static_cast<double>(p.top + 58 + heading),
                    .thumb_width = 2,
                    .region_x = kLeft + kWidth - 21,
                    .region_width = 7,
                    .above_top = static_cast<double>(t),
                    .region_top = static_cast<double>(t),
                    .below_extent = p.track - 6.0,
                    .regions = {1, 2, 3},
                    .drag_top = t - 1.0},
                   {.thumb_length = static_cast<double>(p.thumb),
                    .pixels_per_offset = p.per_line,
                    .max_offset = p.max_offset});
}

void ShowSkillDetails(Game& game, const SkillDetailsRequest& request) {
  ShownScreen shown(game, screen::kSkillDetails);
  Platform& p = game.platform;
  InputState& in = p.Input;
  ClearHotRegions(in);
  // Looked up by the request's slot, not as the breeder in play, so the panel can show another
  // breeder's kibbix.
  const KibbixRecord& kibbix = BreederInSlot(game.model, request.slot).Kibbix[request.hand];
  Panel panel;
  panel.title = kibbix.Moves[request.move_slot].Name;
  panel.texts = BuildSkillDetailsTexts(game.data, kibbix, request.move_slot);
  // Both widths have to match those DrawPanel writes with; otherwise the counted lines would
  // differ from the drawn ones and the scroll range would be wrong.
  panel.figures = MeasureSkillDetailsPanel(CountLines(game, panel.texts.detail, kWidth - 44),
                                           CountLines(game, panel.texts.heading, kWidth - 10));
  ScrollBar bar = SkillDetailsScrollBar(panel.figures);
  ReadMouseWheel(in);  // turns from before the panel opened are dropped
  const bool cursor_shown = in.CursorShown;
  ShowMouseCursor(p, true);
  BorrowedScreen screen(game);

  StartFrame(p);
  for (;;) {
    screen.Restore();
    DrawPanel(game, panel, bar);
    EndFrame(p, kMenuFrameTime);
    bar.FollowWheel(game, ReadMouseWheel(in));
    // Follows the regions DrawPanel has set earlier in this same pass, which is why the drawing
    // comes first.
    bar.FollowDrag(game);
    if (HandleKey(game, bar, request.match_mode)) break;
  }
  // Clears the closing key, which HandleKey left in place, so the caller does not see it again.
  in.LastKey = vk::kNone;
  ClearHotRegions(in);
  ShowMouseCursor(p, cursor_shown);
  if (request.restore) screen.Restore();
  PlayWidgetSound(game, ui_sound::kSpeak);
}

}  // namespace kv
