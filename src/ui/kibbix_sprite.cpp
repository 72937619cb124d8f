#include "ui/kibbix_sprite.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "breeds/breed_names.h"
#include "model/rules/flag_strings.h"
#include "model/rules/skill_impairment.h"
#include "records/kibbix_record.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "util/leading_number.h"
#include "util/number_text.h"
#include "util/numeric.h"
#include "util/rounding.h"

namespace kv {
namespace {

// The key a request's sheet is cached under and the column it draws.
struct SheetChoice {
  int breed_key = 0;
  int column = 0;
};

SheetChoice ChooseSheet(const KibbixSprite& s) {
  if (s.column > 0) return {0, s.column};
  if (s.barding > 0) return {s.breed, s.barding};
  return {s.breed, BreedStage(s.breed)};
}

// The file of a request's sheet, below the kibbix folder: named only on a
// miss, as a drawn sprite is nearly always in the cache.
std::string SheetFile(const KibbixSprite& s) {
  if (s.column > 0) return s.barding > 0 ? "bdg\\0.dat" : "0.dat";
  if (s.barding > 0) return "bdg\\" + NumberText(s.breed) + ".dat";
  return NumberText(LineageNumber(s.breed)) + ".dat";
}

int PoseOffset(const KibbixSprite& s) {
  if (s.back_view) return kSheetPoseHeight * static_cast<int>(SpritePose::Back);
  SpritePose pose = SpritePose::Front;
  if (s.grounded) pose = SpritePose::Grounded;
  if (s.prone) pose = SpritePose::Prone;
  if (s.withdrawn) pose = SpritePose::Withdrawn;
  return kSheetPoseHeight * static_cast<int>(pose);
}

// A colour tag's number, rounded to a whole 16-bit number; 0 without one.
int TagNumber(std::string_view text) {
  return NearestInt16(LeadingNumber(text));
}

// The pixels of one row of a column, stopping at the sheet's edge.
std::vector<Colour> ColumnRow(const Surface& sheet, int x0, int y) {
  std::vector<Colour> row;
  if (y < 0 || y >= sheet.height()) return row;
  const int from = std::max(x0, 0);
  const int to = std::min(x0 + kSpriteSize, sheet.width());
  for (int x = from; x < to; ++x) row.push_back(sheet.Row(y)[x]);
  return row;
}

// Distinct colours before the first separator, in order of first sight.
std::vector<Colour> KeyColours(const std::vector<Colour>& row) {
  std::vector<Colour> keys;
  for (Colour c : row) {
    if (c == kSheetSeparator) break;
    if (std::find(keys.begin(), keys.end(), c) == keys.end()) keys.push_back(c);
  }
  return keys;
}

// Palette n (2 and up) of a palette row: the pixels after the (n - 2)th
// separator up to the next one. A run the row ends before closing is no
// palette (the rest of a row after the last palette is filler), so a
// palette the row does not hold is empty; nothing past the row is read.
std::vector<Colour> Palette(const std::vector<Colour>& row, int n) {
  int run = 2;
  std::vector<Colour> palette;
  for (Colour c : row) {
    if (c == kSheetSeparator) {
      if (run == n) return palette;
      ++run;
    } else if (run == n) {
      palette.push_back(c);
    }
  }
  return {};
}

void RecolourBlock(Surface& sheet, int x0, int y0, const std::vector<Colour>& keys,
                   const std::vector<Colour>& colours) {
  const int from = std::max(x0, 0);
  const int to = std::min(x0 + kSpriteSize, sheet.width());
  const int bottom = std::min(y0 + kSpriteSize, sheet.height());
  // Runs of one colour are common, so the last lookup is remembered.
  Colour last_from = 0, last_to = 0;
  bool last_known = false;
  for (int y = std::max(y0, 0); y < bottom; ++y) {
    std::uint32_t* row = sheet.Row(y);
    for (int x = from; x < to; ++x) {
      const Colour c = row[x];
      if (last_known && c == last_from) {
        row[x] = last_to;
        continue;
      }
      const auto found = std::find(keys.begin(), keys.end(), c);
      if (found == keys.end()) continue;
      last_from = c;
      last_to = colours[static_cast<std::size_t>(found - keys.begin())];
      last_known = true;
      row[x] = last_to;
    }
  }
}

// The masked draw of a sprite partly outside its surfaces: the mask and the
// picture transferred one after the other, each clipped on its own.
void DrawMaskedByBlocks(Surface& gfx, const Surface& sheet, const MaskedDraw& draw) {
  const Rect& to = draw.to;
  if (!draw.mirrored) {
    Blit(gfx, to, sheet, draw.mask_at, rop::kSrcAnd);
    Blit(gfx, to, sheet, draw.picture_at, rop::kSrcPaint);
    return;
  }
  if (to.empty()) return;
  // Drawn right to left from the area's right edge.
  StretchOptions mask{.dx = to.x + to.width - 1,
                      .dy = to.y,
                      .dw = -to.width,
                      .dh = to.height,
                      .sx = draw.mask_at.x,
                      .sy = draw.mask_at.y,
                      .sw = to.width,
                      .sh = to.height,
                      .raster_op = rop::kSrcAnd};
  StretchBlit(gfx, sheet, mask);
  StretchOptions picture = mask;
  picture.sx = draw.picture_at.x;
  picture.sy = draw.picture_at.y;
  picture.raster_op = rop::kSrcPaint;
  StretchBlit(gfx, sheet, picture);
}

// The web's block on the screen and its top-left in the effects picture.
struct WebBlock {
  Rect to{};
  Point at{};
};

WebBlock WebArea(const KibbixSprite& s) {
  if (!s.back_view) {
    return {{s.x, s.y, kSpriteSize - s.clip_left - s.clip_right,
             kSpriteSize - s.clip_top - s.clip_bottom},
            {147 + s.clip_left, s.clip_top}};
  }
  return {{s.x, s.y + 84, 85 - s.clip_left - s.clip_right, 85 - s.clip_top - s.clip_bottom},
          {231 + s.clip_left, s.clip_top}};
}

// What a surface keeps of a colour (SetPixel's mask).
constexpr Colour kColourBits = 0x00FFFFFF;

// Where the overlays draw. When the web was painted in the sprite's own
// pass, whatever an overlay sets afterwards gets the web painted over it
// again, so each pixel ends as if the web had been painted last.
struct OverlayCanvas {
  Surface& gfx;
  const KibbixSprite& s;
  WebBlock web{};
  const Surface* painted_web = nullptr;  // the effects picture

  // The web's pixel over (px, py), 0 where no web is painted yet.
  Colour WebOver(int px, int py) const {
    const Rect& to = web.to;
    if (!painted_web || px < to.x || py < to.y || px > to.right() || py > to.bottom()) return 0;
    // The web's block lies inside the effects picture when it is painted.
    return painted_web->Row(web.at.y + py - to.y)[web.at.x + px - to.x];
  }

  void Plot(int px, int py, Colour colour) const {
    if (px > s.x && px < s.x + kSpriteSize - s.clip_right && py > s.y &&
        py < s.y + kSpriteSize - s.clip_bottom)
      gfx.SetPixel(px, py, colour | WebOver(px, py));
  }

  // Plots the points in turn; when the block holding them lies wholly where
  // a point is plotted and inside the web's block, without a check a point.
  void PlotAll(std::span<const Point> points, std::span<const Colour> colours,
               const Rect& bounds) const {
    if (!PlotsWhole(bounds)) {
      for (std::size_t i = 0; i < points.size(); ++i) Plot(points[i].x, points[i].y, colours[i]);
      return;
    }
    if (!painted_web) {
      for (std::size_t i = 0; i < points.size(); ++i)
        gfx.Row(points[i].y)[points[i].x] = colours[i] & kColourBits;
      return;
    }
    const int web_dx = web.at.x - web.to.x, web_dy = web.at.y - web.to.y;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Point p = points[i];
      gfx.Row(p.y)[p.x] = (colours[i] | painted_web->Row(p.y + web_dy)[p.x + web_dx]) & kColourBits;
    }
  }

  // Whether every pixel of the block is plotted where it lies (inside the
  // picture less its right and bottom clips, and inside the surface) and,
  // with a web painted, lies over the web.
  bool PlotsWhole(const Rect& b) const {
    if (b.empty()) return true;
    const std::int64_t right = b.right(), bottom = b.bottom();
    const bool plotted = b.x > s.x && right < s.x + kSpriteSize - s.clip_right && b.y > s.y &&
                         bottom < s.y + kSpriteSize - s.clip_bottom && b.x >= 0 && b.y >= 0 &&
                         right < gfx.width() && bottom < gfx.height();
    const Rect& to = web.to;
    return plotted && (!painted_web || (b.x >= to.x && b.y >= to.y && right <= to.right() &&
                                        bottom <= to.bottom()));
  }

  // Paints the web again over the part of the block it covers.
  void RepaintWeb(const Rect& block) const {
    if (!painted_web) return;
    const int left = std::max(block.x, web.to.x), top = std::max(block.y, web.to.y);
    const int right = static_cast<int>(std::min(block.right(), web.to.right()));
    const int bottom = static_cast<int>(std::min(block.bottom(), web.to.bottom()));
    if (left > right || top > bottom) return;
    Blit(gfx, {left, top, right - left + 1, bottom - top + 1}, *painted_web,
         {web.at.x + left - web.to.x, web.at.y + top - web.to.y}, rop::kSrcPaint);
  }
};

int Roll(Game& game, int sides) {
  return game.cosmetic_dice.RollDice(sides, 1);
}

void DrawFlames(Game& game, const OverlayCanvas& canvas) {
  const KibbixSprite& s = canvas.s;
  const bool front = !s.back_view;
  for (int spark = 0; spark < 35; ++spark) {
    const int radius = Roll(game, front ? 75 : 150);
    const int angle = Roll(game, front ? 360 : 90);
    const Point p = front ? PointOnCircle(s.x + 85, s.y + 85, radius, angle)
                          : PointOnCircle(s.x, s.y + 168, radius, angle);
    canvas.Plot(p.x, p.y, Rgb(255, Roll(game, 255), 0));
    if (Roll(game, 2) == 2) {
      canvas.Plot(p.x + 1, p.y, Rgb(255, Roll(game, 255), 0));
      canvas.Plot(p.x + 1, p.y + 1, Rgb(255, Roll(game, 255), 0));
      canvas.Plot(p.x, p.y + 1, Rgb(255, Roll(game, 255), 0));
    }
  }
}

void DrawStars(Game& game, const OverlayCanvas& canvas) {
  const KibbixSprite& s = canvas.s;
  const Surface& effects = game.pictures.MoveGFX;
  const bool front = !s.back_view;
  for (int star = 0; star < 2; ++star) {
    const int radius = Roll(game, front ? 60 : 150);
    const int angle = front ? Roll(game, 360) : Roll(game, 70) + 10;
    const Point p = front ? PointOnCircle(s.x + 85, s.y + 85, radius, angle)
                          : PointOnCircle(s.x, s.y + 159, radius, angle);
    const int source_y = 115 + 12 * (Roll(game, 2) - 1);
    const int colour = Roll(game, 4);
    if (p.x > s.x && p.x < s.x + 159 - s.clip_right && p.y > s.y &&
        p.y < s.y + 159 - s.clip_bottom) {
      const Rect star_block{p.x, p.y, 9, 11};
      Blit(canvas.gfx, star_block, effects, {40, source_y}, rop::kSrcAnd);
      Blit(canvas.gfx, star_block, effects, {10 * (colour - 1), source_y}, rop::kSrcPaint);
      canvas.RepaintWeb(star_block);
    }
  }
}

// The force field's rings, one for each radius its dice can give, made once:
// each frame draws two of them around a sprite.
class FieldRings {
 public:
  static constexpr int kFrontRadius = 50, kFrontDie = 20, kBackRadius = 100, kBackDie = 50;
  static constexpr std::size_t kFrontPoints = 360, kBackPoints = 90;

  FieldRings() {
    for (int r = kFrontRadius + 1; r <= kFrontRadius + kFrontDie; ++r)
      front_.emplace_back(r, 1, kFrontPoints);
    for (int r = kBackRadius + 1; r <= kBackRadius + kBackDie; ++r)
      back_.emplace_back(r, 1, kBackPoints);
  }

  // The ring of that radius, or none beyond the dice's reach.
  const CircleRing* Ring(bool front, int radius) const {
    const std::vector<CircleRing>& rings = front ? front_ : back_;
    const int n = radius - (front ? kFrontRadius : kBackRadius) - 1;
    return n >= 0 && n < static_cast<int>(rings.size()) ? &rings[static_cast<std::size_t>(n)]
                                                        : nullptr;
  }

 private:
  std::vector<CircleRing> front_, back_;
};

const FieldRings& TheFieldRings() {
  static const FieldRings rings;
  return rings;
}

void DrawForceField(Game& game, const OverlayCanvas& canvas) {
  const KibbixSprite& s = canvas.s;
  const bool front = !s.back_view;
  const int centre_x = front ? s.x + 85 : s.x, centre_y = front ? s.y + 85 : s.y + 168;
  const std::size_t count = front ? FieldRings::kFrontPoints : FieldRings::kBackPoints;
  // A ring's points, then its colours in the order the dice give them, then
  // its pixels: each step a tight loop of its own.
  std::array<Point, FieldRings::kFrontPoints> points;
  std::array<Colour, FieldRings::kFrontPoints> colours;
  // Each point's green above 200, then its blue.
  constexpr int kColourDice[] = {55, 200};
  std::array<int, 2 * FieldRings::kFrontPoints> faces;
  for (int ring = 0; ring < 2; ++ring) {
    const int radius = front ? FieldRings::kFrontRadius + Roll(game, FieldRings::kFrontDie)
                             : FieldRings::kBackRadius + Roll(game, FieldRings::kBackDie);
    const std::span<Point> ring_points = std::span(points).first(count);
    Rect bounds{centre_x - radius, centre_y - radius, 2 * radius + 1, 2 * radius + 1};
    if (const CircleRing* cached = TheFieldRings().Ring(front, radius)) {
      cached->PlaceAt(centre_x, centre_y, ring_points);
      const Point least = cached->least(), most = cached->most();
      bounds = {centre_x + least.x, centre_y + least.y, most.x - least.x + 1, most.y - least.y + 1};
    } else {
      PointsOnCircle(centre_x, centre_y, radius, 1, ring_points);
    }
    game.cosmetic_dice.RollSingleDice(kColourDice, std::span(faces).first(2 * count));
    for (std::size_t i = 0; i < count; ++i)
      colours[i] = Rgb(0, 200 + faces[2 * i], faces[2 * i + 1]);
    canvas.PlotAll(ring_points, std::span(colours).first(count), bounds);
  }
}

}  // namespace

void RecolourSheetColumn(Surface& sheet, int column, std::string_view colour_tags) {
  const int variation = TagNumber(FlagValue(colour_tags, "VARIATION"));
  const int brightness = TagNumber(FlagValue(colour_tags, "BRIGHTNESS"));
  const int x0 = kSheetColumnWidth * (column - 1);
  const int blocks = sheet.height() / kSheetPoseHeight;

  std::vector<std::vector<Colour>> keys(static_cast<std::size_t>(std::max(blocks, 0)));
  std::size_t most_keys = 0;
  for (int b = 0; b < blocks; ++b) {
    keys[b] = KeyColours(ColumnRow(sheet, x0, kSheetPoseHeight * b + kSheetKeyRow));
    most_keys = std::max(most_keys, keys[b].size());
  }
  if (most_keys == 0) return;

  for (int b = 0; b < blocks; ++b) {
    const std::vector<Colour>& block_keys = keys[b];
    if (block_keys.empty()) continue;
    std::vector<Colour> colours(block_keys.size(), 0);
    if (variation < 2) {
      for (std::size_t k = 0; k < block_keys.size(); ++k)
        colours[k] = TintColour(block_keys[k], brightness);
    } else {
      const std::vector<Colour> palette =
          Palette(ColumnRow(sheet, x0, kSheetPoseHeight * b + kSheetPaletteRow), variation);
      // Key colours the palette does not reach stay black.
      for (std::size_t k = 0; k < block_keys.size() && k < palette.size(); ++k)
        colours[k] = TintColour(palette[k], brightness);
    }
    if (colours == block_keys) continue;
    RecolourBlock(sheet, x0, kSheetPoseHeight * b, block_keys, colours);
  }
}

int CachedSpriteSheet(Game& game, const KibbixSprite& sprite) {
  SpriteCache& cache = game.pictures.Sprites;
  const SheetChoice choice = ChooseSheet(sprite);
  for (int n = 1; n <= SpriteCache::kSlots; ++n) {
    const SpriteCacheSlot& slot = cache.Slot(n);
    if (slot.BreedKey == choice.breed_key && slot.ColourTags == sprite.colour_tags &&
        slot.BardingKey == sprite.barding && slot.Column == choice.column)
      return n;
  }
  cache.LastSlot = cache.LastSlot % SpriteCache::kSlots + 1;
  SpriteCacheSlot& slot = cache.Slot(cache.LastSlot);
  // Loaded aside first, so a sheet that fails to load leaves the slot as
  // it was rather than a picture under another look's key.
  Surface sheet;
  LoadGraphic(sheet, game.data, game.pictures.Paths.KibbixFolder + SheetFile(sprite));
  RecolourSheetColumn(sheet, choice.column, sprite.colour_tags);
  slot.KibPic = std::move(sheet);
  slot.BreedKey = choice.breed_key;
  slot.ColourTags = std::string(sprite.colour_tags);
  slot.BardingKey = sprite.barding;
  slot.Column = choice.column;
  return cache.LastSlot;
}

void DrawKibbixSprite(Game& game, const KibbixSprite& s) {
  const int n = CachedSpriteSheet(game, s);
  const Surface& sheet = game.pictures.Sprites.Slot(n).KibPic;
  const int column = ChooseSheet(s).column;
  const int w = kSpriteSize - s.clip_left - s.clip_right;
  const int h = kSpriteSize - s.clip_top - s.clip_bottom;
  const int source_y = PoseOffset(s) + s.clip_top;
  // Mirrored, the columns are read from the picture's right edge: the clip
  // margins still name the sides of the picture as it appears.
  const int source_x = kSheetColumnWidth * (column - 1) + (s.mirror ? s.clip_right : s.clip_left);
  MaskedDraw draw{.to = {s.x, s.y, w, h},
                  .mask_at = {source_x, source_y + kSheetMaskTop},
                  .picture_at = {source_x, source_y},
                  .mirrored = s.mirror};
  Surface& gfx = game.platform.GFXPage;
  const Surface& effects = game.pictures.MoveGFX;
  OverlayCanvas canvas{.gfx = gfx, .s = s, .web = WebArea(s)};
  // In front the web covers the picture's own block, so it is painted in
  // the same pass (the overlays between paint it again where they draw).
  if (s.web && !s.back_view) {
    draw.over = &effects;
    draw.over_at = canvas.web.at;
  }
  if (DrawMasked(gfx, sheet, draw))
    canvas.painted_web = draw.over;
  else
    DrawMaskedByBlocks(gfx, sheet, draw);
  if (s.flames) DrawFlames(game, canvas);
  if (s.stars) DrawStars(game, canvas);
  if (s.force_field) DrawForceField(game, canvas);
  if (s.web && !canvas.painted_web)
    Blit(gfx, canvas.web.to, effects, canvas.web.at, rop::kSrcPaint);
}

KibbixSprite FighterSprite(const KibbixRecord& kibbix, int x, int y) {
  const auto flag = [&](int n) { return kibbix.ConditionFlags[n] != 0; };
  const auto counter = [&](int n) { return kibbix.ConditionCounters[n] > 0; };
  KibbixSprite s;
  s.breed = kibbix.Breed;
  s.x = x;
  s.y = y;
  s.withdrawn = flag(kWithdrawn) || flag(kTuckedUp);
  s.prone = flag(kProne);
  s.grounded = UsesGroundPose(kibbix);
  s.flames = counter(kFlameShielded) || kibbix.Burning > 0;
  s.stars = counter(kStarShielded);
  s.force_field = counter(kForceFielded);
  s.web = flag(kEnsnared);
  s.colour_tags = kibbix.ColourTags;
  s.barding = kibbix.Barding;
  return s;
}

}  // namespace kv
