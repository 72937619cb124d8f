// The built-in move-effect sheet and talent icons that kv_ui compiles in:
// the cells the match screen, the sprite renderer and the talent icon row
// read, with masks that keep the background where the figure is not.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "card_pictures.h"
#include "effect_pictures.h"
#include "paint_constants.h"
#include "ui/builtin_effect_pictures.h"

namespace kv {
namespace {

using datagen::kBlack;
using datagen::kWhite;

struct MaskedCell {
  const char* name;
  int picture_x, picture_y, mask_x, mask_y, width, height;
};

// The mask is black where the cell shows and white elsewhere; the picture
// is black outside the figure. Returns the figure's area.
int CheckMaskedCell(const Surface& sheet, const MaskedCell& c) {
  SCOPED_TRACE(c.name);
  int area = 0;
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      const Colour m = sheet.Pixel(c.mask_x + x, c.mask_y + y);
      EXPECT_TRUE(m == kBlack || m == kWhite) << x << "," << y;
      if (m == kWhite) {
        EXPECT_EQ(sheet.Pixel(c.picture_x + x, c.picture_y + y), kBlack) << x << "," << y;
      } else {
        ++area;
      }
    }
  return area;
}

TEST(MoveEffectSheet, CellsSitWhereTheEffectsCutThem) {
  const Surface sheet = MakeMoveGfx();
  ASSERT_EQ(sheet.width(), 317);
  ASSERT_EQ(sheet.height(), 170);
  // Blood runs further down frame by frame; spit shares the blood's mask.
  int last = 0;
  for (int f = 0; f < 5; ++f) {
    const int blood = CheckMaskedCell(sheet, {"blood", 0, 23 * f, 49, 23 * f, 48, 22});
    CheckMaskedCell(sheet, {"spit", 98, 23 * f, 49, 23 * f, 48, 22});
    if (f >= 2) {
      EXPECT_GT(blood, last) << "frame " << f;
    }
    last = blood;
  }
  for (int s = 0; s < 2; ++s) {
    for (int c = 0; c < 4; ++c)
      EXPECT_GT(CheckMaskedCell(sheet, {"star", 10 * c, 115 + 12 * s, 40, 115 + 12 * s, 9, 11}),
                20);
    EXPECT_GT(CheckMaskedCell(sheet, {"fireball", 50 + 12 * s, 115, 50 + 12 * s, 125, 11, 9}), 25);
  }
  for (int v = 1; v <= 11; ++v)
    EXPECT_GT(CheckMaskedCell(sheet, {"spine", 12 * v, 139, 0, 139, 11, 9}), 15);
  // The star colours differ from each other.
  std::set<Colour> star_colours;
  for (int c = 0; c < 4; ++c) star_colours.insert(sheet.Pixel(10 * c + 4, 115 + 7));
  EXPECT_EQ(star_colours.size(), 4u);
}

TEST(MoveEffectSheet, TheWebIsLightThreadsOnBlackAndItsCornerServesTheBackView) {
  const Surface sheet = MakeMoveGfx();
  auto threads = [&](int x0, int y0, int w, int h) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) n += (sheet.Pixel(x, y) & 0xFF) > 100;
    return n;
  };
  const int whole = threads(147, 0, 169, 169);
  EXPECT_GT(whole, 169 * 169 / 10);
  EXPECT_LT(whole, 169 * 169 / 2) << "the web is mostly holes";
  // The back view ORs the 85 x 85 corner at (231, 0).
  EXPECT_GT(threads(231, 0, 85, 85), 85 * 85 / 12);
  // Threads only ever brighten: nothing in the web is coloured.
  for (int y = 0; y < 169; ++y)
    for (int x = 147; x < 316; ++x) {
      const Colour c = sheet.Pixel(x, y);
      EXPECT_LE(std::abs(static_cast<int>(c & 0xFF) - static_cast<int>((c >> 16) & 0xFF)), 12);
    }
}

TEST(TalentIcons, EveryTalentHasItsIconAndMask) {
  const Surface icons = MakeTalentIconPics();
  ASSERT_EQ(icons.width(), 275);
  ASSERT_EQ(icons.height(), 22);
  std::set<std::vector<Colour>> seen;
  for (int k = 1; k <= 25; ++k) {
    SCOPED_TRACE("talent " + std::to_string(k));
    int area = 0;
    std::vector<Colour> icon;
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) {
        const Colour m = icons.Pixel(11 * (k - 1) + x, 11 + y);
        const Colour c = icons.Pixel(11 * (k - 1) + x, y);
        ASSERT_TRUE(m == kBlack || m == kWhite);
        if (m == kWhite) {
          ASSERT_EQ(c, kBlack) << "colour outside the shape at " << x << "," << y;
        }
        area += m == kBlack;
        icon.push_back(c);
      }
    if (k == 15 || k == 18) {
      EXPECT_EQ(area, 0) << "no talent has this number";
    } else {
      EXPECT_GT(area, 18);
      EXPECT_TRUE(seen.insert(icon).second) << "two talents share an icon";
    }
  }
}

// A 10 x 10 figure drawn in two passes over a background: what stands inside
// it must not depend on the background, and nothing outside it may change.
struct TwoPassCell {
  int first_x, first_y;    // drawn first with first_op
  int second_x, second_y;  // then with second_op
  std::uint32_t first_op, second_op;
};

Surface DrawOver(const Surface& sheet, const TwoPassCell& c, Colour background) {
  Surface canvas(10, 10, background);
  Blit(canvas, {0, 0, 10, 10}, sheet, {c.first_x, c.first_y}, c.first_op);
  Blit(canvas, {0, 0, 10, 10}, sheet, {c.second_x, c.second_y}, c.second_op);
  return canvas;
}

// Returns the figure's area; inside is where the two drawings leave the
// backgrounds' colours.
int CheckTwoPassCell(const Surface& sheet, const TwoPassCell& c) {
  const Colour a = Rgb(30, 90, 200), b = Rgb(250, 240, 10);
  const Surface over_a = DrawOver(sheet, c, a), over_b = DrawOver(sheet, c, b);
  int area = 0;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) {
      const bool outside_a = over_a.Pixel(x, y) == a, outside_b = over_b.Pixel(x, y) == b;
      EXPECT_EQ(outside_a, outside_b) << "at " << x << "," << y;
      if (!outside_a) {
        ++area;
        EXPECT_EQ(over_a.Pixel(x, y), over_b.Pixel(x, y)) << "at " << x << "," << y;
      }
    }
  return area;
}

TEST(StateIcons, EachIconKeepsItsColoursOverAnyBackgroundAndTouchesNothingElse) {
  const Surface icons = MakeStateIconPics();
  ASSERT_EQ(icons.width(), 275);
  ASSERT_EQ(icons.height(), 22);
  std::set<std::vector<Colour>> seen;
  for (int n = 1; n <= 25; ++n) {
    SCOPED_TRACE("state " + std::to_string(n));
    const int x = 11 * (n - 1);
    EXPECT_GT(CheckTwoPassCell(icons, {x, 0, x, 11, rop::kSrcPaint, rop::kSrcAnd}), 10);
    std::vector<Colour> icon;
    for (int y = 0; y < 10; ++y)
      for (int dx = 0; dx < 10; ++dx) icon.push_back(icons.Pixel(x + dx, 11 + y));
    EXPECT_TRUE(seen.insert(icon).second) << "two states share an icon";
  }
  // The gaps between cells hold nothing: column 11n - 1 and row 10.
  for (int y = 0; y < 22; ++y)
    for (int n = 1; n < 25; ++n) {
      const Colour c = icons.Pixel(11 * n - 1, y);
      EXPECT_EQ(c, y < 11 ? kBlack : kWhite) << "gap after icon " << n << " at y " << y;
    }
  for (int x = 0; x < 275; ++x) EXPECT_EQ(icons.Pixel(x, 10), kBlack) << x;
}

TEST(Arrows, FourArrowsEachMaskedAndPointingItsWay) {
  const Surface arrows = MakeArrowPics();
  ASSERT_EQ(arrows.width(), 44);
  ASSERT_EQ(arrows.height(), 22);
  for (int n = 0; n < 4; ++n) {
    SCOPED_TRACE("arrow " + std::to_string(n));
    const int x = 11 * n;
    EXPECT_GT(CheckMaskedCell(arrows, {"arrow", x, 0, x, 11, 10, 10}), 30);
    EXPECT_GT(CheckTwoPassCell(arrows, {x, 11, x, 0, rop::kSrcAnd, rop::kSrcPaint}), 30);
  }
  // Each arrow is wide at the half it points to.
  auto figure = [&](int n, int x0, int y0, int w, int h) {
    int count = 0;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) count += arrows.Pixel(11 * n + x, 11 + y) == kBlack;
    return count;
  };
  EXPECT_GT(figure(0, 0, 0, 10, 5), figure(0, 0, 5, 10, 5)) << "up: wide at the top";
  EXPECT_GT(figure(1, 0, 5, 10, 5), figure(1, 0, 0, 10, 5)) << "down: wide at the bottom";
  EXPECT_GT(figure(2, 0, 0, 5, 10), figure(2, 5, 0, 5, 10)) << "left: wide on the left";
  EXPECT_GT(figure(3, 5, 0, 5, 10), figure(3, 0, 0, 5, 10)) << "right: wide on the right";
}

TEST(Eyes, ThreeFramesOneUnderTheOtherEachItsOwn) {
  const Surface eyes = MakeEyePics();
  ASSERT_EQ(eyes.width(), 181);
  ASSERT_EQ(eyes.height(), 228);
  // Nothing spills into the rows and the column between and beside frames.
  for (int x = 0; x < 181; ++x) {
    EXPECT_EQ(eyes.Pixel(x, 75), kBlack);
    EXPECT_EQ(eyes.Pixel(x, 151), kBlack);
  }
  for (int y = 0; y < 228; ++y) EXPECT_EQ(eyes.Pixel(180, y), kBlack);
  // The open eyes show more light than the blinking ones; each frame differs.
  auto light = [&](int top) {
    int n = 0;
    for (int y = top; y < top + 75; ++y)
      for (int x = 0; x < 180; ++x) n += (eyes.Pixel(x, y) & 0xFF) > 150;
    return n;
  };
  const int watching = light(0), blinking = light(76), peering = light(152);
  EXPECT_GT(watching, 1000);
  EXPECT_LT(blinking, watching / 5);
  EXPECT_LT(peering, watching);
  EXPECT_GT(peering, blinking);
}

TEST(BuiltInEffectPictures, TheCompiledPicturesAreTheGeneratorsDrawings) {
  // kv_ui carries what the generator draws now, not an older drawing.
  EXPECT_EQ(MakeMoveGfx().Pixels(), datagen::DrawMoveEffectSheet().Pixels());
  EXPECT_EQ(MakeTalentIconPics().Pixels(), datagen::DrawTalentIconSheet().Pixels());
  EXPECT_EQ(MakeStateIconPics().Pixels(), datagen::DrawStateIconSheet().Pixels());
  EXPECT_EQ(MakeArrowPics().Pixels(), datagen::DrawArrowSheet().Pixels());
  EXPECT_EQ(MakeEyePics().Pixels(), datagen::DrawEyeSheet().Pixels());
  EXPECT_EQ(MakeCardPics().Pixels(), datagen::DrawCardSheet().Pixels());
}

TEST(CardSheet, EveryFaceAndBackSitsInsideTheMaskAndNoTwoFacesAreAlike) {
  const Surface sheet = MakeCardPics();
  ASSERT_EQ(sheet.width(), 662);
  ASSERT_EQ(sheet.height(), 354);
  std::set<std::vector<Colour>> faces;
  auto cell = [&](int cx, int cy) {
    std::vector<Colour> pixels;
    for (int y = 0; y < 70; ++y)
      for (int x = 0; x < 50; ++x) pixels.push_back(sheet.Pixel(cx + x, cy + y));
    return pixels;
  };
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 13; ++col) {
      if (row == 4 && (col == 0 || col > 4)) continue;
      const int area = CheckMaskedCell(sheet, {"card", 51 * col, 71 * row, 0, 284, 50, 70});
      EXPECT_GT(area, 3000);
      EXPECT_TRUE(faces.insert(cell(51 * col, 71 * row)).second) << col << "," << row;
    }
}

}  // namespace
}  // namespace kv
