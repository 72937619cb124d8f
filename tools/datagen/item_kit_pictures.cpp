// The pictures of the breeder's gear, trinkets, maps, quest items and goods,
// each on a 100 x 100 canvas in the ink-outlined style of the elixirs.

#include <cmath>
#include <map>

#include "item_drawing.h"

namespace kv::datagen {

namespace {

using Draw = std::function<void(Canvas&, const Ink&)>;

// The metals, wood and parchment come as a light and a dark tone, mostly used as the two ends of a
// ramp.
const Rgbf kBrass = Rgbf8(214, 170, 70), kDarkBrass = Rgbf8(140, 100, 36);
const Rgbf kWood = Rgbf8(160, 104, 56), kDarkWood = Rgbf8(100, 62, 32);
const Rgbf kIron = Rgbf8(120, 124, 132), kDarkIron = Rgbf8(66, 68, 76);
const Rgbf kGold = Rgbf8(236, 196, 70), kDarkGold = Rgbf8(160, 118, 30);
const Rgbf kParchment = Rgbf8(240, 224, 180), kDarkParchment = Rgbf8(200, 176, 120);
const Rgbf kWhiteShine = Rgbf8(255, 255, 255);

// Uses plain white instead of passing the colour through ink, and leaves its strength to
// ink.Alpha. Callers therefore add a shine without testing ink.silhouette first.
void Shine(Canvas& c, const Ink& ink, std::vector<Point> curve, float width = 1.5f) {
  c.Stroke(SmoothCurve(curve), width, Solid(kWhiteShine), ink.Alpha(0.6f));
}

// A kib-nip sprig: a stalk with paired round leaves.
void Sprig(Canvas& c, const Ink& ink, Point base, Point tip, int leaves) {
  // The same line is stroked twice, wide in ink and then narrower in colour, which leaves a dark
  // rim on both sides. The other thin shapes here get their outlines in the same way.
  c.StrokeLine(base, tip, 1.6f, ink(kItemInk));
  c.StrokeLine(base, tip, 0.9f, ink(Rgbf8(70, 130, 60)));
  for (int i = 1; i <= leaves; ++i) {
    // Dividing by leaves + 1 keeps the pairs off both ends: two pairs sit at 1/3 and 2/3 of the
    // stalk. With no leaves the loop is skipped and a bare stalk remains.
    const float t = static_cast<float>(i) / (leaves + 1);
    const Point at{base.x + (tip.x - base.x) * t, base.y + (tip.y - base.y) * t};
    for (float side : {-1.0f, 1.0f})
      OutlinedEllipse(c, ink, {at.x + side * 5, at.y - 1}, 4.2f, 2.6f, ink(Rgbf8(110, 190, 80)),
                      0.9f);
  }
}

// fill runs from 1 to 4 in the table below and sets both the belly and the number of sprigs. At 4
// the half-width is 22 + 14 = 36, so the bag spans columns 14 to 86 of the 100 available.
void DrawPouch(Canvas& c, const Ink& ink, int fill) {
  const float bulge = 22 + fill * 3.5f;
  const Rgbf cloth = Rgbf8(170, 120, 190), dark = Rgbf8(110, 70, 130);
  // A pouch shows one sprig fewer than its fill, so the smallest shows none. They are drawn first,
  // and the neck then covers the stalks' lower ends.
  for (int i = 0; i < fill - 1; ++i)
    Sprig(c, ink, {44.0f + i * 7, 40}, {34.0f + i * 14, 12.0f + (i % 2) * 6}, 2);
  // Outlined applies ink to its fill itself, which is why a ramp can be handed over as it is.
  Outlined(
      c, ink,
      SmoothCurve({{38, 36}, {50 - bulge, 66}, {40, 94}, {60, 94}, {50 + bulge, 66}, {62, 36}}, 6),
      RadialRamp({44, 62}, 40, cloth, dark), 1.6f);
  Outlined(c, ink, {{34, 30}, {66, 30}, {62, 40}, {38, 40}}, ink(Scale(cloth, 1.1f)), 1.2f);
  c.Stroke(SmoothCurve({{36, 38}, {50, 42}, {64, 38}}), 1.4f, ink(Rgbf8(220, 200, 120)));
  c.StrokeLine({64, 38}, {74, 50}, 1.2f, ink(Rgbf8(220, 200, 120)));
  OutlinedEllipse(c, ink, {75, 52}, 2.6f, 2.6f, ink(Rgbf8(230, 190, 60)), 0.8f);
  Shine(c, ink, {{34, 56}, {32, 68}, {36, 80}});
}

void DrawRod(Canvas& c, const Ink& ink) {
  c.StrokeLine({10, 92}, {84, 8}, 4.6f, ink(kItemInk));
  c.StrokeLine({10, 92}, {84, 8}, 3.4f, ink(VerticalRamp(8, Rgbf8(200, 170, 110), 92, kWood)));
  c.StrokeLine({10, 92}, {28, 72}, 5.2f, ink(Rgbf8(60, 50, 44)));  // the cork grip
  OutlinedEllipse(c, ink, {32, 78}, 12, 12, RadialRamp({29, 75}, 13, kIron, kDarkIron));
  c.FillCircle({32, 78}, 3, ink(kItemInk));
  // The line hangs from the tip to a float and a hook.
  c.Stroke(SmoothCurve({{84, 8}, {88, 40}, {84, 70}}), 0.5f, ink(Rgbf8(60, 60, 60)));
  OutlinedEllipse(c, ink, {84, 72}, 6, 8, VerticalRamp(66, Rgbf8(220, 40, 40), 78, kWhiteShine),
                  1.0f);
  c.Stroke(SmoothCurve({{84, 78}, {84, 90}, {80, 92}, {78, 88}}), 0.8f, ink(kDarkIron));
  for (float t : {0.3f, 0.5f, 0.7f}) {
    // The point runs along the rod from 10, 92 to 84, 8, so t = 0.5 gives 47, 50. If the rod's
    // ends move, these numbers must follow.
    const Point p{10 + 74 * t, 92 - 84 * t};
    c.FillCircle(p, 2.4f, ink(kBrass));
  }
}

void DrawBinoculars(Canvas& c, const Ink& ink) {
  for (float x : {30.0f, 70.0f}) {
    Outlined(c, ink, {{x - 14, 30}, {x + 14, 30}, {x + 16, 86}, {x - 16, 86}},
             VerticalRamp(30, Rgbf8(70, 70, 80), 86, Rgbf8(30, 30, 36)), 1.6f);
    OutlinedEllipse(c, ink, {x, 86}, 16, 6, ink(kBrass));
    OutlinedEllipse(c, ink, {x, 86}, 11, 3.6f,
                    RadialRamp({x - 3, 85}, 12, Rgbf8(170, 210, 240), Rgbf8(40, 70, 120)), 0.8f);
    OutlinedEllipse(c, ink, {x, 26}, 10, 6, ink(Rgbf8(50, 50, 56)));
    Shine(c, ink, {{x - 10, 38}, {x - 11, 60}, {x - 12, 78}}, 1.2f);
  }
  // The bridge comes after both barrels because it overlaps them: their inner edges are near
  // columns 44 and 56, while it spans 42 to 58.
  Outlined(c, ink, {{42, 46}, {58, 46}, {58, 62}, {42, 62}}, ink(kBrass), 1.2f);
  OutlinedEllipse(c, ink, {50, 40}, 5, 5, ink(kDarkBrass), 1.0f);
}

void DrawTelescope(Canvas& c, const Ink& ink) {
  // Three brass sections, narrowing towards the eyepiece at the lower left.
  struct Section {
    Point from, to;
    float r;
  };
  // The sections are listed from widest to narrowest, and each overlaps the one before by about 2
  // pixels, so no gap opens at the joints and the narrower tube lies on top.
  const Section sections[] = {
      {{70, 30}, {92, 14}, 13}, {{44, 50}, {72, 29}, 10}, {{14, 74}, {46, 49}, 7.5f}};
  for (const Section& s : sections) {
    c.StrokeLine(s.from, s.to, s.r + 1.6f, ink(kItemInk));
    c.StrokeLine(s.from, s.to, s.r, ink(RadialRamp(s.to, 40, kBrass, kDarkBrass)));
    c.StrokeLine({s.from.x + 2, s.from.y - 4}, {s.to.x + 2, s.to.y - 4}, 1.0f, Solid(kWhiteShine),
                 ink.Alpha(0.5f));
  }
  OutlinedEllipse(c, ink, {92, 14}, 5, 5, ink(Rgbf8(100, 150, 200)), 1.0f);
  // A leather grip and the stand's legs.
  c.StrokeLine({52, 44}, {62, 36}, 10.5f, ink(Rgbf8(120, 60, 30)));
  c.StrokeLine({56, 42}, {44, 96}, 1.8f, ink(kDarkWood));
  c.StrokeLine({56, 42}, {70, 96}, 1.8f, ink(kDarkWood));
}

// A map sheet; the higher the level, the more land is drawn on it.
void DrawWorldMap(Canvas& c, const Ink& ink, int level) {
  Outlined(c, ink, {{10, 18}, {90, 14}, {92, 84}, {8, 88}},
           RadialRamp({50, 50}, 60, kParchment, kDarkParchment), 1.6f);
  OutlinedEllipse(c, ink, {10, 53}, 4, 36,
                  VerticalRamp(16, kDarkParchment, 90, Rgbf8(160, 130, 80)), 1.0f);
  // What follows is painted with Solid, which bypasses ink, so a silhouette has to stop at the
  // sheet and its rolled edge.
  if (ink.silhouette) return;
  const Rgbf sea = Rgbf8(150, 190, 210), land = Rgbf8(130, 170, 90);
  c.FillRect(18, 22, 86, 80, Solid(sea), 0.5f);
  // Land patches in a spiral outwards from the middle, one more per level.
  for (int i = 0; i < level; ++i) {
    // Each patch turns a further 2.4 radians, about 137 degrees, and moves 3 pixels out. Positions
    // do not depend on level, so a higher map keeps the land of the lower ones. At level 10 the
    // last patch lies 31 out and has shrunk to radii of 5.4 and 4.3.
    const float a = i * 2.4f, d = 4.0f + i * 3.0f;
    const Point at{52 + std::cos(a) * d, 51 + std::sin(a) * d * 0.85f};
    c.FillEllipse(at, 9.0f - i * 0.4f, 7.0f - i * 0.3f, Solid(Scale(land, 1.0f - 0.03f * i)));
  }
  c.FillCircle({52, 51}, 2.4f, Solid(Rgbf8(200, 40, 40)));  // home
  // The compass rose.
  c.StrokeLine({78, 64}, {78, 78}, 0.7f, Solid(kItemInk));
  c.StrokeLine({71, 71}, {85, 71}, 0.7f, Solid(kItemInk));
  // The red needle points up from the centre of the cross at 78, 71.
  c.FillPolygon({{78, 62}, {80, 69}, {76, 69}}, Solid(Rgbf8(200, 40, 40)));
}

void DrawTreat(Canvas& c, const Ink& ink) {
  const Paint biscuit = RadialRamp({46, 44}, 40, Rgbf8(226, 176, 104), Rgbf8(170, 110, 50));
  std::vector<Point> outline;
  // The bone is built in three passes: outlined knobs, then the outlined shaft, then the knobs
  // again without ink. The last pass wipes out the outlines that would otherwise cross the biscuit
  // where knobs and shaft meet.
  for (Point p : {Point{22, 34}, Point{78, 66}}) {
    for (float side : {-1.0f, 1.0f})
      OutlinedEllipse(c, ink, {p.x + side * 7, p.y - side * 9}, 11, 11, biscuit);
  }
  c.StrokeLine({22, 34}, {78, 66}, 13.5f, ink(kItemInk));
  c.StrokeLine({22, 34}, {78, 66}, 12, ink(biscuit));
  for (float side : {-1.0f, 1.0f})
    for (Point p : {Point{22, 34}, Point{78, 66}})
      c.FillEllipse({p.x + side * 7, p.y - side * 9}, 11, 11, ink(biscuit));
  // The steps of 6.5 across and 3.8 down follow the slope of the shaft, and odd crumbs sit 3 lower
  // so that they do not form a line.
  for (int i = 0; i < 6; ++i)
    c.FillCircle({34.0f + i * 6.5f, 43.0f + i * 3.8f + (i % 2) * 3}, 1.2f, ink(Rgbf8(130, 80, 40)));
  Shine(c, ink, {{30, 30}, {46, 38}, {60, 46}});
}

void DrawEgg(Canvas& c, const Ink& ink) {
  OutlinedEllipse(c, ink, {50, 54}, 30, 40,
                  RadialRamp({42, 40}, 50, Rgbf8(246, 240, 220), Rgbf8(190, 200, 170)), 1.8f);
  if (!ink.silhouette) {
    const Point spots[] = {{38, 34}, {60, 30}, {66, 52}, {44, 60}, {56, 76}, {34, 74}, {50, 46}};
    // Remainders by 3 and by 2 give the first six spots six different sizes.
    for (std::size_t i = 0; i < std::size(spots); ++i)
      c.FillEllipse(spots[i], 3.0f + (i % 3), 2.2f + (i % 2), Solid(Rgbf8(120, 150, 90)));
    c.Stroke({{42, 22}, {46, 28}, {50, 24}, {54, 30}}, 0.7f, Solid(kItemInk));  // a first crack
  }
  Shine(c, ink, {{32, 40}, {30, 52}, {33, 64}}, 2.0f);
}

// The curve hangs from both top corners to its lowest point at 50, 50. Each pendant draws its
// small ring at 50, 54 afterwards, which covers that point and joins chain and stone.
void Chain(Canvas& c, const Ink& ink, Rgbf metal) {
  const auto loop =
      SmoothCurve({{18, 6}, {24, 30}, {40, 46}, {50, 50}, {60, 46}, {76, 30}, {82, 6}});
  c.Stroke(loop, 2.0f, ink(kItemInk));
  c.Stroke(loop, 1.2f, ink(metal));
}

void DrawKibnipPendant(Canvas& c, const Ink& ink) {
  Chain(c, ink, kGold);
  OutlinedEllipse(c, ink, {50, 54}, 5, 5, ink(kGold), 1.0f);
  Outlined(c, ink, {{50, 58}, {72, 74}, {50, 96}, {28, 74}},
           RadialRamp({44, 70}, 28, Rgbf8(150, 230, 120), Rgbf8(40, 120, 50)), 1.6f);
  if (!ink.silhouette) {
    // The sprig stands inside the stone, which spans rows 58 to 96.
    Sprig(c, ink, {50, 90}, {50, 64}, 2);
  }
  Shine(c, ink, {{36, 72}, {42, 66}, {48, 62}});
}

void DrawHypnoticPendant(Canvas& c, const Ink& ink) {
  Chain(c, ink, Rgbf8(200, 200, 214));
  OutlinedEllipse(c, ink, {50, 54}, 5, 5, ink(Rgbf8(200, 200, 214)), 1.0f);
  OutlinedEllipse(c, ink, {50, 76}, 21, 21, ink(Rgbf8(240, 236, 250)), 1.8f);
  if (!ink.silhouette) {
    std::vector<Point> spiral;
    for (int i = 0; i < 120; ++i) {
      // The radius grows by 1 per radian, so neighbouring turns lie about 6.3 apart. The last
      // point has a = 19.04 and r = 20.04, about three turns out and still inside the disc of
      // radius 21.
      const float a = i * 0.16f, r = 1 + i * 0.16f;
      spiral.push_back({50 + std::cos(a) * r, 76 + std::sin(a) * r});
    }
    c.Stroke(spiral, 1.6f, Solid(Rgbf8(110, 50, 160)));
  }
}

void DrawRing(Canvas& c, const Ink& ink) {
  const Paint gold = RadialRamp({40, 50}, 50, kGold, kDarkGold);
  std::vector<Point> band = Circle({50, 60}, 34, 26, 48);
  // Circle does not repeat its first point, so a stroke along it would leave a gap. The copy taken
  // by value gets the closing point and band itself stays unchanged. Outlined is no use for the
  // band, as it would fill the hole.
  const auto loop = [](std::vector<Point> p) {
    p.push_back(p.front());
    return p;
  };
  c.Stroke(loop(band), 8.5f, ink(kItemInk));
  c.Stroke(loop(band), 7, ink(gold));
  // The setting and its stone at the top.
  Outlined(c, ink, {{38, 30}, {62, 30}, {58, 40}, {42, 40}}, ink(kDarkGold), 1.2f);
  // The band's top is at row 34, so the setting over rows 30 to 40 covers it, and the stone in
  // turn dips into the setting.
  Outlined(c, ink, {{40, 22}, {50, 10}, {60, 22}, {50, 34}},
           RadialRamp({46, 18}, 16, Rgbf8(170, 230, 250), Rgbf8(30, 110, 160)), 1.2f);
  Shine(c, ink, {{22, 52}, {26, 42}, {34, 37}}, 1.6f);
}

void DrawTorch(Canvas& c, const Ink& ink) {
  c.StrokeLine({34, 94}, {58, 40}, 7.0f, ink(kItemInk));
  c.StrokeLine({34, 94}, {58, 40}, 5.8f, ink(VerticalRamp(40, kWood, 94, kDarkWood)));
  // The wrapped head.
  Outlined(c, ink, {{50, 40}, {66, 36}, {68, 48}, {54, 54}},
           VerticalRamp(36, Rgbf8(120, 100, 80), 54, Rgbf8(70, 56, 44)), 1.2f);
  for (int i = 0; i < 3; ++i)
    c.StrokeLine({51.0f + i * 1.2f, 42.0f + i * 4}, {66.0f, 38.0f + i * 4}, 0.6f, ink(kItemInk));
  // The flame.
  Outlined(c, ink,
           SmoothCurve({{48, 38}, {42, 22}, {56, 2}, {60, 16}, {74, 8}, {76, 28}, {68, 38}}, 6),
           RadialRamp({60, 30}, 24, Rgbf8(255, 240, 140), Rgbf8(240, 110, 30)), 1.0f);
  // The bright core is painted with Solid and would stand out in a silhouette.
  if (!ink.silhouette)
    c.FillPolygon(SmoothCurve({{56, 36}, {56, 26}, {60, 18}, {64, 28}, {62, 36}}, 4),
                  Solid(Rgbf8(255, 252, 220)));
}

void DrawLetter(Canvas& c, const Ink& ink) {
  Outlined(c, ink, {{8, 24}, {92, 24}, {92, 80}, {8, 80}},
           VerticalRamp(24, Rgbf8(246, 240, 224), 80, Rgbf8(220, 208, 180)), 1.6f);
  if (!ink.silhouette) {
    // The flap's tip is at 50, 56, the centre of the seal, so the seal has to come later to cover
    // it. The two folds from the lower corners stop at row 50, just under the flap's edge, which
    // is near row 47 there.
    c.Stroke({{8, 24}, {50, 56}, {92, 24}}, 0.9f, Solid(kItemInk));
    c.Stroke({{8, 80}, {38, 50}}, 0.6f, Solid(Rgbf8(150, 130, 100)));
    c.Stroke({{92, 80}, {62, 50}}, 0.6f, Solid(Rgbf8(150, 130, 100)));
  }
  OutlinedEllipse(c, ink, {50, 56}, 10, 9.5f,
                  RadialRamp({47, 53}, 11, Rgbf8(90, 170, 90), Rgbf8(30, 100, 40)), 1.0f);
  if (!ink.silhouette) c.Stroke(Circle({50, 56}, 5, 5, 16), 0.6f, Solid(Rgbf8(20, 70, 30)));
}

void DrawLantern(Canvas& c, const Ink& ink) {
  c.Stroke(SmoothCurve({{36, 24}, {40, 8}, {60, 8}, {64, 24}}), 2.4f, ink(kItemInk));
  c.Stroke(SmoothCurve({{36, 24}, {40, 8}, {60, 8}, {64, 24}}), 1.4f, ink(kDarkBrass));
  Outlined(c, ink, {{30, 20}, {70, 20}, {64, 30}, {36, 30}}, ink(kBrass));
  Outlined(c, ink, {{36, 30}, {64, 30}, {66, 80}, {34, 80}},
           RadialRamp({50, 54}, 30, Rgbf8(200, 240, 160), Rgbf8(60, 130, 70)), 1.4f);
  Outlined(c, ink, {{28, 80}, {72, 80}, {68, 92}, {32, 92}}, ink(kBrass));
  // The bars go over the glass and pass through ink, so they belong to the silhouette too, unlike
  // the details below.
  for (float x : {36.0f, 50.0f, 64.0f}) c.StrokeLine({x, 30}, {x, 80}, 1.6f, ink(kDarkBrass));
  if (!ink.silhouette) {
    c.FillRect(30, 30, 70, 80, Solid(Rgbf8(40, 40, 40)), 0.25f);  // the soot
    c.Stroke({{60, 20}, {72, 12}}, 1.2f, Solid(kDarkBrass));      // the bent handle's end
  }
}

void DrawKey(Canvas& c, const Ink& ink) {
  const Paint iron = RadialRamp({30, 30}, 70, kIron, kDarkIron);
  std::vector<Point> bow = Circle({28, 30}, 17, 17, 32);
  // Repeating the first point closes the bow, which is stroked instead of filled so that its
  // middle stays open.
  bow.push_back(bow.front());
  c.Stroke(bow, 10, ink(kItemInk));
  c.Stroke(bow, 8.6f, ink(iron));
  // The shaft starts at 40, 42, about 17 from the bow's centre and thus right on its ring, so the
  // two join without a gap.
  c.StrokeLine({40, 42}, {84, 86}, 9.4f, ink(kItemInk));
  c.StrokeLine({40, 42}, {84, 86}, 8, ink(iron));
  // Both teeth overlap the shaft and stick out towards its lower left.
  Outlined(c, ink, {{68, 80}, {76, 72}, {86, 82}, {78, 90}}, iron, 1.2f);
  Outlined(c, ink, {{58, 70}, {64, 64}, {72, 72}, {66, 78}}, iron, 1.2f);
  if (!ink.silhouette) Sprig(c, ink, {22, 38}, {34, 22}, 1);
  Shine(c, ink, {{44, 42}, {60, 58}, {76, 74}}, 1.0f);
}

void DrawPearl(Canvas& c, const Ink& ink) {
  // An open mussel shell, its upper half raised behind, the pearl in front.
  const Paint shell = RadialRamp({50, 60}, 50, Rgbf8(80, 90, 140), Rgbf8(30, 34, 56));
  // Each half of the shell is a dark shape with a smaller pale lining on top. The order runs from
  // the back half to the front half, with the pearl last.
  Outlined(c, ink, SmoothCurve({{14, 58}, {24, 22}, {50, 10}, {76, 22}, {86, 58}}, 6), shell, 1.6f);
  Outlined(c, ink, SmoothCurve({{22, 54}, {30, 28}, {50, 18}, {70, 28}, {78, 54}}, 6),
           RadialRamp({50, 40}, 36, Rgbf8(230, 230, 242), Rgbf8(170, 180, 204)), 0.8f);
  Outlined(c, ink, SmoothCurve({{8, 62}, {30, 58}, {70, 58}, {92, 62}, {72, 92}, {28, 92}}, 6),
           shell, 1.6f);
  Outlined(c, ink, SmoothCurve({{16, 64}, {34, 62}, {66, 62}, {84, 64}, {66, 84}, {34, 84}}, 6),
           RadialRamp({50, 70}, 36, Rgbf8(230, 230, 242), Rgbf8(170, 180, 204)), 0.8f);
  OutlinedEllipse(c, ink, {50, 62}, 15, 15,
                  RadialRamp({44, 56}, 20, Rgbf8(252, 250, 246), Rgbf8(176, 172, 186)), 1.2f);
  // The glint sits on the centre of the pearl's ramp, its brightest spot.
  c.FillCircle({44, 56}, 3.4f, ink(kWhiteShine), ink.Alpha(0.8f));
}

void DrawMooncap(Canvas& c, const Ink& ink) {
  Outlined(c, ink, {{42, 52}, {58, 52}, {62, 92}, {38, 92}},
           VerticalRamp(52, Rgbf8(240, 236, 220), 92, Rgbf8(200, 196, 180)), 1.4f);
  // The cap reaches down to row 58 and is painted after the stem, hiding the stem's top at row 52.
  Outlined(c, ink, SmoothCurve({{10, 58}, {20, 24}, {50, 10}, {80, 24}, {90, 58}}, 8),
           RadialRamp({44, 26}, 50, Rgbf8(230, 232, 250), Rgbf8(150, 150, 190)), 1.6f);
  if (!ink.silhouette) {
    const Point spots[] = {{34, 30}, {56, 22}, {68, 40}, {26, 46}, {48, 40}};
    for (const Point& p : spots) c.FillCircle(p, 3.4f, Solid(Rgbf8(250, 250, 255)));
    // The gills fan out from 50, 50 to seven points along the cap's lower edge, columns 20 to 80.
    for (int i = 0; i < 7; ++i)
      c.StrokeLine({20.0f + i * 10, 57}, {50, 50}, 0.5f, Solid(Rgbf8(130, 126, 150)));
  }
}

// Builds the table from item name to drawing function, afresh on each call. std::less<> lets it be
// searched with a string_view without making a string first. A name added here appears in
// KitItemNames as well.
std::map<std::string, Draw, std::less<>> Drawings() {
  std::map<std::string, Draw, std::less<>> d;
  for (int n = 1; n <= 4; ++n)
    d["POUCHOFKIBNIP" + std::to_string(n)] = [n](Canvas& c, const Ink& ink) {
      DrawPouch(c, ink, n);
    };
  d["ROD"] = DrawRod;
  d["BINOCULARS"] = DrawBinoculars;
  d["TELESCOPE"] = DrawTelescope;
  for (int n = 1; n <= 10; ++n)
    d["WORLDMAP" + std::to_string(n)] = [n](Canvas& c, const Ink& ink) { DrawWorldMap(c, ink, n); };
  d["KIBBIXTREAT"] = DrawTreat;
  d["KIBBIXEGG"] = DrawEgg;
  d["KIBNIPPENDANT"] = DrawKibnipPendant;
  d["HYPNOTICPENDANT"] = DrawHypnoticPendant;
  d["THEONERING"] = DrawRing;
  d["TORCHLIGHT"] = DrawTorch;
  d["MAYORSLETTER"] = DrawLetter;
  d["LOSTLANTERN"] = DrawLantern;
  d["MINEKEY"] = DrawKey;
  d["RIVERPEARL"] = DrawPearl;
  d["MOONCAP"] = DrawMooncap;
  return d;
}

}  // namespace

// The names come in the map's text order, not by number: WORLDMAP10 stands before WORLDMAP2.
std::vector<std::string> KitItemNames() {
  std::vector<std::string> names;
  for (const auto& [name, draw] : Drawings()) names.push_back(name);
  return names;
}

// The match is exact, including case. The function is returned as a copy, so it stays valid after
// the local table is gone. Test the result before calling it, since calling an empty std::function
// throws std::bad_function_call.
std::function<void(Canvas&, const Ink&)> KitItemDrawing(std::string_view name) {
  const auto d = Drawings();
  const auto it = d.find(name);
  return it == d.end() ? Draw{} : it->second;
}

}  // namespace kv::datagen
