#pragma once

#include <array>
#include <vector>

#include "kibbix_figure.h"
#include "kibbix_palette.h"
#include "platform/surface.h"

namespace kv::datagen {

// The sprite sheet layout the sprite renderer reads: columns of 170 pixels
// (169 drawn and a gap), pose blocks of 340 rows: the picture on black, the
// key-colour row, the mask (white where the background shows) and the
// palette row.
constexpr int kSheetColumnWidth = 170;
constexpr int kSheetBlockHeight = 340;
constexpr int kKeyRow = 169;
constexpr int kMaskTop = 170;
constexpr int kPaletteRow = 339;
constexpr Colour kSheetSeparator = Rgb(255, 0, 255);

// One column: the picture of every pose, in block order.
using SheetColumn = std::array<StuffImage, kPoseCount>;

struct SheetRecipe {
  std::vector<SheetColumn> columns;
  ColourScheme colours;                // the sheet's own colours (palette 1)
  std::vector<ColourScheme> palettes;  // palettes 2, 3, ...
};

// Key colours of a block are the creature's recoloured colours that the
// block's picture uses, in a fixed order; each palette gives the same
// stuffs and shades in its own colours.
Surface AssembleSheet(const SheetRecipe& recipe);

// The sheets of the data set.
struct LineageSheet {
  Surface sheet;
  std::array<float, 4> stage_scale{};  // the figure scale of stages 1 to 3
};
LineageSheet DrawLineageSheet(int lineage);
// The sheet of a breed wearing barding: one column per barding type.
Surface DrawBardingSheet(int breed);
// The chrysalis pictures, one column per size.
Surface DrawChrysalisSheet();

// The most palettes any breed's sprite may ask for (VariationCount - 1).
int MostPalettes();

}  // namespace kv::datagen
