/*
 * Cuts a report into pages and shows them one after another, each held by a wait that depends on
 * the match's mode. The auto_advance flag in the context links the waits: TAB flips it during one
 * page, and the next page's wait reads it to choose between timed and manual turning.
 */
#include "match/report_pages.h"

#include "combat/turn_record.h"
#include "model/files/media_paths.h"
#include "platform/frame_pacing.h"
#include "platform/virtual_keys.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/sound.h"
#include "ui/text_panel.h"
#include "ui/text_render.h"
#include "util/numeric.h"

namespace kv {

namespace {

constexpr float kAutoPageSeconds = 1.8f;
constexpr Point kManualHint{507, 450};
constexpr Point kAutoHint{527, 450};

struct PanelPlace {
  int x;
  int y;
  int width;
};
constexpr PanelPlace kPagePanel{170, 240, 300};

}  // namespace

// With S for the separator, "A S S B S" gives the pages A and B: the gap between the two
// separators is empty and adds nothing.
std::vector<std::string> SplitReportPages(std::string_view text) {
  std::vector<std::string> pages;
  const std::string_view separator = kSentenceBreak;
  while (!text.empty()) {
    const std::size_t at = text.find(separator);
    const std::string_view piece = text.substr(0, at);
    if (!piece.empty()) pages.emplace_back(piece);
    // The last piece has no separator after it. Going on would add to npos, wrap around and remove
    // a wrong length.
    if (at == std::string_view::npos) break;
    text.remove_prefix(at + separator.size());
  }
  return pages;
}

void DrawReportBox(Game& game) {
  DrawBox(game.platform.GFXPage, {.x = 10,
                                  .y = 230,
                                  .width = 620,
                                  .height = 240,
                                  .fill = Rgb(252, 240, 180),
                                  .border = Rgb(170, 0, 0)});
}

void ShowReportPages(Game& game, const MatchContext& context, std::string_view text) {
  for (const std::string& page : SplitReportPages(text)) {
    PlaySound(game, media::kMenuMoveSound);
    // Redrawing the box for each page wipes the previous page and its TAB hint, which lies inside
    // the box.
    DrawReportBox(game);
    DrawTextPanel(game, page, kPagePanel.x, kPagePanel.y, kPagePanel.width, 0,
                  {.fill = Rgb(255, 255, 255), .border = Rgb(170, 0, 0)});
    PageWait(game, context);
    PlaySound(game, media::kMenuMoveSound);
  }
}

void PageWait(Game& game, const MatchContext& context) {
  const std::string closing = vk::KeyList({vk::kEnter, vk::kSpace, vk::kLeftClick});
  const std::string tab = vk::KeyList({vk::kTab});
  const TextStyle hint{.glyph_op = rop::kSrcAnd, .mask_op = rop::kSrcPaint, .char_width = 9};
  InputState& input = game.platform.Input;
  if (context.auto_advance) {
    DrawText(game, "(TAB: Manual)", kManualHint.x, kManualHint.y, hint);
    WaitForKeys(
        game.platform,
        {.end_keys = closing, .more_end_keys = tab, .keep_keys = tab, .timeout = kAutoPageSeconds});
    // TAB ends the wait as well, so the switch also turns the page. The key is cleared so that it
    // cannot flip the mode again on the next one.
    if (input.LastKey == vk::kTab) {
      input.LastKey = vk::kNone;
      context.auto_advance = false;
    }
  } else if (context.watching) {
    DrawText(game, "(TAB: Auto)", kAutoHint.x, kAutoHint.y, hint);
    WaitForKeys(game.platform,
                {.end_keys = closing, .more_end_keys = tab, .keep_keys = tab, .timeout = 0});
    if (input.LastKey == vk::kTab) {
      input.LastKey = vk::kNone;
      context.auto_advance = true;
    }
  } else {
    // A player who is taking part gets neither the hint nor the TAB switch, and the page has no
    // time limit.
    WaitForKeys(game.platform,
                {.end_keys = closing, .more_end_keys = "", .keep_keys = "", .timeout = 0});
  }
}

}  // namespace kv
