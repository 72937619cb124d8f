/*
 * Draws the people and animals of the maps and writes them as five sprite sheets. A person goes
 * from a PersonLook and a Build through MeasureFigure to a list of parts, which DrawPerson paints
 * first as a grown dark outline and then in colour, with the face last. DrawMaskedFigure yields
 * each such figure with its shape, and Lay copies picture and mask into a sheet. The ten-pixel
 * world-map figures skip all this: they are set pixel by pixel, and their masks come from which
 * pixels stayed black. The sheets start out black, so the gaps between masks are whitened
 * afterwards.
 */
#include "character_sprites.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "breeds/breed_lookup.h"
#include "data_parts.h"
#include "kibbix_body_plan.h"
#include "kibbix_palette.h"
#include "masked_figure.h"
#include "paint_canvas.h"
#include "paint_constants.h"
#include "paint_noise.h"
#include "picture_output.h"
#include "townsfolk_cast.h"

namespace kv::datagen {

namespace {

// Used for outlines and eyes. It is very dark but not black, since black in a picture stands for
// no figure.
const Rgbf kSpriteInk = Rgbf8(36, 26, 30);

// ---------------------------------------------------------------- people

using Hair = CastHair;
using Hat = CastHat;
// Down faces the viewer and shows the face; Up shows the back of the head.
enum class View { Down, Up, Left, Right };

// The shape and colours of one person, apart from pose. The trim shows only on the tall build, and
// the hat colour only with a hat style that has a painter. The scale is applied to the lengths of
// the Build, not to its ground line.
struct PersonLook {
  Rgbf skin, hair, top, trim, legs, boots = Rgbf8(70, 48, 36), hat;
  Hair hair_style = Hair::Short;
  Hat hat_style = Hat::None;
  bool apron = false, beard = false, skirt = false;
  float scale = 1;
};

// Body measures: the chibi of the town map and the taller fellow breeder.
struct Build {
  // ground is the y of the soles on the canvas; the others are lengths before scaling, with head a
  // radius and width half the body's breadth. Throughout the drawing code, ground above 60 is the
  // test for the tall build, so a new Build must keep to the right side of 60.
  float ground, leg, body, head, width, arm;
};
// At scale 1 the hip lies at 37.5 - 7.5 = 30, the shoulder at 18.5 and the head's centre near
// 11.8, so the bare head tops out near 3.2 on the 40-pixel canvas and leaves room for hat and
// outline.
constexpr Build kChibi{37.5f, 7.5f, 11.5f, 8.6f, 7.2f, 9};
// Here the hip is at 58, the shoulder at 32 and the top of the bare head near 13.3, on a canvas 90
// high.
constexpr Build kTall{88, 30, 26, 10.5f, 8.8f, 21};

// The measures of one person in one pose, shared by the pieces that draw it.
struct PersonFigure {
  // The references are borrowed, so canvas, ink, look and build must outlive the figure. The first
  // seven members are filled by position in MeasureFigure, so their order matters.
  Canvas& c;
  const Ink& ink;
  const PersonLook& look;
  const Build& b;
  View view;
  float stride;
  float cx;
  // These stay at their placeholders until MeasureFigure fills them in.
  float s = 0, ground = 0, hip = 0, shoulder = 0, head_r = 0, head_y = 0;
  bool side = false;
  float dir = 1, half = 0, leg_r = 0, arm_r = 0, stride_x = 0;

  // In the outline pass the piece's own colour is ignored, so one painter serves both passes.
  Paint PaintOf(bool dark, Rgbf colour) const { return dark ? ink(kSpriteInk) : ink(colour); }
};

// Works upwards from the ground line, so the hip must be known before the shoulder and the
// shoulder before the head.
PersonFigure MeasureFigure(Canvas& c, const Ink& ink, const PersonLook& look, const Build& b,
                           View view, float stride, bool walking, float cx) {
  PersonFigure f{c, ink, look, b, view, stride, cx};
  f.s = look.scale;
  const float s = f.s;
  // The body rises most as the legs pass each other (stride 0) and not at all at full stride. A
  // standing figure has stride 0 too, which is why walking is a flag of its own.
  const float bob = walking ? (1 - std::abs(stride)) * (b.ground > 60 ? 1.5f : 1.0f) : 0;
  f.ground = b.ground;
  // Only the leg length is scaled, not the ground, so short and tall people stand on the same
  // line.
  f.hip = f.ground - b.leg * s - bob;
  f.shoulder = f.hip - b.body * s;
  f.head_r = b.head * s;
  // The head's lower edge falls 0.22 of its radius below the shoulder line, so no gap shows where
  // a neck would be.
  f.head_y = f.shoulder - f.head_r * 0.78f;
  f.side = view == View::Left || view == View::Right;
  f.dir = view == View::Left ? -1.0f : 1.0f;
  f.half = (f.side ? b.width * 0.72f : b.width) * s;
  f.leg_r = (b.ground > 60 ? 2.8f : 2.2f) * s;
  f.arm_r = (b.ground > 60 ? 2.3f : 1.9f) * s;
  // Feet part sideways only in a side view: up to 3.2 pixels for the small build and about 7 for
  // the tall one. From the front and behind this is 0, and PaintLeg moves the feet up and down
  // instead.
  f.stride_x = f.side ? stride * 3.2f * s * (b.ground > 60 ? 2.2f : 1) : 0;
  return f;
}

// Each piece is drawn twice: grown by g in the outline colour (dark), then
// in its own colours. `which` tells a left (0) from a right (1) limb.
void PaintPonytail(const PersonFigure& f, float g, bool dark, int) {
  const float s = f.s, head_r = f.head_r, head_y = f.head_y, dir = f.dir, cx = f.cx;
  const bool side = f.side;
  // From the side the tail hangs at the back of the head, against the facing. From the front it is
  // moved 0.85 of a radius to the right, because the head is painted over it later and would hide
  // a centred tail.
  const float bx =
      side ? cx - dir * head_r * 0.9f : cx + head_r * (f.view == View::Down ? 0.85f : 0.2f);
  const std::vector<Point> tail =
      SmoothCurve({{bx, head_y - head_r * 0.3f},
                   {bx - (side ? dir * 4 * s : 0), head_y + head_r * 0.4f},
                   {bx - (side ? dir * 3 * s : 0), head_y + head_r * 1.1f}});
  f.c.Stroke(tail, 2.6f * s + g, f.PaintOf(dark, f.look.hair));
}

// Reaches 1.5 head radii below the head's centre. It is painted before the body and head, so only
// what sticks out around them stays visible.
void PaintLongHair(const PersonFigure& f, float g, bool dark, int) {
  const float off = f.side ? -f.dir * 1.5f : 0;
  f.c.FillEllipse({f.cx + off, f.head_y + f.head_r * 0.45f}, f.head_r * (f.side ? 0.95f : 1.1f) + g,
                  f.head_r * 1.05f + g, f.PaintOf(dark, f.look.hair));
}

// Paints one leg and its boot; sign sends the two legs opposite ways, so one call each with 0 and
// 1 gives a full step.
void PaintLeg(const PersonFigure& f, float g, bool dark, int leg) {
  const float s = f.s, cx = f.cx, half = f.half;
  const bool side = f.side;
  const float sign = leg == 0 ? -1.0f : 1.0f;
  float x = cx + (side ? 0 : sign * half * 0.42f), foot_x = x, foot_y = f.ground;
  // Facing right at stride 1, the small build's leg 0 puts its foot 3.2 pixels behind the middle
  // and leg 1 puts it 3.2 ahead. From the front the same stride puts foot 0 at 36.1 and foot 1 at
  // 38.9, lower and so seemingly nearer.
  if (side)
    foot_x = cx + sign * f.stride_x * f.dir;
  else
    foot_y = f.ground + sign * f.stride * 1.4f * s;
  // Under a skirt the legs stand closer together. foot_x was copied from the old x, so from the
  // front it has to be set again or the legs would slant.
  if (f.look.skirt) x = cx + (side ? 0 : sign * half * 0.3f), foot_x = side ? foot_x : x;
  // The leg begins a pixel above the hip, where the body painted later covers the joint.
  f.c.Stroke({{x, f.hip - 1}, {foot_x, foot_y - 1.5f * s}}, f.leg_r + g,
             f.PaintOf(dark, f.look.legs));
  const float toe = side ? f.dir * 1.5f * s : 0;
  f.c.FillEllipse({foot_x + toe, foot_y - 1.2f * s}, 2.6f * s + g, 1.6f * s + g,
                  f.PaintOf(dark, f.look.boots));
}

// Arms swing against the legs.
void PaintArm(const PersonFigure& f, float g, bool dark, int which) {
  const float s = f.s, cx = f.cx, shoulder = f.shoulder, arm_r = f.arm_r;
  const Build& b = f.b;
  const float sign = which == 0 ? -1.0f : 1.0f;
  float x = cx + sign * (f.half + arm_r * 0.2f), hand_x = x, hand_y = shoulder + b.arm * s;
  if (f.side) {
    x = cx;
    // The minus sign sets the arm against the leg of the same number: facing right at stride 1,
    // hand 1 goes 4.5 pixels back while foot 1 goes 3.2 forward.
    hand_x = cx - sign * f.stride * 4.5f * s * (b.ground > 60 ? 2 : 1) * f.dir;
  } else {
    // From the front the swing is vertical, and again opposite: the hand rises on the side whose
    // foot is drawn lower.
    hand_y -= sign * f.stride * 1.2f * s;
    // Tall figures stand with their hands a little away from the body.
    if (b.ground > 60) hand_x += sign * 3;
  }
  f.c.Stroke({{x, shoulder + 2 * s}, {hand_x, hand_y}}, arm_r + g, f.PaintOf(dark, f.look.top));
  f.c.FillCircle({hand_x, hand_y + 0.5f}, arm_r * 0.95f + g, f.PaintOf(dark, f.look.skin));
}

// The body, with a skirt where there is one.
void PaintTorso(const PersonFigure& f, float g, bool dark, int) {
  const PersonLook& look = f.look;
  const float s = f.s, cx = f.cx, half = f.half;
  // A skirt is no separate piece: the hem drops by 3 scaled pixels instead of 1 and flares to 1.15
  // of the half width instead of 0.95.
  const float top = f.shoulder, bottom = f.hip + (look.skirt ? 3 * s : 1);
  const std::vector<Point> body = {{cx - half * 0.85f, top + 1},
                                   {cx + half * 0.85f, top + 1},
                                   {cx + half * (look.skirt ? 1.15f : 0.95f), bottom},
                                   {cx - half * (look.skirt ? 1.15f : 0.95f), bottom}};
  // A polygon has no radius to enlarge by g, so the outline pass strokes its closed edge as well
  // as filling it.
  if (g > 0) {
    f.c.Stroke({body[0], body[1], body[2], body[3], body[0]}, g, f.ink(kSpriteInk));
  }
  f.c.FillPolygon(body, dark ? f.ink(kSpriteInk)
                             : f.ink(VerticalRamp(top, look.top, bottom, Scale(look.top, 0.8f))));
  // Rounds off the straight upper edge into shoulders, in the unshaded top colour with which the
  // ramp also begins.
  f.c.FillEllipse({cx, top + 1.5f}, half * 0.85f + g, 2.5f * s + g, f.PaintOf(dark, look.top));
}

void PaintHead(const PersonFigure& f, float g, bool dark, int) {
  f.c.FillCircle({f.cx, f.head_y}, f.head_r + g, f.PaintOf(dark, f.look.skin));
}

// From behind the hair covers the head; from the front it stops just above
// the eyes.
void PaintCoveringHair(const PersonFigure& f, float g, const Paint& hair) {
  // Serves four hair styles outright, and the bald fringe when seen from behind. From the side the
  // hair is moved back by 0.3 of a head radius to leave the front of the face free.
  const float cx = f.cx, head_r = f.head_r, head_y = f.head_y, dir = f.dir;
  const bool side = f.side;
  if (f.view == View::Up)
    f.c.FillEllipse({cx, head_y - head_r * 0.05f}, head_r * 1.02f + g, head_r * 0.98f + g, hair);
  else
    f.c.FillEllipse(
        {cx + (side ? -dir * head_r * 0.3f : 0), head_y - head_r * (side ? 0.5f : 0.6f)},
        head_r * (side ? 0.88f : 1.03f) + g, head_r * (side ? 0.62f : 0.55f) + g, hair);
  // The bun sits at the crown, or towards the back in a side view. A hat is painted later and may
  // cover it.
  if (f.look.hair_style == Hair::Bun)
    f.c.FillCircle({cx + (side ? -dir * head_r * 0.6f : 0), head_y - head_r * 1.05f},
                   head_r * 0.42f + g, hair);
}

// A bald head shows its fringe of hair from behind only.
void PaintBaldFringe(const PersonFigure& f, float g, const Paint& hair) {
  if (f.view == View::Up) PaintCoveringHair(f, g, hair);
}

void PaintCurls(const PersonFigure& f, float g, const Paint& hair) {
  // Seven circles at steps of 30 degrees, from the left of the head over the top to the right. The
  // angles run from pi to two pi, where the sine is negative, and y grows downwards, so the curls
  // lie on the upper half. The view plays no part.
  for (int i = 0; i < 7; ++i) {
    const float a = kPi * (1.0f + i / 6.0f);
    f.c.FillCircle({f.cx + std::cos(a) * f.head_r * 0.85f,
                    f.head_y - f.head_r * 0.1f + std::sin(a) * f.head_r * 0.85f},
                   f.head_r * 0.38f + g, hair);
  }
}

// Pairs a hair style with its painter. All painters share one signature so that they fit in the
// table.
struct HairPainter {
  Hair hair;
  void (*paint)(const PersonFigure& f, float g, const Paint& hair);
};
// A style without a row here gets no hair on top of the head, and nothing reports it, so a new
// style needs a row.
constexpr HairPainter kHairPainters[] = {
    {Hair::Short, PaintCoveringHair},    {Hair::Long, PaintCoveringHair},
    {Hair::Ponytail, PaintCoveringHair}, {Hair::Bald, PaintBaldFringe},
    {Hair::Bun, PaintCoveringHair},      {Hair::Curly, PaintCurls},
};

void PaintCap(const PersonFigure& f, float g, const Paint& hat) {
  const float cx = f.cx, head_r = f.head_r, head_y = f.head_y;
  f.c.FillEllipse({cx, head_y - head_r * 0.68f}, head_r * 0.98f + g, head_r * 0.5f + g, hat);
  // The peak depends on the view: a flat band over the brow from the front, a bill pointing ahead
  // from the side, and nothing from behind.
  if (f.view == View::Down)
    f.c.FillEllipse({cx, head_y - head_r * 0.32f}, head_r * 0.9f + g, head_r * 0.2f + g, hat);
  if (f.side)
    f.c.FillEllipse({cx + f.dir * head_r * 0.95f, head_y - head_r * 0.4f}, head_r * 0.65f + g,
                    head_r * 0.2f + g, hat);
}

void PaintBrimmedHat(const PersonFigure& f, float g, const Paint& hat) {
  const float cx = f.cx, head_r = f.head_r, head_y = f.head_y;
  // The brim spans 1.55 head radii to each side, about 13.3 pixels for the small build, which
  // still fits around the middle of a 40-pixel canvas with its outline. The crown goes on top of
  // it.
  f.c.FillEllipse({cx, head_y - head_r * 0.35f}, head_r * 1.55f + g, head_r * 0.42f + g, hat);
  f.c.FillEllipse({cx, head_y - head_r * 0.72f}, head_r * 0.8f + g, head_r * 0.55f + g, hat);
}

void PaintHelmet(const PersonFigure& f, float g, const Paint& hat) {
  f.c.FillEllipse({f.cx, f.head_y - f.head_r * 0.3f}, f.head_r * 1.08f + g, f.head_r * 0.85f + g,
                  hat);
}

// This covers the whole head, face included. DrawFace has to lay the skin back into the opening
// afterwards.
void PaintHood(const PersonFigure& f, float g, const Paint& hat) {
  f.c.FillEllipse({f.cx, f.head_y + f.head_r * 0.05f}, f.head_r * 1.2f + g, f.head_r * 1.2f + g,
                  hat);
}

void PaintBandana(const PersonFigure& f, float g, const Paint& hat) {
  const float cx = f.cx, head_r = f.head_r, head_y = f.head_y, dir = f.dir;
  const bool side = f.side;
  f.c.FillEllipse({cx, head_y - head_r * 0.72f}, head_r * 0.97f + g, head_r * 0.45f + g, hat);
  // The loose end of the cloth trails behind the head in a side view and hangs near the middle
  // from behind. From the front it would be hidden, so it is left out.
  if (f.view != View::Down)
    f.c.Stroke({{cx - dir * head_r * (side ? 0.95f : 0), head_y - head_r * 0.3f},
                {cx - dir * head_r * (side ? 1.5f : 0.3f), head_y + head_r * 0.25f}},
               1.3f * f.s + g, hat);
}

struct HatPainter {
  Hat hat;
  void (*paint)(const PersonFigure& f, float g, const Paint& hat);
};
// Hat::None has no row, and that is how a bare head comes about. Wide and Straw share a painter
// and differ only in colour.
constexpr HatPainter kHatPainters[] = {
    {Hat::Cap, PaintCap},       {Hat::Wide, PaintBrimmedHat}, {Hat::Straw, PaintBrimmedHat},
    {Hat::Helmet, PaintHelmet}, {Hat::Hood, PaintHood},       {Hat::Bandana, PaintBandana},
};

// Hair and hats on top of the head.
void PaintHairAndHat(const PersonFigure& f, float g, bool dark, int) {
  // Hair comes before the hat, so the hat hides what it covers and the rest shows below its edge.
  const Paint hair = f.PaintOf(dark, f.look.hair);
  for (const HairPainter& painter : kHairPainters) {
    if (painter.hair == f.look.hair_style) painter.paint(f, g, hair);
  }
  const Paint hat = f.PaintOf(dark, f.look.hat);
  for (const HatPainter& painter : kHatPainters) {
    if (painter.hat == f.look.hat_style) painter.paint(f, g, hat);
  }
}

// One step of the painting order. Only legs and arms read `which`; the other painters leave it
// unnamed.
struct PersonPart {
  void (*paint)(const PersonFigure& f, float g, bool dark, int which);
  int which = 0;
};

// The pieces back to front: hair behind the head, the legs, the arm behind
// a body seen from the side, the body, the other arms, the head, its hair.
std::vector<PersonPart> PartsOf(const PersonFigure& f) {
  // Both passes walk this one list, so a piece added here gets its outline and its colours at the
  // same depth.
  std::vector<PersonPart> parts;
  if (f.look.hair_style == Hair::Ponytail) parts.push_back({PaintPonytail});
  if (f.look.hair_style == Hair::Long) parts.push_back({PaintLongHair});
  parts.push_back({PaintLeg, 0});
  parts.push_back({PaintLeg, 1});
  // From the side, arm 0 is the far one and goes behind the body, while arm 1 always follows the
  // body. From the front both lie over it.
  if (f.side) parts.push_back({PaintArm, 0});
  parts.push_back({PaintTorso});
  if (!f.side) parts.push_back({PaintArm, 0});
  parts.push_back({PaintArm, 1});
  parts.push_back({PaintHead});
  parts.push_back({PaintHairAndHat});
  return parts;
}

// The face, when it shows, and what is worn over the clothes.
void DrawFace(const PersonFigure& f) {
  // Runs once after both passes, so nothing here gets an outline, and whatever it paints lies over
  // hair and hat.
  Canvas& c = f.c;
  const Ink& ink = f.ink;
  const PersonLook& look = f.look;
  const float cx = f.cx, head_r = f.head_r, head_y = f.head_y, dir = f.dir, half = f.half, s = f.s,
              hip = f.hip, shoulder = f.shoulder;
  const bool side = f.side;
  // Puts the skin back into the hood, moved forward in a side view. It has to come before the
  // eyes, which would otherwise be painted over.
  if (look.hat_style == Hat::Hood && !ink.silhouette)
    c.FillEllipse({cx + (side ? dir * head_r * 0.3f : 0), head_y + head_r * 0.1f}, head_r * 0.72f,
                  head_r * 0.78f, Solid(look.skin));
  const float eye_y = head_y + head_r * 0.12f;
  // The floor keeps the eyes visible on small heads. It takes effect below a head radius of about
  // 6.9, which is a scale of roughly 0.8 on the small build; at scale 1 the radius is about 1.1.
  const float eye_r = std::max(0.9f, head_r * 0.13f);
  if (side) {
    c.FillEllipse({cx + dir * head_r * 0.45f, eye_y}, eye_r * 0.9f, eye_r * 1.3f, Solid(kSpriteInk),
                  ink.Alpha(1));
    // The nose: a slightly darker spot right on the front edge of the head.
    c.FillCircle({cx + dir * head_r * 0.98f, head_y + head_r * 0.3f}, head_r * 0.16f,
                 Solid(Scale(look.skin, 0.9f)), ink.Alpha(1));
  } else {
    for (float side_x : {-1.0f, 1.0f})
      c.FillEllipse({cx + side_x * head_r * 0.38f, eye_y}, eye_r * 0.9f, eye_r * 1.3f,
                    Solid(kSpriteInk), ink.Alpha(1));
    // Two faint red spots for the cheeks, below and outside the eyes.
    c.FillEllipse({cx - head_r * 0.55f, eye_y + head_r * 0.32f}, head_r * 0.18f, head_r * 0.1f,
                  Solid(Rgbf8(240, 130, 130)), ink.Alpha(0.45f));
    c.FillEllipse({cx + head_r * 0.55f, eye_y + head_r * 0.32f}, head_r * 0.18f, head_r * 0.1f,
                  Solid(Rgbf8(240, 130, 130)), ink.Alpha(0.45f));
  }
  // The beard takes the hair colour. It shows from the front and the side but not from behind, as
  // the whole function is skipped for that view.
  if (look.beard) {
    const float bx = cx + (side ? dir * head_r * 0.35f : 0);
    c.FillEllipse({bx, head_y + head_r * 0.62f}, head_r * (side ? 0.5f : 0.62f), head_r * 0.42f,
                  Solid(look.hair), ink.Alpha(1));
  }
  // The apron appears in the front view only; a side view shows the plain clothes.
  if (look.apron && f.view == View::Down)
    c.FillRect(cx - half * 0.6f, shoulder + 3 * s, cx + half * 0.6f, hip + 1,
               Solid(Rgbf8(240, 236, 222)), ink.Alpha(1));
  if (!side && f.b.ground > 60) {
    // A belt and a satchel strap on the taller figures.
    c.FillRect(cx - half * 0.9f, hip - 3, cx + half * 0.9f, hip - 1, Solid(Scale(look.trim, 0.7f)),
               ink.Alpha(1));
    c.StrokeLine({cx - half * 0.7f, shoulder + 2}, {cx + half * 0.8f, hip - 3}, 1.0f,
                 Solid(look.trim), ink.Alpha(1));
  }
}

// A person standing or walking; stride -1..1 swings the legs and arms.
// Every part is drawn grown by the outline first, in the outline colour,
// then in its own colours, so the figure has one clean outline.
void DrawPerson(Canvas& c, const Ink& ink, const PersonLook& look, const Build& b, View view,
                float stride, bool walking, float cx) {
  const PersonFigure f = MeasureFigure(c, ink, look, b, view, stride, walking, cx);
  const float outline = b.ground > 60 ? 1.2f : 1.0f;
  const std::vector<PersonPart> parts = PartsOf(f);
  // The outline pass must finish for all parts before any colour goes on. Done part by part, the
  // outline of a later piece, such as an arm, would cut across the body already coloured beneath
  // it.
  for (const PersonPart& part : parts) part.paint(f, outline, true, part.which);
  for (const PersonPart& part : parts) part.paint(f, 0, false, part.which);
  // From behind there is no face, and beard, apron, belt and strap drop out with it.
  if (view != View::Up) DrawFace(f);
}

// Pictures and masks of one figure laid into a sheet: the picture (black
// where the figure is absent) at (px, py), its mask at (mx, my).
void Lay(Surface& sheet, const MaskedFigure& f, int px, int py, int mx, int my) {
  for (int y = 0; y < f.picture.height(); ++y)
    for (int x = 0; x < f.picture.width(); ++x) {
      // The figure's shape decides here, not its colour, so a black pixel within the figure would
      // still count as part of it.
      const bool in = f.Inside(x, y);
      // A negative px leaves out the picture and a negative mx the mask, whatever the matching y
      // says. The player sheet uses this to write a mask for two of its looks only.
      if (px >= 0) sheet.SetPixel(px + x, py + y, in ? f.picture.Pixel(x, y) : kBlack);
      if (mx >= 0) sheet.SetPixel(mx + x, my + y, in ? kBlack : kWhite);
    }
}

// ---------------------------------------------------------------- the breeder in town

// Looks 1..6: the odd ones women (headscarf and ponytail), the even ones
// men (a cap); the two of each sex share one outline and differ in colour.
PersonLook PlayerLook(int look) {
  PersonLook l;
  // Everything that affects the outline (hair style, hat, skirt) hangs on this parity alone, and
  // the scale stays 1. That must remain so: DrawPlayerSprites stores one mask per sex, and a look
  // with a shape of its own would not fit it.
  const bool woman = look % 2 == 1;
  l.hair_style = woman ? Hair::Ponytail : Hair::Short;
  l.hat_style = woman ? Hat::Bandana : Hat::Cap;
  l.skirt = woman;
  l.trim = Rgbf8(236, 196, 80);
  switch (look) {
    case 1:  // as the first portrait: red hair, a red scarf, green jacket
      l.skin = Rgbf8(244, 200, 164), l.hair = Rgbf8(176, 74, 36), l.hat = Rgbf8(200, 50, 50);
      l.top = Rgbf8(60, 120, 90), l.legs = Rgbf8(80, 70, 110);
      break;
    case 2:  // as the second portrait: dark hair, an orange cap, blue jacket
      l.skin = Rgbf8(214, 160, 120), l.hair = Rgbf8(50, 36, 30), l.hat = Rgbf8(226, 150, 40);
      l.top = Rgbf8(70, 86, 150), l.legs = Rgbf8(60, 60, 70), l.trim = Rgbf8(200, 60, 50);
      break;
    case 3:
      l.skin = Rgbf8(160, 110, 80), l.hair = Rgbf8(30, 24, 22), l.hat = Rgbf8(140, 70, 170);
      l.top = Rgbf8(220, 130, 50), l.legs = Rgbf8(70, 60, 60);
      break;
    case 4:
      l.skin = Rgbf8(246, 214, 190), l.hair = Rgbf8(220, 190, 110), l.hat = Rgbf8(70, 150, 80);
      l.top = Rgbf8(150, 100, 60), l.legs = Rgbf8(60, 70, 90);
      break;
    case 5:
      l.skin = Rgbf8(226, 176, 136), l.hair = Rgbf8(236, 210, 130), l.hat = Rgbf8(60, 110, 190);
      l.top = Rgbf8(190, 60, 70), l.legs = Rgbf8(60, 60, 80);
      break;
    // Look 6, and equally any number outside 1 to 5.
    default:
      l.skin = Rgbf8(120, 80, 60), l.hair = Rgbf8(24, 20, 20), l.hat = Rgbf8(190, 50, 50);
      l.top = Rgbf8(90, 120, 100), l.legs = Rgbf8(70, 64, 60);
      break;
  }
  return l;
}

// What facing f shows: its view, the stride of its walk frame and whether
// it walks at all.
void FacingFrame(int facing, View& view, float& stride, bool& walking) {
  // Four blocks of eight facings: 2 to 9 up, 10 to 17 down, 18 to 25 left and 26 onwards right.
  // Facing 1 stands apart and faces down.
  int base = 10, k = 0;
  if (facing == 1)
    base = 10;
  else if (facing <= 9)
    base = 2;
  else if (facing <= 17)
    base = 10;
  else if (facing <= 25)
    base = 18;
  else
    base = 26;
  // k is the frame within the block, and 0 means standing. Facing 1 therefore gives the same
  // figure as facing 10.
  k = facing == 1 ? 0 : facing - base;
  view = base == 2 ? View::Up : base == 10 ? View::Down : base == 18 ? View::Left : View::Right;
  walking = k > 0;
  // The feet come down on the second and the sixth frame of a step.
  stride = walking ? std::cos(2 * kPi * static_cast<float>(k - 1) / 8) : 0;
}

// ---------------------------------------------------------------- townsfolk

PersonLook TownsfolkLook(const CastMember& m) {
  // Takes over only what shows at this size. Freckles, glasses, moustache, smile, age and width
  // stay behind in the cast entry, and the trim is the same for everybody.
  PersonLook l;
  l.skin = m.skin, l.hair = m.hair, l.top = m.clothes, l.legs = m.legs, l.hat = m.hat_colour;
  l.trim = Rgbf8(220, 200, 140);
  l.hair_style = m.hair_style, l.hat_style = m.hat;
  // Height becomes the scale of the whole figure, so a value of 0.9 also makes the head and body
  // narrower.
  l.apron = m.apron, l.beard = m.beard, l.skirt = m.skirt, l.scale = m.height;
  return l;
}

// ---------------------------------------------------------------- fellow breeders

PersonLook FellowLook(int n) {
  PersonLook l;
  l.trim = Rgbf8(230, 200, 120), l.boots = Rgbf8(80, 54, 40);
  // Numbers 1 to 5 are men and 6 to 10 women; each half has its own tables of hats and hair below.
  const bool man = n <= 5;
  struct Colours {
    Rgbf skin, hair, top, legs, hat;
  };
  const Colours colours[10] = {
      {Rgbf8(232, 186, 150), Rgbf8(60, 40, 30), Rgbf8(60, 110, 160), Rgbf8(70, 70, 80),
       Rgbf8(200, 140, 50)},
      {Rgbf8(170, 120, 90), Rgbf8(20, 18, 18), Rgbf8(170, 60, 50), Rgbf8(60, 60, 60),
       Rgbf8(40, 40, 50)},
      {Rgbf8(246, 214, 190), Rgbf8(220, 180, 100), Rgbf8(80, 140, 80), Rgbf8(100, 80, 60),
       Rgbf8(230, 200, 120)},
      {Rgbf8(210, 160, 120), Rgbf8(140, 130, 120), Rgbf8(110, 80, 120), Rgbf8(60, 60, 70),
       Rgbf8(120, 130, 150)},
      {Rgbf8(120, 84, 60), Rgbf8(30, 24, 20), Rgbf8(220, 160, 50), Rgbf8(60, 80, 110),
       Rgbf8(60, 120, 90)},
      {Rgbf8(244, 204, 170), Rgbf8(170, 70, 40), Rgbf8(70, 130, 150), Rgbf8(80, 70, 100),
       Rgbf8(220, 60, 80)},
      {Rgbf8(160, 110, 80), Rgbf8(30, 20, 20), Rgbf8(230, 120, 60), Rgbf8(70, 60, 70),
       Rgbf8(80, 60, 140)},
      {Rgbf8(250, 220, 196), Rgbf8(240, 220, 150), Rgbf8(140, 60, 130), Rgbf8(60, 60, 80),
       Rgbf8(60, 100, 180)},
      {Rgbf8(220, 170, 130), Rgbf8(90, 50, 30), Rgbf8(60, 120, 70), Rgbf8(110, 80, 50),
       Rgbf8(236, 206, 120)},
      {Rgbf8(200, 150, 120), Rgbf8(200, 200, 206), Rgbf8(50, 60, 100), Rgbf8(50, 60, 100),
       Rgbf8(150, 40, 60)},
  };
  // n must lie between 1 and 10, as nothing checks it. That also limits kFellowLooks to ten unless
  // these tables grow.
  const Colours& k = colours[n - 1];
  l.skin = k.skin, l.hair = k.hair, l.top = k.top, l.legs = k.legs, l.hat = k.hat;
  if (man) {
    const Hat hats[5] = {Hat::Cap, Hat::None, Hat::Straw, Hat::Wide, Hat::Cap};
    const Hair hairs[5] = {Hair::Short, Hair::Curly, Hair::Short, Hair::Bald, Hair::Short};
    l.hat_style = hats[n - 1];
    l.hair_style = hairs[n - 1];
    l.beard = n == 4 || n == 2;
  } else {
    const Hat hats[5] = {Hat::Bandana, Hat::None, Hat::None, Hat::Straw, Hat::Hood};
    const Hair hairs[5] = {Hair::Ponytail, Hair::Curly, Hair::Long, Hair::Bun, Hair::Long};
    // The women's tables start again at 0, hence n - 6: number 8 takes the colours at index 7, but
    // hat and hair at index 2, which is no hat and long hair.
    l.hat_style = hats[n - 6];
    l.hair_style = hairs[n - 6];
    l.skirt = n == 8 || n == 9;
  }
  return l;
}

// ---------------------------------------------------------------- the world-map breeder

// The ten-pixel figures are set pixel by pixel.
class Pixels {
 public:
  explicit Pixels(Surface& picture) : p_(picture) {}
  // Silently drops pixels outside the ten by ten square. The figures rely on it, for instance when
  // a walker bobs up and its top row leaves the picture.
  void Put(int x, int y, Colour c) {
    if (x >= 0 && y >= 0 && x < 10 && y < 10) p_.SetPixel(x, y, c);
  }
  // Both corners are included. If x0 is greater than x1, nothing is drawn.
  void Rect(int x0, int y0, int x1, int y1, Colour c) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) Put(x, y, c);
  }

 private:
  Surface& p_;
};

// None of these may be pure black, not even the outline, because DrawWorldPlayerSprites takes
// every black pixel as empty when it makes the mask.
const Colour kPixelSkin = Rgb(236, 190, 150), kPixelHair = Rgb(110, 60, 34),
             kJacket = Rgb(200, 60, 50), kTrousers = Rgb(60, 70, 120), kBoots = Rgb(60, 40, 30),
             kOut = Rgb(30, 22, 26);

// direction 0 down, 1 up, 2 right, 3 left; frame 0 standing, 1..4 walking.
void WalkerPixels(Pixels& px, int direction, int frame, int dy) {
  // Frame 1 steps one way (1) and frame 3 the other (-1); frames 0, 2 and 4 have the legs
  // together.
  const int step = frame == 0 ? 0 : (frame % 2 == 1 ? (frame == 1 ? 1 : -1) : 0);
  const bool side = direction >= 2;
  const int dir = direction == 3 ? -1 : 1;
  // head
  px.Rect(3, 0 + dy, 6, 3 + dy, kOut);
  px.Rect(4, 1 + dy, 5, 3 + dy, kPixelSkin);
  px.Rect(4, 0 + dy, 5, 0 + dy, kPixelHair);
  if (direction == 1) px.Rect(4, 1 + dy, 5, 2 + dy, kPixelHair);
  if (direction == 0) px.Put(4, 2 + dy, kOut), px.Put(5, 2 + dy, kOut);
  if (side)
    px.Put(direction == 2 ? 5 : 4, 2 + dy, kOut),
        px.Put(direction == 2 ? 4 : 5, 1 + dy, kPixelHair);
  // body
  px.Rect(2, 4 + dy, 7, 6 + dy, kOut);
  px.Rect(3, 4 + dy, 6, 6 + dy, kJacket);
  // From the front and behind, the hand on the stepping side moves out by one pixel, from column 3
  // to 2 or from 6 to 7. From the side a single hand swings against the step.
  if (!side)
    px.Put(3 - (step > 0), 6 + dy, kPixelSkin), px.Put(6 + (step < 0), 6 + dy, kPixelSkin);
  else
    px.Put(4 - dir * step, 6 + dy, kPixelSkin);
  // legs
  if (!side) {
    // Only the top of the legs follows dy. The lower end stays put, so when the body bobs up the
    // legs stretch and the feet do not leave the ground.
    px.Rect(3, 7 + dy, 4, 8 + (step > 0 ? 1 : 0), kTrousers);
    px.Rect(5, 7 + dy, 6, 8 + (step < 0 ? 1 : 0), kTrousers);
    px.Put(3, 9, step > 0 ? kBoots : kOut), px.Put(6, 9, step < 0 ? kBoots : kOut);
    // With the legs together the boots move inwards to columns 4 and 5, and the outer pixels set
    // just above are cleared again.
    if (step == 0) px.Put(4, 9, kBoots), px.Put(5, 9, kBoots), px.Put(3, 9, 0), px.Put(6, 9, 0);
  } else {
    // When step * dir is 1 the boots cross to columns 5 and 4, at -1 they spread to 3 and 6, and
    // at 0 they rest at 4 and 5.
    const int a = 4 + step * dir, b = 5 - step * dir;
    // The foot may lie on either side of the hip column, so the ends have to be sorted for Rect.
    px.Rect(std::min(a, 4), 7 + dy, std::max(a, 4), 8, kTrousers);
    px.Rect(std::min(b, 5), 7 + dy, std::max(b, 5), 8, kTrousers);
    px.Put(a, 9, kBoots), px.Put(b, 9, kBoots);
  }
}

void ShipPixels(Pixels& px, int direction, int frame) {
  const Colour hull = Rgb(130, 80, 44), deck = Rgb(190, 140, 90), sail = Rgb(246, 244, 236),
               mast = Rgb(90, 60, 40), foam = Rgb(220, 240, 250), flag = Rgb(200, 50, 50);
  // On odd frames the ship sits one pixel lower.
  const int bobbing = (frame % 2) ? 1 : 0;
  if (direction >= 2) {
    const int d = direction == 2 ? 1 : -1;
    const int y = 6 + bobbing;
    px.Rect(1, y, 8, y + 2, kOut);
    px.Rect(2, y, 7, y + 1, hull);
    px.Put(d > 0 ? 8 : 1, y - 1, hull);
    px.Rect(2, y, 7, y, deck);
    px.Rect(4, 1 + bobbing, 4, y - 1, mast);
    // The sail narrows by one pixel per row. To the right it runs 4, 3, 2, 1 wide from column 5.
    // To the left it runs 3, 2, 1, 0, ending at column 3 beside the mast, and the last row is an
    // empty Rect.
    for (int r = 0; r < 4; ++r)
      px.Rect(d > 0 ? 5 : 4 - (3 - r), 2 + r + bobbing, d > 0 ? 5 + (3 - r) : 3, 2 + r + bobbing,
              sail);
    px.Put(4, 0 + bobbing, flag);
    // Foam trails at the stern, opposite the heading, and only while the ship moves.
    if (frame > 0) px.Put(d > 0 ? 0 : 9, y + 2, foam);
  } else {
    const int y0 = 1 + bobbing;
    // Seen end on, only the upper edge of the hull bobs; the lower edge stays on row 9.
    px.Rect(3, y0, 6, 9, kOut);
    px.Rect(4, y0 + 1, 5, 8, hull);
    px.Rect(4, y0 + 2, 5, 7, deck);
    px.Rect(1, 3 + bobbing, 8, 5 + bobbing, sail);
    px.Rect(4, 3 + bobbing, 5, 5 + bobbing, direction == 0 ? Rgb(220, 218, 210) : sail);
    px.Put(4, y0, flag);
    if (frame > 0) px.Put(direction == 0 ? 5 : 4, direction == 0 ? 0 : 9, foam);
  }
}

void HorsePixels(Pixels& px, int direction, int frame) {
  const Colour coat = Rgb(150, 100, 60), mane = Rgb(70, 44, 30), hoof = Rgb(40, 30, 26);
  // Unlike the walker, the horse has no neutral frame while moving: odd frames give 1, even ones
  // -1, and only frame 0 stands still.
  const int gait = frame == 0 ? 0 : (frame % 2 ? 1 : -1);
  if (direction >= 2) {
    const int d = direction == 2 ? 1 : -1;
    // Columns are written for a horse facing right and mirrored for the left, so X(7) is 7 or 2.
    // Mirroring swaps the order of two ends, which is why they are sorted before each Rect that
    // spans several columns.
    auto X = [&](int x) { return d > 0 ? x : 9 - x; };
    px.Rect(X(1) < X(7) ? X(1) : X(7), 4, X(1) < X(7) ? X(7) : X(1), 6, coat);
    px.Rect(std::min(X(7), X(9)), 2, std::max(X(7), X(9)), 3, coat);
    px.Put(X(9), 3, mane), px.Put(X(7), 2, mane), px.Put(X(0), 4, mane), px.Put(X(0), 5, mane);
    px.Rect(X(2), 7, X(2), 8 + (gait > 0), coat), px.Rect(X(6), 7, X(6), 8 + (gait < 0), coat);
    // The two hooves shift opposite ways, so they draw apart on one half of the gait and together
    // on the other.
    px.Put(X(2) + gait * d, 9, hoof), px.Put(X(6) - gait * d, 9, hoof);
    // the rider
    px.Rect(std::min(X(3), X(5)), 1, std::max(X(3), X(5)), 3, kJacket);
    px.Rect(std::min(X(3), X(4)), 0, std::max(X(3), X(4)), 0, kPixelSkin);
    px.Put(X(4), 4, kTrousers);
  } else {
    px.Rect(3, 3, 6, 8, coat);
    px.Rect(4, direction == 0 ? 8 : 1, 5, direction == 0 ? 9 : 2, coat);
    px.Put(3, 9, gait > 0 ? coat : hoof), px.Put(6, 9, gait < 0 ? coat : hoof);
    // The rider is painted over the horse's back, so this must follow the coat.
    px.Rect(3, 1, 6, 4, kJacket);
    px.Rect(4, 0, 5, 1, direction == 1 ? kPixelHair : kPixelSkin);
    px.Put(4, direction == 0 ? 7 : 2, mane);
  }
}

// ---------------------------------------------------------------- the vavudod

struct VavudodColours {
  Rgbf skin, belly, mark, beak;
};

VavudodColours VavudodLook() {
  // The vavudod keeps the colours of its sprite sheet, lineage 33.
  constexpr int kLineage = 33;
  std::vector<std::string> names;
  // Three breeds make up a lineage: 33 covers breeds 97 to 99. All three names go into the colour
  // scheme, while the body plan comes from the last, 99.
  for (int b = 3 * kLineage - 2; b <= 3 * kLineage; ++b) names.push_back(GetBreedDetails(b).Name);
  const ColourScheme scheme = LineageScheme(kLineage, names, PlanOf(GetBreedDetails(3 * kLineage)));
  return {scheme.skin, scheme.belly, scheme.mark, scheme.hard};
}

// A small runner seen from above and the side: direction 0 up, 1 down,
// 2 left, 3 right; phase 0..1 of its gait.
void DrawVavudod(Canvas& c, const Ink& ink, const VavudodColours& k, int direction, float phase,
                 float rise) {
  // A positive rise moves the whole animal down the canvas. DrawBurrow uses this to sink it into
  // the ground.
  const float cx = 20, ground = 34 + rise;
  const bool side = direction >= 2;
  const float d = direction == 2 ? -1.0f : 1.0f;
  const float swing = std::sin(phase * 2 * kPi);
  // Each piece is a closure called twice, once grown in the outline colour and once in its own.
  // The closures refer to the canvas, so they must not outlive this call; they are run before it
  // returns.
  std::vector<std::function<void(float, bool)>> parts;
  auto paint = [&](bool dark, Rgbf colour) { return dark ? ink(kSpriteInk) : ink(colour); };
  if (side) {
    // The body is highest at phases 0 and 0.5, when the swing is 0 and the legs are upright, and
    // lowest at 0.25 and 0.75, when they are spread.
    const float bob = std::abs(std::cos(phase * 2 * kPi)) * 1.2f;
    const float body_y = ground - 9 - bob;
    for (int leg = 0; leg < 4; ++leg)
      parts.push_back([=, &c](float g, bool dark) {
        // Legs 0 and 1 are the front pair, 2 and 3 the hind pair. Within a pair the legs swing
        // opposite ways: at phase 0.25 one foot is 3.5 pixels ahead of its hip and the other 3.5
        // behind.
        const float hip_x = cx + (leg < 2 ? 5.5f : -5.5f) * d;
        const float s = (leg % 2 ? 1 : -1) * swing * 3.5f;
        c.Stroke({{hip_x, body_y + 2}, {hip_x + s * d, ground}}, 1.5f + g, paint(dark, k.skin));
      });
    parts.push_back([=, &c](float g, bool dark) {  // tail
      c.Stroke(SmoothCurve({{cx - 9 * d, body_y - 1},
                            {cx - 14 * d, body_y - 4 + swing},
                            {cx - 15 * d, body_y - 8}}),
               1.6f + g, paint(dark, k.mark));
    });
    parts.push_back([=, &c](float g, bool dark) {
      c.FillEllipse(
          {cx, body_y}, 10.5f + g, 6.5f + g,
          dark ? ink(kSpriteInk) : ink(VerticalRamp(body_y - 6, k.mark, body_y + 6, k.skin)));
    });
    parts.push_back([=, &c](float g, bool dark) {
      c.FillCircle({cx + 10 * d, body_y - 6 - bob * 0.5f}, 5.5f + g, paint(dark, k.skin));
      c.FillPolygon(
          {{cx + 14 * d, body_y - 8}, {cx + 21 * d, body_y - 5.5f}, {cx + 14 * d, body_y - 4}},
          paint(dark, k.beak));
      // The beak is a polygon and cannot be grown, so its two outer edges are stroked instead. The
      // side against the head stays open.
      if (g > 0)
        c.Stroke(
            {{cx + 14 * d, body_y - 8}, {cx + 21 * d, body_y - 5.5f}, {cx + 14 * d, body_y - 4}}, g,
            ink(kSpriteInk));
    });
    for (auto& p : parts) p(1.0f, true);
    for (auto& p : parts) p(0, false);
    // Belly and eye lie within the body and head, so they are added after both passes without an
    // outline.
    c.FillEllipse({cx + 1 * d, body_y + 2.5f}, 6, 2.5f, Solid(k.belly), ink.Alpha(0.9f));
    c.FillCircle({cx + 11.5f * d, body_y - 7.5f - bob * 0.5f}, 1.5f, Solid(Rgbf8(255, 255, 255)),
                 ink.Alpha(1));
    c.FillCircle({cx + 12.0f * d, body_y - 7.5f - bob * 0.5f}, 0.9f, Solid(kSpriteInk),
                 ink.Alpha(1));
    return;
  }
  // Seen running up (from behind) or down (face on).
  const bool toward = direction == 1;
  const float body_y = ground - 10;
  for (int leg = 0; leg < 2; ++leg)
    parts.push_back([=, &c](float g, bool dark) {
      const float x = cx + (leg ? 5.5f : -5.5f);
      // Only one foot leaves the ground at a time: at phase 0.25 leg 1 is lifted by 2.5 pixels,
      // while the negative lift of leg 0 is cut to 0.
      const float lift = (leg ? swing : -swing) * 2.5f;
      c.Stroke({{x, body_y + 2}, {x, ground - std::max(0.0f, lift)}}, 1.8f + g,
               paint(dark, k.skin));
    });
  // Running away, the animal shows its tail. It is first painted over by the body, which hides its
  // root.
  if (!toward)
    parts.push_back([=, &c](float g, bool dark) {
      c.Stroke(SmoothCurve(
                   {{cx, body_y + 2}, {cx + swing * 2, body_y + 8}, {cx + swing * 3, body_y + 12}}),
               1.6f + g, paint(dark, k.mark));
    });
  parts.push_back([=, &c](float g, bool dark) {
    c.FillEllipse(
        {cx, body_y}, 8.5f + g, 8 + g,
        dark ? ink(kSpriteInk) : ink(VerticalRamp(body_y - 8, k.mark, body_y + 8, k.skin)));
  });
  parts.push_back([=, &c](float g, bool dark) {
    // Face on, the head sits lower and overlaps the body; from behind it stands higher, above the
    // back.
    c.FillCircle({cx, body_y - (toward ? 5.0f : 9.0f)}, 5.5f + g, paint(dark, k.skin));
  });
  for (auto& p : parts) p(1.0f, true);
  for (auto& p : parts) p(0, false);
  // The face and belly belong to the near side only; from behind a faint shade on the back takes
  // their place.
  if (toward) {
    c.FillEllipse({cx, body_y + 3}, 5, 4, Solid(k.belly), ink.Alpha(0.9f));
    for (float sx : {-2.3f, 2.3f}) {
      c.FillCircle({cx + sx, body_y - 6.5f}, 1.5f, Solid(Rgbf8(255, 255, 255)), ink.Alpha(1));
      c.FillCircle({cx + sx, body_y - 6.3f}, 0.9f, Solid(kSpriteInk), ink.Alpha(1));
    }
    c.FillPolygon({{cx - 2, body_y - 4}, {cx + 2, body_y - 4}, {cx, body_y + 1}}, Solid(k.beak),
                  ink.Alpha(1));
  } else {
    c.FillEllipse({cx, body_y - 1}, 5, 4, Solid(Scale(k.mark, 0.85f)), ink.Alpha(0.5f));
  }
}

// The mound of a burrow, with the vavudod's head rising out of it.
void DrawBurrow(Canvas& c, const Ink& ink, const VavudodColours& k, int frame) {
  const Rgbf earth = Rgbf8(150, 110, 70), dark_earth = Rgbf8(96, 66, 40);
  // How far the vavudod has come out: 0 nothing, 1 fully out.
  const float out[6] = {0.0f, 0.35f, 0.7f, 1.0f, 1.0f, 1.0f};
  // Gives 18, 11.7 and 5.4 pixels for the first three frames, then 0. frame must be 0 to 5, the
  // size of the table.
  const float rise = (1 - out[frame]) * 18;
  // Out of the ground it looks about, bobbing on the spot.
  if (out[frame] > 0) DrawVavudod(c, ink, k, 1, frame == 5 ? 0.5f : 0.0f, rise);
  // The mound is painted after the animal, so it hides whatever has not yet come out.
  c.FillEllipse({20, 35}, 15 + 1, 5 + 1, ink(kSpriteInk));
  c.FillEllipse({20, 35}, 15, 5, ink(VerticalRamp(30, earth, 40, dark_earth)));
  // An empty hole is fully dark. Once the animal is coming out the hole is painted thinly, as it
  // would otherwise blot out the feet that stand in it.
  c.FillEllipse({20, 34}, 8, 2.2f, Solid(Rgbf8(50, 34, 22)), ink.Alpha(out[frame] > 0 ? 0.4f : 1));
  for (int i = 0; i < 4; ++i)
    c.FillCircle({8 + i * 8.0f, 31.0f + static_cast<float>(i % 2)}, 1.6f,
                 ink(Mix(earth, Rgbf8(255, 230, 190), 0.2f)));
  // A small white glint on this frame alone. It uses no ink alpha, so the silhouette has to be
  // tested here.
  if (frame == 4 && !ink.silhouette) c.FillCircle({26, 9}, 1.3f, Solid(Rgbf8(255, 255, 255)));
}

}  // namespace

Surface DrawPlayerSprites() {
  // Each cell is 40 pixels plus a gap of 1. The first two rows hold the masks for women and men,
  // and one picture row per look follows.
  Surface sheet(kPlayerFacings * 41, (2 + kPlayerLooks) * 41, kBlack);
  // The gaps between frames: black in the picture rows, white in the masks.
  for (int facing = 1; facing <= kPlayerFacings; ++facing) {
    View view;
    float stride;
    bool walking;
    FacingFrame(facing, view, stride, walking);
    for (int look = 1; look <= kPlayerLooks; ++look) {
      const PersonLook l = PlayerLook(look);
      const MaskedFigure f = DrawMaskedFigure(40, 40, kSpriteInk, [&](Canvas& c, const Ink& ink) {
        DrawPerson(c, ink, l, kChibi, view, stride, walking, 20);
      });
      // Facing 10 with look 3 lands at x = 369, y = 164, in the third row after the start of the
      // sheet's row count at 0 being row 4.
      const int x = (facing - 1) * 41;
      // Looks 1 and 2 give the shared outline of all women and of all men.
      Lay(sheet, f, x, (look + 1) * 41, look <= 2 ? x : -1, look <= 2 ? (look - 1) * 41 : 0);
    }
  }
  // Only the two mask rows are touched; the gaps between the pictures stay black.
  for (int row = 0; row < 2; ++row)
    for (int y = 0; y < 41; ++y)
      for (int x = 0; x < sheet.width(); ++x)
        if (x % 41 == 40 || y == 40) sheet.SetPixel(x, row * 41 + y, kWhite);
  return sheet;
}

int TownsfolkSpriteCount() {
  return 2 * static_cast<int>(TownsfolkCast().size());
}

Surface DrawTownsfolkSprites() {
  const int count = TownsfolkSpriteCount();
  // Rounds up, so a last row that is only partly filled still gets its space.
  const int rows = (count + 7) / 8;
  Surface sheet(8 * 41, rows * 82, kBlack);
  for (int i = 0; i < count; ++i) {
    // Each person twice: facing down the map, then facing up it.
    const PersonLook look = TownsfolkLook(TownsfolkCast()[static_cast<std::size_t>(i / 2)]);
    const View view = i % 2 == 0 ? View::Down : View::Up;
    const MaskedFigure f = DrawMaskedFigure(40, 40, kSpriteInk, [&](Canvas& c, const Ink& ink) {
      DrawPerson(c, ink, look, kChibi, view, 0, false, 20);
    });
    // Eight figures to a row, each row 82 high: the picture in the upper 41 pixels, its mask in
    // the lower.
    const int x = (i % 8) * 41, y = (i / 8) * 82;
    Lay(sheet, f, x, y, x, y + 41);
  }
  // Whitens the gaps in the mask halves and also the cells beyond the last figure. With 61 people
  // there are 122 figures in 16 rows, and six cells of the last row are left over.
  for (int row = 0; row < rows; ++row)
    for (int y = 41; y < 82; ++y)
      for (int x = 0; x < sheet.width(); ++x)
        if (x % 41 == 40 || y == 81 || (row * 8 + x / 41) >= count)
          sheet.SetPixel(x, row * 82 + y, kWhite);
  return sheet;
}

Surface DrawWorldPlayerSprites() {
  Surface sheet(60 * 11, 21, kBlack);
  for (int column = 0; column < 60; ++column) {
    // Twenty columns each for the walker, the ship and the horse, with five frames per direction.
    // Column 27 is the ship: f = 7, so direction 1 (up) and frame 2.
    const int group = column / 20, f = column % 20;  // f: facing - 1
    const int direction = f / 5, frame = f % 5;      // down, up, right, left
    Surface picture(10, 10, kBlack);
    Pixels px(picture);
    // The walker is raised by a pixel on frames 2 and 4, when its legs are together.
    if (group == 0) WalkerPixels(px, direction, frame, frame % 2 == 0 && frame > 0 ? -1 : 0);
    if (group == 1) ShipPixels(px, direction, frame);
    if (group == 2) HorsePixels(px, direction, frame);
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) {
        const Colour c = picture.Pixel(x, y);
        sheet.SetPixel(column * 11 + x, y, c);
        // There is no shape to ask here, so colour decides: black means empty and turns white in
        // the mask.
        sheet.SetPixel(column * 11 + x, 11 + y, c == kBlack ? kWhite : kBlack);
      }
  }
  for (int x = 0; x < sheet.width(); ++x) sheet.SetPixel(x, 10, kBlack);
  // The gap columns are whitened in the mask half only, rows 11 to 20.
  for (int column = 0; column < 60; ++column)
    for (int y = 11; y < 21; ++y) sheet.SetPixel(column * 11 + 10, y, kWhite);
  return sheet;
}

Surface DrawFellowBreeders() {
  // Pictures fill rows 0 to 89, row 90 is the gap, and the masks begin at row 91.
  Surface sheet(kFellowLooks * 41, 181, kBlack);
  for (int n = 1; n <= kFellowLooks; ++n) {
    const PersonLook look = FellowLook(n);
    const MaskedFigure f = DrawMaskedFigure(40, 90, kSpriteInk, [&](Canvas& c, const Ink& ink) {
      DrawPerson(c, ink, look, kTall, View::Down, 0, false, 20);
    });
    Lay(sheet, f, (n - 1) * 41, 0, (n - 1) * 41, 91);
  }
  for (int y = 91; y < 181; ++y)
    for (int n = 0; n < kFellowLooks; ++n) sheet.SetPixel(n * 41 + 40, y, kWhite);
  return sheet;
}

Surface DrawVavudodSprites() {
  const VavudodColours colours = VavudodLook();
  Surface sheet(kVavudodFrames * 41, 81, kBlack);
  for (int column = 0; column < kVavudodFrames; ++column) {
    const MaskedFigure f = DrawMaskedFigure(40, 40, kSpriteInk, [&](Canvas& c, const Ink& ink) {
      // The first 24 columns are four directions of six phases: column 15 runs left at phase 0.5.
      // The rest are burrow frames, of which DrawBurrow knows six, so kVavudodFrames must not
      // exceed 30.
      if (column < 24)
        DrawVavudod(c, ink, colours, column / 6, static_cast<float>(column % 6) / 6, 0);
      else
        DrawBurrow(c, ink, colours, column - 24);
    });
    Lay(sheet, f, column * 41, 0, column * 41, 41);
  }
  for (int y = 41; y < 81; ++y)
    for (int column = 0; column < kVavudodFrames; ++column)
      sheet.SetPixel(column * 41 + 40, y, kWhite);
  return sheet;
}

// Nothing is read from the source folder, which is why that parameter has no name. The five sheets
// are independent of one another, so their order here does not matter.
void MakeCharacterSprites(const SourceFolder&, OutputFolder& out) {
  WritePicture(out, "pxl\\tls\\Default\\Player.dat", DrawPlayerSprites());
  WritePicture(out, "pxl\\tls\\Default\\NPC.dat", DrawTownsfolkSprites());
  WritePicture(out, "pxl\\tls\\Default\\WorldPlayer.dat", DrawWorldPlayerSprites());
  WritePicture(out, "pxl\\tls\\Default\\Vavudod.dat", DrawVavudodSprites());
  WritePicture(out, "pxl\\bdr\\Default\\Viduzir.dat", DrawFellowBreeders());
}

}  // namespace kv::datagen
