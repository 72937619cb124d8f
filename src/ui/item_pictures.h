#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/surface.h"
#include "ui/picture_caches.h"

namespace kv {

struct Game;

// Item pictures, "<item name>.dat" in the item folder: the 100 x 100 item on
// white in rows 0..99 and its mask (white over the item, black elsewhere) in
// rows 101..200.
inline constexpr int kItemPictureSize = 100;
inline constexpr int kItemMaskTop = 101;

// Draws the item's picture with its top-left corner at (x, y) on GFXPage;
// the white around the item leaves the screen as it was. The name matches a
// cached picture only exactly (letter case counts). A missing picture file
// is the GameError of LoadGraphic.
void DrawItemPicture(Game& game, std::string_view name, int x, int y);

// The cache slot (1..9) holding the item's picture, loading it into the next
// slot on a miss.
int CachedItemPicture(Game& game, std::string_view name);

}  // namespace kv
