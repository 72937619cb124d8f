#pragma once

#include <string_view>

namespace kv {

struct Game;

// The map title banner both views draw at game.session.TitleBannerY: a light
// panel centred on x 320 with the title in it, hidden at -45 and above it.
void DrawMapTitleBanner(Game& game, std::string_view title);

}  // namespace kv
