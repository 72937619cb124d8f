// Breeders' portraits and item pictures: the cells where the screens read
// them, each with its own mask convention, and a drawn picture in each.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data_folder_fixture.h"
#include "model/files/npc_file.h"
#include "paint_constants.h"
#include "townsfolk_cast.h"

namespace kv {
namespace {

using testing::DataPicture;

using datagen::kBlack;
using datagen::kWhite;

// One 100 x 100 picture and its mask. The mask marks the figure with
// figure_mask (black for AND-then-OR sheets, white for OR-then-AND ones);
// the picture must hold the neutral colour (black or white) everywhere
// else, so that drawing it leaves the background untouched.
struct SheetCell {
  int picture_x, picture_y, mask_x, mask_y;
};

// Checks the cell and returns its figure's pixels, for comparing cells.
std::vector<Colour> CheckCell(const Surface& sheet, const SheetCell& c, Colour figure_mask,
                              Colour neutral, const std::string& where) {
  SCOPED_TRACE(where);
  std::vector<Colour> figure;
  int area = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) {
      const Colour m = sheet.Pixel(c.mask_x + x, c.mask_y + y);
      const Colour p = sheet.Pixel(c.picture_x + x, c.picture_y + y);
      EXPECT_TRUE(m == kBlack || m == kWhite) << "mask at " << x << "," << y;
      if (m == figure_mask) {
        ++area;
        figure.push_back(p);
      } else {
        EXPECT_EQ(p, neutral) << "picture outside the figure at " << x << "," << y;
        figure.push_back(0xFF000000u);
      }
    }
  // A real drawing: a fair part of the cell, in many colours.
  EXPECT_GT(area, 1500);
  EXPECT_LT(area, 9500);
  std::set<Colour> colours(figure.begin(), figure.end());
  EXPECT_GT(colours.size(), 12u);
  return figure;
}

TEST(Portraits, PlayerPortraitsHaveTheirMasksBelowThem) {
  const Surface sheet = DataPicture("gmdat\\pxl\\ptt\\Default\\Player.dat");
  // Six portraits: the breeder's portrait rises to 6 with achievements.
  ASSERT_GE(sheet.width(), 6 * 101 - 1);
  ASSERT_GE(sheet.height(), 201);
  // Portrait n at x 101(n - 1): picture at y 0 on black, mask at y 101,
  // black over the breeder (drawn AND, then the picture OR).
  std::set<std::vector<Colour>> faces;
  for (int n = 1; n <= 6; ++n) {
    const int x = 101 * (n - 1);
    faces.insert(CheckCell(sheet, {x, 0, x, 101}, kBlack, kBlack, "portrait " + std::to_string(n)));
  }
  EXPECT_EQ(faces.size(), 6u) << "two portraits look the same";
}

TEST(Portraits, TownsfolkHaveTheirMasksFourCellsToTheRight) {
  const Surface sheet = DataPicture("gmdat\\pxl\\ptt\\Default\\NPC.dat");
  ASSERT_EQ(sheet.width(), 8 * 101);
  const int rows = (sheet.height() + 1) / 101;
  ASSERT_GE(rows, 1);
  // Portrait p sits in row (p - 1) \ 4, column (p - 1) mod 4, on white; its
  // mask, white over the figure (drawn OR, then the picture AND), four
  // cells to the right.
  std::set<std::vector<Colour>> faces;
  for (int p = 1; p <= 4 * rows; ++p) {
    const int x = 101 * ((p - 1) % 4), y = 101 * ((p - 1) / 4);
    faces.insert(
        CheckCell(sheet, {x, y, x + 404, y}, kWhite, kWhite, "portrait " + std::to_string(p)));
  }
  EXPECT_EQ(static_cast<int>(faces.size()), 4 * rows) << "two townsfolk look the same";
}

// The women the world's texts call "she" are drawn as women: the person of
// the cast a character's sprite shows (person k as sprites 2k - 1 and 2k)
// wears a skirt and no beard or moustache.
TEST(Portraits, TheWomenOfTheTownsAreDrawnAsWomen) {
  const std::vector<datagen::CastMember>& cast = datagen::TownsfolkCast();
  for (const int id : {203, 210, 304, 318, 441}) {
    const NpcRecord npc = ReadNpcFile(testing::BuiltData(), id);
    SCOPED_TRACE(npc.Name);
    const std::size_t person = static_cast<std::size_t>((npc.Sprite + 1) / 2);
    ASSERT_GE(person, 1u);
    ASSERT_LE(person, cast.size());
    const datagen::CastMember& look = cast[person - 1];
    EXPECT_TRUE(look.skirt) << look.who;
    EXPECT_FALSE(look.beard || look.moustache) << look.who;
  }
}

TEST(ItemPictures, EveryItemOfTheItemTableHasAPicture) {
  // Every item the inventory can name: the keys of Inventory.dat.
  std::vector<std::string> items;
  for (const std::string& line : testing::DataLines("gmdat\\str\\Inventory.dat"))
    items.push_back(line.substr(1, line.find(']') - 1));
  ASSERT_GT(items.size(), 40u);
  std::set<std::vector<Colour>> seen;
  for (const std::string& item : items) {
    const Surface picture = DataPicture("gmdat\\pxl\\itm\\Default\\" + item + ".dat");
    ASSERT_EQ(picture.width(), 100) << item;
    ASSERT_GE(picture.height(), 201) << item;
    // The item on white in rows 0 to 99; its mask, white over the item, in
    // rows 101 to 200 (drawn OR, then the picture AND).
    seen.insert(CheckCell(picture, {0, 0, 0, 101}, kWhite, kWhite, item));
  }
  EXPECT_EQ(seen.size(), items.size()) << "two items look the same";
}

TEST(ItemPictures, TheNetShowsTheGroundThroughItsMesh) {
  // Inside the hoop only the cords belong to the picture: the mask has holes.
  const Surface net = DataPicture("gmdat\\pxl\\itm\\Default\\NET_REGULAR.dat");
  int holes = 0, cords = 0;
  for (int y = 25; y <= 50; ++y)
    for (int x = 47; x <= 72; ++x) (net.Pixel(x, 101 + y) == kWhite ? cords : holes) += 1;
  EXPECT_GT(holes, 200);
  EXPECT_GT(cords, 100);
}

}  // namespace
}  // namespace kv
