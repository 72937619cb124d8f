/*
 * Draws a map's title in a light centred panel, unless the title is empty or TitleBannerY has slid
 * to -45 or less.
 */
#include "world/map_banner.h"

#include "ui/game.h"
#include "ui/text_panel.h"

namespace kv {

namespace {
constexpr int kBannerHiddenAt = -45;
constexpr int kBannerLetterWidth = 20;
constexpr int kBannerHeight = 40;
}  // namespace

void DrawMapTitleBanner(Game& game, std::string_view title) {
  if (title.empty() || game.session.TitleBannerY <= kBannerHiddenAt) return;
  const int length = static_cast<int>(title.size());
  // The 5 is half of the panel's 10 spare pixels: nine letters make it 190 wide from x 225, so it
  // ends at 415.
  const int x = 320 - (length * kBannerLetterWidth) / 2 - 5;
  DrawTextPanel(game, "", x, game.session.TitleBannerY + 2, length * kBannerLetterWidth + 10,
                kBannerHeight,
                {.title = std::string(title),
                 .fill = Rgb(252, 240, 180),
                 .border = Rgb(170, 0, 0),
                 .glyph_op = rop::kSrcAnd,
                 .centre = true});
}

}  // namespace kv
