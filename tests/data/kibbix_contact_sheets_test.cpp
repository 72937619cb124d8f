// Renders the kibbix sheets, portraits, item pictures and the built-in
// effect pictures into PNG contact sheets under the build folder, drawn with
// their masks the way the screens draw them, so that they can be looked at.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "breeds/barding.h"
#include "breeds/breed_lookup.h"
#include "data_folder_fixture.h"
#include "platform/headless_backend.h"
#include "sprite_sheet_reader.h"
#include "ui/builtin_effect_pictures.h"
#include "ui/game.h"
#include "ui/text_render.h"

namespace kv {
namespace {

using namespace kv::testing;

using testing::kSheets;
constexpr int kTile = 172;  // a sprite and its margin
constexpr int kLabel = 14;

const Colour kGrounds[2] = {Rgb(126, 160, 112), Rgb(112, 146, 168)};

class KibbixContactSheets : public ::testing::Test {
 protected:
  KibbixContactSheets() : game(std::make_unique<HeadlessBackend>(HeadlessOptions{})) {
    std::filesystem::create_directories(kSheets);
  }

  // The text renderer stops at the screen's last row, so a label is drawn
  // on a strip of its own and copied into place.
  void Label(Surface& on, std::string_view text, int x, int y) {
    Surface strip(640, kLabel);
    DrawText(game, text, 0, 1, {.font = 1, .mask_op = rop::kSrcPaint, .target = &strip});
    Blit(on, {x, y, 640, kLabel}, strip, {0, 0}, rop::kSrcPaint);
  }

  // A sprite on a tile of ground, as the screens draw it.
  void Tile(Surface& on, const Surface& sheet, int column, int block, int x, int y, int shade) {
    FillRect(on, {x, y, kSpriteSide, kSpriteSide}, kGrounds[shade % 2], pen::kCopy);
    DrawSprite(on, sheet, column, block, x, y);
  }

  void Save(const Surface& sheet, const std::string& name) {
    const auto path = kSheets / name;
    SavePng(sheet, path.string());
    EXPECT_GT(std::filesystem::file_size(path), 10000u) << path;
  }

  Game game;
};

Surface Sheet(const std::string& path) {
  return DataPicture("gmdat\\pxl\\kib\\Default\\" + path);
}

TEST_F(KibbixContactSheets, EveryLineageAtItsThreeStages) {
  // Twelve lineages to a sheet, three to a row, each as its three stages.
  constexpr int kPerSheet = 12, kPerRow = 3;
  for (int first = 1; first <= 87; first += kPerSheet) {
    const int count = std::min(kPerSheet, 88 - first);
    const int rows = (count + kPerRow - 1) / kPerRow;
    Surface out(kPerRow * (3 * kTile + 10), rows * (kTile + kLabel) + 4, Rgb(36, 36, 44));
    for (int i = 0; i < count; ++i) {
      const int lineage = first + i;
      const Surface sheet = Sheet(std::to_string(lineage) + ".dat");
      const int x0 = (i % kPerRow) * (3 * kTile + 10) + 4,
                y0 = (i / kPerRow) * (kTile + kLabel) + 2;
      Label(out,
            std::to_string(lineage) + " " + GetBreedDetails(3 * lineage - 2).Name + " / " +
                GetBreedDetails(3 * lineage - 1).Name + " / " + GetBreedDetails(3 * lineage).Name,
            x0, y0);
      for (int stage = 1; stage <= 3; ++stage)
        Tile(out, sheet, stage, 0, x0 + (stage - 1) * kTile, y0 + kLabel, i + stage);
    }
    Save(out, "kibbix_lineages_" + std::to_string(first) + ".png");
  }
}

TEST_F(KibbixContactSheets, OneLineageInEveryPoseAndColour) {
  // The GANGOL lineage: its five poses at every stage, then every colour
  // variation of its three stages as the renderer recolours them.
  constexpr int kLineage = 19;
  const Surface sheet = Sheet(std::to_string(kLineage) + ".dat");
  const int variations =
      std::max(1, static_cast<int>(GetBreedDetails(3 * kLineage - 2).VariationCount));
  const char* poses[] = {"front", "back", "prone", "withdrawn", "grounded"};
  Surface out(std::max(5, variations) * kTile + 8, 6 * (kTile + kLabel) + 8, Rgb(36, 36, 44));
  for (int stage = 1; stage <= 3; ++stage)
    for (int block = 0; block < 5; ++block) {
      const int x = 4 + block * kTile, y = 4 + (stage - 1) * (kTile + kLabel);
      Label(out, GetBreedDetails(3 * kLineage - 3 + stage).Name + " " + poses[block], x, y);
      Tile(out, sheet, stage, block, x, y + kLabel, block + stage);
    }
  for (int stage = 1; stage <= 3; ++stage)
    for (int v = 1; v <= variations; ++v) {
      const Surface varied = Recoloured(sheet, stage, v);
      const int x = 4 + (v - 1) * kTile, y = 4 + (stage + 2) * (kTile + kLabel);
      Label(out, "VARIATION " + std::to_string(v), x, y);
      Tile(out, varied, stage, 0, x, y + kLabel, v + stage);
    }
  Save(out, "kibbix_poses_and_colours.png");
}

TEST_F(KibbixContactSheets, BardingAndChrysalisSheets) {
  std::vector<std::pair<std::string, Surface>> sheets;
  for (int breed = 1; breed <= kBreedCount; ++breed)
    if (BardingTypeCount(breed) > 0)
      sheets.emplace_back(GetBreedDetails(breed).Name + " barding",
                          Sheet("bdg\\" + std::to_string(breed) + ".dat"));
  sheets.emplace_back("chrysalis", Sheet("0.dat"));
  int rows = 0;
  for (const auto& [name, sheet] : sheets) rows += SheetColumns(sheet);
  Surface out(5 * kTile + 8, (rows + 1) * (kTile + kLabel) + 8, Rgb(36, 36, 44));
  int row = 0;
  for (const auto& [name, sheet] : sheets)
    for (int column = 1; column <= SheetColumns(sheet); ++column, ++row)
      for (int block = 0; block < 5; ++block) {
        const int x = 4 + block * kTile, y = 4 + row * (kTile + kLabel);
        Label(out, name + " " + std::to_string(column), x, y);
        Tile(out, sheet, column, block, x, y + kLabel, block + row);
      }
  // The chrysalis in a few of its colours.
  const Surface& chrysalis = sheets.back().second;
  for (int v = 1; v <= 5; ++v) {
    const int x = 4 + (v - 1) * kTile, y = 4 + row * (kTile + kLabel);
    Label(out, "VARIATION " + std::to_string(v), x, y);
    Tile(out, Recoloured(chrysalis, 1, v), 1, 0, x, y + kLabel, v);
  }
  Save(out, "kibbix_barding_and_chrysalis.png");
}

TEST_F(KibbixContactSheets, PortraitsAndItems) {
  const Surface players = DataPicture("gmdat\\pxl\\ptt\\Default\\Player.dat");
  const Surface npcs = DataPicture("gmdat\\pxl\\ptt\\Default\\NPC.dat");
  Surface out(560, 600, Rgb(36, 36, 44));
  // The character creation panel's two portraits.
  FillRect(out, {4, 4, 237, 121}, Rgb(252, 240, 180), pen::kCopy);
  for (int i = 0; i < 2; ++i) {
    Blit(out, {14 + 110 * i, 14, 100, 100}, players, {101 * i, 101}, rop::kSrcAnd);
    Blit(out, {14 + 110 * i, 14, 100, 100}, players, {101 * i, 0}, rop::kSrcPaint);
  }
  // The speech box's portraits over its dark blue.
  const int portraits = 4 * ((npcs.height() + 1) / 101);
  FillRect(out, {4, 130, 451, (110 * ((portraits + 3) / 4)) + 1}, Rgb(0, 51, 153), pen::kCopy);
  for (int p = 1; p <= portraits; ++p) {
    const int sx = 101 * ((p - 1) % 4), sy = 101 * ((p - 1) / 4);
    const int x = 14 + 110 * ((p - 1) % 4), y = 135 + 110 * ((p - 1) / 4);
    Blit(out, {x, y, 100, 100}, npcs, {sx + 404, sy}, rop::kSrcPaint);
    Blit(out, {x, y, 100, 100}, npcs, {sx, sy}, rop::kSrcAnd);
  }
  // The items as the inventory draws them.
  const char* items[] = {"CAMPINGEQUIPMENT", "NET_REGULAR",    "ELIXIR_STRENGTH",
                         "ELIXIR_POWER",     "ELIXIR_PSYCHE",  "ELIXIR_STAMINA",
                         "ELIXIR_ENDURANCE", "ELIXIR_AGILITY", "ELIXIR_PROWESS"};
  const int top = 140 + 110 * ((portraits + 3) / 4);
  FillRect(out, {4, top, 552, 231}, Rgb(60, 86, 64), pen::kCopy);
  for (int i = 0; i < 9; ++i) {
    const Surface item = DataPicture(std::string("gmdat\\pxl\\itm\\Default\\") + items[i] + ".dat");
    const int x = 8 + (i % 5) * 110, y = top + 6 + (i / 5) * 112;
    Blit(out, {x, y, 100, 100}, item, {0, 101}, rop::kSrcPaint);
    Blit(out, {x, y, 100, 100}, item, {0, 0}, rop::kSrcAnd);
  }
  Save(out, "portraits_and_items.png");
}

TEST_F(KibbixContactSheets, BuiltInEffectPictures) {
  const Surface moves = MakeMoveGfx();
  const Surface talents = MakeTalentIconPics();
  Surface out(2 * 317 + 8, 2 * 170 + 4 * 22 + 200, Rgb(36, 36, 44));
  StretchBlit(out, moves, {4, 4, 2 * 317, 2 * 170, 0, 0, 317, 170, rop::kSrcCopy});
  StretchBlit(out, talents, {4, 2 * 170 + 10, 2 * 275, 4 * 22, 0, 0, 275, 22, rop::kSrcCopy});
  // A kibbix caught in a web with stars around it, front and back, the way
  // the sprite renderer lays them over it.
  const Surface sheet = Sheet("11.dat");
  for (int back = 0; back < 2; ++back) {
    const int x = 4 + back * 200, y = 2 * 170 + 4 * 22 + 20;
    FillRect(out, {x, y, 169, 169}, kGrounds[back], pen::kCopy);
    DrawSprite(out, sheet, 2, back, x, y);
    if (back == 0)
      Blit(out, {x, y, 169, 169}, moves, {147, 0}, rop::kSrcPaint);
    else
      Blit(out, {x, y + 84, 85, 85}, moves, {231, 0}, rop::kSrcPaint);
    for (int s = 0; s < 2; ++s) {
      const int sx = x + 40 + 70 * s, sy = y + 30 + 60 * s;
      Blit(out, {sx, sy, 9, 11}, moves, {40, 115 + 12 * s}, rop::kSrcAnd);
      Blit(out, {sx, sy, 9, 11}, moves, {10 * (s + 1), 115 + 12 * s}, rop::kSrcPaint);
    }
  }
  Save(out, "builtin_effect_pictures.png");
}

}  // namespace
}  // namespace kv
