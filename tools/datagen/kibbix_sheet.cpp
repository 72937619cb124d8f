/*
 * Draws creature pictures as grids of stuff and shade, then lays them out as finished sprite
 * sheets. Each of the three sheet builders fills a SheetRecipe with columns of poses, a base
 * colouring and further palettes, and AssembleSheet alone turns that recipe into pixels. Colours
 * stay symbolic until then, so the picture, its key row and its palette row are all looked up from
 * the same stuffs and shades. The barding sheet depends on the lineage sheet for its figure scale,
 * so that a breed keeps its size when it puts barding on.
 */
#include "kibbix_sheet.h"

#include <algorithm>
#include <string>

#include "breeds/barding.h"
#include "breeds/breed_lookup.h"
#include "breeds/breed_names.h"
#include "paint_constants.h"

namespace kv::datagen {

namespace {

// A key colour held as stuff and shade rather than as a colour, so that one list can be looked up
// in the sheet's own colours and in each further palette.
struct StuffShade {
  Stuff stuff;
  std::uint8_t shade;
};

// The recoloured stuffs and shades a picture uses, in stuff-then-shade order.
std::vector<StuffShade> UsedKeys(const StuffImage& picture) {
  // Row 0 stands for the stuff numbered 1, so the recoloured stuffs must be numbered from 1 to
  // kRecolouredStuffs without a gap.
  bool used[kRecolouredStuffs][kShadeCount] = {};
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const Stuff s = picture.StuffAt(x, y);
      // The test guards the index as well as the meaning: a stuff numbered 0 would land in row -1.
      if (IsRecoloured(s)) used[static_cast<int>(s) - 1][picture.ShadeAt(x, y)] = true;
    }
  // Walking the table instead of the pixels gives each pair once and in a fixed order, wherever it
  // first appears in the picture.
  std::vector<StuffShade> keys;
  for (int s = 0; s < kRecolouredStuffs; ++s)
    for (int shade = 0; shade < kShadeCount; ++shade)
      if (used[s][shade])
        keys.push_back({static_cast<Stuff>(s + 1), static_cast<std::uint8_t>(shade)});
  return keys;
}

// At least 1 even for a record that says 0, so callers that subtract one for the first palette
// never ask for a negative count.
int VariationCountOf(int breed) {
  return std::max(1, static_cast<int>(GetBreedDetails(breed).VariationCount));
}

// The body a pose shows: lying prone, or withdrawn (into a shell) or tucked
// up, whichever the breed's record changes.
BodyPlan ShownPlan(int breed, Pose pose, int barding) {
  BreedVariant variant;
  variant.barding = barding;
  // The record to compare with already has the barding, so a difference found below can come only
  // from the withdrawn flag.
  const BreedDetails plain = GetBreedDetails(breed, variant);
  if (pose == Pose::Prone) {
    variant.prone = true;
  } else if (pose == Pose::Withdrawn) {
    variant.withdrawn = true;
    // An unchanged record means withdrawing does nothing for this breed, so the tucked-up form is
    // used instead, whether or not that one changes anything.
    if (GetBreedDetails(breed, variant) == plain) {
      variant.withdrawn = false;
      variant.tucked_up = true;
    }
  }
  BodyPlan shown = PlanOf(GetBreedDetails(breed, variant));
  shown.barding = barding;
  return shown;
}

// Draws the five poses of one breed at a figure scale (0: the stage's own).
SheetColumn DrawColumn(int breed, int barding, const FigureStyle& style, float scale,
                       float* used_scale) {
  SheetColumn column;
  BodyPlan plan = PlanOf(GetBreedDetails(breed));
  plan.barding = barding;
  // Pose 0 is drawn at the requested scale, and the scale it reports is used for the other poses,
  // so the creature does not change size between poses.
  float front_scale = scale;
  for (int pose = 0; pose < kPoseCount; ++pose) {
    FigureRequest request;
    request.plan = plan;
    // The request carries two bodies: the plain plan, the same for all poses, and the one this
    // pose shows.
    request.shown = ShownPlan(breed, static_cast<Pose>(pose), barding);
    request.style = style;
    request.stage = BreedStage(breed);
    request.pose = static_cast<Pose>(pose);
    request.scale = front_scale;
    Figure figure = DrawFigure(request);
    if (pose == 0) front_scale = figure.scale;
    column[static_cast<std::size_t>(pose)] = std::move(figure.image);
  }
  // The caller may pass the address of the same variable it gave as scale, because scale was taken
  // by value.
  if (used_scale) *used_scale = front_scale;
  return column;
}

}  // namespace

Surface AssembleSheet(const SheetRecipe& recipe) {
  const int columns = static_cast<int>(recipe.columns.size());
  Surface sheet(columns * kSheetColumnWidth, kPoseCount * kSheetBlockHeight, kBlack);
  const StuffColours own = ColoursOf(recipe.colours);
  std::vector<StuffColours> palettes;
  for (const ColourScheme& p : recipe.palettes) palettes.push_back(ColoursOf(p));
  for (int c = 0; c < columns; ++c)
    for (int b = 0; b < kPoseCount; ++b) {
      const StuffImage& picture =
          recipe.columns[static_cast<std::size_t>(c)][static_cast<std::size_t>(b)];
      // Top left corner of the block: column 2, pose 1 starts at (340, 340), with its key row at
      // 509, its mask from 510 and its palette row at 679.
      const int x0 = c * kSheetColumnWidth, y0 = b * kSheetBlockHeight;
      for (int y = 0; y < kSpriteSize; ++y)
        for (int x = 0; x < kSpriteSize; ++x) {
          const Stuff s = picture.StuffAt(x, y);
          const bool filled = s != Stuff::None;
          sheet.SetPixel(x0 + x, y0 + y, filled ? own.Of(s, picture.ShadeAt(x, y)) : kBlack);
          sheet.SetPixel(x0 + x, y0 + kMaskTop + y, filled ? kBlack : kWhite);
        }
      // The gap column is background in the mask too.
      for (int y = 0; y < kSpriteSize; ++y)
        sheet.SetPixel(x0 + kSpriteSize, y0 + kMaskTop + y, kWhite);
      const std::vector<StuffShade> keys = UsedKeys(picture);
      int x = x0;
      // x is left just past the last key, so the separator closes the list there, or at the
      // block's left edge when the picture has no recoloured stuff.
      for (const StuffShade& k : keys) sheet.SetPixel(x++, y0 + kKeyRow, own.Of(k.stuff, k.shade));
      sheet.SetPixel(x, y0 + kKeyRow, kSheetSeparator);
      x = x0;
      // Every palette takes one pixel per key and a separator. With 6 keys, palette 2 fills pixels
      // 0 to 5 and ends at 6, and palette 3 fills 7 to 12 and ends at 13. The whole run has to fit
      // in the column's 170 pixels.
      for (const StuffColours& palette : palettes) {
        for (const StuffShade& k : keys)
          sheet.SetPixel(x++, y0 + kPaletteRow, palette.Of(k.stuff, k.shade));
        sheet.SetPixel(x++, y0 + kPaletteRow, kSheetSeparator);
      }
    }
  return sheet;
}

LineageSheet DrawLineageSheet(int lineage) {
  // Breeds are numbered in threes, one per stage: lineage 5 has breeds 13, 14 and 15.
  const int first = 3 * lineage - 2;
  std::vector<std::string> names;
  int variations = 1;
  for (int breed = first; breed < first + 3; ++breed) {
    names.push_back(GetBreedDetails(breed).Name);
    // The three stages share one sheet, so it needs the palettes of whichever stage has the most
    // variations.
    variations = std::max(variations, VariationCountOf(breed));
  }
  const FigureStyle style = StyleOfLineage(lineage);
  const BodyPlan grown = PlanOf(GetBreedDetails(first + 2));

  LineageSheet out;
  std::array<SheetColumn, 3> stages;
  // Last stage first, because each earlier stage is measured against the final picture of the one
  // after it, including any shrinking that one went through.
  for (int stage = 3; stage >= 1; --stage) {
    float scale = 0;
    stages[static_cast<std::size_t>(stage - 1)] =
        DrawColumn(first + stage - 1, 0, style, 0, &scale);
    // Each stage is at least as big as the one before in every pose: shrink
    // an earlier stage that would outgrow the next.
    if (stage < 3) {
      const SheetColumn& next = stages[static_cast<std::size_t>(stage)];
      // Each try takes 8% off the scale and draws all poses again. After 12 tries the scale is
      // down to about 0.37 of its start, and the last drawing is kept without another check.
      for (int attempt = 0; attempt < 12; ++attempt) {
        const SheetColumn& now = stages[static_cast<std::size_t>(stage - 1)];
        bool fits = true;
        for (int pose = 0; pose < kPoseCount; ++pose)
          fits = fits && now[static_cast<std::size_t>(pose)].FilledCount() <=
                             next[static_cast<std::size_t>(pose)].FilledCount();
        if (fits) break;
        scale *= 0.92f;
        stages[static_cast<std::size_t>(stage - 1)] =
            DrawColumn(first + stage - 1, 0, style, scale, &scale);
      }
    }
    // Indexed by the stage number itself, so entry 0 stays 0.
    out.stage_scale[static_cast<std::size_t>(stage)] = scale;
  }
  SheetRecipe recipe;
  recipe.columns.assign(stages.begin(), stages.end());
  recipe.colours = LineageScheme(lineage, names, grown);
  recipe.palettes = VariationSchemes(recipe.colours, variations - 1, lineage);
  out.sheet = AssembleSheet(recipe);
  return out;
}

Surface DrawBardingSheet(int breed) {
  const int lineage = LineageNumber(breed);
  const int first = 3 * lineage - 2;
  std::vector<std::string> names;
  for (int b = first; b < first + 3; ++b) names.push_back(GetBreedDetails(b).Name);
  const FigureStyle style = StyleOfLineage(lineage);
  // The whole plain lineage is drawn just to learn the scale this stage ended up with, which can
  // be smaller than the stage's own scale.
  const LineageSheet plain = DrawLineageSheet(lineage);
  SheetRecipe recipe;
  for (int type = 1; type <= BardingTypeCount(breed); ++type)
    recipe.columns.push_back(
        DrawColumn(breed, type, style,
                   plain.stage_scale[static_cast<std::size_t>(BreedStage(breed))], nullptr));
  recipe.colours = LineageScheme(lineage, names, PlanOf(GetBreedDetails(first + 2)));
  // Only this breed's variations count here, not the most in its lineage as on the plain sheet.
  recipe.palettes = VariationSchemes(recipe.colours, VariationCountOf(breed) - 1, lineage);
  return AssembleSheet(recipe);
}

int MostPalettes() {
  int most = 1;
  for (int breed = 1; breed <= kBreedCount; ++breed) most = std::max(most, VariationCountOf(breed));
  return most - 1;
}

Surface DrawChrysalisSheet() {
  SheetRecipe recipe;
  for (int size = 1; size <= 3; ++size) {
    SheetColumn column;
    for (int pose = 0; pose < kPoseCount; ++pose)
      column[static_cast<std::size_t>(pose)] = DrawChrysalis(size, static_cast<Pose>(pose));
    recipe.columns.push_back(std::move(column));
  }
  recipe.colours = {Rgbf8(150, 138, 84), Rgbf8(226, 218, 170), Rgbf8(104, 118, 60),
                    Rgbf8(120, 84, 52)};
  // Enough palettes for the breed with the most variations, so a palette number valid for any
  // breed exists here too. The chrysalis belongs to no lineage, so its seed is a fixed number.
  recipe.palettes = VariationSchemes(recipe.colours, MostPalettes(), 2);
  return AssembleSheet(recipe);
}

}  // namespace kv::datagen
