/*
 * Loads a reader's text, works out its scroll figures and runs its modal loop. Each pass puts the
 * saved picture back, lets the caller draw, waits out the frame and asks the caller's follow
 * whether to close.
 */
#include "screens/reader_skeleton.h"

#include <cmath>
#include <vector>

#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "platform/virtual_keys.h"
#include "screens/shown_screen.h"
#include "ui/game.h"
#include "ui/screen_stack.h"
#include "ui/widget_sound.h"
#include "util/data_path.h"
#include "util/text_file.h"

namespace kv {

std::string ReadReaderText(const DataFolder& data, const std::string& game_path) {
  std::vector<std::string> lines = ReadTextLines(data.Resolve(game_path));
  if (lines.empty()) lines.emplace_back();
  std::string text;
  for (const std::string& line : lines) text += line + "\r";
  return text;
}

ScrollGeometry ReaderScrollGeometry(int shown, int run, int limit) {
  // With 10 shown, a limit of 30 and a run of 200 the thumb is 10 / 40 * 200 = 50 and the step
  // (200 - 50) / 30 = 5. The limit and the units shown must not both be 0.
  const double thumb = std::floor(static_cast<double>(shown) / (limit + shown) * run);
  const double step =
      limit > 0 ? static_cast<double>(static_cast<float>((run - thumb) / limit)) : 0.0;
  return {.thumb_length = thumb, .pixels_per_offset = step, .max_offset = limit};
}

void RunReader(Game& game, const ReaderLoop& loop, bool restore_background) {
  ShownScreen shown(game, loop.screen_name);
  Platform& p = game.platform;
  InputState& in = p.Input;
  ClearHotRegions(in);
  ReadMouseWheel(in);
  const bool cursor_shown = in.CursorShown;
  ShowMouseCursor(p, true);
  PlayWidgetSound(game, loop.sound);
  {
    BorrowedScreen screen(game);
    StartFrame(p);
    for (;;) {
      ClearHotRegions(in);
      screen.Restore();
      loop.draw();
      EndFrame(p, kMenuFrameTime);
      if (loop.follow()) break;
    }
    // The key that closed the reader is dropped so that the caller does not act on it too.
    in.LastKey = vk::kNone;
    ClearHotRegions(in);
    if (restore_background) screen.Restore();
  }
  ShowMouseCursor(p, cursor_shown);
  ReadMouseWheel(in);
  PlayWidgetSound(game, loop.sound);
}

}  // namespace kv
