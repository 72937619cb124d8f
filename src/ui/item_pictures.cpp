#include "ui/item_pictures.h"

#include "ui/draw_kit.h"
#include "ui/game.h"

namespace kv {

int CachedItemPicture(Game& game, std::string_view name) {
  ItemPictureCache& cache = game.pictures.Items;
  for (int n = 1; n <= ItemPictureCache::kSlots; ++n)
    if (cache.Names[static_cast<std::size_t>(n - 1)] == name) return n;
  cache.LastSlot = cache.LastSlot % ItemPictureCache::kSlots + 1;
  const std::size_t i = static_cast<std::size_t>(cache.LastSlot - 1);
  // Loaded aside, so a picture that fails leaves the slot under its old name
  // with its old picture.
  Surface picture;
  LoadGraphic(picture, game.data, game.pictures.Paths.ItemFolder + std::string(name) + ".dat");
  cache.ItemPics[i] = std::move(picture);
  cache.Names[i] = std::string(name);
  return cache.LastSlot;
}

void DrawItemPicture(Game& game, std::string_view name, int x, int y) {
  const int n = CachedItemPicture(game, name);
  const Surface& picture = game.pictures.Items.ItemPics[static_cast<std::size_t>(n - 1)];
  Surface& gfx = game.platform.GFXPage;
  // The mask whitens the item's place, then the picture's ink darkens it;
  // the picture's white background changes nothing.
  Blit(gfx, {x, y, kItemPictureSize, kItemPictureSize}, picture, {0, kItemMaskTop}, rop::kSrcPaint);
  Blit(gfx, {x, y, kItemPictureSize, kItemPictureSize}, picture, {0, 0}, rop::kSrcAnd);
}

}  // namespace kv
