/*
 * Sends item pictures through a cache of nine slots and checks which slot a name lands in and
 * which pixels reach the screen. The fixture saves ten pictures, one more than the cache holds, to
 * force a replacement. Slots carry over between calls, so the order of calls matters.
 */
#include "ui/item_pictures.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/game.h"
#include "ui/picture_data_folder.h"
#include "ui/ui_fixture.h"

namespace kv::testing {
namespace {

constexpr Colour kInk = Rgb(200, 30, 30);
constexpr Colour kScreen = Rgb(10, 60, 110);

// An item picture: a 20 x 20 square of ink at (40, 40) on white, its mask
// white over the square.
Surface ItemPicture(Colour ink = kInk) {
  // Picture rows 0 to 99, a black row 100, then the mask from row 101: the square at y 40 has its
  // mask at 101 + 40 = 141.
  Surface s(100, 201, 0xFFFFFF);
  FillRect(s, {0, 100, 100, 101}, 0, pen::kCopy);
  FillRect(s, {40, 40, 20, 20}, ink, pen::kCopy);
  FillRect(s, {40, 141, 20, 20}, 0xFFFFFF, pen::kCopy);
  return s;
}

struct ItemFixture : UiFixture {
  ItemFixture() {
    for (int n = 1; n <= 10; ++n)
      folder.Save("pxl/itm/Default/ITEM_" + std::to_string(n) + ".dat",
                  ItemPicture(Rgb(20 * n, 30, 30)));
    game.data = folder.Data();
  }
  PictureDataFolder folder;
};

TEST(ItemPictures, TheTenthItemTakesSlotOneAndTheFirstComesBackIntoSlotTwo) {
  ItemFixture f;
  for (int n = 1; n <= 10; ++n) {
    DrawItemPicture(f.game, "ITEM_" + std::to_string(n), 0, 0);
    EXPECT_EQ(f.game.pictures.Items.LastSlot, n == 10 ? 1 : n);
  }
  EXPECT_EQ(f.game.pictures.Items.Names[0], "ITEM_10");
  EXPECT_EQ(CachedItemPicture(f.game, "ITEM_2"), 2);  // still cached: no load
  // The last miss filled slot 1, so this one takes slot 2 and drives out ITEM_2, though it was
  // asked for a moment ago.
  EXPECT_EQ(CachedItemPicture(f.game, "ITEM_1"), 2);
  EXPECT_EQ(f.game.pictures.Items.Names[1], "ITEM_1");
  // Letter case counts: another spelling is another look-up, loaded anew.
  EXPECT_EQ(CachedItemPicture(f.game, "item_1"), 3);
}

TEST(ItemPictures, TheItemShowsAndItsWhiteLeavesTheScreen) {
  ItemFixture f;
  f.folder.Save("pxl/itm/Default/NET_REGULAR.dat", ItemPicture());
  Surface& gfx = f.game.platform.GFXPage;
  gfx.Reset(640, 480, kScreen);
  DrawItemPicture(f.game, "NET_REGULAR", 300, 200);
  EXPECT_EQ(CountOf(gfx, 340, 240, 359, 259, kInk), 400);
  EXPECT_EQ(CountNot(gfx, 0, 0, 639, 479, kScreen), 400);
}

TEST(ItemPictures, AMissingPictureLeavesTheCacheAsItWas) {
  ItemFixture f;
  DrawItemPicture(f.game, "ITEM_1", 0, 0);
  EXPECT_THROW(DrawItemPicture(f.game, "NO_SUCH_ITEM", 0, 0), GameError);
  // The failed load must not leave its name on slot 2, the next in turn.
  EXPECT_EQ(f.game.pictures.Items.Names[1], "");
  EXPECT_EQ(CachedItemPicture(f.game, "ITEM_1"), 1);
}

}  // namespace
}  // namespace kv::testing
