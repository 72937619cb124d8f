#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/surface.h"
#include "ui/picture_caches.h"

namespace kv {

struct Game;
struct KibbixRecord;

// Kibbix sprite sheets, one per lineage ("<lineage>.dat" in the kibbix
// folder), per barded breed ("bdg\<breed>.dat") and for the chrysalis
// pictures ("0.dat"). A sheet has one 170-pixel column per stage (or
// barding type, or chrysalis size) and one 340-row block per pose:
//   rows 0..168 the picture on black, row 169 the key colours, rows
//   170..338 the mask (white where the background shows), row 339 the
//   palettes, each ended by magenta.
inline constexpr int kSpriteSize = 169;
inline constexpr int kSheetColumnWidth = 170;
inline constexpr int kSheetPoseHeight = 340;
inline constexpr int kSheetKeyRow = 169;
inline constexpr int kSheetMaskTop = 170;
inline constexpr int kSheetPaletteRow = 339;
inline constexpr Colour kSheetSeparator = Rgb(255, 0, 255);

// Pose blocks of a sheet.
enum class SpritePose : int { Front = 0, Back = 1, Prone = 2, Withdrawn = 3, Grounded = 4 };

// One kibbix picture to draw on GFXPage.
struct KibbixSprite {
  int breed = 0;
  int x = 0;  // top-left corner of the 169 x 169 picture
  int y = 0;
  bool back_view = false;  // wins over every other pose
  // Pixels cut from each side of the picture as drawn (after mirroring).
  int clip_top = 0;
  int clip_bottom = 0;
  int clip_left = 0;
  int clip_right = 0;
  bool mirror = false;
  bool withdrawn = false;  // withdrawn or tucked up; wins over prone
  bool prone = false;      // wins over grounded
  bool grounded = false;   // a flyer that cannot fly now
  // Overlays of a fighter's state, drawn over the picture in this order.
  bool flames = false;
  bool stars = false;
  bool force_field = false;
  bool web = false;
  int column = 0;  // above 0: that column of the chrysalis sheet, whatever the breed
  std::string_view colour_tags{};  // the kibbix's ColourTags ("|VARIATION:3|BRIGHTNESS:-10|")
  int barding = 0;                 // barding type worn, 0 none
};

// Draws the kibbix from its sheet, recoloured for its colour tags, with its
// mask (so the screen shows around it) and its overlays. The overlays roll
// the presentation's dice (cosmetic_dice). A missing sheet is the GameError of LoadGraphic.
void DrawKibbixSprite(Game& game, const KibbixSprite& sprite);

// The sprite of a kibbix in a match at (x, y): its pose from its conditions,
// its flames, stars, force field and web from its counters and flags, its
// colour tags and barding. The caller sets back view, mirror and clipping.
// The record must outlive the returned value (it views its ColourTags).
KibbixSprite FighterSprite(const KibbixRecord& kibbix, int x, int y);

// The cache slot (1..16) holding the sheet for that look, loading and
// recolouring it into the next slot on a miss. DrawKibbixSprite draws from
// it; tests and benchmarks look at it directly.
int CachedSpriteSheet(Game& game, const KibbixSprite& sprite);

// Recolours one column of a loaded sheet in place, in every pose block, for
// the colour tags; the key-colour, mask and palette rows stay as they are.
void RecolourSheetColumn(Surface& sheet, int column, std::string_view colour_tags);

}  // namespace kv
