/*
 * Paints each inventory item as code, from lines, ellipses and filled outlines on a 100 by 100
 * canvas, and stores it with its mask. Small tables give the colours and shapes of the nets, pills
 * and bottles, so that a row picks the look and one routine per family does the drawing.
 * MakeItemPictures walks the list of names, DrawItemPicture finds the routine for a name and runs
 * it through DrawMaskedFigure, and the result is split into a picture half and a mask half. Within
 * a drawing, order matters: later shapes cover earlier ones, so things at the back come first.
 */
#include "item_pictures.h"

#include <cmath>
#include <stdexcept>

#include "data_parts.h"
#include "item_drawing.h"
#include "masked_figure.h"
#include "paint_constants.h"
#include "picture_output.h"

namespace kv::datagen {

namespace {

// ---- camping equipment -------------------------------------------------------

void DrawCampingEquipment(Canvas& c, const Ink& ink) {
  // The pan comes first so that the pack hides part of it, and the flap follows the sack so that
  // it lies over the top edge.
  const Rgbf leather = Rgbf8(150, 96, 52), dark = Rgbf8(104, 64, 34);
  // A frying pan hanging behind the pack.
  c.StrokeLine({76, 40}, {86, 18}, 2.4f, ink(kItemInk));
  // The same line again, 1.4 wide over 2.4, leaves an ink edge of 0.5 on either side. The net's
  // handle and hoop get their outlines the same way.
  c.StrokeLine({76, 40}, {86, 18}, 1.4f, ink(Rgbf8(90, 90, 96)));
  OutlinedEllipse(c, ink, {74, 54}, 14, 14,
                  RadialRamp({70, 50}, 16, Rgbf8(120, 122, 130), Rgbf8(60, 60, 66)));
  // The pack.
  Outlined(c, ink, {{22, 34}, {68, 34}, {72, 88}, {18, 88}}, VerticalRamp(34, leather, 88, dark),
           1.6f);
  // The flap, two units wider than the sack's top on each side, then the buckle and the two
  // pockets.
  Outlined(c, ink, {{20, 34}, {70, 34}, {66, 58}, {24, 58}},
           VerticalRamp(34, Rgbf8(176, 116, 66), 58, leather));
  Outlined(c, ink, {{38, 54}, {52, 54}, {52, 62}, {38, 62}}, ink(Rgbf8(220, 190, 90)), 1.0f);
  Outlined(c, ink, {{26, 66}, {40, 66}, {40, 84}, {26, 84}}, VerticalRamp(66, leather, 84, dark),
           1.0f);
  Outlined(c, ink, {{50, 66}, {64, 66}, {64, 84}, {50, 84}}, VerticalRamp(66, leather, 84, dark),
           1.0f);
  // A rolled blanket strapped on top.
  OutlinedEllipse(c, ink, {45, 27}, 30, 9,
                  VerticalRamp(18, Rgbf8(70, 140, 80), 36, Rgbf8(40, 90, 50)));
  // The rolled end of the blanket. The roll reaches left to 45 - 30 = 15, so a narrow ellipse
  // centred at 16 sits on its tip, and the short curve suggests the winding.
  OutlinedEllipse(c, ink, {16, 27}, 4.5f, 8.5f, ink(Rgbf8(200, 60, 50)));
  c.Stroke(SmoothCurve({{16, 24}, {17, 27}, {15, 29}}), 0.8f, ink(kItemInk));
  // Each strap is an ink bar 5 wide under a leather bar 3 wide. Both run from 17 to 37, so the
  // edge shows at the sides but not at the ends.
  for (float x : {32.0f, 58.0f}) {
    c.FillRect(x - 2.5f, 17, x + 2.5f, 37, ink(kItemInk));
    c.FillRect(x - 1.5f, 17, x + 1.5f, 37, ink(dark));
  }
  // A stitched seam.
  if (!ink.silhouette)
    for (int i = 0; i < 10; ++i)
      c.StrokeLine({22.5f + i * 5, 61}, {25.0f + i * 5, 61}, 0.5f, Solid(Rgbf8(230, 210, 170)));
}

// ---- the kibbix net --------------------------------------------------------

struct NetLook {
  // The item's name, which is both the key for FindNet and the stem of the output file's name.
  const char* name;
  Rgbf cord, hoop, grip;
  // Width of one mesh cord in canvas units; this is what makes a net look coarse or fine.
  float cord_width;
  bool weights;  // lead weights or beads along the hoop
};

// The row order is also the order in which ItemPictureNames lists the nets. Names must stay
// unique, since the search stops at the first match.
const NetLook kNets[] = {
    {"NET_REGULAR", Rgbf8(236, 230, 210), Rgbf8(200, 200, 210), Rgbf8(60, 90, 160), 0.75f, false},
    {"NET_STRONG", Rgbf8(96, 66, 40), Rgbf8(120, 120, 126), Rgbf8(150, 40, 30), 1.25f, false},
    {"NET_GOSSAMER", Rgbf8(250, 250, 255), Rgbf8(222, 226, 240), Rgbf8(230, 210, 240), 0.45f,
     false},
    {"NET_FIRE", Rgbf8(200, 110, 50), Rgbf8(170, 70, 40), Rgbf8(230, 170, 40), 0.8f, false},
    {"NET_AQUA", Rgbf8(120, 200, 220), Rgbf8(50, 110, 170), Rgbf8(40, 150, 140), 0.8f, true},
    {"NET_PSYCHIC", Rgbf8(190, 150, 230), Rgbf8(110, 70, 160), Rgbf8(80, 50, 120), 0.8f, true},
};

// Returns a pointer into the constant table, so it stays valid for the drawing that captures it.
// Null means that the name is no net, and DrawItemPicture goes on to the next family.
const NetLook* FindNet(std::string_view name) {
  for (const NetLook& n : kNets)
    if (name == n.name) return &n;
  return nullptr;
}

// Draws from back to front: handle, mesh, hoop, weights. The hoop has to follow the mesh and the
// handle because its stroke covers their loose ends.
void DrawNet(Canvas& c, const Ink& ink, const NetLook& look) {
  const Point hoop{60, 38};
  const float r = 30;
  // The handle runs down to the lower left.
  c.StrokeLine({10, 92}, {hoop.x - r * 0.72f, hoop.y + r * 0.72f}, 4.2f, ink(kItemInk));
  // The handle ends at (38.4, 59.6), on the diagonal through the hoop's centre. That is about 30.5
  // from the centre, just under the hoop's 3-wide stroke at radius 30, so no gap shows at the
  // joint.
  c.StrokeLine({10, 92}, {hoop.x - r * 0.72f, hoop.y + r * 0.72f}, 3.0f,
               ink(VerticalRamp(60, Rgbf8(190, 130, 70), 92, Rgbf8(120, 76, 40))));
  c.StrokeLine({13, 89}, {20, 82}, 3.2f, ink(look.grip));  // the grip
  // The mesh: only the cords belong to the picture, so the ground shows
  // through the holes.
  const Paint cord = ink(look.cord);
  // Eleven cords run in each diagonal direction. Dividing by 5.5 instead of 5 keeps the outermost
  // at 5 * 30 / 5.5 = 27.3 from the centre, where a chord still has length; at 30 it would shrink
  // to a point.
  for (int i = -5; i <= 5; ++i) {
    const float d = i * r / 5.5f;
    // Half the chord at distance d from the centre, by Pythagoras: for d = 27.3 it is about 12.5,
    // for d = 0 the full radius of 30.
    const float half = std::sqrt(std::max(0.0f, r * r - d * d));
    // 0.7071 is the cosine of 45 degrees. The a cords are shifted along one diagonal by d and run
    // along the other by half each way, the b cords the reverse, so the ends of both lie on the
    // hoop's circle.
    const Point a1{hoop.x + d * 0.7071f - half * 0.7071f, hoop.y + d * 0.7071f + half * 0.7071f};
    const Point a2{hoop.x + d * 0.7071f + half * 0.7071f, hoop.y + d * 0.7071f - half * 0.7071f};
    const Point b1{hoop.x + d * 0.7071f + half * 0.7071f, hoop.y - d * 0.7071f + half * 0.7071f};
    const Point b2{hoop.x + d * 0.7071f - half * 0.7071f, hoop.y - d * 0.7071f - half * 0.7071f};
    c.StrokeLine(a1, a2, look.cord_width, cord);
    c.StrokeLine(b1, b2, look.cord_width, cord);
  }
  // The hoop.
  std::vector<Point> ring = Circle(hoop, r, r, 48);
  // Repeating the first point closes the ring; the stroke would otherwise stop one segment short.
  ring.push_back(ring.front());
  c.Stroke(ring, 3.0f, ink(kItemInk));
  c.Stroke(ring, 1.8f, ink(look.hoop));
  if (look.weights)
    for (int i = 0; i < 8; ++i) {
      // Eight weights 45 degrees apart, turned by 0.3 radians so that none sits exactly at the top
      // or side.
      const float a = 2 * kPi * i / 8 + 0.3f;
      OutlinedEllipse(c, ink, {hoop.x + std::cos(a) * r, hoop.y + std::sin(a) * r}, 3.2f, 3.2f,
                      ink(Scale(look.hoop, 0.8f)), 1.0f);
    }
}

// ---- elixirs -----------------------------------------------------------------

enum class Bottle { Round, Tall, Cone, Square };
enum class Sign { Dumbbell, Bolt, Eye, Heart, Shield, Feather, Star, Fang };

// One row describes a filled bottle: the liquid's colour also tints the surface, the bubbles and
// the sign, so a new item needs no further colours.
struct Elixir {
  const char* name;
  Rgbf liquid;
  Bottle bottle;
  Sign sign;
};

// Rows are matched by name in DrawItemPicture only after the nets, pills and kit items have been
// tried.
constexpr Elixir kElixirs[] = {
    {"ELIXIR_STRENGTH", {0.86f, 0.16f, 0.14f}, Bottle::Round, Sign::Dumbbell},
    {"ELIXIR_POWER", {0.98f, 0.58f, 0.10f}, Bottle::Tall, Sign::Bolt},
    {"ELIXIR_PSYCHE", {0.62f, 0.28f, 0.84f}, Bottle::Cone, Sign::Eye},
    {"ELIXIR_STAMINA", {0.30f, 0.76f, 0.30f}, Bottle::Square, Sign::Heart},
    {"ELIXIR_ENDURANCE", {0.20f, 0.42f, 0.90f}, Bottle::Round, Sign::Shield},
    {"ELIXIR_AGILITY", {0.24f, 0.84f, 0.86f}, Bottle::Tall, Sign::Feather},
    {"ELIXIR_PROWESS", {0.96f, 0.80f, 0.20f}, Bottle::Cone, Sign::Star},
    // The care items in the same glass: venom to coat with, grease, and a
    // paste that fills a cracked shell.
    {"VENOM_VIAL", {0.42f, 0.74f, 0.08f}, Bottle::Tall, Sign::Fang},
    {"GREASE_POT", {0.72f, 0.56f, 0.22f}, Bottle::Square, Sign::Feather},
    {"SHELL_FILLER", {0.66f, 0.64f, 0.60f}, Bottle::Round, Sign::Shield},
};

// The outline runs round the bottle without repeating its first corner; DrawElixir joins the last
// corner to the first. The straight-sided outlines begin at the top left.
std::vector<Point> BottleBody(Bottle b) {
  switch (b) {
    case Bottle::Round:
      return Circle({50, 62}, 28, 27, 40);
    case Bottle::Tall:
      return {{34, 36}, {66, 36}, {70, 44}, {70, 88}, {64, 94}, {36, 94}, {30, 88}, {30, 44}};
    case Bottle::Cone:
      return {{42, 30}, {58, 30}, {58, 44}, {80, 88}, {74, 94}, {26, 94}, {20, 88}, {42, 44}};
    case Bottle::Square:
      return {{26, 40}, {74, 40}, {78, 46}, {78, 88}, {72, 94}, {28, 94}, {22, 88}, {22, 46}};
  }
  // Reached only by a value outside the enum. The empty outline then yields no liquid, because
  // DrawElixir wants at least three points.
  return {};
}

// The height from which DrawElixir places cork and neck. Y grows downwards, so the cone's 14 puts
// its cork two units higher than the others.
float NeckTop(Bottle b) {
  return b == Bottle::Cone ? 14 : 16;
}

// Draws the sign centred on the given point. The label is 30 by 18, so a sign has to stay within
// 15 units sideways and 9 up or down; the widest ones here reach 9 and 7.
void DrawSign(Canvas& c, const Ink& ink, Sign sign, Point at, Rgbf colour) {
  const Paint p = ink(colour);
  switch (sign) {
    case Sign::Dumbbell:
      c.StrokeLine({at.x - 6, at.y}, {at.x + 6, at.y}, 1.2f, p);
      c.FillRect(at.x - 9, at.y - 4, at.x - 6, at.y + 4, p);
      c.FillRect(at.x + 6, at.y - 4, at.x + 9, at.y + 4, p);
      break;
    case Sign::Bolt:
      c.FillPolygon({{at.x + 2, at.y - 7},
                     {at.x - 5, at.y + 1},
                     {at.x, at.y + 1},
                     {at.x - 2, at.y + 7},
                     {at.x + 5, at.y - 1},
                     {at.x, at.y - 1}},
                    p);
      break;
    case Sign::Eye:
      c.FillEllipse(at, 8, 4, p);
      // A pale disc and then a dot in the sign's colour, which must follow the full ellipse or be
      // hidden by it.
      c.FillCircle(at, 2.6f, ink(Rgbf8(250, 246, 230)));
      c.FillCircle(at, 1.3f, p);
      break;
    case Sign::Heart:
      c.FillCircle({at.x - 3, at.y - 2}, 3.4f, p);
      c.FillCircle({at.x + 3, at.y - 2}, 3.4f, p);
      // The triangle fills the gap below the two round lobes and brings them to a point.
      c.FillPolygon({{at.x - 6.2f, at.y - 0.8f}, {at.x + 6.2f, at.y - 0.8f}, {at.x, at.y + 6}}, p);
      break;
    case Sign::Shield:
      c.FillPolygon({{at.x - 6, at.y - 6},
                     {at.x + 6, at.y - 6},
                     {at.x + 6, at.y},
                     {at.x, at.y + 7},
                     {at.x - 6, at.y}},
                    p);
      break;
    case Sign::Feather:
      c.FillEllipse(at, 8, 3, p, 0);
      c.StrokeLine({at.x - 9, at.y + 2}, {at.x + 8, at.y - 1}, 0.6f, ink(Rgbf8(250, 246, 230)));
      break;
    case Sign::Fang:
      c.FillPolygon({{at.x - 7, at.y - 5}, {at.x - 1, at.y - 5}, {at.x - 4, at.y + 6}}, p);
      c.FillPolygon({{at.x + 1, at.y - 5}, {at.x + 7, at.y - 5}, {at.x + 4, at.y + 6}}, p);
      break;
    case Sign::Star: {
      std::vector<Point> star;
      for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart, starting straight up because y grows downwards. Even
        // corners lie 7.5 from the centre and odd ones 3, so i = 0 gives the upper tip at at.y -
        // 7.5.
        const float a = -kPi / 2 + i * kPi / 5;
        const float r = i % 2 ? 3.0f : 7.5f;
        star.push_back({at.x + std::cos(a) * r, at.y + std::sin(a) * r});
      }
      c.FillPolygon(star, p);
      break;
    }
  }
}

// Builds the bottle from back to front: neck, cork, glass, liquid, label, shine. The neck reaches
// down to 40 and no body starts lower than that, so the body painted next covers the join.
void DrawElixir(Canvas& c, const Ink& ink, const Elixir& e) {
  const std::vector<Point> body = BottleBody(e.bottle);
  const float neck_top = NeckTop(e.bottle);
  const Rgbf glass = Rgbf8(214, 234, 242);
  // Neck and cork.
  Outlined(c, ink, {{42, neck_top + 6}, {58, neck_top + 6}, {58, 40}, {42, 40}}, ink(glass));
  // The cork reaches one unit below the neck's upper edge, so the two overlap and leave no gap.
  Outlined(c, ink, {{40, neck_top - 4}, {60, neck_top - 4}, {58, neck_top + 7}, {42, neck_top + 7}},
           VerticalRamp(neck_top - 4, Rgbf8(196, 140, 90), neck_top + 7, Rgbf8(140, 92, 56)));
  // The body, with the liquid filling its lower part.
  Outlined(c, ink, body, ink(glass), 1.8f);
  // The start values lie beyond the canvas in the wrong direction, so the first corner replaces
  // both.
  float top = 1e9f, bottom = -1e9f;
  for (const Point& p : body) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  // The liquid starts 30 percent of the way down the body. The tall bottle spans 36 to 94, so its
  // level is 36 + 58 * 0.3 = 53.4.
  const float level = top + (bottom - top) * 0.3f;
  std::vector<Point> liquid;
  for (std::size_t i = 0; i < body.size(); ++i) {
    // The body clipped below the level, corner by corner.
    const Point a = body[i], b = body[(i + 1) % body.size()];
    if (a.y >= level) liquid.push_back(a);
    // Exactly one end of the edge is below the level, so the two heights differ and the divisor is
    // not zero. On the tall bottle the edge from (70, 44) to (70, 88) gives t = 9.4 / 44 = 0.21
    // and adds the point (70, 53.4).
    if ((a.y < level) != (b.y < level)) {
      const float t = (level - a.y) / (b.y - a.y);
      liquid.push_back({a.x + (b.x - a.x) * t, level});
    }
  }
  if (liquid.size() >= 3) {
    c.FillPolygon(liquid, ink(VerticalRamp(level, e.liquid, bottom, Scale(e.liquid, 0.62f))));
    c.StrokeLine({liquid.front().x, level}, {liquid.back().x, level}, 0.6f,
                 Solid(Mix(e.liquid, Rgbf8(255, 255, 255), 0.5f)), ink.Alpha(1));
    // Bubbles.
    for (int i = 0; i < 4; ++i)
      c.FillCircle({42.0f + i * 6, level + 8 + (i % 2) * 7.0f}, 1.2f + (i % 2) * 0.6f,
                   Solid(Mix(e.liquid, Rgbf8(255, 255, 255), 0.6f)), ink.Alpha(0.9f));
  }
  // A label with the elixir's sign.
  const Point label{50, (level + bottom) / 2 + 2};
  // The label's centre lies midway between level and bottom, plus two: for the tall bottle (53.4 +
  // 94) / 2 + 2 = 75.7.
  Outlined(c, ink,
           {{label.x - 15, label.y - 9},
            {label.x + 15, label.y - 9},
            {label.x + 15, label.y + 9},
            {label.x - 15, label.y + 9}},
           ink(Rgbf8(246, 236, 206)), 1.0f);
  DrawSign(c, ink, e.sign, label, Scale(e.liquid, 0.55f));
  // The glass shines on the upper left.
  c.Stroke(
      SmoothCurve(
          {{top < 40 ? 33.0f : 30.0f, level + 2}, {31, (level + bottom) / 2}, {34, bottom - 8}}),
      1.5f, Solid(Rgbf8(255, 255, 255)), ink.Alpha(0.55f));
}

struct PillLook {
  const char* name;
  Rgbf left, right;
};

// As with the nets, the row order is the listing order and the first matching name wins.
const PillLook kPills[] = {
    {"PILL_ANTIDOTE", Rgbf8(236, 236, 228), Rgbf8(40, 150, 110)},
    {"PILL_STAMINA", Rgbf8(236, 236, 228), Rgbf8(220, 120, 40)},
    {"PILL_AGILITY", Rgbf8(250, 220, 60), Rgbf8(60, 190, 210)},
    {"PILL_COAGULANT", Rgbf8(236, 236, 228), Rgbf8(170, 30, 40)},
    {"PILL_ENDURANCE", Rgbf8(70, 90, 200), Rgbf8(236, 236, 228)},
    {"PILL_PSYCHE", Rgbf8(236, 236, 228), Rgbf8(140, 70, 190)},
};

const PillLook* FindPill(std::string_view name) {
  for (const PillLook& p : kPills)
    if (name == p.name) return &p;
  return nullptr;
}

// A two-coloured capsule lying on its side.
void DrawPill(Canvas& c, const Ink& ink, const PillLook& look) {
  OutlinedEllipse(c, ink, {26, 52}, 14, 14, Solid(look.left));
  OutlinedEllipse(c, ink, {74, 52}, 14, 14, Solid(look.right));
  // The ends are outlined all round, so these bars must come after them: they paint over the inner
  // half of each outline. The ink lines at 38 and 66 then join what is left into one capsule.
  c.FillRect(26, 39, 50, 65, ink(look.left));
  c.FillRect(50, 39, 74, 65, ink(look.right));
  c.StrokeLine({26, 38}, {74, 38}, 1.8f, ink(kItemInk));
  c.StrokeLine({26, 66}, {74, 66}, 1.8f, ink(kItemInk));
  c.StrokeLine({50, 38}, {50, 66}, 1.2f, ink(kItemInk));
  c.StrokeLine({28, 44}, {46, 44}, 1.2f, Solid(Rgbf8(255, 255, 255)), ink.Alpha(0.8f));
}

const Elixir* FindElixir(std::string_view name) {
  for (const Elixir& e : kElixirs)
    if (name == e.name) return &e;
  return nullptr;
}

}  // namespace

// MakeItemPictures draws each name listed here, so each must be known to DrawItemPicture, or the
// run ends in its exception. A new row in one of the tables is picked up without a change here.
std::vector<std::string> ItemPictureNames() {
  std::vector<std::string> names = {"CAMPINGEQUIPMENT"};
  for (const NetLook& n : kNets) names.emplace_back(n.name);
  for (const PillLook& p : kPills) names.emplace_back(p.name);
  for (const Elixir& e : kElixirs) names.emplace_back(e.name);
  for (const std::string& name : KitItemNames()) names.push_back(name);
  return names;
}

// Chooses the routine first and draws afterwards, so an unknown name throws before a canvas is
// made.
Surface DrawItemPicture(std::string_view name) {
  // One common signature lets the different tables share the call below; the lambdas bind the
  // table row that a routine needs in addition.
  std::function<void(Canvas&, const Ink&)> draw;
  if (name == "CAMPINGEQUIPMENT") {
    draw = DrawCampingEquipment;
  } else if (const NetLook* n = FindNet(name)) {
    draw = [n](Canvas& c, const Ink& ink) { DrawNet(c, ink, *n); };
  } else if (const PillLook* p = FindPill(name)) {
    draw = [p](Canvas& c, const Ink& ink) { DrawPill(c, ink, *p); };
  } else if (auto kit = KitItemDrawing(name)) {
    // Kit items are asked before the elixirs, so a name known to both would get the kit drawing.
    draw = kit;
  } else if (const Elixir* e = FindElixir(name)) {
    draw = [e](Canvas& c, const Ink& ink) { DrawElixir(c, ink, *e); };
  } else {
    throw std::runtime_error("no picture for the item " + std::string(name));
  }
  const MaskedFigure f = DrawMaskedFigure(100, 100, kItemInk, draw);
  // The item on white above, row 100 unused, its mask (white over the item)
  // below.
  Surface sheet(100, 201, kWhite);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) {
      // One test decides both halves, so the picture and its mask agree pixel for pixel.
      const bool in = f.Inside(x, y);
      sheet.SetPixel(x, y, in ? f.picture.Pixel(x, y) : kWhite);
      // Row y of the mask lands at 101 + y, that is 101 to 200. Row 100 is not written and keeps
      // the white the sheet was filled with.
      sheet.SetPixel(x, 101 + y, in ? kWhite : kBlack);
    }
  return sheet;
}

// The source folder is unnamed because the pictures are made from code alone. An exception from
// one item is not caught here, so the items after it are not written.
void MakeItemPictures(const SourceFolder&, OutputFolder& out) {
  for (const std::string& name : ItemPictureNames())
    WritePicture(out, "pxl\\itm\\Default\\" + name + ".dat", DrawItemPicture(name));
}

}  // namespace kv::datagen
