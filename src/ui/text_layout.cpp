#include "ui/text_layout.h"

#include <cmath>
#include <functional>

#include "ui/game.h"
#include "ui/text_markup.h"
#include "util/rounding.h"

namespace kv {
namespace {

constexpr char kLineBreak = '\r';

// Font and size the line breaker measures with.
struct LineFont {
  int font;
  int char_width;
  int char_height;
};

using MeasureFn = std::function<int(std::string_view line)>;

// Takes the next line from text[start..]: characters are added until the line
// is wider than the limit, ends with a carriage return or the text is used
// up; an over-wide line is cut back to its last space (dropped) or just after
// its last hyphen, a carriage return ends its line and is dropped. Returns the
// line and moves start past it.
std::string_view NextLine(std::string_view text, std::size_t& start, int limit, bool tagged,
                          const MeasureFn& measure) {
  std::size_t pos = start;
  bool too_wide = false;
  do {
    const char c = text[pos++];
    if (tagged && c == '{') {
      // A tag is never split.
      const std::size_t close = text.find('}', pos);
      if (close != std::string_view::npos) pos = close + 1;
    }
    too_wide = measure(text.substr(start, pos - start)) > limit;
  } while (!too_wide && pos < text.size() && text[pos - 1] != kLineBreak);

  const std::string_view whole = text.substr(start, pos - start);
  std::size_t next = pos;
  const bool ends_with_break = text[pos - 1] == kLineBreak;
  if ((too_wide || ends_with_break) && whole.find_first_of(" \r") != std::string_view::npos) {
    std::size_t end = pos;
    bool dropped = false;
    while (true) {
      if (tagged) {
        while (end > start && text[end - 1] == '}') {
          const std::size_t open = text.rfind('{', end - 1);
          if (open == std::string_view::npos || open < start) break;
          end = open;
        }
      }
      if (end > start) --end;
      if (end < text.size() && (text[end] == ' ' || text[end] == kLineBreak)) {
        dropped = true;
        break;
      }
      if (end == start || text[end - 1] == '-') break;
    }
    // The only blank of the line may sit inside a tag, where the line cannot
    // break; then the line stays whole rather than coming back empty for ever.
    if (dropped || end > start) {
      pos = end;
      next = dropped ? end + 1 : end;
    }
  }
  const std::string_view line = text.substr(start, pos - start);
  start = next;
  return line;
}

std::string_view TrimSpaces(std::string_view s) {
  const std::size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

int DisplayHeight(const Game& game) {
  return game.platform.DisplayHeight > 0 ? game.platform.DisplayHeight : game.platform.ScreenHeight;
}

}  // namespace

void DrawTextRight(Game& game, std::string_view text, int right_x, int y, const TextStyle& style) {
  const int char_width = style.char_width != 0 ? style.char_width : FontCellWidth(game, style.font);
  TextStyle drawn = style;
  drawn.char_width = char_width;
  DrawText(game, text, right_x - char_width * TextLength(text), y, drawn);
}

void DrawTextCentred(Game& game, std::string_view text, int y, int left, int right,
                     const TextStyle& style) {
  if (right == kNoBound) right = game.platform.ScreenWidth;
  const double w = MeasureText(game, text, style.font, style.char_width, style.char_height);
  const int x = static_cast<int>(std::floor((right - left) / 2.0 + left - w / 2.0));
  DrawText(game, text, x, y, style);
}

std::string WrapText(Game& game, std::string_view text, int max_width, int font, int char_width) {
  LineFont lf{font, char_width != 0 ? char_width : FontCellWidth(game, font),
              FontCellHeight(game, font)};
  game.ui.Text.TextCharWidth = lf.char_width;
  if (text.empty()) return {};
  const bool tagged = text.find('{') != std::string_view::npos;
  // Each measurement goes on in the font and size the previous one ended in.
  const MeasureFn measure = [&](std::string_view line) {
    if (!tagged) return lf.char_width * static_cast<int>(line.size());
    const int w = MeasureText(game, line, lf.font, lf.char_width, lf.char_height);
    lf = {game.ui.Text.TextFont, game.ui.Text.TextCharWidth, game.ui.Text.TextCharHeight};
    return w;
  };
  std::string result;
  std::size_t start = 0;
  while (start < text.size()) {
    result += NextLine(text, start, max_width, tagged, measure);
    result += kLineBreak;
  }
  if (!result.empty()) result.pop_back();
  return result;
}

int DrawTextBlock(Game& game, std::string_view text, int x, int y, int width,
                  const TextBlockOptions& options) {
  TextState& state = game.ui.Text;
  TextStyle pen{.font = options.font,
                .glyph_op = options.glyph_op,
                .mask_op = options.mask_op,
                .bold = options.bold,
                .char_width = options.char_width != 0 ? options.char_width
                                                      : FontCellWidth(game, options.font),
                .char_height = options.char_height != 0 ? options.char_height
                                                        : FontCellHeight(game, options.font),
                .target = options.target};
  state.TextCharWidth = pen.char_width;
  state.TextMaxHeight = pen.char_height;
  if (text.empty()) return 0;

  const bool tagged = text.find('{') != std::string_view::npos;
  // Measuring follows the block's own state, which only a drawn line moves on.
  const MeasureFn measure = [&](std::string_view line) {
    if (!tagged) return pen.char_width * static_cast<int>(line.size());
    return MeasureText(game, line, pen.font, pen.char_width, pen.char_height);
  };
  const int display_height = DisplayHeight(game);
  int pen_y = y;
  int line_number = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    if (options.last_line > 0 && line_number > options.last_line) break;
    const std::string_view line = NextLine(text, start, width, tagged, measure);
    if (line_number >= options.first_line) {
      if (pen_y > display_height) {
        if (!options.run_below_screen) return 0;
      } else {
        if (!line.empty()) {
          const std::string_view trimmed = TrimSpaces(line);
          if (options.centre)
            DrawTextCentred(game, trimmed, pen_y, x, x + width, pen);
          else
            DrawText(game, trimmed, x, pen_y, pen);
          pen.font = state.TextFont;
          pen.char_width = state.TextCharWidth;
          pen.char_height = state.TextCharHeight;
          pen.mask_op = state.TextMaskOp;
          pen.glyph_op = state.TextGlyphOp;
          pen.bold = state.TextBold;
        }
        pen_y += NearestInt(static_cast<double>(options.spacing) * state.TextMaxHeight);
      }
    }
    ++line_number;
  }
  return options.last_line > 0 ? options.last_line - options.first_line : line_number;
}

}  // namespace kv
