/*
 * Follows a kibbix's picture from its sheet to the screen: the sheet is found or loaded into a
 * cache slot, its key colours are exchanged as the colour tags ask, and one pose block is drawn
 * through its mask with clips, mirroring and overlays. Some tests paint small sheets of their own,
 * so that the expected pixels can be worked out by hand; others switch the game to the generated
 * data. Cache slots and the cosmetic dice live in the game and carry over between draws, so a test
 * starts from a new fixture and seeds the dice before comparing overlays.
 */
#include "ui/kibbix_sprite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/picture_file.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/picture_data_folder.h"
#include "ui/ui_fixture.h"

namespace kv::testing {
namespace {

// Ends the list of keys in the key row and each palette in the palette row, so it cannot itself be
// a key or palette colour.
constexpr Colour kMagenta = Rgb(255, 0, 255);
// The clip test counts the pixels that differ from this. Its dots all have blue 7, so none of them
// can be mistaken for background.
constexpr Colour kBackground = Rgb(40, 90, 140);

// A sheet of the renderer's layout, filled in by the tests: every picture
// black on a mask that shows the kibbix everywhere, unless a test says
// otherwise.
struct Sheet {
  Sheet(int columns, int blocks) : s(kSheetColumnWidth * columns, kSheetPoseHeight * blocks, 0) {
    for (int b = 0; b < blocks; ++b)
      for (int c = 1; c <= columns; ++c) Mask(c, b, 0);
  }
  // Columns count from 1 but blocks from 0, as in all the helpers below: column 2 starts at x 170,
  // block 0 at y 0.
  int X(int column) const { return kSheetColumnWidth * (column - 1); }
  void Picture(int column, int block, Colour colour) {
    FillRect(s, {X(column), kSheetPoseHeight * block, 169, 169}, colour, pen::kCopy);
  }
  // Black lets the picture show, white lets the screen show. A white area also needs black in the
  // picture, or the picture's colour would still reach the screen.
  void Mask(int column, int block, Colour colour) {
    FillRect(s, {X(column), kSheetPoseHeight * block + kSheetMaskTop, 169, 169}, colour,
             pen::kCopy);
  }
  // Writes one pixel for each colour from the column's left edge and leaves the rest of the row
  // black. A list longer than the column would run into the next one.
  void Row(int column, int block, int row, const std::vector<Colour>& colours) {
    for (std::size_t i = 0; i < colours.size(); ++i)
      s.SetPixel(X(column) + static_cast<int>(i), kSheetPoseHeight * block + row, colours[i]);
  }
  void Keys(int column, int block, const std::vector<Colour>& keys) {
    Row(column, block, kSheetKeyRow, keys);
  }
  void Palettes(int column, int block, const std::vector<Colour>& palettes) {
    Row(column, block, kSheetPaletteRow, palettes);
  }
  void Dot(int column, int block, int x, int y, Colour colour) {
    s.SetPixel(X(column) + x, kSheetPoseHeight * block + y, colour);
  }
  Surface s;
};

struct SpriteFixture : UiFixture {
  // The folder is handed over while still empty. Sheets saved later by a test are found all the
  // same, since they are read only when a look-up misses.
  SpriteFixture() { game.data = folder.Data(); }
  void Save(const std::string& name, const Sheet& sheet) {
    folder.Save("pxl/kib/Default/" + name, sheet.s);
  }
  // The reference points into the cache slot, not to a copy: compare it before further look-ups
  // can load another sheet into that slot.
  const Surface& Cached(const KibbixSprite& sprite) {
    return game.pictures.Sprites.Slot(CachedSpriteSheet(game, sprite)).KibPic;
  }
  PictureDataFolder folder;
};

TEST(SpriteCache, OneSlotPerLookAndRoundRobinOnMissesOnly) {
  SpriteFixture f;
  f.Save("1.dat", Sheet(3, 5));
  f.Save("0.dat", Sheet(3, 5));
  f.Save("bdg/1.dat", Sheet(3, 5));
  auto slot = [&](int breed, const char* tags, int barding = 0, int column = 0) {
    return CachedSpriteSheet(
        f.game, {.breed = breed, .column = column, .colour_tags = tags, .barding = barding});
  };
  EXPECT_EQ(slot(1, "|VARIATION:2|"), 1);
  EXPECT_EQ(slot(1, "|VARIATION:2|"), 1);  // a second kibbix of the same look shares it
  EXPECT_EQ(slot(1, "|VARIATION:3|"), 2);
  EXPECT_EQ(slot(1, "|VARIATION:2|", 1), 3);
  EXPECT_EQ(slot(2, "|VARIATION:2|"), 4);  // same lineage sheet, another stage
  // Chrysalis pictures in two columns with the same tags are two looks.
  EXPECT_EQ(slot(1, "", 0, 1), 5);
  EXPECT_EQ(slot(1, "", 0, 2), 6);
  // The first slot filled by a column look answers here, although that look was asked for with
  // breed 1.
  EXPECT_EQ(slot(2, "", 0, 1), 5);  // the breed does not matter for a column
  EXPECT_EQ(f.game.pictures.Sprites.LastSlot, 6);
  const SpriteCacheSlot& s3 = f.game.pictures.Sprites.Slot(3);
  EXPECT_EQ(s3.BreedKey, 1);
  EXPECT_EQ(s3.BardingKey, 1);
  // The request left its column at 0. The slot records the sheet column that was worked out for
  // it, not the field as given.
  EXPECT_EQ(s3.Column, 1);
  EXPECT_EQ(s3.ColourTags, "|VARIATION:2|");
}

// Sixteen slots are filled in turn and then reused from slot 1. A hit does not move the turn on,
// nor does it protect a slot from being taken next.
TEST(SpriteCache, TheSeventeenthLookTakesSlotOneEvenJustAfterItWasDrawn) {
  SpriteFixture f;
  f.Save("1.dat", Sheet(1, 5));
  std::vector<std::string> tags;
  for (int n = 1; n <= 17; ++n) tags.push_back("|VARIATION:" + std::to_string(n) + "|");
  auto draw = [&](int look) {
    DrawKibbixSprite(f.game, {.breed = 1, .colour_tags = tags[look - 1]});
    return f.game.pictures.Sprites.LastSlot;
  };
  for (int look = 1; look <= 16; ++look) EXPECT_EQ(draw(look), look);
  // A hit on look 1 just before the seventeenth look arrives: its slot is taken regardless, and
  // look 1 then has to be loaded again, into slot 2.
  EXPECT_EQ(CachedSpriteSheet(f.game, {.breed = 1, .colour_tags = tags[0]}), 1);
  EXPECT_EQ(draw(17), 1);
  EXPECT_EQ(CachedSpriteSheet(f.game, {.breed = 1, .colour_tags = tags[0]}), 2);
}

TEST(SpriteRecolour, NeutralTagsLeaveTheGeneratedSheetAsLoaded) {
  SpriteFixture f;
  // Replaces the fixture's own folder, so that the look-ups below read the generated sheets.
  f.game.data = DataFolder(KV_DATA_DIR);
  Surface loaded;
  LoadGraphic(loaded, f.game.data, "gmdat\\pxl\\kib\\Default\\1.dat");
  for (const char* tags : {"", "|VARIATION:1|BRIGHTNESS:0|", "|VARIATION:0|", "|BRIGHTNESS:0|"}) {
    SCOPED_TRACE(tags);
    EXPECT_TRUE(SamePixels(f.Cached({.breed = 2, .colour_tags = tags}), loaded));
  }
  // Another variation changes the picture rows of the breed's own column
  // only: key colours, mask, palettes and the other stages stay.
  const Surface& varied = f.Cached({.breed = 2, .colour_tags = "|VARIATION:2|"});
  int changed = 0;
  for (int y = 0; y < loaded.height(); ++y)
    for (int x = 0; x < loaded.width(); ++x) {
      if (varied.Pixel(x, y) == loaded.Pixel(x, y)) continue;
      // The row within its pose block, so one check covers every block. Breed 2 is drawn from
      // column 2, whose picture spans x 170 to 338; rows from 169 on hold the mask, keys and
      // palettes.
      const int row = y % kSheetPoseHeight;
      ASSERT_TRUE(x >= 170 && x < 170 + 169 && row < 169) << x << "," << y;
      ++changed;
    }
  // Without a lower bound, a variation that changed nothing at all would pass the loop above.
  EXPECT_GT(changed, 1000);
}

// The colours expected where the sheet had the first key (k1) and the second (k2).
struct PaletteCase {
  const char* tags;
  Colour first;
  Colour second;
};

TEST(SpriteRecolour, KeyColoursTakeTheChosenPaletteTinted) {
  constexpr Colour k1 = Rgb(200, 10, 10), k2 = Rgb(10, 200, 10), other = Rgb(1, 2, 3);
  constexpr Colour a = Rgb(90, 90, 20), b = Rgb(20, 40, 160), c = Rgb(160, 40, 20);
  Sheet sheet(1, 1);
  // The magenta ends the list, so the colour after it is no key and must stay. The repeated k1 has
  // no third colour in the palette b, c, yet k1 must become b: its first place in the list counts.
  sheet.Keys(1, 0, {k1, k2, k1, kMagenta, other});
  // Variation 1 is the key colours themselves, so the first palette stored here is variation 2 (a,
  // a) and the next is variation 3 (b, c). Two keys may share one colour.
  sheet.Palettes(1, 0, {a, a, kMagenta, b, c, kMagenta});
  sheet.Dot(1, 0, 10, 10, k1);
  sheet.Dot(1, 0, 20, 20, k2);
  sheet.Dot(1, 0, 30, 30, other);
  const std::vector<PaletteCase> cases = {
      {"|VARIATION:3|", b, c},
      {"|VARIATION:2|", a, a},
      {"|VARIATION:3|BRIGHTNESS:20|", TintColour(b, 20), TintColour(c, 20)},
      {"|BRIGHTNESS:-50|", TintColour(k1, -50), TintColour(k2, -50)},
      {"|VARIATION:2.6|", b, c},  // tags are rounded
      {"|VARIATION:4|", 0, 0},    // the row holds no fourth palette
      // Numbers far beyond any range (from a damaged career) are held to it.
      {"|BRIGHTNESS:7777777777777777777777777777777777777777|", TintColour(k1, 100),
       TintColour(k2, 100)},
      {"|VARIATION:-99999999999999999999999999|", k1, k2},
      {"|VARIATION:99999999999999999999999999|", 0, 0},
  };
  for (const PaletteCase& t : cases) {
    SCOPED_TRACE(t.tags);
    // Recolouring works in place, so each case needs a fresh copy: after one exchange the dots
    // would no longer hold the key colours.
    Surface s = sheet.s;
    RecolourSheetColumn(s, 1, t.tags);
    EXPECT_EQ(s.Pixel(10, 10), t.first);
    EXPECT_EQ(s.Pixel(20, 20), t.second);
    EXPECT_EQ(s.Pixel(30, 30), other);
    EXPECT_EQ(s.Pixel(0, kSheetKeyRow), k1);  // the key row stays
  }
}

TEST(SpriteRecolour, AShortPaletteTurnsTheRestBlackWithoutReadingPastTheRow) {
  constexpr Colour k1 = Rgb(200, 10, 10), k2 = Rgb(10, 200, 10), k3 = Rgb(10, 10, 200);
  constexpr Colour a = Rgb(90, 90, 20), neighbour = Rgb(77, 66, 55);
  Sheet sheet(2, 1);
  sheet.Keys(1, 0, {k1, k2, k3, kMagenta});
  sheet.Palettes(1, 0, {a, kMagenta});
  // Column 2's palette row runs on from column 1's, magenta-free.
  sheet.Palettes(2, 0, std::vector<Colour>(169, neighbour));
  sheet.Dot(1, 0, 10, 10, k1);
  sheet.Dot(1, 0, 20, 20, k2);
  sheet.Dot(1, 0, 30, 30, k3);
  for (const char* tags : {"|VARIATION:2|", "|VARIATION:3|", "|VARIATION:9|"}) {
    SCOPED_TRACE(tags);
    Surface s = sheet.s;
    RecolourSheetColumn(s, 1, tags);
    // Variation 2 has one colour for three keys: k1 becomes a, while k2 and k3 turn black.
    // Variations 3 and 9 have no palette, so all three turn black. A search that ran on into
    // column 2 would bring back its neighbour colour instead.
    EXPECT_EQ(s.Pixel(10, 10), std::string(tags) == "|VARIATION:2|" ? a : 0);
    EXPECT_EQ(s.Pixel(20, 20), 0u);
    EXPECT_EQ(s.Pixel(30, 30), 0u);
  }
}

TEST(SpriteRecolour, ASheetWithoutKeyColoursIsDrawnAsLoaded) {
  Sheet sheet(1, 2);
  // Magenta in first place means an empty list. The colour after it is also dotted into the
  // picture, so treating it as a key would show as a changed pixel.
  sheet.Keys(1, 0, {kMagenta, Rgb(1, 1, 1)});
  sheet.Dot(1, 0, 5, 5, Rgb(1, 1, 1));
  Surface s = sheet.s;
  RecolourSheetColumn(s, 1, "|VARIATION:2|BRIGHTNESS:50|");
  EXPECT_TRUE(SamePixels(s, sheet.s));
}

struct PoseCase {
  const char* what;
  KibbixSprite sprite;
  int block;
};

TEST(SpriteDraw, PoseBlocksByPrecedence) {
  SpriteFixture f;
  const std::vector<Colour> colours = {Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(0, 0, 255),
                                       Rgb(255, 255, 0), Rgb(0, 255, 255)};
  Sheet sheet(1, 5);
  // Each block is one flat colour, so a single pixel of the drawn sprite tells which block was
  // chosen.
  for (int b = 0; b < 5; ++b) sheet.Picture(1, b, colours[b]);
  f.Save("1.dat", sheet);
  const std::vector<PoseCase> cases = {
      {"front", {.breed = 1}, 0},
      {"back view beats prone", {.breed = 1, .back_view = true, .prone = true}, 1},
      {"prone", {.breed = 1, .prone = true}, 2},
      {"withdrawn beats prone", {.breed = 1, .withdrawn = true, .prone = true}, 3},
      {"grounded", {.breed = 1, .grounded = true}, 4},
      {"prone beats grounded", {.breed = 1, .prone = true, .grounded = true}, 2},
  };
  for (const PoseCase& t : cases) {
    SCOPED_TRACE(t.what);
    f.game.platform.GFXPage.Reset(640, 480, 0);
    KibbixSprite s = t.sprite;
    s.x = 100;
    s.y = 50;
    DrawKibbixSprite(f.game, s);
    // This is 80 pixels right of and below the sprite's corner, well inside the picture.
    EXPECT_EQ(f.game.platform.GFXPage.Pixel(180, 130), colours[t.block]);
  }
}

TEST(SpriteDraw, ClipCutsThePictureAndMirrorKeepsTheCutSides) {
  SpriteFixture f;
  Sheet sheet(2, 1);
  // Column 2's picture: red = its x, green = its y, on its left 100
  // columns; the rest is background, white in the mask and black in the
  // picture.
  for (int y = 0; y < 169; ++y)
    for (int x = 0; x < 100; ++x) sheet.Dot(2, 0, x, y, Rgb(x, y, 7));
  // The corners are inclusive: the mask is white over picture x 100 to 168, and x 0 to 99 stay
  // visible.
  FillRect(sheet.s, Rect::FromCorners(170 + 100, kSheetMaskTop, 170 + 168, kSheetMaskTop + 168),
           0xFFFFFF, pen::kCopy);
  sheet.Picture(1, 0, Rgb(255, 255, 255));  // never drawn
  f.Save("1.dat", sheet);
  Surface& gfx = f.game.platform.GFXPage;
  auto draw = [&](bool mirror) {
    gfx.Reset(640, 480, kBackground);
    // Breed 2 is stage 2 of lineage 1: column 2.
    DrawKibbixSprite(
        f.game, {.breed = 2, .x = 100, .y = 50, .clip_top = 10, .clip_left = 20, .mirror = mirror});
  };

  draw(false);
  EXPECT_EQ(gfx.Pixel(100, 50), Rgb(20, 10, 7));    // the first 20 columns are cut, not shifted
  // Picture x 99 less the 20 cut columns lands at 100 + 79 = 179, and picture y 168 less the 10
  // cut rows at 50 + 158 = 208.
  EXPECT_EQ(gfx.Pixel(179, 208), Rgb(99, 168, 7));  // the last shown column of the kibbix
  EXPECT_EQ(gfx.Pixel(180, 100), kBackground);      // the mask lets the screen show
  EXPECT_EQ(gfx.Pixel(99, 100), kBackground);
  EXPECT_EQ(gfx.Pixel(120, 49), kBackground);
  // Picture columns 20 to 99 make 80 and rows 10 to 168 make 159.
  EXPECT_EQ(CountNot(gfx, 0, 0, 639, 479, kBackground), 80 * 159);

  draw(true);
  // Mirrored, 149 wide from x: the picture's right side comes first, and
  // clip left still cuts the left of what is seen.
  EXPECT_EQ(gfx.Pixel(100, 50), kBackground);  // picture x 148: background per the mask
  EXPECT_EQ(gfx.Pixel(248, 50), Rgb(0, 10, 7));
  // Screen x 149 is 49 in from the left, so it shows picture x 148 - 49 = 99, the first column of
  // the kibbix to appear. Screen y 60 shows picture row 10 + 10 = 20, since mirroring leaves the
  // rows alone.
  EXPECT_EQ(gfx.Pixel(149, 60), Rgb(99, 20, 7));
  EXPECT_EQ(gfx.Pixel(249, 60), kBackground);
  // The cut now falls on picture x 149 to 168, which is background anyway, so all 100 columns of
  // the kibbix remain.
  EXPECT_EQ(CountNot(gfx, 0, 0, 639, 479, kBackground), 100 * 159);
}

TEST(SpriteDraw, OverlaysStayInsideThePictureLessItsRightAndBottomClips) {
  SpriteFixture f;
  Sheet sheet(1, 2);
  sheet.Mask(1, 0, 0xFFFFFF);  // an invisible kibbix: only overlays show
  sheet.Mask(1, 1, 0xFFFFFF);
  f.Save("1.dat", sheet);
  Surface& gfx = f.game.platform.GFXPage;
  for (bool back : {false, true}) {
    // The overlays take their places from the dice, so many seeds are tried, and the traced number
    // is enough to repeat a failing one.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
      SCOPED_TRACE(seed);
      f.game.cosmetic_dice.Seed(seed);
      gfx.Reset(640, 480, 0);
      DrawKibbixSprite(f.game, {.breed = 1,
                                .x = 200,
                                .y = 100,
                                .back_view = back,
                                .clip_bottom = 30,
                                .clip_right = 40,
                                .flames = true,
                                .stars = true,
                                .force_field = true,
                                .web = true});
      // Guards the four checks below, which would also pass if no overlay were drawn.
      EXPECT_GT(CountNot(gfx, 0, 0, 639, 479, 0), 0);
      // Everything lies within x..x+128, y..y+138 (the web's own area).
      EXPECT_EQ(CountNot(gfx, 0, 0, 639, 99, 0), 0);
      EXPECT_EQ(CountNot(gfx, 0, 0, 199, 479, 0), 0);
      // With a picture 169 wide and 40 clipped, the last column allowed is 200 + 128 = 328.
      // Likewise 30 clipped below leaves y 238 as the last row.
      EXPECT_EQ(CountNot(gfx, 329, 0, 639, 479, 0), 0);
      EXPECT_EQ(CountNot(gfx, 0, 239, 639, 479, 0), 0);
    }
  }
}

// In front the web is painted in the sprite's own pass and the flames,
// stars and force field drawn after it paint it again where they draw: each
// pixel ends as if the web had been painted over everything last.
TEST(SpriteDraw, TheWebEndsOverTheOtherOverlays) {
  SpriteFixture f;
  f.game.data = DataFolder(KV_DATA_DIR);
  const std::vector<KibbixSprite> cases = {
      {.breed = 40},
      {.breed = 40, .mirror = true},
      {.breed = 40, .clip_top = 12, .clip_bottom = 30, .clip_left = 20, .clip_right = 9},
      {.breed = 40, .clip_top = 5, .clip_left = 30, .clip_right = 40, .mirror = true},
  };
  Surface& gfx = f.game.platform.GFXPage;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
      SCOPED_TRACE(::testing::Message() << "case " << i << " seed " << seed);
      KibbixSprite s = cases[i];
      s.x = 200;
      s.y = 100;
      s.flames = s.stars = s.force_field = true;
      f.game.cosmetic_dice.Seed(seed);
      gfx.Reset(640, 480, kBackground);
      DrawKibbixSprite(f.game, s);
      // Paints the web by hand over the finished picture. It skips the clipped part of its source:
      // a left clip of 20 starts it at 147 + 20 = 167. The same source serves the mirrored cases,
      // so the web itself is not mirrored.
      Blit(gfx,
           {s.x, s.y, kSpriteSize - s.clip_left - s.clip_right,
            kSpriteSize - s.clip_top - s.clip_bottom},
           f.game.pictures.MoveGFX, {147 + s.clip_left, s.clip_top}, rop::kSrcPaint);
      const Surface web_last = gfx;

      s.web = true;
      // The same seed must give the flames, stars and force field the same places as in the first
      // drawing. A web that took throws ahead of them would shift them and break the match.
      f.game.cosmetic_dice.Seed(seed);
      gfx.Reset(640, 480, kBackground);
      DrawKibbixSprite(f.game, s);
      ASSERT_EQ(gfx.Pixels(), web_last.Pixels());
    }
  }
}

// A contact sheet of generated sprites in their looks, poses and overlays,
// to be looked at.
TEST(SpriteDraw, ContactSheetOfGeneratedSprites) {
  SpriteFixture f;
  f.game.data = DataFolder(KV_DATA_DIR);
  const std::vector<KibbixSprite> cells = {
      {.breed = 1},
      {.breed = 1, .colour_tags = "|VARIATION:2|"},
      {.breed = 1, .colour_tags = "|VARIATION:3|"},
      {.breed = 1, .colour_tags = "|BRIGHTNESS:-40|"},
      {.breed = 1, .colour_tags = "|VARIATION:2|BRIGHTNESS:40|"},
      {.breed = 2},
      {.breed = 3},
      {.breed = 1, .back_view = true},
      {.breed = 1, .prone = true},
      {.breed = 1, .withdrawn = true},
      {.breed = 1, .grounded = true},
      {.breed = 1, .mirror = true},
      {.breed = 1, .clip_top = 30, .clip_left = 20},
      {.breed = 1, .clip_top = 30, .clip_left = 20, .mirror = true},
      {.breed = 40, .flames = true},
      {.breed = 40, .stars = true},
      {.breed = 40, .force_field = true},
      {.breed = 40, .web = true},
      {.breed = 40, .back_view = true, .flames = true, .force_field = true, .web = true},
      {.breed = 40, .back_view = true, .stars = true},
      {.breed = 4, .barding = 1},
      {.breed = 4, .barding = 2},
      {.breed = 4, .column = 1},
      {.breed = 4, .column = 2},
      {.breed = 4, .column = 3},
      {.breed = 109, .colour_tags = "|VARIATION:4|"},
      {.breed = 22, .colour_tags = "|VARIATION:3|BRIGHTNESS:-20|"},
      {.breed = 200},
      {.breed = 259, .colour_tags = "|VARIATION:3|"},
  };
  constexpr int kCell = 175, kAcross = 7;
  // Rounds up so that a part-filled last row still gets its space: 29 cells at 7 across give (29 +
  // 6) / 7 = 5 rows.
  const int rows = (static_cast<int>(cells.size()) + kAcross - 1) / kAcross;
  Surface contact(kCell * kAcross, kCell * rows, Rgb(20, 20, 20));
  Surface& gfx = f.game.platform.GFXPage;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // The page is reused for each cell, so it is cleared first, or the previous sprite would show
    // through the mask.
    gfx.Reset(640, 480, Rgb(96, 112, 96));
    KibbixSprite s = cells[i];
    s.x = 3;
    s.y = 3;
    DrawKibbixSprite(f.game, s);
    const int column = static_cast<int>(i) % kAcross, row = static_cast<int>(i) / kAcross;
    // Copies 173 of the 175 pixels, which leaves a dark line between cells. A sprite drawn at 3
    // reaches to 171 and so fits whole.
    Blit(contact, {column * kCell, row * kCell, kCell - 2, kCell - 2}, gfx, {0, 0}, rop::kSrcCopy);
  }
  std::filesystem::create_directories(KV_TEST_OUTPUT_DIR);
  SavePng(contact, std::string(KV_TEST_OUTPUT_DIR) + "/kibbix_sprites.png");
}

}  // namespace
}  // namespace kv::testing
