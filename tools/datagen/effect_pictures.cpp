/*
 * Draws the move-effect sheet and the talent icon strip pixel by pixel, each on a surface that
 * starts out black. The effect figures other than the web are given as a shape test and a colour
 * function in cell coordinates; DrawCell samples both and fills picture and mask together, so the
 * two agree exactly. The web is stroked on a canvas of its own and copied in whole. The icons come
 * from grids of letters that IconColour turns into colours.
 */
#include "effect_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

#include "paint_canvas.h"
#include "paint_constants.h"

namespace kv::datagen {

namespace {

// A masked cell: every pixel whose centre the shape covers takes the
// shape's colour in the picture and black in the mask; the mask is white
// elsewhere and the picture black.
struct Cell {
  // Top left corners in sheet pixels; picture and mask share one size.
  int picture_x, picture_y, mask_x, mask_y, width, height;
};

using Inside = std::function<bool(float x, float y)>;
using Colouring = std::function<Colour(float x, float y)>;

// The shape and colour functions get coordinates relative to the cell, so one shape serves
// wherever the cell lies. The colour is asked for only where the shape covers the pixel. Pass
// draw_mask as false when several pictures share a mask that another call draws.
void DrawCell(Surface& sheet, const Cell& cell, const Inside& inside, const Colouring& colour,
              bool draw_mask = true) {
  for (int y = 0; y < cell.height; ++y)
    for (int x = 0; x < cell.width; ++x) {
      const float cx = x + 0.5f, cy = y + 0.5f;
      const bool in = inside(cx, cy);
      sheet.SetPixel(cell.picture_x + x, cell.picture_y + y, in ? colour(cx, cy) : kBlack);
      if (draw_mask) sheet.SetPixel(cell.mask_x + x, cell.mask_y + y, in ? kBlack : kWhite);
    }
}

// Distance from a point to the segment a-b, found by projecting the point on the line. Comparing
// it with a radius gives a thick line with round ends.
float SegmentDistance(float x, float y, float ax, float ay, float bx, float by) {
  const float vx = bx - ax, vy = by - ay;
  const float length2 = vx * vx + vy * vy;
  // A segment of no length gives t = 0, the distance to a, instead of a division by zero.
  float t = length2 > 0 ? ((x - ax) * vx + (y - ay) * vy) / length2 : 0;
  // Past either end the nearest point is the end itself: for (0,0)-(10,0) and the point (13,4), t
  // goes from 1.3 to 1 and the distance is 5.
  t = std::clamp(t, 0.0f, 1.0f);
  return std::hypot(x - (ax + t * vx), y - (ay + t * vy));
}

// Even-odd test: each edge crossed to the right of the point flips the answer. Only edges with
// ends on different sides of y count, which skips level edges and so keeps the divisor from being
// zero.
bool InPolygon(float x, float y, const std::vector<Point>& p) {
  bool inside = false;
  // j starts at the last point, so the edge that closes the polygon is tested too and callers need
  // not repeat the first point.
  for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
    if ((p[i].y > y) != (p[j].y > y) &&
        x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
      inside = !inside;
  return inside;
}

Colour Shaded(Colour base, float factor) {
  auto ch = [&](int shift) {
    // The lower bound of 1 keeps a shaded pixel from turning into the pure black used outside the
    // shape; the upper one stops bright colours from overflowing, as 236 * 1.12 = 264 becomes 255.
    return std::clamp(static_cast<int>(((base >> shift) & 0xFF) * factor), 1, 255);
  };
  return Rgb(ch(0), ch(8), ch(16));
}

// ---- blood and spit --------------------------------------------------------

// A splash at the top of the cell whose drips run further down frame by
// frame. Spit shares the shape (and so the mask).
bool InSplash(int frame, float x, float y) {
  // The body of the splash is an ellipse around (24, 4.5), 10 pixels to each side and 4.2 up and
  // down.
  const float dx = (x - 24) / 10.0f, dy = (y - 4.5f) / 4.2f;
  if (dx * dx + dy * dy <= 1) return true;
  // Frames 0 to 4 give 0.2 to 1.0 of the full drip length. The longest drip, 17, ends at y = 7.9
  // in frame 0 and at 21.5 in frame 4, just inside the 22 rows.
  const float grow = (frame + 1) / 5.0f;
  struct Drip {
    // The length is the one reached in the last frame; the width is measured from the middle line,
    // so the drip is twice as thick.
    float x, length, width;
  };
  constexpr std::array<Drip, 5> drips = {
      {{16.5f, 9, 1.4f}, {21, 15, 1.8f}, {26, 12, 1.6f}, {30.5f, 17, 1.3f}, {34, 7, 1.1f}}};
  for (const Drip& d : drips) {
    const float end = 4.5f + d.length * grow;
    if (SegmentDistance(x, y, d.x, 5, d.x + 0.5f, end) <= d.width) return true;
    // A round bead, slightly wider than the drip, hangs at its lower end.
    if (std::hypot(x - d.x - 0.5f, y - end) <= d.width + 0.7f) return true;
  }
  // Spatter flies off in the first frames.
  if (frame <= 1) {
    // The drops start here in frame 0 and are 1.5 pixels further from the middle in frame 1: the
    // one at x = 9 moves to 7.5, the one at 38 to 39.5.
    constexpr std::array<Point, 5> drops = {{{9, 3}, {12, 8}, {38, 2}, {41, 7}, {6, 6}}};
    for (const Point& p : drops)
      if (std::hypot(x - p.x - frame * 1.5f * (p.x < 24 ? -1 : 1), y - p.y) <= 1.3f) return true;
  }
  return false;
}

void DrawBloodAndSpit(Surface& sheet) {
  for (int f = 0; f < 5; ++f) {
    // Frames are 23 rows apart for 22 rows of picture, which leaves a black row between them and
    // ends the last frame at row 113, above the stars.
    const Cell blood{0, 23 * f, 49, 23 * f, 48, 22};
    const Inside inside = [f](float x, float y) { return InSplash(f, x, y); };
    DrawCell(sheet, blood, inside, [](float x, float y) {
      // Deep red, darker toward the ends of the drips, a wet highlight on top.
      if (std::hypot(x - 20, y - 3) < 2.2f) return Rgb(255, 120, 120);
      const float t = std::clamp(y / 22.0f, 0.0f, 1.0f);
      return Rgb(static_cast<int>(215 - 80 * t), static_cast<int>(18 - 10 * t),
                 static_cast<int>(24 - 12 * t));
    });
    // The mask position is that of the blood cell, which has just drawn it from the same shape;
    // hence the false at the end of the call.
    const Cell spit{98, 23 * f, 49, 23 * f, 48, 22};
    DrawCell(
        sheet, spit, inside,
        [](float x, float y) {
          if (std::hypot(x - 20, y - 3) < 2.2f) return Rgb(250, 255, 250);
          const float t = std::clamp(y / 22.0f, 0.0f, 1.0f);
          return Rgb(static_cast<int>(196 - 40 * t), static_cast<int>(228 - 30 * t),
                     static_cast<int>(186 - 40 * t));
        },
        false);
  }
}

// ---- stars, fireballs and spines -------------------------------------------

std::vector<Point> StarPolygon(Point c, int points, float outer_x, float outer_y, float inner) {
  // Tips and notches alternate, starting with a tip straight up, since y grows downward. Five
  // points give ten corners, 36 degrees apart. The tips lie on an ellipse to suit a cell taller
  // than it is wide, the notches on a circle.
  std::vector<Point> p;
  for (int i = 0; i < points * 2; ++i) {
    const float a = -kPi / 2 + i * kPi / points;
    const bool tip = i % 2 == 0;
    p.push_back(
        {c.x + std::cos(a) * (tip ? outer_x : inner), c.y + std::sin(a) * (tip ? outer_y : inner)});
  }
  return p;
}

void DrawStars(Surface& sheet) {
  const std::array<Colour, 4> colours = {Rgb(255, 226, 60), Rgb(90, 230, 255), Rgb(255, 120, 210),
                                         Rgb(235, 235, 250)};
  const std::array<std::vector<Point>, 2> shapes = {
      StarPolygon({4.5f, 5.8f}, 5, 4.6f, 4.9f, 2.0f),
      StarPolygon({4.5f, 5.5f}, 4, 4.4f, 5.4f, 1.9f),
  };
  for (int s = 0; s < 2; ++s)
    for (int c = 0; c < 4; ++c) {
      // The four colours of a shape share the mask at x = 40, so only the first colour draws it.
      const Cell cell{10 * c, 115 + 12 * s, 40, 115 + 12 * s, 9, 11};
      const Colour base = colours[static_cast<std::size_t>(c)];
      DrawCell(
          sheet, cell,
          [&](float x, float y) { return InPolygon(x, y, shapes[static_cast<std::size_t>(s)]); },
          [&](float x, float y) {
            const float d = std::hypot(x - 4.5f, y - 5.6f);
            // A white core, then the full colour, then a darker rim toward the tips.
            return d < 1.3f ? kWhite : Shaded(base, d < 2.6f ? 1.0f : 0.78f);
          },
          c == 0);
    }
}

void DrawFireballs(Surface& sheet) {
  for (int s = 0; s < 2; ++s) {
    // Each frame has a mask of its own, below its picture, because the flicker changes the
    // outline.
    const Cell cell{50 + 12 * s, 115, 50 + 12 * s, 125, 11, 9};
    // A ball flying up to the right with flames trailing behind it.
    const float flicker = s == 0 ? 0.0f : 1.0f;
    // The shape is a round head joined with a ragged tail. In the second frame two tail corners
    // move by one pixel, (0.3, 6) to (0.3, 7) and (1.2, 6.5) to (2.2, 6.5).
    const Inside inside = [=](float x, float y) {
      if (std::hypot(x - 7.2f, y - 3.8f) <= 3.3f) return true;
      return InPolygon(x, y,
                       {{5.5f, 1.2f},
                        {0.3f, 6.0f + flicker},
                        {2.0f, 8.6f},
                        {1.2f + flicker, 6.5f},
                        {8.0f, 6.8f}});
    };
    DrawCell(sheet, cell, inside, [](float x, float y) {
      // The heat is centred a little ahead of the head's middle, so the front glows brightest and
      // the tail falls to red.
      const float d = std::hypot(x - 7.6f, y - 3.5f);
      if (d < 1.4f) return Rgb(255, 255, 220);
      if (d < 2.6f) return Rgb(255, 226, 80);
      if (d < 3.6f) return Rgb(255, 140, 30);
      return Rgb(220, 50, 20);
    });
  }
}

void DrawSpines(Surface& sheet) {
  // A quill pointing up to the right, the way it flies; one mask for all.
  const Inside inside = [](float x, float y) {
    // t runs from the base to the tip and narrows the quill: the allowed distance from its axis is
    // 2.05 at the base, 1.2 halfway and 0.35 at the tip.
    const float t = std::clamp((x - 0.5f) / 10.0f, 0.0f, 1.0f);
    return SegmentDistance(x, y, 0.8f, 7.6f, 10.4f, 1.2f) <= 1.7f * (1 - t) + 0.35f;
  };
  const std::array<Colour, 11> colours = {Rgb(236, 224, 190), Rgb(70, 64, 80),   Rgb(120, 200, 60),
                                          Rgb(220, 50, 40),   Rgb(170, 90, 220), Rgb(70, 130, 240),
                                          Rgb(240, 200, 50),  Rgb(150, 96, 50),  Rgb(170, 170, 176),
                                          Rgb(250, 150, 190), Rgb(40, 190, 180)};
  for (int v = 1; v <= 11; ++v) {
    // Column 0 holds the shared mask, so the colours start at column 1 while their array starts at
    // 0.
    const Cell cell{12 * v, 139, 0, 139, 11, 9};
    const Colour base = colours[static_cast<std::size_t>(v - 1)];
    DrawCell(
        sheet, cell, inside,
        [&](float x, float y) {
          // Lighter along the top edge, a dark band near the base.
          const float along = (x - 0.8f) / 9.6f;
          if (along < 0.25f) return Shaded(base, 0.55f);
          // The compared height is the quill's own axis, from (0.8, 7.6) to (10.4, 1.2); at x =
          // 5.6 it lies at y = 4.4, and pixels above that are lighter.
          return Shaded(base, y < 7.6f - along * 6.4f ? 1.12f : 0.85f);
        },
        v == 1);
  }
}

// ---- web -------------------------------------------------------------------

void DrawWeb(Surface& sheet) {
  // Threads radiate from the middle and a spiral joins them; each thread
  // sags a little between its anchors. Drawn light on black, as it is ORed.
  Canvas web(169, 169);
  const Point c{84.5f, 84.5f};
  constexpr int kSpokes = 14;
  // The spokes are unevenly spaced by a sine of their index, so each run draws the same web. The
  // shift is at most 0.11 against a spacing of about 0.45, so neighbours cannot change places,
  // which the rings below rely on.
  std::array<float, kSpokes> angle{};
  for (int i = 0; i < kSpokes; ++i)
    angle[static_cast<std::size_t>(i)] = i * 2 * kPi / kSpokes + 0.11f * std::sin(i * 2.3f);
  const Paint thread = Solid(Rgbf8(232, 232, 238));
  for (float a : angle)
    web.StrokeLine(c, {c.x + std::cos(a) * 130, c.y + std::sin(a) * 130}, 0.55f, thread, 0.9f);
  for (int ring = 1; ring <= 11; ++ring) {
    // The wobble of at most 1.5 cannot make rings 7 apart meet, and the outermost stays below
    // 78.5, inside the half width of 84.5.
    const float r = 7.0f * ring + 1.5f * std::sin(ring * 1.7f);
    std::vector<Point> loop;
    for (int i = 0; i <= kSpokes; ++i) {
      const float a0 = angle[static_cast<std::size_t>(i % kSpokes)];
      // The last gap runs from spoke 13 back to spoke 0, so a full turn is added. Without it the
      // angles 5.72 and 0 would average 2.86, on the far side of the web, instead of 6.00.
      const float a1 =
          angle[static_cast<std::size_t>((i + 1) % kSpokes)] + (i + 1 == kSpokes ? 2 * kPi : 0);
      // The extra pass with i equal to kSpokes repeats the first point and closes the ring; it has
      // no gap after it and so adds no sag point.
      loop.push_back({c.x + std::cos(a0) * r, c.y + std::sin(a0) * r});
      if (i < kSpokes) {
        // The thread sags toward the middle between two spokes.
        const float mid = (a0 + a1) / 2;
        loop.push_back({c.x + std::cos(mid) * r * 0.93f, c.y + std::sin(mid) * r * 0.93f});
      }
    }
    web.Stroke(loop, 0.5f, thread, 0.85f);
  }
  // Dew drops catch the light here and there.
  for (int i = 0; i < 9; ++i) {
    // Steps of 5 among 14 spokes and of 7 among 9 distances never repeat here, so the nine drops
    // sit on different spokes, at nine distances from 12 to 84.
    const float a = angle[static_cast<std::size_t>((i * 5) % kSpokes)];
    const float r = 12.0f + 9.0f * ((i * 7) % 9);
    web.FillCircle({c.x + std::cos(a) * r, c.y + std::sin(a) * r}, 1.2f,
                   Solid(Rgbf8(250, 252, 255)));
  }
  const Surface s = web.ToSurface();
  Blit(sheet, {147, 0, 169, 169}, s, {0, 0}, rop::kSrcCopy);
}

// ---- talent icons ----------------------------------------------------------

}  // namespace

// Case matters: most capitals are a darker shade of the small letter, but 'p' and 'P' are
// unrelated colours. The dot is no colour and throws too, so it must be skipped before the call.
Colour IconColour(char c) {
  switch (c) {
    case 'k':
      // Not pure black, so that dark parts of an icon differ from the black around it.
      return Rgb(32, 28, 36);
    case 'r':
      return Rgb(228, 40, 36);
    case 'R':
      return Rgb(140, 12, 20);
    case 'o':
      return Rgb(250, 150, 30);
    case 'y':
      return Rgb(252, 220, 60);
    case 'Y':
      return Rgb(196, 150, 30);
    case 'g':
      return Rgb(80, 200, 70);
    case 'G':
      return Rgb(30, 120, 40);
    case 'b':
      return Rgb(70, 130, 240);
    case 'B':
      return Rgb(30, 60, 150);
    case 'c':
      return Rgb(90, 230, 250);
    case 'w':
      return Rgb(250, 250, 250);
    case 'W':
      return Rgb(200, 204, 214);
    case 's':
      return Rgb(140, 146, 160);
    case 'S':
      return Rgb(80, 84, 96);
    case 'p':
      return Rgb(244, 196, 160);
    case 'P':
      return Rgb(170, 80, 200);
    case 'n':
      return Rgb(140, 90, 50);
    case 'N':
      return Rgb(84, 52, 28);
    case 'm':
      return Rgb(150, 60, 190);
    default:
      throw std::runtime_error(std::string("icon: unknown colour ") + c);
  }
}

namespace {

// Ten rows of ten pixels each; "." is outside the shape.
using Icon = std::array<const char*, 10>;

// Holds the place of an unused number, so that talent k stays at index k - 1.
constexpr Icon kEmptyIcon = {"..........", "..........", "..........", "..........", "..........",
                             "..........", "..........", "..........", "..........", ".........."};

// By talent number 1 to 25.
constexpr std::array<Icon, 25> kIcons = {{
    // 1 TARGETTING: cross hairs
    {"...WWWW...", "..W.rr.W..", ".W..rr..W.", "W...rr...W", "Wrrr..rrrW", "Wrrr..rrrW",
     "W...rr...W", ".W..rr..W.", "..W.rr.W..", "...WWWW..."},
    // 2 REPETITION: two arrows chasing round
    {"..bbbbb...", ".b.....b..", "b.......bb", "b......bbb", "b.....bbbb", "bbbb.....b",
     "bbb......b", "bb.......b", "..b.....b.", "...bbbbb.."},
    // 3 ACCURACY: a bull's-eye
    {"...rrrr...", "..rwwwwr..", ".rwrrrrwr.", "rwrwwwwrwr", "rwrwrrwrwr", "rwrwrrwrwr",
     "rwrwwwwrwr", ".rwrrrrwr.", "..rwwwwr..", "...rrrr..."},
    // 4 FELICITY: a four-leaf clover
    {".gg....gg.", "gGGg..gGGg", "gGGGggGGGg", ".gGGggGGg.", "...gGGg...", ".gGGggGGg.",
     "gGGGggGGGg", "gGGg.ngGGg", ".gg..n.gg.", "....n....."},
    // 5 SEVERITY: a skull
    {"..wwwwww..", ".wwwwwwww.", "wwwwwwwwww", "wkkwwwwkkw", "wkkwwwwkkw", "wwwwkkwwww",
     ".wwwwwwww.", "..wkwkwk..", "..wwwwww..", "...w.w.w.."},
    // 6 RESOLVE: a shield
    {"ssssssssss", "sbbbbwbbbs", "sbbbbwbbbs", "sbbbbwbbbs", "swwwwwwwws", "sbbbbwbbbs",
     ".sbbbwbbs.", ".sbbbwbbs.", "..sbbwbs..", "....ss...."},
    // 7 EFFICIENCY: a cog
    {"...y..y...", "..yyyyyy..", ".yyYYYYyy.", "yyYY..YYyy", ".yY....Yy.", ".yY....Yy.",
     "yyYY..YYyy", ".yyYYYYyy.", "..yyyyyy..", "...y..y..."},
    // 8 FORCE: a fist
    {"..nnnnnn..", ".npnpnpnn.", ".pppppppn.", ".npnpnpnn.", ".ppppppppn", ".pppppppn.",
     "..ppppppn.", "..ppppppn.", "...pppppn.", "...nnnnn.."},
    // 9 SPEED: chevrons
    {"c...c.....", "cc..cc....", ".cc..cc...", "..cc..cc..", "...cc..cc.", "...cc..cc.",
     "..cc..cc..", ".cc..cc...", "cc..cc....", "c...c....."},
    // 10 CARNAGE: three claw slashes
    {"r...r...r.", "r...r...r.", ".r...r...r", ".r...r...r", ".r...r...r", "..r...r...",
     "..r...r..r", "..r...r..r", "...r...r..", "...r...r.."},
    // 11 FOLLOWTHROUGH: an arrow through a wall
    {"...s......", "...s...y..", "...s...yy.", "yyyyyyyyyy", "yyyyyyyyyy", "...s...yy.",
     "...s...y..", "...s......", "...s......", "...s......"},
    // 12 LEVERAGE: a lever on its fulcrum
    {".........n", ".......nn.", ".....nn...", "...nn.....", ".nn.......", "n...s.....",
     "...sss....", "..sssss...", ".sssssss..", "ssssssssss"},
    // 13 CHINK: a cracked plate
    {"ssssssssss", "sWWWWkWWWs", "sWWWkWWWWs", "sWWWWkWWWs", "sWWWkkWWWs", "sWWkWWkWWs",
     "sWWWWWkWWs", "sWWWWkWWWs", "sWWWWWWWWs", "ssssssssss"},
    // 14 TENACITY: a grappling hook
    {"....ss....", "....ss....", "...ssss...", "....ss....", "....ss....", "s...ss...s",
     "ss..ss..ss", ".ss.ss.ss.", "..ssssss..", "...ssss..."},
    kEmptyIcon,
    // 16 DIGNITY: a crown
    {"..........", "y...yy...y", "yy.yyyy.yy", "yyyyyyyyyy", "yryyyyyryy", "yyyybbyyyy",
     "yyyyyyyyyy", "YYYYYYYYYY", "YYYYYYYYYY", ".........."},
    // 17 FEROCITY: bared fangs
    {"RRRRRRRRRR", "RwRwRRwRwR", "RwRwRRwRwR", ".w.w..w.w.", "..........", "..........",
     ".w.w..w.w.", "RwRwRRwRwR", "RwRwRRwRwR", "RRRRRRRRRR"},
    kEmptyIcon,
    // 19 FURY: an angry mark
    {".rr....rr.", "rrrr..rrrr", "rr.r..r.rr", "...r..r...", "..........", "..........",
     "...r..r...", "rr.r..r.rr", "rrrr..rrrr", ".rr....rr."},
    // 20 CARE: a heart
    {"..........", ".rr...rr..", "rrrr.rrrr.", "rwrrrrrrr.", "rrrrrrrrr.", ".rrrrrrr..",
     "..rrrrr...", "...rrr....", "....r.....", ".........."},
    // 21 DISTENSION: a wide mouth with a meal in it
    {"..RRRRRR..", ".RppppppR.", "RppppppppR", "RpppkkpppR", "RppkggkppR", "RppkggkppR",
     "RpppkkpppR", "RppppppppR", ".RppppppR.", "..RRRRRR.."},
    // 22 LEAP: a spring and an arrow up
    {"....g.....", "...ggg....", "..g.g.g...", "....g.....", ".ssssss...", "..ssssss..",
     ".ssssss...", "..ssssss..", ".ssssss...", "ssssssss.."},
    // 23 HUMILIATION: a tearful face
    {"..yyyyyy..", ".yyyyyyyy.", "yykyyyykyy", "yyyyyyyyyy", "ycyyyyyyyy", "ycyykkkyyy",
     "yyykyyykyy", ".yyyyyyyy.", "..yyyyyy..", ".........."},
    // 24 SHATTER: flying shards
    {".w...W....", ".ww..WW...", "..ww..W..w", "...ww...ww", "..........", "ww........",
     ".wwW...ww.", "..WW..ww..", ".....ww...", "....w....."},
    // 25 IGNITION: a flame
    {"....r.....", "...rr.....", "...rro....", "..rroo.r..", "..rooor...", ".rrooyor..",
     ".rooyyor..", ".rooyyoor.", "..roooor..", "...rrrr..."},
}};

}  // namespace

// The five drawings fill separate areas, so their order does not matter. The black start supplies
// the gaps between cells.
Surface DrawMoveEffectSheet() {
  Surface sheet(317, 170, kBlack);
  DrawBloodAndSpit(sheet);
  DrawStars(sheet);
  DrawFireballs(sheet);
  DrawSpines(sheet);
  DrawWeb(sheet);
  return sheet;
}

Surface DrawTalentIconSheet() {
  Surface sheet(275, 22, kBlack);
  // The mask half must be white before the loop, which only blackens the pixels of each shape.
  FillRect(sheet, {0, 11, 275, 11}, kWhite, pen::kCopy);
  for (int k = 1; k <= 25; ++k) {
    const Icon& icon = kIcons[static_cast<std::size_t>(k - 1)];
    const int x0 = 11 * (k - 1);
    for (int y = 0; y < 10; ++y) {
      // Checked before the row is read, as a shorter one would be read past its end.
      if (std::string_view(icon[static_cast<std::size_t>(y)]).size() != 10)
        throw std::runtime_error("talent icon " + std::to_string(k) + ": a row is not 10 wide");
      for (int x = 0; x < 10; ++x) {
        const char c = icon[static_cast<std::size_t>(y)][x];
        // Outside the shape both halves keep their fill, black above and white below.
        if (c == '.') continue;
        // The first "b" of talent 2, at column 2 of row 0, lands at (13, 0) and its mask pixel at
        // (13, 11).
        sheet.SetPixel(x0 + x, y, IconColour(c));
        sheet.SetPixel(x0 + x, 11 + y, kBlack);
      }
    }
  }
  return sheet;
}

}  // namespace kv::datagen
