// The kibbix sprite sheets: exact where the sprite renderer reads them (key
// rows, separators, palettes, masks) and drawn for real rather than as
// placeholders (each lineage its own shape, stages growing, poses differing,
// the creature in its own recolourable colours).

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "breeds/barding.h"
#include "breeds/breed_lookup.h"
#include "data_folder_fixture.h"
#include "sprite_sheet_reader.h"

namespace kv {
namespace {

using namespace kv::testing;

constexpr int kLineages = 87;

int VariationCountOf(int breed) {
  return std::max(1, static_cast<int>(GetBreedDetails(breed).VariationCount));
}

int LineageVariations(int lineage) {
  int most = 1;
  for (int breed = 3 * lineage - 2; breed <= 3 * lineage; ++breed)
    most = std::max(most, VariationCountOf(breed));
  return most;
}

int MostVariations() {
  int most = 1;
  for (int breed = 1; breed <= kBreedCount; ++breed) most = std::max(most, VariationCountOf(breed));
  return most;
}

const Surface& LineageSheet(int lineage) {
  static std::map<int, Surface> sheets;
  auto it = sheets.find(lineage);
  if (it == sheets.end())
    it = sheets
             .emplace(lineage,
                      DataPicture("gmdat\\pxl\\kib\\Default\\" + std::to_string(lineage) + ".dat"))
             .first;
  return it->second;
}

struct SheetCase {
  std::string path;
  int columns;
  int palettes;                 // VariationCount - 1 of the breeds it serves
  int own_colour_percent = 60;  // barding covers much of a kibbix in metal
};

std::vector<SheetCase> AllSheets() {
  std::vector<SheetCase> cases;
  for (int lineage = 1; lineage <= kLineages; ++lineage)
    cases.push_back({"gmdat\\pxl\\kib\\Default\\" + std::to_string(lineage) + ".dat", 3,
                     LineageVariations(lineage) - 1});
  for (int breed = 1; breed <= kBreedCount; ++breed)
    if (BardingTypeCount(breed) > 0)
      cases.push_back({"gmdat\\pxl\\kib\\Default\\bdg\\" + std::to_string(breed) + ".dat",
                       BardingTypeCount(breed), VariationCountOf(breed) - 1, 30});
  // Any kibbix may become a chrysalis, so its sheet has every palette.
  cases.push_back({"gmdat\\pxl\\kib\\Default\\0.dat", 3, MostVariations() - 1});
  cases.push_back({"gmdat\\pxl\\kib\\Default\\bdg\\0.dat", 3, MostVariations() - 1});
  return cases;
}

// Everything the renderer reads, for one column and pose block.
void CheckBlock(const Surface& sheet, int column, int block, const SheetCase& c) {
  const std::string& where = c.path;
  SCOPED_TRACE(where + " column " + std::to_string(column) + " block " + std::to_string(block));
  // Key colours: ended by magenta within the column, none of them black
  // (the background would be recoloured) and each used by the picture.
  const int x0 = (column - 1) * kColumnWidth, key_y = block * kBlockHeight + 169;
  int magenta_at = -1;
  for (int x = 0; x < kSpriteSide && magenta_at < 0; ++x)
    if (sheet.Pixel(x0 + x, key_y) == kMagenta) magenta_at = x;
  ASSERT_GT(magenta_at, 0) << "the key row has no colours or no separator";
  const std::vector<Colour> keys = KeyColours(sheet, column, block);
  ASSERT_EQ(static_cast<int>(keys.size()), magenta_at) << "a key colour is repeated";
  for (Colour k : keys) ASSERT_NE(k, 0u) << "black is a key colour";

  // Palettes: exactly one per variation beyond the first, each as long as
  // the key row.
  const std::vector<std::vector<Colour>> rows = Palettes(sheet, column, block);
  ASSERT_EQ(static_cast<int>(rows.size()), c.palettes);
  for (const auto& palette : rows) ASSERT_EQ(palette.size(), keys.size());

  // Mask and picture: the mask is black or white; the picture is black
  // wherever the mask is white, so ORing it leaves the background alone.
  std::set<Colour> used;
  int filled = 0, keyed = 0;
  for (int y = 0; y < kSpriteSide; ++y)
    for (int x = 0; x < kSpriteSide; ++x) {
      const Colour m = MaskPixel(sheet, column, block, x, y);
      const Colour p = PicturePixel(sheet, column, block, x, y);
      ASSERT_TRUE(m == 0 || m == kSheetWhite) << "mask pixel " << x << "," << y;
      if (m == kSheetWhite) {
        ASSERT_EQ(p, 0u) << "picture under a white mask at " << x << "," << y;
      } else {
        ++filled;
        used.insert(p);
        keyed += std::find(keys.begin(), keys.end(), p) != keys.end();
      }
    }
  for (Colour k : keys)
    EXPECT_TRUE(used.count(k)) << "key colour " << std::hex << k << " is not drawn";
  // The creature is mostly its own recolourable colours (eyes, mouths and
  // teeth keep theirs), so a colour variation recolours the creature.
  EXPECT_GT(keyed, filled * c.own_colour_percent / 100);
}

TEST(KibbixSheets, EverySheetIsExactWhereTheRendererReadsIt) {
  for (const SheetCase& c : AllSheets()) {
    const Surface sheet = DataPicture(c.path);
    SCOPED_TRACE(c.path);
    ASSERT_EQ(sheet.width(), c.columns * kColumnWidth);
    ASSERT_EQ(sheet.height(), 5 * kBlockHeight);
    for (int column = 1; column <= c.columns; ++column)
      for (int block = 0; block < 5; ++block) CheckBlock(sheet, column, block, c);
  }
}

TEST(KibbixSheets, NoTwoLineagesShareAShape) {
  std::map<std::vector<bool>, int> seen;
  for (int lineage = 1; lineage <= kLineages; ++lineage) {
    std::vector<bool> all;
    for (int column = 1; column <= 3; ++column)
      for (int block = 0; block < 5; ++block) {
        const std::vector<bool> s = Silhouette(LineageSheet(lineage), column, block);
        all.insert(all.end(), s.begin(), s.end());
      }
    const auto [it, added] = seen.emplace(all, lineage);
    EXPECT_TRUE(added) << "lineages " << it->second << " and " << lineage << " have the same masks";
  }
}

TEST(KibbixSheets, EachStageIsAtLeastAsBigAsTheOneBefore) {
  for (int lineage = 1; lineage <= kLineages; ++lineage)
    for (int block = 0; block < 5; ++block) {
      const Surface& sheet = LineageSheet(lineage);
      const int a1 = SilhouetteArea(sheet, 1, block), a2 = SilhouetteArea(sheet, 2, block),
                a3 = SilhouetteArea(sheet, 3, block);
      EXPECT_LE(a1, a2) << "lineage " << lineage << " block " << block;
      EXPECT_LE(a2, a3) << "lineage " << lineage << " block " << block;
    }
}

TEST(KibbixSheets, TheFivePosesDifferAndAreDrawnShapesNotBoxes) {
  for (int lineage = 1; lineage <= kLineages; ++lineage)
    for (int column = 1; column <= 3; ++column) {
      const Surface& sheet = LineageSheet(lineage);
      SCOPED_TRACE("lineage " + std::to_string(lineage) + " stage " + std::to_string(column));
      std::vector<std::vector<Colour>> pictures;
      for (int block = 0; block < 5; ++block) {
        std::vector<bool> silhouette = Silhouette(sheet, column, block);
        std::vector<Colour> picture;
        for (int y = 0; y < kSpriteSide; ++y)
          for (int x = 0; x < kSpriteSide; ++x)
            picture.push_back(PicturePixel(sheet, column, block, x, y));
        pictures.push_back(std::move(picture));
        // A drawn creature of a fair size that fills its box only in part.
        int x0 = kSpriteSide, y0 = kSpriteSide, x1 = -1, y1 = -1, area = 0;
        for (int y = 0; y < kSpriteSide; ++y)
          for (int x = 0; x < kSpriteSide; ++x)
            if (silhouette[static_cast<std::size_t>(y * kSpriteSide + x)]) {
              ++area;
              x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y),
              y1 = std::max(y1, y);
            }
        EXPECT_GT(area, 600) << "block " << block;
        EXPECT_LT(area, (x1 - x0 + 1) * (y1 - y0 + 1) * 9 / 10)
            << "block " << block << " fills its box";
      }
      for (std::size_t a = 0; a < 5; ++a)
        for (std::size_t b = a + 1; b < 5; ++b) {
          int differ = 0;
          for (std::size_t i = 0; i < pictures[a].size(); ++i)
            differ += pictures[a][i] != pictures[b][i];
          EXPECT_GT(differ, 150) << "poses " << a << " and " << b << " look alike";
        }
    }
}

TEST(KibbixSheets, AColourVariationRecoloursTheCreatureAndNothingElse) {
  // With VARIATION 2 every lineage that has variations looks different, yet
  // its masks and the background stay as they were.
  for (int lineage = 1; lineage <= kLineages; ++lineage) {
    if (LineageVariations(lineage) < 2) continue;
    const Surface& sheet = LineageSheet(lineage);
    for (int column = 1; column <= 3; ++column) {
      const Surface varied = Recoloured(sheet, column, 2);
      int changed = 0;
      for (int y = 0; y < kSpriteSide; ++y)
        for (int x = 0; x < kSpriteSide; ++x) {
          const Colour before = PicturePixel(sheet, column, 0, x, y),
                       after = PicturePixel(varied, column, 0, x, y);
          changed += before != after;
          if (MaskPixel(sheet, column, 0, x, y) != 0) {
            ASSERT_EQ(after, 0u);
          }
          // No key colour turns black: every palette is as long as its keys.
          if (before != 0) {
            ASSERT_NE(after, 0u) << "lineage " << lineage << " at " << x << "," << y;
          }
        }
      EXPECT_GT(changed, SilhouetteArea(sheet, column, 0) / 2)
          << "lineage " << lineage << " stage " << column;
    }
  }
}

}  // namespace
}  // namespace kv
