/*
 * Draws head-and-shoulders busts at fixed coordinates in a 100 x 100 picture and lays them out on
 * two sheets, each picture with its mask. DrawPerson bundles a Person with the canvas and ink into
 * a Bust and passes it to one painter after another, picking hair and hat painters from tables by
 * style. Later painters cover earlier ones, so their order is part of the picture. Portrait turns
 * a Person into a MaskedFigure, and the sheet makers ask its Inside test which pixels belong to
 * the figure.
 */
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "data_parts.h"
#include "masked_figure.h"
#include "paint_constants.h"
#include "picture_output.h"
#include "portrait_pictures.h"
#include "townsfolk_cast.h"

namespace kv::datagen {

namespace {

constexpr int kCell = 101;  // a 100 x 100 portrait and a gap

using Hair = CastHair;
using Hat = CastHat;

struct Person {
  Rgbf skin, hair, clothes, trim, eyes;
  Hair hair_style = Hair::Short;
  Hat hat = Hat::None;
  Rgbf hat_colour{};
  bool beard = false, moustache = false, glasses = false, freckles = false, apron = false;
  float age = 0;    // 0 young .. 1 old: wrinkles, greyer brows
  float width = 1;  // of the face
  float smile = 0.5f;
};

const Rgbf kPortraitInk = Rgbf8(34, 24, 30);

// f is the share of brightness kept, so a smaller f gives a darker colour.
Rgbf Darker(Rgbf c, float f = 0.72f) {
  return Scale(c, f);
}

// What every piece of a bust reads: the canvas, the person, where the head
// is and how large.
struct Bust {
  // The first three members are references: a Bust is usable only while the canvas, ink and person
  // it was built from are alive.
  Canvas& c;
  const Ink& ink;
  const Person& p;
  Point head{50, 45};
  // Half the width and height of the face. hx has no useful default and must be set from the
  // person's width; hy is the same for everyone, so the face runs from y 21 to 69.
  float hx = 0, hy = 24;
  float outline = 1.3f;
};

// Shoulders and clothes, the collar or scarf and the neck.
void PaintShoulders(const Bust& b) {
  Canvas& c = b.c;
  const Ink& ink = b.ink;
  const Person& p = b.p;
  const float outline = b.outline;
  const Paint cloth = ink(VerticalRamp(70, p.clothes, 100, Darker(p.clothes, 0.7f)));
  // Outlines are made by painting a shape in ink slightly larger and then the coloured shape over
  // it, which leaves a 1.3 pixel rim. The centre lies below the picture, so just the top of the
  // ellipse, from y 74 down, shows as shoulders.
  c.FillEllipse({50, 104}, 44 + outline, 30 + outline, ink(kPortraitInk));
  c.FillEllipse({50, 104}, 44, 30, cloth);
  // The apron comes before the collar so that the collar lies over its top edge.
  if (p.apron) c.FillRect(34, 82, 66, 100, ink(Rgbf8(240, 236, 220)));
  // Collar or scarf.
  c.FillPolygon({{36, 76}, {50, 90}, {64, 76}, {60, 72}, {50, 82}, {40, 72}}, ink(p.trim));
  // Neck.
  c.FillRect(41 - outline, 60, 59 + outline, 80, ink(kPortraitInk));
  c.FillRect(41, 60, 59, 80, ink(Darker(p.skin, 0.85f)));
  // The neck has just covered the middle of the collar; this piece brings the trim back across its
  // foot, with a notch at the centre.
  c.FillPolygon({{41, 72}, {50, 79}, {59, 72}, {59, 80}, {41, 80}}, ink(p.trim));
}

void PaintLongHairBehind(const Bust& b) {
  Canvas& c = b.c;
  const Ink& ink = b.ink;
  const Person& p = b.p;
  const float hx = b.hx;
  const float hy = b.hy;
  const float outline = b.outline;
  // At width 1 the hair reaches from y 18 to 86. It is painted after the shoulders and so falls
  // over them, while the face drawn later hides its middle.
  c.FillEllipse({50, 52}, hx + 7 + outline, hy + 10 + outline, ink(kPortraitInk));
  c.FillEllipse({50, 52}, hx + 7, hy + 10, ink(p.hair));
}

void PaintPonytailBehind(const Bust& b) {
  Canvas& c = b.c;
  const Ink& ink = b.ink;
  const Person& p = b.p;
  const float outline = b.outline;
  // Both strokes must follow the same points, or the rim would no longer be even. The curve starts
  // inside the head, where the face later hides its root.
  c.Stroke(SmoothCurve({{66, 34}, {78, 44}, {76, 60}, {70, 70}}), 6 + outline, ink(kPortraitInk));
  c.Stroke(SmoothCurve({{66, 34}, {78, 44}, {76, 60}, {70, 70}}), 6, ink(p.hair));
}

void PaintBunBehind(const Bust& b) {
  Canvas& c = b.c;
  const Ink& ink = b.ink;
  const Person& p = b.p;
  const float outline = b.outline;
  // The bun spans y 9 to 27 and the head begins at 21, so its lower part disappears behind the
  // head.
  c.FillCircle({58, 18}, 9 + outline, ink(kPortraitInk));
  c.FillCircle({58, 18}, 9, ink(p.hair));
}

// Hair behind the head, by style.
struct BustHair {
  Hair hair;
  void (*paint)(const Bust& b);
};
// A style without an entry, such as Short, Bald or Curly, draws nothing behind the head.
constexpr BustHair kHairBehind[] = {
    {Hair::Long, PaintLongHairBehind},
    {Hair::Ponytail, PaintPonytailBehind},
    {Hair::Bun, PaintBunBehind},
};

// The ears, the face lit from the upper left, freckles and cheeks.
void PaintFace(const Bust& b) {
  Canvas& c = b.c;
  const Ink& ink = b.ink;
  const Person& p = b.p;
  const Point head = b.head;
  const float hx = b.hx;
  const float hy = b.hy;
  const float outline = b.outline;
  // Ears.
  for (float side : {-1.0f, 1.0f}) {
    // The ear's centre sits one pixel inside the side of the face, so the face painted next covers
    // its inner half and only the outer part sticks out.
    const Point ear{head.x + side * (hx - 1), head.y + 3};
    c.FillEllipse(ear, 4.5f + outline, 6 + outline, ink(kPortraitInk));
    c.FillEllipse(ear, 4.5f, 6, ink(Darker(p.skin, 0.92f)));
  }
  // The face, lit from the upper left.
  c.FillEllipse(head, hx + outline, hy + outline, ink(kPortraitInk));
  // The ramp is centred up and to the left of the face, so the skin darkens towards the lower
  // right.
  c.FillEllipse(head, hx, hy,
                ink(RadialRamp({head.x - 6, head.y - 8}, hy * 1.6f, p.skin, Darker(p.skin, 0.8f))));
  // Two groups of three: i / 3 jumps 17 pixels to the other cheek, giving offsets -12, -9, -6 and
  // 5, 8, 11. They use a plain Solid paint instead of ink, so the silhouette has to leave them
  // out.
  if (p.freckles && !ink.silhouette)
    for (int i = 0; i < 6; ++i)
      c.FillCircle({head.x - 12 + (i % 3) * 3.0f + (i / 3) * 17.0f, head.y + 7 + (i % 2) * 2.0f},
                   0.7f, Solid(Darker(p.skin, 0.7f)), 0.8f);
  // Cheeks.
  c.FillEllipse({head.x - 11, head.y + 9}, 4, 2.6f, Solid(Rgbf8(240, 120, 120)), ink.Alpha(0.3f));
  c.FillEllipse({head.x + 11, head.y + 9}, 4, 2.6f, Solid(Rgbf8(240, 120, 120)), ink.Alpha(0.3f));
}

void PaintBaldTop(const Bust& b) {
  Canvas& c = b.c;
  const Ink& ink = b.ink;
  const Person& p = b.p;
  const Point head = b.head;
  const float hx = b.hx;
  // A faint white shine on the upper left of the crown, then a patch of hair at each side.
  c.FillEllipse({head.x - 6, head.y - 14}, 6, 3, Solid({1, 1, 1}), ink.Alpha(0.25f));
  for (float side : {-1.0f, 1.0f})
    c.FillEllipse({head.x + side * (hx - 2), head.y - 4}, 4, 7, ink(p.hair));
}

void PaintCurlsOnTop(const Bust& b) {
  Canvas& c = b.c;
  const Ink& ink = b.ink;
  const Person& p = b.p;
  const Point head = b.head;
  const float hx = b.hx;
  const float hy = b.hy;
  const float outline = b.outline;
  // All rims go down before any hair colour. In a single loop, each curl's rim would cut across
  // the curl before it.
  for (int i = 0; i < 9; ++i) {
    // The angles run from 1.05 to 1.95 times pi. Since y grows downwards, that is the arc over the
    // top of the head from left to right; i = 4 gives 1.5 times pi, the highest curl. The second
    // loop must use the same formula.
    const float a = 3.14159f * (1.05f + 0.9f * i / 8);
    const Point q{head.x + std::cos(a) * hx * 1.02f, head.y - 6 + std::sin(a) * hy * 0.9f};
    c.FillCircle(q, 6 + outline, ink(kPortraitInk));
  }
  for (int i = 0; i < 9; ++i) {
    const float a = 3.14159f * (1.05f + 0.9f * i / 8);
    c.FillCircle({head.x + std::cos(a) * hx * 1.02f, head.y - 6 + std::sin(a) * hy * 0.9f}, 6,
                 ink(p.hair));
  }
}

// A cap of hair with a fringe swept to one side.
void PaintCapOfHair(const Bust& b) {
  Canvas& c = b.c;
  const Ink& ink = b.ink;
  const Person& p = b.p;
  const Point head = b.head;
  const float hx = b.hx;
  const float hy = b.hy;
  const float outline = b.outline;
  std::vector<Point> top;
  for (int i = 0; i <= 12; ++i) {
    // Thirteen points from the left side over the crown to the right, two pixels outside the face.
    // The points after the loop come back from right to left and form the fringe.
    const float a = 3.14159f * (1.0f + i / 12.0f);
    top.push_back({head.x + std::cos(a) * (hx + 2), head.y - 2 + std::sin(a) * (hy + 2)});
  }
  top.push_back({head.x + hx + 1, head.y + 4});
  top.push_back({head.x + hx - 4, head.y - 6});
  top.push_back({head.x + 4, head.y - 12});
  top.push_back({head.x - 10, head.y - 8});
  top.push_back({head.x - hx + 3, head.y - 4});
  top.push_back({head.x - hx - 1, head.y + 4});
  // Stroke takes a half width, and the fill then covers the inner half, so the rim outside matches
  // that of the enlarged ellipses.
  c.Stroke(top, outline, ink(kPortraitInk));
  c.FillPolygon(top, ink(p.hair));
  c.Stroke(SmoothCurve(
               {{head.x - 8, head.y - 20}, {head.x + 2, head.y - 16}, {head.x + 10, head.y - 12}}),
           0.8f, Solid(Darker(p.hair, 0.7f)), ink.Alpha(0.8f));
}

// Hair on top of the head, by style.
constexpr BustHair kHairOnTop[] = {
    {Hair::Short, PaintCapOfHair}, {Hair::Long, PaintCapOfHair}, {Hair::Ponytail, PaintCapOfHair},
    {Hair::Bald, PaintBaldTop},    {Hair::Bun, PaintCapOfHair},  {Hair::Curly, PaintCurlsOnTop},
};

// Eyes and brows, and the glasses over them.
void PaintEyes(const Bust& b) {
  Canvas& c = b.c;
  const Ink& ink = b.ink;
  const Person& p = b.p;
  const Point head = b.head;
  const float eye_y = head.y + 1;
  for (float side : {-1.0f, 1.0f}) {
    // The pair is moved 2 pixels left because the head is turned that way: the eyes sit 10.5 left
    // and 6.5 right of the head's centre.
    const Point e{head.x - 2 + side * 8.5f, eye_y};
    c.FillEllipse(e, 3.6f, 3.0f, ink(Rgbf8(250, 250, 250)));
    // Iris and pupil are moved left within the white as well, so the gaze follows the turn of the
    // head. White, iris, pupil, glint and lid have to be painted in this order.
    c.FillCircle({e.x - 0.8f, e.y + 0.2f}, 2.0f, ink(p.eyes));
    c.FillCircle({e.x - 0.8f, e.y + 0.2f}, 1.0f, ink(kPortraitInk));
    c.FillCircle({e.x - 1.6f, e.y - 0.8f}, 0.6f, ink(Rgbf8(255, 255, 255)));
    c.Stroke({{e.x - 3.8f, e.y - 1.5f}, {e.x, e.y - 3.2f}, {e.x + 3.8f, e.y - 1.5f}}, 0.7f,
             ink(kPortraitInk));
    // At age 1 the brow is 70 percent grey; at age 0 it keeps the hair colour.
    const Rgbf brow = Mix(p.hair, Rgbf8(200, 200, 200), p.age * 0.7f);
    c.StrokeLine({e.x - 4, e.y - 6 + side * 0.3f}, {e.x + 4, e.y - 6.5f - side * 0.3f}, 1.1f,
                 ink(Darker(brow, 0.8f)));
    if (p.glasses) {
      // The curve is closed so that the four points become a full ring around the eye.
      c.Stroke(SmoothCurve({{e.x - 5, e.y}, {e.x, e.y - 4.5f}, {e.x + 5, e.y}, {e.x, e.y + 4.5f}},
                           6, true),
               0.7f, ink(Rgbf8(60, 50, 40)));
    }
    // Lines at the outer corners of the eyes start above age 0.5: a breeder of age 0.3 has none,
    // one of 0.6 does.
    if (p.age > 0.5f)
      c.StrokeLine({e.x + side * 5, e.y + 1}, {e.x + side * 7, e.y + 3}, 0.5f,
                   Solid(Darker(p.skin, 0.6f)), ink.Alpha(0.8f));
  }
  // The bridge spans exactly the gap between the inner edges of the lenses: -10.5 + 5 = -5.5 and
  // 6.5 - 5 = 1.5.
  if (p.glasses)
    c.StrokeLine({head.x - 5.5f, eye_y - 1}, {head.x + 1.5f, eye_y - 1}, 0.7f,
                 ink(Rgbf8(60, 50, 40)));
}

// Nose and mouth, moustache and beard.
void PaintMouthAndBeard(const Bust& b) {
  Canvas& c = b.c;
  const Ink& ink = b.ink;
  const Person& p = b.p;
  const Point head = b.head;
  const float hx = b.hx;
  const float outline = b.outline;
  c.Stroke(
      SmoothCurve(
          {{head.x - 3, head.y + 3}, {head.x - 5, head.y + 9}, {head.x - 1.5f, head.y + 10.5f}}),
      0.7f, Solid(Darker(p.skin, 0.6f)), ink.Alpha(1));
  // A beard brings the moustache with it, whatever the moustache flag says.
  if (p.moustache || p.beard) {
    c.FillPolygon({{head.x - 10, head.y + 15},
                   {head.x - 2, head.y + 12},
                   {head.x + 6, head.y + 15},
                   {head.x + 4, head.y + 17},
                   {head.x - 2, head.y + 15},
                   {head.x - 8, head.y + 17}},
                  ink(Mix(p.hair, Rgbf8(230, 230, 230), p.age * 0.8f)));
  }
  if (p.beard) {
    // The first five points go down one cheek, round the chin and up the other; the last three
    // return along the inner edge, so the area around the mouth stays free.
    std::vector<Point> beard = {{head.x - hx + 2, head.y + 2}, {head.x - hx + 5, head.y + 16},
                                {head.x - 2, head.y + 30},     {head.x + hx - 5, head.y + 16},
                                {head.x + hx - 2, head.y + 2}, {head.x + 8, head.y + 18},
                                {head.x - 2, head.y + 21},     {head.x - 12, head.y + 18}};
    c.Stroke(beard, outline, ink(kPortraitInk));
    c.FillPolygon(beard, ink(Mix(p.hair, Rgbf8(230, 230, 230), p.age * 0.8f)));
  }
  // Raises the corners and lowers the middle by twice its value: at 0.5 the corners are at 15 and
  // the middle at 18 below the head's centre. The mouth comes last so that no moustache covers it.
  const float s = p.smile;
  c.Stroke(SmoothCurve({{head.x - 8, head.y + 16 - s * 2},
                        {head.x - 2, head.y + 17 + s * 2},
                        {head.x + 5, head.y + 16 - s * 2}}),
           0.9f, ink(Rgbf8(130, 40, 50)));
}

void PaintCapHat(const Bust& b) {
  Canvas& c = b.c;
  const Ink& ink = b.ink;
  const Point head = b.head;
  const float hx = b.hx;
  const float outline = b.outline;
  const Rgbf hat = b.p.hat_colour;
  c.FillEllipse({head.x, head.y - 15}, hx + 2 + outline, 12 + outline, ink(kPortraitInk));
  c.FillEllipse({head.x, head.y - 15}, hx + 2, 12, ink(hat));
  c.FillRect(head.x - hx - 2, head.y - 15, head.x + hx + 2, head.y - 7, ink(hat));
  // The peak is set 14 pixels left of centre, the way the face looks.
  c.FillEllipse({head.x - 14, head.y - 8}, 14, 3.5f, ink(Darker(hat)));
}

void PaintBrimmedHat(const Bust& b) {
  Canvas& c = b.c;
  const Ink& ink = b.ink;
  const Person& p = b.p;
  const Point head = b.head;
  const float outline = b.outline;
  const Rgbf hat = b.p.hat_colour;
  // Wide and Straw hats share this painter; a straw hat gets a red band and the woven lines below,
  // other hats a darker shade of their own colour.
  const Rgbf band = p.hat == Hat::Straw ? Rgbf8(180, 60, 40) : Darker(hat, 0.5f);
  c.FillEllipse({head.x, head.y - 12}, 38 + outline, 7 + outline, ink(kPortraitInk));
  c.FillEllipse({head.x, head.y - 12}, 38, 7, ink(hat));
  // The crown follows the brim so that it stands in front of it, and the band then covers the line
  // where they meet.
  c.FillEllipse({head.x, head.y - 22}, 17 + outline, 13 + outline, ink(kPortraitInk));
  c.FillEllipse({head.x, head.y - 22}, 17, 13, ink(hat));
  c.FillRect(head.x - 17, head.y - 16, head.x + 17, head.y - 11, ink(band));
  if (p.hat == Hat::Straw && !ink.silhouette)
    for (int i = 0; i < 8; ++i)
      c.StrokeLine({head.x - 34 + i * 9.0f, head.y - 15}, {head.x - 31 + i * 9.0f, head.y - 9},
                   0.5f, Solid(Darker(hat, 0.75f)), 0.8f);
}

void PaintHelmet(const Bust& b) {
  Canvas& c = b.c;
  const Ink& ink = b.ink;
  const Point head = b.head;
  const float hx = b.hx;
  const float outline = b.outline;
  const Rgbf hat = b.p.hat_colour;
  c.FillEllipse({head.x, head.y - 10}, hx + 4 + outline, 19 + outline, ink(kPortraitInk));
  c.FillEllipse({head.x, head.y - 10}, hx + 4, 19,
                ink(RadialRamp({head.x - 8, head.y - 20}, 30, Rgbf8(230, 232, 240), hat)));
  c.FillRect(head.x - hx - 4, head.y - 8, head.x + hx + 4, head.y - 4, ink(Darker(hat, 0.8f)));
  // The nose guard reaches 8 pixels below the head's centre and must lie over the finished face.
  c.FillRect(head.x - 2, head.y - 6, head.x + 2, head.y + 8, ink(Darker(hat, 0.8f)));
}

void PaintHood(const Bust& b) {
  Canvas& c = b.c;
  const Ink& ink = b.ink;
  const Point head = b.head;
  const float hx = b.hx;
  const float hy = b.hy;
  const float outline = b.outline;
  const Rgbf hat = b.p.hat_colour;
  // Five points along the outer edge from left to right, then five back along the inner edge,
  // making an arch that leaves the face open.
  std::vector<Point> hood = {{head.x - hx - 9, head.y + 30}, {head.x - hx - 8, head.y - 10},
                             {head.x, head.y - hy - 9},      {head.x + hx + 8, head.y - 10},
                             {head.x + hx + 9, head.y + 30}, {head.x + hx + 2, head.y + 30},
                             {head.x + hx + 1, head.y - 6},  {head.x, head.y - hy - 2},
                             {head.x - hx - 1, head.y - 6},  {head.x - hx - 2, head.y + 30}};
  c.Stroke(hood, outline, ink(kPortraitInk));
  c.FillPolygon(hood, ink(hat));
}

void PaintBandana(const Bust& b) {
  Canvas& c = b.c;
  const Ink& ink = b.ink;
  const Point head = b.head;
  const float hx = b.hx;
  const Rgbf hat = b.p.hat_colour;
  c.FillEllipse({head.x, head.y - 14}, hx + 1.5f, 11, ink(hat));
  c.FillRect(head.x - hx - 1.5f, head.y - 14, head.x + hx + 1.5f, head.y - 8, ink(hat));
  // The loose end of the knot, on the right, away from where the face looks.
  c.FillPolygon({{head.x + hx - 2, head.y - 10},
                 {head.x + hx + 9, head.y - 4},
                 {head.x + hx + 6, head.y + 2}},
                ink(hat));
}

struct BustHat {
  Hat hat;
  void (*paint)(const Bust& b);
};
// Hat::None has no entry, so a bare head needs no case of its own.
constexpr BustHat kHats[] = {
    {Hat::Cap, PaintCapHat},    {Hat::Wide, PaintBrimmedHat}, {Hat::Straw, PaintBrimmedHat},
    {Hat::Helmet, PaintHelmet}, {Hat::Hood, PaintHood},       {Hat::Bandana, PaintBandana},
};

void PaintHair(const Bust& b, std::span<const BustHair> table) {
  for (const BustHair& entry : table) {
    // There is no stop after a match: a style listed twice in a table would be painted twice.
    if (entry.hair == b.p.hair_style) entry.paint(b);
  }
}

// A head-and-shoulders bust facing a little to the left, as the speech box
// and the character creation show them; drawn back to front.
void DrawPerson(Canvas& c, const Ink& ink, const Person& p) {
  // Members not named here keep their defaults, so width changes hx alone; 0.95 gives 19.
  const Bust b{.c = c, .ink = ink, .p = p, .hx = 20 * p.width};
  PaintShoulders(b);
  PaintHair(b, kHairBehind);
  PaintFace(b);
  PaintHair(b, kHairOnTop);
  PaintEyes(b);
  PaintMouthAndBeard(b);
  // Hats go last because they have to cover the hair on top.
  for (const BustHat& entry : kHats) {
    if (entry.hat == p.hat) entry.paint(b);
  }
}

// The player's two breeders and the townsfolk, in portrait number order.
Person FemaleBreeder() {
  Person p;
  p.skin = Rgbf8(244, 200, 164), p.hair = Rgbf8(176, 74, 36), p.clothes = Rgbf8(60, 120, 90);
  p.trim = Rgbf8(236, 196, 80), p.eyes = Rgbf8(60, 130, 70);
  p.hair_style = Hair::Ponytail, p.freckles = true, p.width = 0.95f, p.smile = 0.8f;
  p.hat = Hat::Bandana, p.hat_colour = Rgbf8(200, 50, 50);
  return p;
}

Person MaleBreeder() {
  Person p;
  p.skin = Rgbf8(214, 160, 120), p.hair = Rgbf8(50, 36, 30), p.clothes = Rgbf8(70, 86, 150);
  p.trim = Rgbf8(200, 60, 50), p.eyes = Rgbf8(90, 60, 40);
  p.hair_style = Hair::Short, p.width = 1.02f, p.smile = 0.7f;
  p.hat = Hat::Cap, p.hat_colour = Rgbf8(226, 150, 40);
  return p;
}

std::vector<Person> Townsfolk() {
  std::vector<Person> people;
  // The order of the cast is the order of portraits on the sheet, so moving a member changes
  // portrait numbers. Members are copied one by one; a new one in Person needs its own assignment
  // here.
  for (const CastMember& m : TownsfolkCast()) {
    Person p;
    p.skin = m.skin, p.hair = m.hair, p.clothes = m.clothes, p.trim = m.trim, p.eyes = m.eyes;
    p.hair_style = m.hair_style, p.hat = m.hat, p.hat_colour = m.hat_colour;
    p.beard = m.beard, p.moustache = m.moustache, p.glasses = m.glasses;
    p.freckles = m.freckles, p.apron = m.apron;
    p.age = m.age, p.width = m.width, p.smile = m.smile;
    people.push_back(p);
  }
  return people;
}

MaskedFigure Portrait(const Person& p) {
  return DrawMaskedFigure(100, 100, kPortraitInk,
                          [&](Canvas& c, const Ink& ink) { DrawPerson(c, ink, p); });
}

}  // namespace

Surface DrawPlayerPortraits() {
  // Picture on black in the top row, its mask (black over the figure, white
  // elsewhere) below it. Portraits 1 and 2 are the new breeders; 3 and 4,
  // then 5 and 6, the same two as their achievements grow: odd ones her,
  // even ones him.
  constexpr int kPortraits = 6;
  Surface sheet(kPortraits * kCell, 2 * kCell, kBlack);
  for (int i = 0; i < kPortraits; ++i) {
    // The index starts at 0 and portrait numbers at 1, so even indexes are the odd portraits.
    // Index 3 is portrait 4: him, tier 1. Tier 0 keeps the breeder as built.
    Person p = i % 2 == 0 ? FemaleBreeder() : MaleBreeder();
    const int tier = i / 2;
    if (tier == 1) {
      // Seasoned: a travelling hat and a better coat.
      p.hat = Hat::Wide, p.hat_colour = i % 2 == 0 ? Rgbf8(60, 110, 70) : Rgbf8(120, 80, 50);
      p.clothes = i % 2 == 0 ? Rgbf8(150, 70, 60) : Rgbf8(50, 100, 110);
      p.trim = Rgbf8(230, 200, 110), p.age = 0.3f;
    } else if (tier == 2) {
      // A master breeder: bare-headed, greying, in the purple of the champions.
      p.hat = Hat::None, p.age = 0.6f, p.clothes = Rgbf8(90, 50, 120), p.trim = Rgbf8(240, 200, 70);
      if (i % 2 == 0)
        p.hair_style = Hair::Bun, p.hair = Rgbf8(160, 90, 70);
      else
        p.beard = true, p.hair = Rgbf8(110, 100, 96);
    }
    const MaskedFigure f = Portrait(p);
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) {
        // One test decides both the picture and the mask, so the two cannot disagree at any pixel.
        const bool in = f.Inside(x, y);
        sheet.SetPixel(i * kCell + x, y, in ? f.picture.Pixel(x, y) : kBlack);
        sheet.SetPixel(i * kCell + x, kCell + y, in ? kBlack : kWhite);
      }
  }
  return sheet;
}

Surface DrawNpcPortraits() {
  // Four portraits to a row on white, each with its mask (white over the
  // figure, black elsewhere) four cells to the right.
  const std::vector<Person> people = Townsfolk();
  // Rounds up to whole rows: 8 people need 2 rows and 9 need 3. An empty cast gives 0.
  const int rows = static_cast<int>(people.size() + 3) / 4;
  Surface sheet(8 * kCell, rows * kCell, kWhite);
  for (std::size_t i = 0; i < people.size(); ++i) {
    const MaskedFigure f = Portrait(people[i]);
    // Person 5 goes to column 1 of row 1, at (101, 101), with the mask at x 505. The loops stop at
    // 100, so the gap between cells keeps the sheet's white.
    const int x0 = static_cast<int>(i % 4) * kCell, y0 = static_cast<int>(i / 4) * kCell;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) {
        const bool in = f.Inside(x, y);
        sheet.SetPixel(x0 + x, y0 + y, in ? f.picture.Pixel(x, y) : kWhite);
        // The mask colours are the reverse of those on the player sheet, so the two sheets cannot
        // share this step unchanged.
        sheet.SetPixel(x0 + 4 * kCell + x, y0 + y, in ? kWhite : kBlack);
      }
  }
  return sheet;
}

int NpcPortraitCount() {
  // Counts the same list that DrawNpcPortraits draws, so the number follows the sheet when the
  // cast grows.
  return static_cast<int>(TownsfolkCast().size());
}

void MakePortraitPictures(const SourceFolder&, OutputFolder& out) {
  // WritePicture throws when encoding fails, in which case the townsfolk sheet is not written
  // either.
  WritePicture(out, "pxl\\ptt\\Default\\Player.dat", DrawPlayerPortraits());
  WritePicture(out, "pxl\\ptt\\Default\\NPC.dat", DrawNpcPortraits());
}

}  // namespace kv::datagen
