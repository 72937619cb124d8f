/*
 * Turns text into round-pen strokes on a canvas, from a built-in table of letter shapes. Strokes
 * parses a table entry into lists of points, ForEachStroke scales and places those lists letter by
 * letter, and DrawLettering runs it up to three times, for shadow, outline and fill. ForEachStroke
 * and LetteringWidth each work out the advance to the next letter with the same formula, so a
 * change to one must go into the other or centred text drifts. DrawLetterInBox skips that layout
 * and stretches a single letter instead.
 */
#include "stroke_font.h"

#include <cctype>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace kv::datagen {

namespace {

// Letters on a grid 6 units high. A stroke is a list of points; "~" makes
// it a smooth curve through them, "@" a closed smooth curve.
struct GlyphDef {
  // In grid units, like the points. It sets how far the text moves on and does not clip the
  // strokes.
  float width;
  // Strokes are separated by ';' and points by spaces, each point as x,y with y growing downwards:
  // 0 is the top of a capital and 6 its foot. Dots are very short strokes that the round pen
  // thickens.
  const char* strokes;
};

const std::map<char, GlyphDef>& Glyphs() {
  // Keys must be capitals, since lookups go through toupper first. Some shapes leave the rows 0 to
  // 6, such as the comma, whose tail reaches 6.8.
  static const std::map<char, GlyphDef> glyphs = {
      {'A', {4.2f, "0,6 2.1,0 4.2,6; 0.8,4 3.4,4"}},
      {'B',
       {4,
        "0,0 0,6; ~0,0 2.6,0 3.6,0.7 3.6,2.2 2.6,2.9 0,2.9; "
        "~0,2.9 2.8,2.9 4,3.8 4,5.2 2.9,6 0,6"}},
      {'C', {4, "~4,1.1 2.9,0.1 1.5,0.1 0.3,1.2 0,3 0.3,4.8 1.5,5.9 2.9,5.9 4,4.9"}},
      {'D', {4, "0,0 0,6; ~0,0 2,0 3.5,1 4,3 3.5,5 2,6 0,6"}},
      {'E', {3.6f, "3.6,0 0,0 0,6 3.6,6; 0,2.9 2.9,2.9"}},
      {'F', {3.6f, "3.6,0 0,0 0,6; 0,2.9 2.8,2.9"}},
      {'G',
       {4,
        "~4,1.1 2.9,0.1 1.5,0.1 0.3,1.2 0,3 0.3,4.8 1.5,5.9 2.9,5.9 4,4.9 4,3.3; "
        "4,3.3 2.3,3.3"}},
      {'H', {4, "0,0 0,6; 4,0 4,6; 0,3 4,3"}},
      {'I', {1.2f, "0.6,0 0.6,6"}},
      {'J', {3.2f, "~3.2,0 3.2,4.3 2.6,5.6 1.6,6 0.6,5.6 0,4.6"}},
      {'K', {4, "0,0 0,6; 3.8,0 0,3.6; 1.2,2.5 4,6"}},
      {'L', {3.5f, "0,0 0,6 3.5,6"}},
      {'M', {5, "0,6 0.2,0 2.5,4 4.8,0 5,6"}},
      {'N', {4, "0,6 0,0 4,6 4,0"}},
      {'O', {4.2f, "@2.1,0 0.2,1.1 0,3 0.2,4.9 2.1,6 4,4.9 4.2,3 4,1.1"}},
      {'P', {3.9f, "0,6 0,0; ~0,0 2.7,0 3.9,0.8 3.9,2.5 2.7,3.3 0,3.3"}},
      {'Q', {4.2f, "@2.1,0 0.2,1.1 0,3 0.2,4.9 2.1,6 4,4.9 4.2,3 4,1.1; 2.6,4.3 4.4,6.3"}},
      {'R', {4, "0,6 0,0; ~0,0 2.7,0 3.9,0.8 3.9,2.5 2.7,3.3 0,3.3; 2.1,3.3 4,6"}},
      {'S',
       {3.9f, "~3.8,0.9 2.6,0.05 1.2,0.1 0.2,1 0.4,2.2 2,3 3.6,3.8 3.9,5 2.9,5.9 1.3,6 0,5.1"}},
      {'T', {4.2f, "0,0 4.2,0; 2.1,0 2.1,6"}},
      {'U', {4, "~0,0 0,4.1 0.6,5.5 2,6 3.4,5.5 4,4.1 4,0"}},
      {'V', {4.2f, "0,0 2.1,6 4.2,0"}},
      {'W', {5.4f, "0,0 1.3,6 2.7,1.8 4.1,6 5.4,0"}},
      {'X', {4, "0,0 4,6; 4,0 0,6"}},
      {'Y', {4.2f, "0,0 2.1,3.2 4.2,0; 2.1,3.2 2.1,6"}},
      {'Z', {4, "0,0 4,0 0,6 4,6"}},
      {'0', {4, "@2,0 0.2,1.2 0,3 0.2,4.8 2,6 3.8,4.8 4,3 3.8,1.2"}},
      {'1', {2.4f, "0.6,1.2 1.8,0 1.8,6"}},
      {'2', {4, "~0.2,1.3 1.2,0.1 2.6,0.1 3.7,1 3.6,2.3 2.4,3.6 0,6; 0,6 4,6"}},
      {'3',
       {4,
        "~0.1,0.8 1.5,0 3,0.2 3.7,1.3 3,2.6 1.6,2.9; ~1.6,2.9 3.2,3.2 3.9,4.5 3.1,5.7 1.5,6 "
        "0,5.2"}},
      {'4', {4, "3,6 3,0 0,4.2 4,4.2"}},
      {'5', {4, "3.7,0 0.5,0 0.2,2.8; ~0.2,2.8 1.8,2.4 3.3,2.8 4,4.2 3.4,5.6 1.8,6 0,5.3"}},
      {'6', {4, "~3.5,0.4 2,0 0.7,0.9 0,3 0.3,5 1.8,6 3.3,5.6 4,4.2 3.4,2.9 2,2.5 0.3,3.3"}},
      {'7', {4, "0,0 4,0 1.4,6"}},
      {'8',
       {4, "@2,0 0.5,0.6 0.5,2.1 2,2.9 3.5,3.7 3.8,5.2 2,6 0.2,5.2 0.5,3.7 2,2.9 3.5,2.1 3.5,0.6"}},
      {'9', {4, "~0.5,5.6 2,6 3.3,5.1 4,3 3.7,1 2.2,0 0.7,0.4 0,1.8 0.6,3.1 2,3.5 3.7,2.7"}},
      {'-', {2.6f, "0.3,3.3 2.3,3.3"}},
      {'.', {1, "0.5,5.75 0.5,5.8"}},
      {',', {1, "0.7,5.6 0.2,6.8"}},
      {'!', {1.2f, "0.6,0 0.6,4; 0.6,5.75 0.6,5.8"}},
      {'?', {3.6f, "~0.1,1.2 1.2,0.1 2.8,0.2 3.6,1.3 3,2.6 1.8,3.3 1.8,4.3; 1.8,5.75 1.8,5.8"}},
      {'\'', {1, "0.5,0 0.5,1.6"}},
      {':', {1, "0.5,1.9 0.5,2; 0.5,5.75 0.5,5.8"}},
      {'(', {1.6f, "~1.5,-0.2 0.3,1.6 0,3 0.3,4.4 1.5,6.2"}},
      {')', {1.6f, "~0.1,-0.2 1.3,1.6 1.6,3 1.3,4.4 0.1,6.2"}},
  };
  return glyphs;
}

// Also the width of a character that has no entry in the table, which leaves a gap of this size.
constexpr float kSpaceWidth = 2.6f;

// The strokes of a letter in grid units.
std::vector<std::vector<Point>> Strokes(char letter) {
  std::vector<std::vector<Point>> strokes;
  // The cast to unsigned char matters: toupper has undefined behaviour for a negative char.
  const auto found =
      Glyphs().find(static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
  if (found == Glyphs().end()) return strokes;
  std::stringstream all(found->second.strokes);
  for (std::string part; std::getline(all, part, ';');) {
    std::stringstream in(part);
    std::string word;
    // Set by a marker on one point, these hold for the whole stroke and start afresh for the next
    // one.
    bool smooth = false, closed = false;
    std::vector<Point> points;
    while (in >> word) {
      // The marker has to go before stof sees the word, since stof throws on "~0".
      if (word[0] == '~') smooth = true, word.erase(0, 1);
      if (!word.empty() && word[0] == '@') smooth = closed = true, word.erase(0, 1);
      const auto comma = word.find(',');
      points.push_back({std::stof(word.substr(0, comma)), std::stof(word.substr(comma + 1))});
    }
    strokes.push_back(smooth ? SmoothCurve(points, 10, closed) : points);
  }
  return strokes;
}

float GlyphWidth(char letter) {
  const auto found =
      Glyphs().find(static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
  return found == Glyphs().end() ? kSpaceWidth : found->second.width;
}

struct LetterMeasures {
  float unit, pen;
};

// The pen sticks out by its radius above and below the grid, so two radii come off the height
// before it is split into 6 units. At height 20 and weight 0.09 the pen is 1.8 and a unit is (20 -
// 3.6) / 6 = 2.73 pixels. The weight has to stay below 0.5, or the unit is no longer positive.
LetterMeasures LayoutOf(const LetteringStyle& style) {
  const float pen = style.weight * style.height;
  return {(style.height - 2 * pen) / 6.0f, pen};
}

// Calls back with every stroke of the text placed on the canvas.
template <typename Visit>
void ForEachStroke(std::string_view text, Point top_left, const LetteringStyle& style,
                   Visit visit) {
  const LetterMeasures layout = LayoutOf(style);
  // Starts one pen radius in, so that ink at grid column 0 begins at top_left.x.
  float x = top_left.x + layout.pen;
  for (char letter : text) {
    for (const auto& stroke : Strokes(letter)) {
      std::vector<Point> placed;
      for (const Point& p : stroke)
        placed.push_back({x + p.x * layout.unit, top_left.y + layout.pen + p.y * layout.unit});
      visit(placed, layout.pen);
    }
    // With the default style an H moves on by 4 * 2.73 + 3.6 + 5 = 19.5 pixels.
    x += GlyphWidth(letter) * layout.unit + 2 * layout.pen + style.tracking * style.height;
  }
}

}  // namespace

float LetteringWidth(std::string_view text, const LetteringStyle& style) {
  const LetterMeasures layout = LayoutOf(style);
  float width = 0;
  for (char letter : text)
    width += GlyphWidth(letter) * layout.unit + 2 * layout.pen + style.tracking * style.height;
  // Tracking belongs between letters, so the last letter's share comes off again. Empty text has
  // no share to give back and would come out negative. Outline and shadow are not counted.
  return text.empty() ? 0 : width - style.tracking * style.height;
}

void DrawLettering(Canvas& canvas, std::string_view text, Point top_left,
                   const LetteringStyle& style) {
  if (style.shadow_offset.x != 0 || style.shadow_offset.y != 0) {
    const Point shadowed{top_left.x + style.shadow_offset.x, top_left.y + style.shadow_offset.y};
    ForEachStroke(text, shadowed, style, [&](const std::vector<Point>& stroke, float pen) {
      // The shadow pen includes the outline, so the shadow has the shape of the outlined letter.
      canvas.Stroke(stroke, pen + style.outline, Solid(style.shadow_colour), style.shadow_alpha);
    });
  }
  // Goes over the whole text before the fill does, so one letter's outline can't cover its
  // neighbour's fill. The fill then leaves a border of style.outline pixels showing around the
  // strokes.
  if (style.outline > 0)
    ForEachStroke(text, top_left, style, [&](const std::vector<Point>& stroke, float pen) {
      canvas.Stroke(stroke, pen + style.outline, Solid(style.outline_colour));
    });
  ForEachStroke(text, top_left, style, [&](const std::vector<Point>& stroke, float pen) {
    canvas.Stroke(stroke, pen, style.fill);
  });
}

void DrawLetteringCentred(Canvas& canvas, std::string_view text, float centre_x, float top,
                          const LetteringStyle& style) {
  DrawLettering(canvas, text, {centre_x - LetteringWidth(text, style) / 2, top}, style);
}

void DrawLetterInBox(Canvas& canvas, char letter, float x0, float y0, float x1, float y1,
                     float pen_radius, const Paint& paint) {
  // Width and height scale separately. For an F, 3.6 units wide, in a box 16 wide with a 2.2 pen,
  // this is (16 - 4.4) / 3.6 = 3.2. The box must be larger than two pen radii both ways, or the
  // letter collapses or flips.
  const float sx = (x1 - x0 - 2 * pen_radius) / GlyphWidth(letter);
  const float sy = (y1 - y0 - 2 * pen_radius) / 6.0f;
  for (const auto& stroke : Strokes(letter)) {
    std::vector<Point> placed;
    for (const Point& p : stroke)
      placed.push_back({x0 + pen_radius + p.x * sx, y0 + pen_radius + p.y * sy});
    canvas.Stroke(placed, pen_radius, paint);
  }
}

}  // namespace kv::datagen
