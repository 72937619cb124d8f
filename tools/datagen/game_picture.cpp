#include <algorithm>
#include <cmath>

#include "paint_noise.h"
#include "scenery.h"
#include "screen_pictures.h"
#include "stroke_font.h"

namespace kv::datagen {

namespace {

constexpr int kPageCount = 6;

// The world view's window: the view draws its map cells there, then lays
// page 4 over the whole screen with a bitwise OR, so the window stays black.
constexpr int kViewLeft = 155, kViewTop = 115, kViewRight = 484, kViewBottom = 364;
// The encounter screen's window, where the zone's backdrop is copied.
constexpr int kBackdropLeft = 160, kBackdropTop = 20, kBackdropWidth = 320, kBackdropHeight = 169;

const Rgbf kFrameGold = Rgbf8(214, 172, 84);
const Rgbf kGoldDark = Rgbf8(120, 86, 34);

Paint Parchment() {
  return [](float x, float y) {
    const float n = FractalNoise(x / 30, y / 30, 4, 201);
    const float fibre = FractalNoise(x / 2, y / 16, 2, 202);
    return Mix(Mix(Rgbf8(246, 232, 196), Rgbf8(222, 196, 150), n), Rgbf8(236, 220, 180),
               fibre * 0.3f);
  };
}

Paint DarkWood() {
  return [](float x, float y) {
    const float grain = FractalNoise(x / 60, y / 4, 4, 203);
    return Mix(Rgbf8(70, 42, 28), Rgbf8(38, 22, 16), grain);
  };
}

// ---- pages 1 and 5: the document reader's scroll of paper (page 1, black
// around it, laid on with OR) and its mask (page 5: black where the paper
// is, white elsewhere, laid on with AND).
void DrawDocument(Canvas& paper, Canvas& mask) {
  Canvas shape(640, kPageHeight);
  const float left = 104, right = 574, top = 52, bottom = 428;
  const Paint white = Solid(Rgbf8(255, 255, 255));
  shape.FillRect(left, top, right, bottom, white);
  for (const float y : {top, bottom}) {
    shape.FillEllipse({left, y}, 16, 16, white);
    shape.FillEllipse({right, y}, 16, 16, white);
    shape.FillRect(left, y - 16, right, y + 16, white);
  }
  paper.FillRect(left, top, right, bottom, Parchment());
  paper.Shade(
      static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
      static_cast<int>(bottom),
      [=](float x, float y) {
        const float edge = std::min({x - left, right - x, y - top, bottom - y});
        return std::clamp(0.35f - edge / 60.0f, 0.0f, 0.35f);
      },
      Solid(Rgbf8(150, 110, 60)));
  for (const float y : {top, bottom}) {
    const Paint roll = [=](float, float py) {
      const float t = std::clamp((py - (y - 16)) / 32.0f, 0.0f, 1.0f);
      return Mix(Rgbf8(250, 238, 206), Rgbf8(170, 130, 80), std::abs(t - 0.35f) * 1.6f);
    };
    paper.FillRect(left, y - 16, right, y + 16, roll);
    paper.FillEllipse({left, y}, 16, 16, Solid(Rgbf8(150, 110, 70)));
    paper.FillEllipse({right, y}, 16, 16, Solid(Rgbf8(150, 110, 70)));
    paper.FillEllipse({left, y}, 9, 9, Solid(Rgbf8(110, 70, 40)));
    paper.FillEllipse({right, y}, 9, 9, Solid(Rgbf8(110, 70, 40)));
  }
  // A faint moth watermark in the corner of the paper.
  paper.FillCircle({520, 390}, 18, Solid(Rgbf8(200, 170, 120)), 0.25f);
  // Exactly black outside the paper and an exact mask, so that the two
  // passes of the reader leave the rest of the screen untouched.
  for (int y = 0; y < kPageHeight; ++y)
    for (int x = 0; x < 640; ++x) {
      const bool on_paper = shape.Get(x, y).r > 0;
      if (!on_paper) paper.Set(x, y, {});
      mask.Set(x, y, on_paper ? Rgbf{} : Rgbf8(255, 255, 255));
    }
}

// ---- page 2: the card table. The bottom strip (from row 366) is covered by
// the player's hand.
void DrawCardTable(Canvas& page) {
  page.FillRect(0, 0, 640, 480, DarkWood());
  page.FillRect(12, 12, 628, 468, [](float x, float y) {
    const float n = FractalNoise(x / 3, y / 3, 2, 204);
    const float d = std::hypot((x - 320) / 340, (y - 220) / 300);
    return Mix(Mix(Rgbf8(40, 130, 80), Rgbf8(18, 70, 44), std::clamp(d, 0.0f, 1.0f)),
               Rgbf8(10, 50, 30), n * 0.15f);
  });
  page.Stroke({{22, 22}, {618, 22}, {618, 458}, {22, 458}, {22, 22}}, 1.5f, Solid(kFrameGold),
              0.8f);
  page.Stroke({{28, 28}, {612, 28}, {612, 452}, {28, 452}, {28, 28}}, 0.8f, Solid(kFrameGold),
              0.5f);
  for (const Point corner : {Point{40, 40}, Point{600, 40}})
    page.FillPolygon({{corner.x, corner.y - 8},
                      {corner.x + 6, corner.y},
                      {corner.x, corner.y + 8},
                      {corner.x - 6, corner.y}},
                     Solid(kFrameGold), 0.8f);
}

// ---- page 3: the match screen, also the backdrop of the teaching screens
// and, tiled and drifting, of the tourney bracket. A pattern repeating every
// 80 pixels both ways, so that the tiles join without a seam.
void DrawPattern(Canvas& page) {
  const int period = 80;
  page.Shade(
      0, 0, 639, 479, [](float, float) { return 1.0f; },
      [=](float x, float y) {
        const float u = std::fmod(x, static_cast<float>(period)) / period;
        const float v = std::fmod(y, static_cast<float>(period)) / period;
        const float diamond = std::abs(u - 0.5f) + std::abs(v - 0.5f);  // 0 centre .. 1 corners
        Rgbf colour = Mix(Rgbf8(84, 30, 70), Rgbf8(46, 14, 42), std::clamp(diamond, 0.0f, 1.0f));
        const float line = std::abs(diamond - 0.5f);
        if (line < 0.02f) colour = Mix(colour, Rgbf8(150, 70, 110), 1 - line / 0.02f);
        return colour;
      });
  // A paw print in every other diamond.
  for (int cy = 0; cy < kPageHeight / period; ++cy)
    for (int cx = 0; cx < 640 / period; ++cx) {
      if ((cx + cy) % 2) continue;
      const Point c{cx * period + period / 2.0f, cy * period + period / 2.0f + 3};
      const Rgbf paw = Rgbf8(120, 50, 96);
      page.FillEllipse(c, 8, 7, Solid(paw));
      for (int t = 0; t < 4; ++t)
        page.FillCircle({c.x - 10.5f + t * 7, c.y - 11 + (t == 0 || t == 3 ? 4.0f : 0.0f)}, 3.2f,
                        Solid(paw));
    }
}

// ---- page 4: the world view's frame around its black window, and the
// intro's first background.
void DrawWorldFrame(Canvas& page) {
  page.FillRect(0, 0, 640, 480, DarkWood());
  // A sheet of map paper under the window, peeking out at the corners.
  page.FillPolygon({{118, 86}, {528, 78}, {534, 398}, {112, 404}}, Parchment());
  for (int i = 0; i < 60; ++i) {
    const float x = 120 + Hash01(i, 1, 205) * 400, y = 84 + Hash01(i, 2, 205) * 310;
    page.FillCircle({x, y}, 1 + Hash01(i, 3, 205) * 2, Solid(Rgbf8(190, 160, 110)), 0.5f);
  }
  // Gilded frame around the window.
  for (int ring = 0; ring < 3; ++ring) {
    const float inset = 10.0f - ring * 4;
    page.Stroke({{kViewLeft - inset, kViewTop - inset},
                 {kViewRight + inset, kViewTop - inset},
                 {kViewRight + inset, kViewBottom + inset},
                 {kViewLeft - inset, kViewBottom + inset},
                 {kViewLeft - inset, kViewTop - inset}},
                ring == 1 ? 2.6f : 1.2f, Solid(ring == 1 ? kFrameGold : kGoldDark));
  }
  for (const Point corner :
       {Point{kViewLeft - 6, kViewTop - 6}, Point{kViewRight + 6, kViewTop - 6},
        Point{kViewLeft - 6, kViewBottom + 6}, Point{kViewRight + 6, kViewBottom + 6}}) {
    page.FillCircle(corner, 9, Solid(kGoldDark));
    page.FillCircle(corner, 6.5f, Solid(kFrameGold));
  }
  // A compass rose at the bottom right and a few tools of the trade.
  const Point rose{574, 410};
  page.FillCircle(rose, 40, Solid(Rgbf8(60, 40, 30)), 0.6f);
  for (int i = 0; i < 8; ++i) {
    const float a = i * 3.14159f / 4;
    const float length = i % 2 == 0 ? 38.0f : 22.0f;
    page.FillPolygon({{rose.x + std::cos(a) * length, rose.y + std::sin(a) * length},
                      {rose.x + std::cos(a + 0.5f) * 7, rose.y + std::sin(a + 0.5f) * 7},
                      {rose.x, rose.y},
                      {rose.x + std::cos(a - 0.5f) * 7, rose.y + std::sin(a - 0.5f) * 7}},
                     Solid(i % 2 == 0 ? kFrameGold : Rgbf8(230, 220, 200)));
  }
  page.FillCircle(rose, 4, Solid(Rgbf8(160, 40, 40)));
  LetteringStyle north;
  north.height = 12;
  north.fill = Solid(kFrameGold);
  DrawLetteringCentred(page, "N", rose.x, rose.y - 62, north);
  // A quill at the left.
  page.Stroke(SmoothCurve({{40, 440}, {70, 380}, {96, 330}}), 1.2f, Solid(Rgbf8(40, 30, 24)));
  page.FillPolygon(SmoothCurve({{70, 384}, {80, 340}, {100, 300}, {104, 330}, {84, 372}}, 6, true),
                   Solid(Rgbf8(236, 232, 220)));
  // The window itself: black, so the map shows through unchanged.
  page.FillRect(kViewLeft - 1, kViewTop - 1, kViewRight + 1, kViewBottom + 1,
                Solid(Rgbf8(20, 14, 10)));
  for (int y = kViewTop; y <= kViewBottom; ++y)
    for (int x = kViewLeft; x <= kViewRight; ++x) page.Set(x, y, {});
}

// ---- page 6: the encounter screen: a frame of leaves around the window
// where the zone's backdrop goes. The message box covers most of the lower
// half.
void DrawEncounterFrame(Canvas& page) {
  PaintSky(page, 0, 480, Rgbf8(24, 50, 40), Rgbf8(12, 30, 22));
  for (int i = 0; i < 26; ++i) {
    const float x = Hash01(i, 1, 206) * 640, y = Hash01(i, 2, 206) * 480;
    page.FillCircle({x, y}, 30 + Hash01(i, 3, 206) * 40, Solid(Rgbf8(30, 70, 46)), 0.5f);
  }
  const float left = kBackdropLeft, top = kBackdropTop;
  const float right = kBackdropLeft + kBackdropWidth - 1,
              bottom = kBackdropTop + kBackdropHeight - 1;
  page.FillRect(left - 12, top - 12, right + 12, bottom + 12, DarkWood());
  page.Stroke({{left - 6, top - 6},
               {right + 6, top - 6},
               {right + 6, bottom + 6},
               {left - 6, bottom + 6},
               {left - 6, top - 6}},
              1.8f, Solid(kFrameGold));
  // Leaves growing over the frame.
  for (int i = 0; i < 60; ++i) {
    const float t = Hash01(i, 4, 207);
    const bool side = i % 2 == 0;
    const float x = side ? (i % 4 == 0 ? left - 14 : right + 14) + (Hash01(i, 5, 207) - 0.5f) * 14
                         : left + t * (right - left);
    const float y = side ? top + t * (bottom - top) : (i % 4 == 1 ? top - 12 : bottom + 12);
    const float a = Hash01(i, 6, 207) * 6.28f;
    page.FillEllipse({x, y}, 9, 4.5f,
                     Solid(Mix(Rgbf8(70, 150, 70), Rgbf8(40, 110, 50), Hash01(i, 7, 207))));
    page.StrokeLine({x - std::cos(a) * 8, y - std::sin(a) * 3},
                    {x + std::cos(a) * 8, y + std::sin(a) * 3}, 0.6f, Solid(Rgbf8(30, 80, 40)),
                    0.7f);
  }
  // Ferns along the bottom, below the message box.
  page.FillRect(0, 440, 640, 480, VerticalRamp(440, Rgbf8(30, 60, 36), 480, Rgbf8(14, 30, 18)));
  PaintGrass(page, 0, 640, 472, Rgbf8(60, 120, 60), 200, 208, 22);
  for (int y = kBackdropTop; y < kBackdropTop + kBackdropHeight; ++y)
    for (int x = kBackdropLeft; x < kBackdropLeft + kBackdropWidth; ++x)
      page.Set(x, y, Rgbf8(20, 20, 20));
}

}  // namespace

Surface DrawGamePicture() {
  Canvas strip(640, kPageCount * kPageHeight);
  Canvas paper(640, kPageHeight), mask(640, kPageHeight), table(640, kPageHeight),
      pattern(640, kPageHeight), world(640, kPageHeight), encounter(640, kPageHeight);
  DrawDocument(paper, mask);
  DrawCardTable(table);
  DrawPattern(pattern);
  DrawWorldFrame(world);
  DrawEncounterFrame(encounter);
  const Canvas* pages[kPageCount] = {&paper, &table, &pattern, &world, &mask, &encounter};
  for (int i = 0; i < kPageCount; ++i) strip.Paste(*pages[i], 0, i * kPageHeight);
  return strip.ToSurface();
}

}  // namespace kv::datagen
