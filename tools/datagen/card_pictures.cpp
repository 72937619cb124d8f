/*
 * Paints the playing cards into one Surface: four rows of 13 faces, one row per suit, and a fifth
 * row with a mask in its first cell and four backs after it. DrawCardSheet places the cells;
 * DrawFace and DrawBack paint one each, sharing CardOutline for the rounded shape and DrawSuit for
 * the emblems. Painting happens on one Canvas in float coordinates. Once that has become a
 * Surface, the mask is cut to pure black and white, and the pixels it leaves white are blackened
 * in every face and back, so this step has to come last.
 */
#include "card_pictures.h"

#include <cmath>
#include <string>
#include <vector>

#include "paint_canvas.h"
#include "paint_constants.h"
#include "stroke_font.h"

namespace kv::datagen {

namespace {

// One pixel more than the card each way, which leaves a gap between cells: column 1 covers x 51 to
// 100 and column 2 starts at 102.
constexpr int kPitchX = 51;
constexpr int kPitchY = 71;
constexpr float kCardW = 50;
constexpr float kCardH = 70;
constexpr float kCorner = 5;

const Rgbf kPaper = Rgbf8(250, 247, 236);
const Rgbf kCardInk = Rgbf8(30, 30, 40);

struct Suit {
  Rgbf colour;
  Rgbf dark;
};

const Suit kSuits[4] = {
    {Rgbf8(232, 150, 20), Rgbf8(150, 80, 0)},  // suns
    {Rgbf8(40, 150, 60), Rgbf8(10, 80, 25)},   // leaves
    {Rgbf8(50, 90, 200), Rgbf8(20, 40, 120)},  // moons
    {Rgbf8(205, 35, 35), Rgbf8(120, 10, 10)},  // flames
};

// The rounded card outline as a polygon.
std::vector<Point> CardOutline(float x, float y, float inset) {
  std::vector<Point> points;
  // The radius shrinks with the inset so that nested outlines keep parallel corners: 5 at inset 0,
  // 2 at inset 3. An inset of 5 or more would leave no positive radius.
  const float r = kCorner - inset;
  const float x0 = x + inset, y0 = y + inset, x1 = x + kCardW - inset, y1 = y + kCardH - inset;
  const Point centres[4] = {{x1 - r, y0 + r}, {x1 - r, y1 - r}, {x0 + r, y1 - r}, {x0 + r, y0 + r}};
  for (int c = 0; c < 4; ++c) {
    for (int s = 0; s <= 6; ++s) {
      // y grows downward, so -90 degrees points up. The corners run clockwise from the top right,
      // each a quarter turn in seven points; the straight edges come from joining one corner's
      // last point to the next one's first.
      const float a =
          (-90.0f + 90.0f * static_cast<float>(c) + 15.0f * static_cast<float>(s)) * kPi / 180.0f;
      points.push_back({centres[c].x + r * std::cos(a), centres[c].y + r * std::sin(a)});
    }
  }
  return points;
}

// suit runs from 1 to 4 and is used as an index before the switch, so another value would read
// outside kSuits.
void DrawSuit(Canvas& canvas, int suit, Point c, float size) {
  const Suit& s = kSuits[suit - 1];
  const float r = size / 2;
  switch (suit) {
    case 1: {  // a sun: a disc with eight rays
      for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * kPi / 4;
        // The lower limit on the width keeps the rays visible on small suns: size 7 gives r 3.5
        // and a width of 0.42, raised to 0.5.
        canvas.StrokeLine({c.x + std::cos(a) * r * 0.55f, c.y + std::sin(a) * r * 0.55f},
                          {c.x + std::cos(a) * r, c.y + std::sin(a) * r}, std::max(0.5f, r * 0.12f),
                          Solid(s.colour));
      }
      canvas.FillCircle(c, r * 0.55f, Solid(s.dark));
      canvas.FillCircle(c, r * 0.42f, Solid(s.colour));
      break;
    }
    case 2: {  // a leaf: a pointed oval on a stem
      // The points go down the right side and back up the left, so they close into one outline.
      // The half sine makes the width 0 at both tips; the blade ends 0.7 r below the centre and
      // the stem goes on to r.
      std::vector<Point> leaf;
      for (int i = 0; i <= 16; ++i) {
        const float t = static_cast<float>(i) / 16.0f;
        const float y = c.y - r + 1.7f * r * t;
        const float w = r * 0.62f * std::sin(t * kPi);
        leaf.push_back({c.x + w, y});
      }
      for (int i = 16; i >= 0; --i) {
        const float t = static_cast<float>(i) / 16.0f;
        const float y = c.y - r + 1.7f * r * t;
        const float w = r * 0.62f * std::sin(t * kPi);
        leaf.push_back({c.x - w, y});
      }
      canvas.FillPolygon(leaf, Solid(s.colour));
      canvas.StrokeLine({c.x, c.y - r * 0.7f}, {c.x, c.y + r}, std::max(0.45f, r * 0.08f),
                        Solid(s.dark));
      break;
    }
    case 3: {  // a moon: a crescent
      // The crescent is what a smaller disc in paper colour leaves uncovered, so the coloured disc
      // has to be painted first.
      canvas.FillCircle(c, r * 0.9f, Solid(s.colour));
      canvas.FillCircle({c.x + r * 0.42f, c.y - r * 0.18f}, r * 0.72f, Solid(kPaper));
      break;
    }
    default: {  // a flame: a drop pointing up
      std::vector<Point> drop;
      for (int i = 0; i <= 24; ++i) {
        const float a = static_cast<float>(i) / 24.0f * 2 * kPi;
        const float bulge = 0.5f + 0.5f * std::cos(a);  // 1 at the bottom
        drop.push_back({c.x + std::sin(a) * r * 0.7f * (0.25f + 0.75f * bulge),
                        c.y + r * 0.35f - std::cos(a) * r * 0.65f * (1.0f + 0.5f * (1 - bulge))});
      }
      canvas.FillPolygon(drop, Solid(s.colour));
      canvas.FillCircle({c.x, c.y + r * 0.35f}, r * 0.25f, Solid(Rgbf8(255, 210, 80)));
      break;
    }
  }
}

std::string RankText(int rank) {
  switch (rank) {
    case 1:
      return "A";
    case 11:
      return "J";
    case 12:
      return "Q";
    case 13:
      return "K";
    default:
      return std::to_string(rank);
  }
}

// Where the pips of ranks 1 to 10 lie, in a 3 x 7 grid of the middle.
std::vector<Point> PipPlaces(int rank) {
  // Indexed by rank itself, hence the empty entry for 0; ranks above 10 have no entry. Columns run
  // 0 to 2 and rows 0 to 6, and a half row such as 1.5 puts the single pip of a seven between two
  // pairs.
  static const std::vector<std::vector<Point>> kPlaces = {
      {},
      {{1, 3}},
      {{1, 0}, {1, 6}},
      {{1, 0}, {1, 3}, {1, 6}},
      {{0, 0}, {2, 0}, {0, 6}, {2, 6}},
      {{0, 0}, {2, 0}, {1, 3}, {0, 6}, {2, 6}},
      {{0, 0}, {2, 0}, {0, 3}, {2, 3}, {0, 6}, {2, 6}},
      {{0, 0}, {2, 0}, {1, 1.5f}, {0, 3}, {2, 3}, {0, 6}, {2, 6}},
      {{0, 0}, {2, 0}, {1, 1.5f}, {0, 3}, {2, 3}, {1, 4.5f}, {0, 6}, {2, 6}},
      {{0, 0}, {2, 0}, {0, 2}, {2, 2}, {1, 3}, {0, 4}, {2, 4}, {0, 6}, {2, 6}},
      {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}, {0, 4}, {2, 4}, {1, 5}, {0, 6}, {2, 6}},
  };
  return kPlaces[static_cast<std::size_t>(rank)];
}

void DrawFace(Canvas& canvas, float x, float y, int rank, int suit) {
  const Suit& s = kSuits[suit - 1];
  canvas.FillPolygon(CardOutline(x, y, 0), Solid(Rgbf8(90, 90, 90)));
  canvas.FillPolygon(CardOutline(x, y, 1), Solid(kPaper));
  LetteringStyle corner{.height = 8, .weight = 0.12f, .tracking = 0.12f, .fill = Solid(s.dark)};
  const std::string text = RankText(rank);
  DrawLetteringCentred(canvas, text, x + 7.5f, y + 3, corner);
  DrawSuit(canvas, suit, {x + 7.5f, y + 17}, 7);
  DrawLetteringCentred(canvas, text, x + kCardW - 7.5f, y + kCardH - 11, corner);
  DrawSuit(canvas, suit, {x + kCardW - 7.5f, y + kCardH - 19}, 7);
  if (rank >= 11) {
    // A figure: a framed panel with the suit as a crest and the rank large.
    const float px0 = x + 14, py0 = y + 9, px1 = x + kCardW - 14, py1 = y + kCardH - 9;
    canvas.FillRect(
        px0, py0, px1, py1,
        VerticalRamp(py0, Mix(s.colour, kPaper, 0.6f), py1, Mix(s.colour, kPaper, 0.25f)));
    canvas.FillRect(px0, py0, px1, py0 + 1, Solid(s.dark));
    canvas.FillRect(px0, py1 - 1, px1, py1, Solid(s.dark));
    canvas.FillRect(px0, py0, px0 + 1, py1, Solid(s.dark));
    canvas.FillRect(px1 - 1, py0, px1, py1, Solid(s.dark));
    if (rank == 13) {  // a crown
      canvas.FillPolygon({{x + 17, y + 21},
                          {x + 19, y + 13},
                          {x + 22, y + 18},
                          {x + 25, y + 11},
                          {x + 28, y + 18},
                          {x + 31, y + 13},
                          {x + 33, y + 21}},
                         Solid(Rgbf8(240, 200, 40)));
    } else if (rank == 12) {  // a tiara of three pearls
      for (int i = 0; i < 3; ++i)
        canvas.FillCircle({x + 20 + 5.0f * static_cast<float>(i), y + 16}, 2,
                          Solid(Rgbf8(235, 235, 250)));
      canvas.FillRect(x + 18, y + 18, x + 32, y + 20, Solid(Rgbf8(240, 200, 40)));
    } else {  // a feathered cap
      canvas.FillEllipse({x + 25, y + 18}, 7, 3, Solid(s.dark));
      canvas.StrokeLine({x + 28, y + 16}, {x + 33, y + 10}, 1, Solid(Rgbf8(240, 200, 40)));
    }
    LetteringStyle big{.height = 16, .weight = 0.11f, .fill = Solid(s.dark)};
    DrawLetteringCentred(canvas, text, x + kCardW / 2, y + 25, big);
    DrawSuit(canvas, suit, {x + kCardW / 2, y + 51}, 11);
    // Figures must stop here, as PipPlaces has no entry for 11 and above.
    return;
  }
  // The grid has columns at 16, 25 and 34 and rows from 11 to 59 in steps of 8, so the ace at {1,
  // 3} lands on the card's centre, 25 and 35, where it has room for size 20.
  const float size = rank == 1 ? 20 : 8.5f;
  for (const Point& p : PipPlaces(rank))
    DrawSuit(canvas, suit, {x + 16 + p.x * 9, y + 11 + p.y * 8}, size);
}

void DrawBack(Canvas& canvas, float x, float y, int style) {
  static const Rgbf kBacks[4][2] = {
      {Rgbf8(150, 25, 35), Rgbf8(215, 90, 80)},
      {Rgbf8(25, 50, 140), Rgbf8(95, 140, 220)},
      {Rgbf8(20, 100, 55), Rgbf8(110, 190, 120)},
      {Rgbf8(85, 30, 115), Rgbf8(195, 160, 60)},
  };
  const Rgbf ground = kBacks[style - 1][0];
  const Rgbf pattern = kBacks[style - 1][1];
  canvas.FillPolygon(CardOutline(x, y, 0), Solid(Rgbf8(245, 245, 245)));
  canvas.FillPolygon(CardOutline(x, y, 3), Solid(ground));
  const float x0 = x + 5, y0 = y + 5, x1 = x + kCardW - 5, y1 = y + kCardH - 5;
  switch (style) {
    case 1:  // a lattice of small diamonds
      canvas.Shade(
          static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1),
          [](float px, float py) {
            // u and v number diagonal bands, and the parity of their sum picks the colour. Where
            // the difference falls below zero, floor keeps the bands even; a plain cast would
            // round toward zero and make one band twice as wide.
            const int u = static_cast<int>(std::floor((px + py) / 4));
            const int v = static_cast<int>(std::floor((px - py + 200) / 4));
            return (u + v) % 2 == 0 ? 1.0f : 0.0f;
          },
          Solid(pattern));
      break;
    case 2:  // stripes
      for (float sx = x0 + 2; sx < x1; sx += 5) canvas.FillRect(sx, y0, sx + 2, y1, Solid(pattern));
      break;
    case 3:  // dots
      for (float sy = y0 + 3; sy < y1; sy += 6)
        for (float sx = x0 + 3; sx < x1; sx += 6) canvas.FillCircle({sx, sy}, 1.6f, Solid(pattern));
      break;
    default:  // a diamond and a sun
      canvas.FillPolygon({{x + kCardW / 2, y0 + 2},
                          {x1 - 2, y + kCardH / 2},
                          {x + kCardW / 2, y1 - 2},
                          {x0 + 2, y + kCardH / 2}},
                         Solid(pattern));
      // Clears a disc of radius 7 so that the sun, of radius 6, stands on the ground colour with a
      // pixel to spare.
      canvas.FillCircle({x + kCardW / 2, y + kCardH / 2}, 7, Solid(ground));
      DrawSuit(canvas, 1, {x + kCardW / 2, y + kCardH / 2}, 12);
      break;
  }
}

}  // namespace

Surface DrawCardSheet() {
  // The last column and row need no gap after them, hence the -1: 662 x 354 pixels.
  Canvas canvas(13 * kPitchX - 1, 5 * kPitchY - 1);
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 1; rank <= 13; ++rank)
      DrawFace(canvas, static_cast<float>((rank - 1) * kPitchX),
               static_cast<float>((suit - 1) * kPitchY), rank, suit);
  const float row = 4 * kPitchY;
  canvas.FillRect(0, row, kCardW, row + kCardH, Solid({1, 1, 1}));
  canvas.FillPolygon(CardOutline(0, row, 0), Solid({0, 0, 0}));
  for (int style = 1; style <= 4; ++style)
    DrawBack(canvas, static_cast<float>(style * kPitchX), row, style);
  Surface sheet = canvas.ToSurface();
  // The mask must be pure black and white so that AND leaves no tint: a
  // pixel the card covers at least half is the card's.
  for (int y = 0; y < static_cast<int>(kCardH); ++y)
    for (int x = 0; x < static_cast<int>(kCardW); ++x) {
      // Only black and white were painted in this cell, so its blends are grey and the lowest byte
      // alone tells how light a pixel is.
      const Colour c = sheet.Pixel(x, static_cast<int>(row) + y);
      const bool card = (c & 0xff) < 128;
      sheet.SetPixel(x, static_cast<int>(row) + y, card ? 0 : 0xffffff);
      // Where the mask is white the faces and backs must be black.
      if (card) continue;
      for (int col = 0; col < 13; ++col)
        for (int r = 0; r < 5; ++r) {
          // Column 0 of the last row is the mask itself, where clearing would undo the white just
          // set; columns 5 to 12 hold no back.
          if (r == 4 && (col == 0 || col > 4)) continue;
          sheet.SetPixel(col * kPitchX + x, r * kPitchY + y, 0);
        }
    }
  return sheet;
}

}  // namespace kv::datagen
