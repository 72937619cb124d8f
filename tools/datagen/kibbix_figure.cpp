/*
 * Turns a body plan and a pose into a pixel image of a creature, or of its cocoon. Composer works
 * in figure units, with x growing to the right, y growing downwards, the ground at y = 0 and the
 * creature facing left. Its Layout step fixes the build, the sizes and the anchor points in member
 * fields, and the part methods then append shapes that hang from those anchors. Head must run
 * before Tentacles, which hangs face tentacles from the face that Head stores. DrawFigure measures
 * the finished list, picks a scale and passes it to Rasterise, which sorts by layer and paints
 * into a StuffImage.
 */
#include "kibbix_figure.h"

#include <algorithm>
#include <cmath>

#include "kibbix_hash.h"
#include "paint_constants.h"

namespace kv::datagen {

namespace {

// The base radius of a body in figure units; every size is measured by it.
constexpr float R = 30;
// The width of the dark rim of every shape, in pixels.
constexpr float kRim = 1.15f;

// Tags mark the pixels that later shapes may be clipped to. None of them is 0, because a clip of 0
// means draw anywhere, so a part tagged 0 could not serve as a clipping target.
enum Tag { kTagTorso = 1, kTagHead = 2, kTagNeck = 5, kTagTail = 6, kTagShell = 7, kTagLimb = 8 };

// Drawing order. Parts behind the body first; the back view moves the
// wings, tails and heads to where they are seen from behind.
enum Layer {
  // Callers add small offsets to these values, so the gaps matter. The serpent's coil uses
  // kTorsoLayer - 6 to kTorsoLayer - 1, which is 14 to 19, and kTorsoDecor + 12 is 33, already
  // above the shells and the near limbs. Check such sums before moving a value. Shapes on equal
  // layers keep the order in which they were added.
  kFarWing = 4,
  kBackTail = 6,
  kAirSacLayer = 7,
  kFarLimb = 9,
  kFrill = 11,
  kHeadBehind = 12,
  kNeckLayer = 14,
  kTorsoLayer = 20,
  kTorsoDecor = 21,
  kShellLayer = 24,
  kShellDecor = 25,
  kNearLimb = 28,
  kManeLayer = 29,
  kHeadLayer = 32,
  kHeadDecor = 33,
  kFace = 36,
  kFaceFront = 38,
  kNearArm = 40,
  kFrontTail = 44,
  kFrontWing = 46,
  kArmour = 50,
};

// The build of the body. It is chosen once in Layout and decides the proportions, where heads,
// limbs and tails attach, and which way a prone figure falls.
enum class Form { Quad, Biped, Blob, Floater, Fish, Serpent, Tentacled, Tortoise, Crab, Snail };
// Follows from the pose alone: the constructor sets it and Eye and Face read it.
enum class Eyes { Open, Closed, Half };

// Gives a repeatable fraction from 0 to 0.9999 in steps of 1/10000. Each trait passes its own salt
// instead of drawing from a running generator, so adding a new draw does not shift the existing
// ones.
float Unit(unsigned seed, unsigned salt) {
  return static_cast<float>(KibbixHash(seed * 7919U + salt * 104729U + 1U) % 10000U) / 10000.0f;
}

Point At(Point p, float dx, float dy) {
  return {p.x + dx, p.y + dy};
}
// t is not clamped, so values outside 0 to 1 would run past the end points.
Point Lerp(Point a, Point b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}
// As y grows downwards, an angle of -kPi / 2 points up, 0 to the right and kPi to the left, and a
// rising angle turns clockwise on the sheet.
Point Polar(Point c, float radius, float angle) {
  return {c.x + radius * std::cos(angle), c.y + radius * std::sin(angle)};
}
// The square root softens extremes: a part a quarter of the whole gives 0.5, and one four times
// the whole gives 2. A negative part counts as 0, and a whole of 0 or less gives 0 rather than a
// division by zero.
float Root(float part, float whole) {
  return whole > 0 ? std::sqrt(std::max(part, 0.0f) / whole) : 0;
}

// Works from two plans. p_ mostly supplies the measurements, while s_ mostly decides which parts
// appear, so a part can be left out without changing the proportions of the rest. Both are
// references into the request, which must outlive the composer.
class Composer {
 public:
  explicit Composer(const FigureRequest& rq)
      : rq_(rq),
        p_(rq.plan),
        s_(rq.shown),
        st_(rq.style),
        back_(rq.pose == Pose::Back),
        tucked_(rq.pose == Pose::Withdrawn),
        grounded_(rq.pose == Pose::Grounded),
        prone_(rq.pose == Pose::Prone) {
    // Tucked and prone figures sleep or lie with shut eyes, grounded ones get heavy lids, and the
    // other poses look out with open eyes.
    eyes_ = (tucked_ || prone_) ? Eyes::Closed : (grounded_ ? Eyes::Half : Eyes::Open);
  }

  // Good for one call per composer, because Layout appends to heads_ and the shape list is moved
  // out at the end. The order of the calls also settles overlaps between shapes on the same layer:
  // the later one lies on top.
  std::vector<Shape> Compose() {
    Layout();
    Torso();
    Shell();
    Head();
    Legs();
    Arms();
    Wings();
    Tails();
    Tentacles();
    Fins();
    Extras();
    Barding();
    return std::move(shapes_);
  }

  // Long bodies fall over onto their backs, legs in the air; upright ones
  // fall on their sides.
  bool FallsOnBack() const {
    // Reads form_, which stays at its default until Layout has run, so it gives a real answer only
    // after Compose.
    return form_ == Form::Quad || form_ == Form::Fish || form_ == Form::Tortoise ||
           form_ == Form::Crab || form_ == Form::Snail;
  }

 private:
  // ---- helpers -----------------------------------------------------------

  void Add(Shape shape, int layer, int tag = 0, int clip = 0) {
    // Overwrites layer, tag and clip on the shape, so pass them as arguments; values set on the
    // shape beforehand are lost.
    shape.layer = layer;
    shape.tag = tag;
    shape.clip = clip;
    shapes_.push_back(std::move(shape));
  }
  Shape Ellipse(Point c, float rx, float ry, Stuff stuff, float angle = 0, float bias = 0) {
    Shape s = EllipseShape(c, rx, ry, stuff, angle);
    s.shade_bias = bias;
    return s;
  }
  // A tube through the points, bent smoothly where it has three or more.
  Shape Tube(std::vector<Point> points, std::vector<float> radii, Stuff stuff, float bias = 0) {
    // Brings the radii to one per point. A short list repeats its last radius, so {tube} serves
    // all eleven points of a coil; an empty list gives 1; surplus radii are dropped, as when a
    // fish's three-point tail comes with four.
    radii.resize(points.size(), radii.empty() ? 1.0f : radii.back());
    if (points.size() >= 3) {
      constexpr int kSteps = 5;
      std::vector<Point> smooth = SmoothCurve(points, kSteps);
      std::vector<float> smooth_radii;
      for (std::size_t i = 0; i < smooth.size(); ++i) {
        // Maps a smoothed point back to a place between two original points, which relies on
        // SmoothCurve giving kSteps points per span. Point 7 gives t = 1.4, so with radii 4, 2 and
        // 1 it gets 2 + (1 - 2) * 0.4 = 1.6. The clamps hold the last point at the last radius.
        const float t =
            std::min(static_cast<float>(i) / kSteps, static_cast<float>(points.size() - 1));
        const std::size_t a = std::min(static_cast<std::size_t>(t), points.size() - 1);
        const std::size_t b = std::min(a + 1, points.size() - 1);
        smooth_radii.push_back(radii[a] + (radii[b] - radii[a]) * (t - static_cast<float>(a)));
      }
      points = std::move(smooth);
      radii = std::move(smooth_radii);
    }
    Shape s = TubeShape(std::move(points), std::move(radii), stuff);
    s.shade_bias = bias;
    return s;
  }
  // Unlike Tube, the points stay unsmoothed. The fixed shade keeps a thin line from being lit like
  // a rounded body, and leaving out the rim stops the outline from swallowing it.
  Shape Line(std::vector<Point> points, float radius, Stuff stuff, int shade = kOutline) {
    Shape s = TubeShape(std::move(points), {radius}, stuff);
    s.force_shade = shade;
    s.outline = false;
    return s;
  }
  Shape Flat(std::vector<Point> points, Stuff stuff, float light = 0.45f, float bias = 0) {
    Shape s = PolygonShape(std::move(points), stuff, light);
    s.shade_bias = bias;
    return s;
  }
  // Loops add their index to a base salt, and the bases lie 20 apart. The longest loop, the
  // camouflage blotches, reaches 12 at stage 3, so the series do not run into each other. Salts 1
  // to 7 are used on the same seed by StyleOfLineage.
  float U(unsigned salt) const { return Unit(st_.seed, salt); }

  // ---- layout --------------------------------------------------------------

  void Layout() {
    // Sizes are measured against the body, or the head of a creature that
    // is mostly head.
    B_ = std::max({p_.body, p_.head * 0.7f, 8.0f});
    // With a body of 20 and a head of 100, the measure above is 70 and the creature counts as
    // head-dominant, since 20 is less than 45. ShapeTorso then shrinks most builds to 0.62, and
    // the head gets nearly the full base radius.
    has_head_ = p_.heads > 0;
    head_dominant_ = has_head_ && p_.body < 0.45f * p_.head;
    // Needs the body measure and has_head_ from above. The sizing steps below read the result, so
    // it comes first.
    form_ = ChooseForm();
    // Leg length must be known before ShapeTorso, which rests most bodies on top of the legs.
    SizeLimbsAndHead();
    const bool airborne = !grounded_ && !tucked_ && !prone_;
    // Flying four-legged and upright builds are lifted by 30 * 0.55 = 16.5 units. It is set before
    // ShapeTorso because the body's centre includes it. Floaters, fish and tentacled builds get
    // their height inside ShapeTorso instead.
    hover_ =
        (p_.flyer && airborne && (form_ == Form::Quad || form_ == Form::Biped)) ? R * 0.55f : 0;
    ShapeTorso(airborne);
    // Grows the body around the centre already chosen, so it bulges equally upwards and downwards.
    if (p_.blubber) tr_x_ *= 1.08f, tr_y_ *= 1.06f;
    // Jitter runs from -1 to 1, so the width changes by up to 8 percent either way. Limbs and
    // tails attach at fractions of tr_x_ and follow along.
    tr_x_ *= 1 + st_.jitter * 0.08f;
    // Snails and serpents are left out because a snail withdraws into its shell in Torso and a
    // serpent is already a coiled heap.
    if (tucked_ && form_ != Form::Snail && form_ != Form::Serpent) CurlUp();
    // A big head on a legless, armless body is worn like a cap.
    cap_ = has_head_ && p_.heads == 1 && p_.head >= p_.body && p_.arms == 0 &&
           (form_ == Form::Blob || form_ == Form::Tentacled);
    // A cap narrower than the body would not cover it, so its radius is at least 0.8 of the body's
    // half width. This has to happen before PlaceHeads, which uses the radius to set the height.
    if (cap_) head_r_ = std::max(head_r_, tr_x_ * 0.8f);
    if (has_head_) PlaceHeads();
  }

  // The tests run from the most to the least specific, and the first match wins. With a measure of
  // 100, four legs and a shell of 60, the result is Crab if there are pincers or arms and Tortoise
  // if not; a shell of 40 fails the first test and gives Quad. A great eye with tentacles is kept
  // out of Tentacled, because EyeTentacles draws its trailing arms.
  Form ChooseForm() const {
    const int legs = p_.legs > 0 ? p_.legs : 0;
    if (p_.shell_part && p_.shell >= 0.5f * B_) {
      if (legs >= 4 && (p_.chelae > 0 || p_.arms > 0))
        return Form::Crab;
      else if (legs >= 2)
        return Form::Tortoise;
      else
        return Form::Snail;
    } else if (legs >= 3) {
      return Form::Quad;
    } else if (legs >= 1) {
      return Form::Biped;
    } else if (p_.tentacles > 0 && !p_.big_single_eye) {
      return Form::Tentacled;
    } else if (p_.fins > 0 && p_.aquatic) {
      return Form::Fish;
    } else if (p_.tails > 0 && p_.tail >= 0.35f * B_ && !p_.flyer) {
      return Form::Serpent;
    } else if (p_.flyer || p_.air_sac_part || p_.big_single_eye) {
      return Form::Floater;
    } else {
      return Form::Blob;
    }
  }

  // Turns plan measures into figure units. Each size takes the root of its ratio to the body and
  // is clamped, so that extreme plans still give a figure that can be read.
  void SizeLimbsAndHead() {
    // A leg as long as the body measure gives 30 units and one a quarter as long gives 22.5, both
    // before the style's leg scale.
    leg_len_ = R * std::clamp(0.5f + 0.5f * Root(p_.leg, B_), 0.5f, 1.45f) * st_.leg_scale;
    leg_r_ = R * std::clamp(0.1f + 0.09f * Root(p_.leg, B_), 0.09f, 0.24f);
    // These cuts come after the clamp and multiply, so a low-slung creature that crouches keeps
    // 0.62 * 0.62, about 0.38, of its leg length.
    if (p_.low_slung) leg_len_ *= 0.62f;
    if (p_.flyer) leg_len_ *= 0.8f;
    if (grounded_ && !p_.flyer) leg_len_ *= 0.62f;  // crouching
    // A head a quarter of the body measure gives 0.3 + 0.42 * 0.5 = 0.51, or 15.3 units at a head
    // scale of 1. Here the style's scale is inside the clamp, unlike for the legs.
    head_r_ = head_dominant_ ? R * 0.95f
                             : R * std::clamp((0.3f + 0.42f * Root(p_.head, B_)) * st_.head_scale,
                                              0.46f, 0.9f);
    // Young creatures get a larger head, applied after the clamp, so it can reach 0.9 * 1.12 of
    // the base radius.
    if (rq_.stage == 1) head_r_ *= 1.12f;
    // A length of 0 means no neck was asked for. Any real neck gets at least 0.12 of the base
    // radius.
    neck_len_ = p_.neck > 0 ? R * std::clamp(0.12f + 0.5f * Root(p_.neck, B_), 0.12f, 1.25f) : 0;
  }

  // Sets the half width, half height and centre of the body. The centre's y is negative because up
  // is negative, and the leg length counts only in part, so that the hips sink into the body and
  // leave no gap.
  void ShapeTorso(bool airborne) {
    const float t = head_dominant_ ? 0.62f : 1.0f;
    switch (form_) {
      case Form::Quad:
        tr_x_ = R * 1.25f * st_.stretch * t, tr_y_ = R * 0.76f * t;
        // With legs of 30 and a half height of 22.8 the centre lies at -42.5 and the underside
        // near -19.7, so the upper third of each leg is hidden behind or in front of the body.
        torso_ = {0, -(leg_len_ + tr_y_ * 0.55f + hover_)};
        t_angle_ = -0.06f;
        break;
      case Form::Biped:
        tr_x_ = R * 0.8f * t, tr_y_ = R * (p_.low_slung ? 0.85f : 1.02f) * t;
        torso_ = {0, -(leg_len_ * 0.9f + tr_y_ + hover_)};
        break;
      case Form::Blob:
        tr_x_ = R * 1.08f * t, tr_y_ = R * (p_.low_slung ? 0.78f : 0.95f) * t;
        // Shown feet lift the body by 3.6 units so that they can stick out below it.
        torso_ = {0, -(tr_y_ + (s_.feet > 0 ? R * 0.12f : 0))};
        break;
      case Form::Floater:
        tr_x_ = R * 0.98f * t, tr_y_ = R * 0.92f * t;
        // Floats 36 units up while airborne and sits on the ground in the grounded, tucked and
        // prone poses.
        torso_ = {0, -(tr_y_ + (airborne ? R * 1.2f : 0))};
        break;
      case Form::Fish:
        tr_x_ = R * 1.35f * st_.stretch * t, tr_y_ = R * 0.7f * t;
        torso_ = {0, -(tr_y_ + (airborne ? R * 0.9f : R * 0.05f))};
        break;
      case Form::Serpent:
        tr_x_ = R * 1.2f * t, tr_y_ = R * 0.5f * t;
        torso_ = {0, -tr_y_};
        break;
      case Form::Tentacled: {
        tr_x_ = R * 0.9f * t, tr_y_ = R * 0.85f * t;
        // The body of a tentacled creature stands on its tentacles, so their length is needed here
        // to set its height.
        tent_len_ = R * std::clamp(0.7f + 0.55f * Root(p_.tentacle, B_), 0.7f, 1.5f);
        const bool floats = p_.flyer || p_.air_sac_part || p_.aquatic;
        torso_ = {0, -(tent_len_ * 0.85f + tr_y_ * 0.6f + (floats && airborne ? R * 0.45f : 0))};
        if (tucked_) torso_.y = -tr_y_;
        break;
      }
      case Form::Tortoise:
        tr_x_ = R * 1.2f * t, tr_y_ = R * 0.62f * t;
        // Caps the legs at 16.5 units to keep a shelled walker close to the ground, even when its
        // plan asks for long legs.
        leg_len_ = std::min(leg_len_, R * 0.55f);
        torso_ = {0, -(leg_len_ * 0.6f + tr_y_ * 0.5f)};
        break;
      case Form::Crab:
        tr_x_ = R * 1.35f, tr_y_ = R * 0.62f;
        torso_ = {0, -(leg_len_ * 0.75f + tr_y_)};
        break;
      case Form::Snail:
        tr_x_ = R * 1.3f * st_.stretch, tr_y_ = R * 0.32f;
        torso_ = {0, -tr_y_};
        break;
    }
  }

  // Curled up: a rounder heap on the ground.
  void CurlUp() {
    // The geometric mean keeps the area of the body roughly the same while making it rounder: 37.5
    // by 22.8 gives a mean of about 29.2 and a heap of 31.6 by 26.3.
    const float r = std::sqrt(tr_x_ * tr_y_);
    tr_x_ = r * 1.08f, tr_y_ = r * 0.9f;
    if (form_ == Form::Tortoise || form_ == Form::Crab) tr_y_ = r * 0.62f;
    // The two shelled builds lie flatter, with the centre at 1.3 half heights to leave a little
    // room under the body. The others rest with their underside on the ground.
    torso_ = {0, -tr_y_ * (form_ == Form::Tortoise || form_ == Form::Crab ? 1.3f : 1.0f)};
    // Both were meant for a standing or flying body and would tilt the heap or lift it off the
    // ground.
    t_angle_ = 0;
    hover_ = 0;
  }

  // Where the first head sits, and the neck that carries it.
  Point FirstHeadAt() {
    // Besides returning the place, this sets neck_base_ and may shrink head_r_ for a fish, so it
    // has to run even when PlaceHeads replaces the result.
    Point base;
    if (form_ == Form::Quad || form_ == Form::Tortoise) {
      // The shoulder sits at the upper left of a long body. The neck reaches up and forward from
      // it, and a larger head moves the place further out so that it does not sink into the chest.
      const Point shoulder{torso_.x - tr_x_ * 0.82f, torso_.y - tr_y_ * 0.45f};
      const float reach = neck_len_ + head_r_ * 0.55f;
      base = {shoulder.x - reach * 0.55f - head_r_ * 0.25f, shoulder.y - reach * 0.8f};
      if (form_ == Form::Tortoise)
        base = {torso_.x - tr_x_ * 0.95f - neck_len_ * 0.5f, torso_.y - tr_y_ * 0.1f};
      neck_base_ = shoulder;
    } else if (form_ == Form::Fish) {
      base = {torso_.x - tr_x_ * 0.72f, torso_.y - tr_y_ * 0.08f};
      // Keeps a fish's head inside the outline of its slim body, at most 0.92 of the half height.
      head_r_ = std::min(head_r_, tr_y_ * 0.92f);
      neck_base_ = base;
    } else if (form_ == Form::Serpent) {
      neck_base_ = {torso_.x - tr_x_ * 0.4f, torso_.y - tr_y_ * 0.5f};
      // Neck and tail count together here, since a serpent's length is one piece and shows as how
      // high it rears. The rise is capped at 1.7 base radii, 51 units.
      const float lift = R * (0.9f + 0.5f * Root(p_.neck + p_.tail, B_));
      base = {neck_base_.x - R * 0.35f, neck_base_.y - std::min(lift, R * 1.7f)};
    } else if (form_ == Form::Snail) {
      neck_base_ = {torso_.x - tr_x_ * 0.75f, torso_.y};
      base = {torso_.x - tr_x_ * 0.95f, torso_.y - tr_y_ - head_r_ * 0.5f};
    } else if (head_dominant_) {
      neck_base_ = {torso_.x, torso_.y - tr_y_ * 0.5f};
      base = {torso_.x - tr_x_ * 0.05f, torso_.y - tr_y_ * 0.4f - head_r_ * 0.75f};
    } else {
      neck_base_ = {torso_.x - tr_x_ * 0.1f, torso_.y - tr_y_ * 0.75f};
      base = {torso_.x - tr_x_ * 0.12f,
              torso_.y - tr_y_ * 0.82f - head_r_ * 0.62f - neck_len_ * 0.85f};
    }
    return base;
  }

  // Where the head or heads sit.
  void PlaceHeads() {
    Point base = FirstHeadAt();
    // The base returned above is dropped for a cap, which sits centred over the body, but
    // neck_base_ from that call stays in use.
    if (cap_) base = {torso_.x, torso_.y - tr_y_ * 0.55f - head_r_ * 0.4f};
    if (tucked_ && form_ != Form::Snail && !cap_) {
      // The head is pulled in against the body.
      if (form_ == Form::Quad || form_ == Form::Tortoise || form_ == Form::Fish)
        base = {torso_.x - tr_x_ * 0.78f, torso_.y - tr_y_ * 0.05f};
      else
        base = {torso_.x - tr_x_ * 0.2f, torso_.y - tr_y_ * 0.62f};
      head_r_ *= 0.9f;
      // A pulled-in head has no visible neck of its own, and Barding leaves out the neck rings for
      // the same reason.
      neck_len_ = 0;
    }
    // Draws at most five heads. The lower bound is already met, since Layout calls this only for
    // plans with a head.
    const int n = std::clamp(p_.heads, 1, 5);
    for (int i = 0; i < n; ++i) {
      if (i == 0) {
        heads_.push_back(base);
        continue;
      }
      // Further heads fan out behind the first.
      const float side = (i % 2 == 1) ? 1.0f : -1.0f;
      // Heads 1 and 2 take the first step to the right and left, heads 3 and 4 the second. With a
      // radius of 20, head 1 lands 39 units right and 4 down, and head 2 lands 15 left and 7 up.
      // The shared 0.6 shifts the group backwards, away from the face of the first head.
      const float step = static_cast<float>((i + 1) / 2);
      heads_.push_back({base.x + side * step * head_r_ * 1.35f + head_r_ * 0.6f,
                        base.y + step * head_r_ * (side > 0 ? 0.2f : -0.35f)});
    }
  }

  // ---- torso ---------------------------------------------------------------

  void Torso() {
    // The snail and serpent branches below draw a body of their own and return before this ellipse
    // is added.
    Shape body = Ellipse(torso_, tr_x_, tr_y_, Stuff::Skin, t_angle_);
    if (form_ == Form::Serpent) {
      // A coiled heap: three loops of the body, the top one smallest, each
      // loop's far half behind and its near half in front of the one above.
      for (int ring = 0; ring < 3; ++ring) {
        const float k = static_cast<float>(ring);
        // Each loop up is thinner and narrower, which makes the heap taper.
        const float tube = tr_y_ * 0.55f * (1 - 0.14f * k);
        // The tube's own radius is taken off the width so that the outer edge of the lowest loop
        // meets tr_x_: 36 - 8.25 + 8.25. Without that the heap would be wider than the layout
        // expects.
        const float w = tr_x_ * (1 - 0.22f * k) - tube, h = tr_y_ * 0.5f * (1 - 0.15f * k);
        const Point c{torso_.x + k * R * 0.08f, torso_.y + tr_y_ * 0.45f - k * tube * 1.35f};
        for (int half = 0; half < 2; ++half) {
          std::vector<Point> arc;
          for (int i = 0; i <= 10; ++i) {
            // Angles from kPi to twice kPi have a negative sine and trace the upper, far half of
            // the loop; angles from 0 to kPi trace the lower, near half.
            const float a = kPi * (half == 0 ? 1 + i / 10.0f : i / 10.0f);
            arc.push_back({c.x + w * std::cos(a), c.y + h * std::sin(a)});
          }
          // Gives layers 14 to 19 in the order far, near, far, near, all below kTorsoLayer. The
          // torso tag lets Patterns paint on the coils.
          Add(Tube(arc, {tube}, Stuff::Skin, half == 0 ? -0.15f : 0),
              kTorsoLayer - 6 + ring * 2 + half, kTagTorso);
        }
      }
      Patterns();
      return;
    }
    if (form_ == Form::Snail && tucked_) {
      // Drawn into the shell: only the rim of the foot shows under it.
      Add(Ellipse({torso_.x + tr_x_ * 0.1f, -tr_y_ * 0.45f}, tr_x_ * 0.55f, tr_y_ * 0.45f,
                  Stuff::Skin),
          kTorsoLayer, kTagTorso);
      return;
    }
    if (form_ == Form::Snail) {
      // A slug's foot along the ground, rising at the front.
      Add(Tube({{torso_.x + tr_x_ * 0.95f, -tr_y_ * 0.55f},
                {torso_.x, -tr_y_ * 0.8f},
                {torso_.x - tr_x_ * 0.7f, -tr_y_ * 1.1f}},
               {tr_y_ * 0.55f, tr_y_ * 0.95f, tr_y_ * 1.15f}, Stuff::Skin),
          kTorsoLayer, kTagTorso);
      Patterns();
      return;
    }
    // Carries the torso tag that belly, patterns and back line are clipped to, so those shapes may
    // be larger than the body without spilling over its edge.
    Add(body, kTorsoLayer, kTagTorso);
    if (!back_ && form_ != Form::Crab && form_ != Form::Tortoise) {
      // The belly: the pale front of the body.
      Point c = (form_ == Form::Quad || form_ == Form::Fish)
                    ? Point{torso_.x - tr_x_ * 0.1f, torso_.y + tr_y_ * 0.55f}
                    : Point{torso_.x - tr_x_ * 0.18f, torso_.y + tr_y_ * 0.2f};
      const float rx = (form_ == Form::Quad || form_ == Form::Fish) ? tr_x_ * 0.8f : tr_x_ * 0.58f;
      const float ry = (form_ == Form::Quad || form_ == Form::Fish) ? tr_y_ * 0.45f : tr_y_ * 0.7f;
      // Sits above kShellLayer, but the clip keeps it to torso pixels, so a shell already drawn
      // over the body is not painted over.
      Shape belly = Ellipse(c, rx, ry, Stuff::Belly);
      belly.outline = false;
      Add(belly, kTorsoDecor + 4, 0, kTagTorso);
    }
    Patterns();
    if (back_) {
      // Seen from behind: a dark line down the back.
      Shape spine =
          Line({At(torso_, -tr_x_ * 0.1f, -tr_y_ * 0.9f), At(torso_, tr_x_ * 0.05f, tr_y_ * 0.2f)},
               std::max(1.5f, tr_x_ * 0.06f), Stuff::Mark, 1);
      if (form_ == Form::Quad || form_ == Form::Fish)
        spine.points = {At(torso_, -tr_x_ * 0.85f, -tr_y_ * 0.55f), At(torso_, 0, -tr_y_ * 0.75f),
                        At(torso_, tr_x_ * 0.85f, -tr_y_ * 0.5f)};
      // The long-body case has just swapped two points for three, and a tube needs a radius for
      // each point.
      spine.radii.assign(spine.points.size(), spine.radii[0]);
      Add(spine, kTorsoDecor + 1, 0, kTagTorso);
    }
  }

  void Patterns() {
    // Camouflage overrides the style's pattern, and it is the one way to reach case 5, as
    // StyleOfLineage gives 0 to 4. Young creatures do not get rings and stay plain instead.
    const int pattern = p_.camouflaged ? 5 : (rq_.stage == 1 && st_.pattern == 4 ? 0 : st_.pattern);
    const float w = tr_x_, h = tr_y_;
    // Each mark is rimless and clipped to the torso, so the cases below can place shapes loosely
    // and let the body's edge trim them.
    auto add = [&](Shape s) {
      s.outline = false;
      Add(std::move(s), kTorsoDecor + 2, 0, kTagTorso);
    };
    switch (pattern) {
      case 1:  // spots, more of them with each stage
        for (int i = 0; i < 3 + rq_.stage * 2; ++i) {
          // The distance runs from 0.25 to 0.8 of the body's radius, which keeps spots from
          // crowding the middle or sitting right on the edge.
          const float a = U(40 + i) * 2 * kPi, d = 0.25f + 0.55f * U(60 + i);
          const Point c{torso_.x + std::cos(a) * d * w, torso_.y + std::sin(a) * d * h - h * 0.15f};
          const float r = R * (0.08f + 0.06f * U(80 + i));
          add(Ellipse(c, r * 1.2f, r, Stuff::Mark));
        }
        break;
      case 2:  // tapering stripes down from the back
        for (int i = 0; i < 2 + rq_.stage; ++i) {
          // Centres each stripe in its own slot. At stage 1 with w = 30 there are three slots of
          // 11 units, putting the stripes at -11, 0 and 11 from the centre.
          const float x = torso_.x - w * 0.55f + (i + 0.5f) * (1.1f * w / (2 + rq_.stage));
          // Solves the ellipse for its upper edge at this x, so that stripes begin on the back.
          // For x = 11 and w = 30 that is about 0.93 of the half height. The floor of 0.05 keeps
          // the square root away from negative values near the ends.
          const float top =
              torso_.y - h * std::sqrt(std::max(0.05f, 1 - std::pow((x - torso_.x) / w, 2.0f)));
          // On a body taller than wide the stripes are kept shorter, so that they do not run down
          // over the whole front.
          const bool upright = h > w;
          const float length =
              h * (upright ? 0.45f + 0.2f * U(300 + i) : 0.7f + 0.25f * U(300 + i));
          Shape stripe =
              Tube({{x - w * 0.04f, top - 2},
                    {x + w * 0.05f, top + length * 0.5f},
                    {x - w * 0.02f, top + length}},
                   {std::max(1.6f, w * 0.08f), std::max(1.2f, w * 0.05f), 0.6f}, Stuff::Mark);
          add(stripe);
        }
        break;
      case 3:  // a saddle over the top
        add(Ellipse({torso_.x + w * 0.1f, torso_.y - h * 0.85f}, w * 0.75f, h * 0.5f, Stuff::Mark));
        break;
      case 4:  // rings
        for (int i = 0; i < rq_.stage + 1; ++i) {
          // At stage 2 three rings stand at -0.5, -0.1 and 0.3 of the half width. They are taller
          // than the body, and the clip cuts them off at its outline.
          const float x = torso_.x - w * 0.5f + i * w * 1.0f / (rq_.stage + 0.5f);
          add(Ellipse({x, torso_.y}, std::max(2.0f, w * 0.07f), h * 1.1f, Stuff::Mark));
        }
        break;
      case 5:  // camouflage blotches
        for (int i = 0; i < 6 + rq_.stage * 2; ++i) {
          const Point c{torso_.x + (U(100 + i) - 0.5f) * 1.6f * w,
                        torso_.y + (U(120 + i) - 0.6f) * 1.4f * h};
          add(Ellipse(c, R * (0.12f + 0.1f * U(140 + i)), R * (0.07f + 0.06f * U(160 + i)),
                      i % 2 ? Stuff::Mark : Stuff::Belly, U(180 + i) * kPi));
        }
        break;
      default:
        break;
    }
    if (p_.scales && !back_) {
      for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 4; ++i) {
          // The second row is moved by 0.15 of the width, half the spacing of 0.3, so that the
          // scales interlock like tiles.
          const Point c{torso_.x - w * 0.45f + i * w * 0.3f + row * w * 0.15f,
                        torso_.y - h * 0.35f + row * h * 0.3f};
          Add(Line({At(c, -R * 0.08f, 0), At(c, 0, R * 0.06f), At(c, R * 0.08f, 0)}, 0.7f,
                   Stuff::Skin, 1),
              kTorsoDecor + 3, 0, kTagTorso);
        }
    }
  }

  // ---- shells --------------------------------------------------------------

  void Shell() {
    // The plan must have a shell and the shown plan must keep it. Without the second test a shell
    // left out of this drawing would still appear.
    if (!p_.shell_part || !s_.shell_part) return;
    switch (form_) {
      case Form::Biped: {
        // A shell on the back like a pack, seen at the sides from the front
        // and whole from behind.
        const Point c{torso_.x + tr_x_ * 0.12f, torso_.y - tr_y_ * 0.1f};
        const float w = tr_x_ * 1.25f, h = tr_y_ * 1.12f;
        // From the front it goes behind the body, so that just the edges show; from behind it goes
        // above the body and the near limbs.
        Add(Ellipse(c, w, h, Stuff::Mark), back_ ? kTorsoDecor + 12 : kTorsoLayer - 2, kTagShell);
        for (int i = 0; i < 3; ++i) {
          const Point q{c.x, c.y - h * 0.55f + i * h * 0.55f};
          Add(Line({At(q, -w * 0.7f, 0), At(q, -w * 0.35f, -h * 0.12f),
                    At(q, w * 0.35f, -h * 0.12f), At(q, w * 0.7f, 0)},
                   0.8f, Stuff::Mark, 1),
              back_ ? kTorsoDecor + 13 : kTorsoLayer - 1, 0, kTagShell);
        }
        shell_top_ = c.y - h;
        if (p_.spikes) ShellSpikes(c, w, h);
        break;
      }
      case Form::Tortoise:
      case Form::Quad: {
        // A dome over the back.
        const float w = tr_x_ * 1.12f, h = tr_y_ * (tucked_ ? 1.45f : 1.55f);
        const Point base{torso_.x + tr_x_ * 0.05f, torso_.y + tr_y_ * 0.25f};
        Shape dome = Ellipse(base, w, h, Stuff::Mark);
        // Cuts the ellipse at its middle, which leaves a dome with a level lower edge. The height
        // is in figure units here, and Rasterise turns it into pixels.
        dome.cut_y = base.y;
        Add(dome, kShellLayer, kTagShell);
        // A band along the cut hides the hard edge and reads as the rim of the shell.
        Add(Tube({{base.x - w * 0.93f, base.y}, {base.x + w * 0.93f, base.y}}, {h * 0.11f},
                 Stuff::Hard),
            kShellLayer + 1);
        // Plates.
        for (int i = -1; i <= 1; ++i) {
          const Point c{base.x + i * w * 0.55f, base.y - h * 0.45f};
          // Six corners with the first one repeated, because a line does not close by itself.
          Add(Line({At(c, -w * 0.2f, 0), At(c, -w * 0.1f, -h * 0.22f), At(c, w * 0.1f, -h * 0.22f),
                    At(c, w * 0.2f, 0), At(c, w * 0.1f, h * 0.22f), At(c, -w * 0.1f, h * 0.22f),
                    At(c, -w * 0.2f, 0)},
                   0.8f, Stuff::Mark, 1),
              kShellDecor, 0, kTagShell);
        }
        shell_top_ = base.y - h;
        ShellSpikes({base.x, base.y}, w, h);
        if (tucked_) {
          // Peeking out of the shell.
          const Point hole{base.x - w * 0.72f, base.y - h * 0.08f};
          Add(Ellipse(hole, R * 0.26f, R * 0.17f, Stuff::Mouth), kShellDecor + 1);
          if (s_.eyes_on_head > 0) {
            Add(Ellipse(At(hole, -R * 0.08f, -R * 0.02f), R * 0.05f, R * 0.06f, Stuff::EyeWhite),
                kShellDecor + 2);
            Add(Ellipse(At(hole, R * 0.07f, -R * 0.02f), R * 0.05f, R * 0.06f, Stuff::EyeWhite),
                kShellDecor + 2);
          }
        }
        break;
      }
      case Form::Crab: {
        const Point c{torso_.x, torso_.y - tr_y_ * 0.1f};
        Add(Ellipse(c, tr_x_ * 1.05f, tr_y_ * 0.95f, Stuff::Mark), kShellLayer, kTagShell);
        Add(Ellipse(At(c, -tr_x_ * 0.15f, -tr_y_ * 0.35f), tr_x_ * 0.55f, tr_y_ * 0.35f,
                    Stuff::Mark, 0, 0.3f),
            kShellDecor, 0, kTagShell);
        shell_top_ = c.y - tr_y_ * 0.95f;
        ShellSpikes(c, tr_x_ * 1.05f, tr_y_ * 0.95f);
        break;
      }
      default: {
        // A spiral shell on a slug's back, or a round shell on a blob.
        const float r =
            std::max(tr_y_ * 2.2f, R * std::min(1.4f, 0.7f + 0.35f * Root(p_.shell, B_)));
        const Point c = tucked_
                            ? Point{torso_.x + tr_x_ * 0.1f, -tr_y_ * 0.6f - r * 0.88f}
                            : Point{torso_.x + tr_x_ * 0.15f, torso_.y - tr_y_ * 0.6f - r * 0.75f};
        Add(Ellipse(c, r, r * 0.92f, Stuff::Mark), kShellLayer, kTagShell);
        std::vector<Point> spiral;
        for (int i = 0; i <= 40; ++i) {
          const float t = i / 40.0f;
          // Winds inwards from 0.85 to 0.1 of the radius over 4.2 * kPi, a little more than two
          // turns, starting at the top. Forty steps are enough for the straight pieces to look
          // round.
          spiral.push_back(
              Polar(At(c, -r * 0.05f, 0), r * (0.85f - 0.75f * t), -kPi * 0.5f + t * 4.2f * kPi));
        }
        Add(Line(spiral, std::max(1.0f, r * 0.05f), Stuff::Hard, 1), kShellDecor, 0, kTagShell);
        shell_top_ = c.y - r;
        ShellSpikes(c, r, r * 0.92f);
        break;
      }
    }
  }

  void ShellSpikes(Point c, float w, float h) {
    // A very large shell, 100 or more, grows spikes even when the plan does not list them.
    if (!p_.spikes && p_.shell < 100) return;
    const int n = 3 + rq_.stage;
    for (int i = 0; i < n; ++i) {
      // Spreads the spikes over the upper arc from 1.15 to 1.85 times kPi, with 1.5 straight up.
      // Stage 1 has four of them, at about 1.15, 1.38, 1.62 and 1.85. The division by n - 1 needs
      // at least two spikes.
      const float a = kPi * (1.15f + 0.7f * i / (n - 1));
      const Point base = {c.x + w * 0.96f * std::cos(a), c.y + h * 0.96f * std::sin(a)};
      const Point tip = {c.x + w * 1.28f * std::cos(a), c.y + h * 1.35f * std::sin(a)};
      // A short step at right angles to the spike, added on one side and taken off on the other to
      // give the base its width. The base itself lies at 0.96 of the radius, just inside the
      // shell, so no gap shows.
      const Point side{std::cos(a + kPi / 2) * R * 0.09f, std::sin(a + kPi / 2) * R * 0.09f};
      Add(Flat({At(base, side.x, side.y), tip, At(base, -side.x, -side.y)}, Stuff::Hard, 0.6f),
          kShellDecor + 1);
    }
  }

  // ---- head and face ---------------------------------------------------------

  void Head() {
    if (form_ == Form::Snail && tucked_) return;  // hidden in the shell
    // Also true when the plan has a head but the shown plan hides it. The face then moves to the
    // body.
    const bool headless = !has_head_ || s_.heads == 0;
    if (headless && form_ == Form::Snail) {
      // The face at the raised front of the foot.
      face_ = {torso_.x - tr_x_ * 0.78f, -tr_y_ * 1.2f};
      // Stored for Tentacles as well as used for the face. A radius of 0 is the sign that no face
      // was placed.
      face_r_ = tr_y_ * 1.2f;
      // A snail without a head still gets at least two eyes, so that its front end can be told
      // from its back.
      if (!back_) Face(face_, face_r_, true, std::max(2, s_.eyes_on_body + s_.eyes_on_head));
      return;
    }
    if (headless) {
      // The face sits on the body itself.
      if (form_ == Form::Serpent) return;
      face_ = {torso_.x - tr_x_ * (form_ == Form::Quad || form_ == Form::Fish ? 0.6f : 0.25f),
               torso_.y - tr_y_ * 0.15f};
      face_r_ = std::min(tr_x_, tr_y_) * 0.8f;
      if (!back_) Face(face_, face_r_, true, s_.eyes_on_body + s_.eyes_on_head);
      // The body takes the part of the head here, so ears, horns and antennae grow from its upper
      // edge.
      HeadTop({torso_.x - tr_x_ * 0.1f, torso_.y}, std::min(tr_x_, tr_y_), kTorsoDecor + 4);
      return;
    }
    if (!back_ && s_.eyes_on_body > 0 && form_ != Form::Snail && form_ != Form::Serpent) {
      // Eyes on the body itself, below the head.
      const float r = std::min(tr_x_, tr_y_) * 0.75f;
      const Point c{torso_.x - tr_x_ * 0.2f, torso_.y + tr_y_ * 0.05f};
      const int n = std::min(s_.eyes_on_body, 6);
      for (int i = 0; i < n; ++i) {
        // Runs from -0.5 to 0.5 across the row, so the middle eye of three has 0. A single eye is
        // handled apart, because n - 1 would be 0.
        const float t = n == 1 ? 0 : static_cast<float>(i) / (n - 1) - 0.5f;
        Eye({c.x + t * r * 1.1f, c.y - std::abs(t) * r * 0.2f}, r * (n <= 2 ? 0.26f : 0.18f),
            kTorsoDecor + 5, i);
      }
    }
    // Goes from the last head to the first, so that the first is added last. With an unsigned
    // index the test and decrement have to be one step, since counting down to below 0 would wrap
    // round.
    for (std::size_t i = heads_.size(); i-- > 0;) {
      const Point h = heads_[i];
      const float r = head_r_ * (i == 0 ? 1.0f : 0.92f);
      const float bias = i == 0 ? 0 : -0.12f;
      // Neck.
      if (neck_len_ > 0 || heads_.size() > 1 || form_ == Form::Serpent || form_ == Form::Tortoise ||
          form_ == Form::Snail) {
        // Arms repeats this formula for a rearing serpent to put the shoulders on the sides of the
        // neck. Change both together, or the arms will float or sink in.
        const float nr = std::min(r * 0.55f, std::max(tr_y_, tr_x_) * 0.42f);
        const Point mid = Lerp(neck_base_, h, 0.5f);
        // The necks of all heads start from the same base and fan out, with the middle bent
        // slightly forward.
        Add(Tube({neck_base_, At(mid, -r * 0.15f, 0), h}, {nr * 1.15f, nr, nr * 0.9f}, Stuff::Skin,
                 bias),
            kNeckLayer, kTagNeck);
        if (!back_ && p_.gills)
          for (int g = 0; g < 3; ++g)
            Add(Line({At(mid, -nr * 0.3f + g * nr * 0.3f, -nr * 0.4f),
                      At(mid, -nr * 0.4f + g * nr * 0.3f, nr * 0.4f)},
                     0.7f, Stuff::Skin, 0),
                kNeckLayer + 1, 0, kTagNeck);
      }
      if (p_.frill_part && s_.frill_part) Frill(h, r);
      if (p_.mane_part && s_.mane_part) Mane(h, r);
      // Seen from behind, the head of an upright creature drops below the neck and the torso. A
      // four-legged one keeps its head in front.
      const int layer = (back_ && form_ != Form::Quad) ? kHeadBehind : kHeadLayer;
      float rx = r * (form_ == Form::Fish ? 1.1f : 1.0f), ry = r * 0.92f;
      if (p_.beak_part) rx *= 0.95f;
      if (cap_) {
        // A cap over the body, spotted on top.
        Shape cap = Ellipse(h, r * 1.45f, r * 0.78f, Stuff::Skin);
        // Cuts the wide ellipse below its middle for the flat underside of a cap, which the pale
        // rim shape then covers.
        cap.cut_y = h.y + r * 0.42f;
        Add(cap, kHeadLayer, kTagHead);
        Shape rim = Ellipse(At(h, 0, r * 0.3f), r * 1.3f, r * 0.18f, Stuff::Belly);
        Add(rim, kHeadLayer + 1);
        for (int k = 0; k < 2 + rq_.stage; ++k) {
          Shape spot =
              Ellipse(At(h, (U(400 + k) - 0.5f) * r * 2.0f, -r * (0.1f + 0.45f * U(420 + k))),
                      r * 0.2f, r * 0.13f, Stuff::Mark);
          spot.outline = false;
          Add(spot, kHeadLayer + 2, 0, kTagHead);
        }
        HeadTop(h, r * 0.8f, kHeadLayer + 4);
        if (!back_ && s_.eyes_on_head > 0) {
          face_ = {h.x - r * 0.2f, h.y + r * 0.05f}, face_r_ = r * 0.8f;
          Face(face_, r * 0.8f, false, s_.eyes_on_head);
        }
        // Skips the ordinary round head, since the cap has taken its place. A cap needs exactly
        // one head in the plan, so this also ends the loop.
        continue;
      }
      // The offset gives the first head the highest layer: with three heads seen from the front,
      // the third lies on 33, the second on 34 and the first on 35.
      Add(Ellipse(h, rx, ry, Stuff::Skin, 0, bias), layer + static_cast<int>(heads_.size() - i),
          kTagHead + static_cast<int>(i));
      HeadTop(h, r, layer + 4);
      if (!back_) {
        // The face is moved to the left of the head's centre, which is what makes the creature
        // look that way.
        const Point face{h.x - r * 0.3f, h.y + r * 0.08f};
        // Just the first head's face is remembered, so face tentacles hang from that one.
        if (i == 0) face_ = face, face_r_ = r;
        Face(face, r, false, i == 0 ? s_.eyes_on_head : std::min(2, s_.eyes_on_head), i);
      } else if (p_.gills && i == 0) {
        for (int g = 0; g < 3; ++g)
          Add(Line({At(h, r * (0.1f + g * 0.2f), -r * 0.2f),
                    At(h, r * (0.05f + g * 0.2f), r * 0.3f)},
                   0.7f, Stuff::Skin, 0),
              kHeadDecor + 3);
      }
    }
  }

  void Frill(Point h, float r) {
    // Measured against the head rather than the body, with a floor of 1 so that a plan without a
    // head size still gives a usable ratio.
    const float size =
        r * std::clamp(1.2f + 0.6f * Root(p_.frill, std::max(p_.head, 1.0f)), 1.3f, 2.0f);
    std::vector<Point> fan;
    const Point c = At(h, r * 0.25f, -r * 0.1f);
    for (int i = 0; i <= 10; ++i) {
      // Eleven points sweep from the left over the top to the right, and every second one is
      // pulled in to 0.86, which gives the scalloped edge. The last point, added below, closes the
      // fan behind the head.
      const float a = -kPi * 0.95f + i * kPi * 0.9f / 10;
      fan.push_back(Polar(c, size * (i % 2 ? 0.86f : 1.0f), a));
    }
    fan.push_back(At(c, r * 0.2f, r * 0.3f));
    Add(Flat(fan, Stuff::Mark, 0.55f), back_ ? kFrontWing - 1 : kFrill);
  }

  void Mane(Point h, float r) {
    for (int i = 0; i < 7; ++i) {
      // Seven tufts run from the upper left over the top and down the back of the head, -0.7 to
      // 0.26 times kPi, leaving the face on the left free.
      const float a = -kPi * 0.7f + i * kPi * 0.16f;
      Add(Ellipse(Polar(At(h, r * 0.35f, 0), r * 0.95f, a), r * 0.42f, r * 0.28f, Stuff::Mark, a),
          back_ ? kHeadLayer + 6 : kFrill);
    }
  }

  // Horns, ears, antennae, stalked eyes and the rest on top of a head.
  void HeadTop(Point h, float r, int layer) {
    const float tilt = -0.2f;  // the head looks a little to the left
    // Ears.
    if (s_.ears > 0) {
      // Side 1 is the right, far side and is added first. Its parts mostly go to kHeadBehind - 1,
      // so that the head covers their roots.
      for (int side : {1, -1}) {
        const Point root = Polar(h, r * 0.82f, -kPi / 2 + side * 0.75f + tilt);
        const float size =
            r * std::clamp(0.55f + 0.5f * Root(p_.ear, std::max(p_.head, 1.0f)), 0.5f, 1.0f);
        const int ear_layer = side > 0 ? kHeadBehind - 1 : layer;
        // The style gives 0 to 3: round, long, and fin-shaped ears are 1, 2 and 3, and 0 falls to
        // the pointed default. Except for the fin shape, each is an outer form with a smaller pale
        // one inside it.
        switch (st_.ear_kind) {
          case 1:
            Add(Ellipse(At(root, side * size * 0.2f, -size * 0.2f), size * 0.45f, size * 0.42f,
                        Stuff::Skin),
                ear_layer);
            Add(Ellipse(At(root, side * size * 0.2f, -size * 0.2f), size * 0.25f, size * 0.22f,
                        Stuff::Belly),
                ear_layer);
            break;
          case 2:
            Add(Ellipse(At(root, side * size * 0.35f, -size * 0.55f), size * 0.24f, size * 0.75f,
                        Stuff::Skin, side * 0.35f),
                ear_layer);
            Add(Ellipse(At(root, side * size * 0.35f, -size * 0.5f), size * 0.12f, size * 0.52f,
                        Stuff::Belly, side * 0.35f),
                ear_layer);
            break;
          case 3:
            Add(Flat({At(root, -side * size * 0.2f, 0), At(root, side * size * 0.9f, -size * 0.5f),
                      At(root, side * size * 0.6f, size * 0.15f)},
                     Stuff::Mark, 0.6f),
                ear_layer);
            break;
          default:
            Add(Flat({At(root, -side * size * 0.25f, size * 0.1f),
                      At(root, side * size * 0.25f, -size * 0.85f),
                      At(root, side * size * 0.35f, size * 0.1f)},
                     Stuff::Skin, 0.55f),
                ear_layer);
            Add(Flat({At(root, -side * size * 0.1f, size * 0.02f),
                      At(root, side * size * 0.2f, -size * 0.55f),
                      At(root, side * size * 0.22f, size * 0.02f)},
                     Stuff::Belly, 0.6f),
                ear_layer);
            break;
        }
      }
    }
    // Horns.
    if (s_.horns > 0 || p_.horned_head) {
      // Horns scale with the head or half the body, whichever is larger, so a small head does not
      // get oversized ones. A horned head without counted horns gets short stubs of 0.3.
      const float length =
          r * (s_.horns > 0
                   ? std::clamp(0.5f + 0.8f * Root(p_.horn, std::max(p_.head, p_.body * 0.5f)),
                                0.5f, 1.5f)
                   : 0.3f);
      if (s_.horns == 1) {
        const Point root = Polar(h, r * 0.85f, -kPi / 2 - 0.45f);
        const Point tip = At(root, -length * 0.35f, -length);
        Add(Tube({root, Lerp(root, tip, 0.5f), tip}, {r * 0.17f, r * 0.1f, 0.6f}, Stuff::Hard),
            layer + 1);
      } else {
        for (int side : {1, -1}) {
          const Point root = Polar(h, r * 0.8f, -kPi / 2 + side * 0.45f + tilt);
          const Point mid = At(root, side * length * 0.35f, -length * 0.55f);
          // The sign of tail_curl also picks the shape of the horns: above 0 the tips bend
          // slightly inwards, otherwise they spread outwards. This gives lineages another
          // difference without a further style field.
          const Point tip =
              At(mid, side * length * (st_.tail_curl > 0 ? -0.05f : 0.35f), -length * 0.45f);
          Add(Tube({root, mid, tip}, {r * 0.15f, r * 0.1f, 0.6f}, Stuff::Hard,
                   side > 0 ? -0.15f : 0),
              side > 0 ? kHeadBehind - 1 : layer + 1);
        }
      }
    }
    // Antennae.
    if (s_.antennae > 0) {
      const float length =
          r * std::clamp(0.9f + 0.6f * Root(p_.antenna, std::max(p_.head, 1.0f)), 0.9f, 1.8f);
      for (int side : {1, -1}) {
        const Point root = Polar(h, r * 0.88f, -kPi / 2 + side * 0.3f + tilt);
        const Point mid = At(root, side * length * 0.3f - length * 0.15f, -length * 0.6f);
        const Point tip = At(mid, side * length * 0.25f - length * 0.2f, -length * 0.3f);
        // Two radii for three points are enough, as Tube repeats the last one.
        Add(Tube({root, mid, tip}, {std::max(1.2f, r * 0.06f), std::max(1.0f, r * 0.045f)},
                 Stuff::Skin),
            side > 0 ? kHeadBehind - 1 : layer + 1);
        Add(Ellipse(tip, r * 0.12f, r * 0.12f, p_.electrode_part ? Stuff::Glow : Stuff::Mark),
            side > 0 ? kHeadBehind - 1 : layer + 1);
      }
    }
    // Eyes on stalks.
    if (s_.eye_stalks > 0 || s_.eyes_on_stalks > 0) {
      // Stalks without a count of eyes on them get two. The limit of six keeps them from merging.
      const int n = std::clamp(s_.eyes_on_stalks > 0 ? s_.eyes_on_stalks : 2, 1, 6);
      // Stalks lengthen with growth: 0.8, 1.2 and 1.6 head radii at stages 1, 2 and 3.
      const float length = r * std::clamp(0.8f + 0.4f * (rq_.stage - 1), 0.8f, 1.6f);
      for (int i = 0; i < n; ++i) {
        const float spread = n == 1 ? 0 : (static_cast<float>(i) / (n - 1) - 0.5f) * 1.3f;
        const Point root = Polar(h, r * 0.7f, -kPi / 2 + spread * 0.9f + tilt);
        const Point tip = Polar(root, length, -kPi / 2 + spread * 0.7f - 0.15f);
        const int l = spread > 0.1f ? kHeadBehind - 1 : layer + 2;
        Add(Tube({root, Lerp(root, tip, 0.5f), tip}, {r * 0.11f, r * 0.08f, r * 0.08f},
                 Stuff::Skin),
            l);
        const float er = r * (n > 3 ? 0.16f : 0.22f);
        // From behind, the ball at the end of a stalk shows as plain skin.
        if (back_) {
          Add(Ellipse(tip, er, er, Stuff::Skin), l);
        } else {
          Eye(tip, er, l + 1, 0);
        }
      }
    }
    // Snorkel.
    if (s_.snorkel) {
      const Point root = Polar(h, r * 0.8f, -kPi / 2 + 0.4f);
      Add(Tube({root, At(root, r * 0.1f, -r * 0.7f), At(root, r * 0.45f, -r * 0.85f)},
               {r * 0.13f, r * 0.11f, r * 0.13f}, Stuff::Mark),
          kHeadBehind - 1);
    }
    // A bony plate: a scalloped shield rising behind the head.
    if (p_.bony_plate) {
      std::vector<Point> plate;
      const Point c = At(h, r * 0.35f, -r * 0.15f);
      // Thirteen points alternate between 1.35 and 1.55 radii to make the scallops, from just
      // below the left side, over the top, to just below the right.
      for (int i = 0; i <= 12; ++i)
        plate.push_back(Polar(c, r * (i % 2 ? 1.35f : 1.55f), -kPi * (1.05f - i * 0.09f)));
      plate.push_back(At(c, r * 0.3f, r * 0.6f));
      Add(Flat(plate, Stuff::Hard, 0.5f), back_ ? layer + 1 : kFrill);
      for (int i = 0; i < 3; ++i)
        Add(Ellipse(Polar(c, r * 1.2f, -kPi * (0.85f - i * 0.3f)), r * 0.12f, r * 0.12f,
                    Stuff::Mark),
            back_ ? layer + 1 : kFrill);
    }
  }

  // The pieces of an eye share one layer, so the order of the calls is what puts the pupil on the
  // white, the glint on the pupil and the lid over them.
  void Eye(Point c, float er, int layer, int index) {
    if (eyes_ == Eyes::Closed) {
      Add(Line({At(c, -er, 0), At(c, 0, er * 0.45f), At(c, er, 0)}, std::max(0.8f, er * 0.18f),
               Stuff::Skin, 0),
          layer);
      return;
    }
    Add(Ellipse(c, er, er * 1.08f, Stuff::EyeWhite), layer);
    const float pr = er * (p_.big_single_eye ? 0.45f : 0.55f);
    // Moves the pupil left and slightly down, in the direction the head faces.
    const Point pc = At(c, -er * 0.22f, er * 0.12f);
    // Dangerous creatures have slit pupils, but in a small eye a slit would be too thin to see, so
    // it needs a radius above 2.5.
    if (p_.dangerous && er > 2.5f)
      Add(Ellipse(pc, pr * 0.35f, pr * 0.95f, Stuff::Pupil), layer);
    else
      Add(Ellipse(pc, pr, pr * 1.05f, Stuff::Pupil), layer);
    if (er > 2.2f) {
      // The glint has a smallest size so that it does not vanish in small eyes, and no rim, which
      // would cover it.
      Shape glint = Ellipse(At(pc, -pr * 0.35f, -pr * 0.4f), std::max(0.8f, pr * 0.3f),
                            std::max(0.8f, pr * 0.3f), Stuff::Glint);
      glint.outline = false;
      Add(glint, layer);
    }
    if (eyes_ == Eyes::Half) {
      // A heavy lid: tired or dazed.
      Shape lid = Ellipse(At(c, 0, -er * 0.55f), er * 1.05f, er * 0.62f, Stuff::Skin);
      lid.clip = 0;
      Add(lid, layer);
    }
    // One slanted brow over the main eye gives the angry look. Index 0 marks that eye, and the
    // other eyes of a face pass 1.
    if (p_.dangerous && index == 0 && eyes_ == Eyes::Open) {
      Add(Line({At(c, -er * 1.1f, -er * 1.25f), At(c, er * 0.9f, -er * 0.85f)},
               std::max(0.9f, er * 0.2f), Stuff::Skin, 0),
          layer);
    }
  }

  // Eyes, mouth and the rest of a face centred at c, r its head radius.
  void Face(Point c, float r, bool on_body, int eye_count, std::size_t head_index = 0) {
    // A face on the body uses layer 26, under the near limbs and arms, so these can pass in front
    // of it. On a head it uses 36, above the head itself.
    const int layer = on_body ? kTorsoDecor + 5 : kFace;
    // Eyes.
    int n = std::clamp(eye_count, 0, 9);
    // Eyes shrink as their number grows, so that the row still fits the face.
    float er = r * (n <= 1 ? 0.42f : n == 2 ? 0.29f : 0.21f);
    // A great eye is drawn even when the count is 0, and its size replaces the one above. The
    // changes for stage 1 and for further heads come afterwards and apply to it too.
    if (p_.big_single_eye) n = std::max(n, 1), er = r * (n == 1 ? 0.62f : 0.34f);
    if (rq_.stage == 1) er *= 1.12f;
    if (head_index > 0) er *= 0.9f;
    const float eye_y = c.y - r * 0.18f;
    if (n == 1) {
      Eye({c.x, eye_y}, er, layer, 0);
    } else if (n == 2) {
      // The right eye is on the far side of the turned head, so it is smaller and slightly higher.
      // The left one is drawn as the main eye.
      Eye({c.x + r * 0.36f, eye_y - r * 0.03f}, er * 0.9f, layer, 1);
      Eye({c.x - r * 0.32f, eye_y}, er, layer, 0);
    } else {
      // A count of 0 also comes here and draws nothing. With more than five eyes, every second one
      // moves up into another row; the outer ones sit lower and are smaller, following the curve
      // of the head.
      for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / (n - 1) - 0.5f;
        const float row = (n > 5 && i % 2) ? -r * 0.32f : 0;
        Eye({c.x + t * r * 1.25f, eye_y + std::abs(t) * r * 0.25f + row},
            er * (1 - 0.15f * std::abs(t)), layer, i == n / 2 ? 0 : 1);
      }
    }
    const Point mouth{c.x - r * 0.05f, c.y + r * 0.42f};
    // Beak, or a mouth.
    if (s_.beak_part) {
      const float size =
          r * std::clamp(0.6f + 0.6f * Root(p_.beak, std::max(p_.head, 1.0f)), 0.6f, 1.1f);
      const Point root{c.x - r * 0.15f, c.y + r * 0.2f};
      // A hooked beak has its tip further down: with a size of 20 it lies 4 units below the root
      // instead of 1.
      const bool hooked = p_.dangerous || rq_.stage == 3;
      Add(Flat({At(root, r * 0.2f, -size * 0.3f),
                At(root, -size * 0.95f, size * (hooked ? 0.2f : 0.05f)),
                At(root, r * 0.15f, size * 0.35f)},
               Stuff::Hard, 0.62f),
          kFaceFront);
      Add(Line({At(root, r * 0.1f, size * 0.05f), At(root, -size * 0.8f, size * 0.12f)}, 0.7f,
               Stuff::Hard, 0),
          kFaceFront);
    } else if (s_.jaw_part || s_.teeth) {
      const float big = std::clamp(0.8f + Root(p_.jaw, std::max(p_.head, p_.body)), 0.8f, 1.45f);
      // A closed-eyed face has its mouth half as far open, and the teeth are left out below
      // because they would not fit.
      const float mw = r * 0.36f * big, mh = r * (eyes_ == Eyes::Closed ? 0.1f : 0.2f) * big;
      Add(Ellipse(mouth, mw, mh, Stuff::Mouth), layer + 1);
      if (s_.teeth && eyes_ != Eyes::Closed) {
        const int teeth = p_.dangerous ? 4 : 2;
        for (int i = 0; i < teeth; ++i) {
          // Spreads the teeth evenly over 1.2 mouth half widths: four of them stand at -0.6, -0.2,
          // 0.2 and 0.6, and two at -0.6 and 0.6.
          const float x = mouth.x - mw * 0.6f + i * (1.2f * mw / std::max(1, teeth - 1));
          Shape tooth = Flat({{x - mw * 0.13f, mouth.y - mh * 0.75f},
                              {x + mw * 0.13f, mouth.y - mh * 0.75f},
                              {x, mouth.y + mh * 0.1f}},
                             Stuff::Tooth, 0.7f);
          tooth.outline = false;
          Add(tooth, layer + 2);
        }
      }
    } else {
      // A small mouth line.
      Add(Line({At(mouth, -r * 0.2f, -r * 0.04f), At(mouth, 0, r * 0.05f),
                At(mouth, r * 0.15f, -r * 0.03f)},
               std::max(0.7f, r * 0.035f), Stuff::Mouth, 2),
          layer + 1);
    }
    // A tongue hangs out when there is a reason for it to show, such as lying prone, having a jaw
    // or being past the first stage. A beak rules it out, since it would cover the place.
    if (s_.tongue && (prone_ || s_.jaw_part || rq_.stage > 1 || p_.slippery) && !s_.beak_part) {
      const float tl = r * (prone_ ? 0.55f : 0.32f);
      Add(Ellipse(At(mouth, -r * 0.12f, tl * 0.5f), r * 0.12f, tl * 0.55f, Stuff::Tongue, 0.25f),
          layer + 3);
    }
    if (s_.trunk_part) {
      // Scales with the base radius, not the head's, so a small head can still carry a long trunk.
      const float length =
          R * std::clamp(0.5f + 0.7f * Root(p_.trunk, std::max(p_.head, 1.0f)), 0.5f, 1.1f);
      const Point root{c.x - r * 0.12f, c.y + r * 0.1f};
      Add(Tube({root, At(root, -length * 0.35f, length * 0.45f),
                At(root, -length * 0.3f, length * 0.9f), At(root, -length * 0.55f, length * 1.0f)},
               {r * 0.2f, r * 0.16f, r * 0.12f, r * 0.11f}, Stuff::Skin),
          kFaceFront + 1);
    }
    if (s_.tusks > 0) {
      const float length =
          r * std::clamp(0.5f + Root(p_.tusk, std::max(p_.head, 1.0f)), 0.5f, 1.2f);
      for (int side : {1, -1}) {
        const Point root = At(mouth, side * r * 0.25f, -r * 0.05f);
        Add(Tube({root, At(root, side * length * 0.1f - length * 0.25f, length * 0.45f),
                  At(root, side * length * 0.15f - length * 0.55f, length * 0.25f)},
                 {r * 0.09f, r * 0.07f, 0.6f}, Stuff::Tooth, side > 0 ? -0.2f : 0),
            kFaceFront + 2);
      }
    }
    if (s_.mandibles) {
      for (int side : {1, -1}) {
        const Point root = At(mouth, side * r * 0.28f, 0);
        Add(Tube({root, At(root, side * r * 0.25f - r * 0.1f, r * 0.35f),
                  At(root, -side * r * 0.05f - r * 0.1f, r * 0.55f)},
                 {r * 0.1f, r * 0.08f, 0.6f}, Stuff::Hard),
            kFaceFront + 2);
      }
    }
    // A nose brings its own nostrils, so the plain ones are the alternative and are left out under
    // a beak or trunk.
    if (s_.nose) {
      const Point n{c.x - r * 0.1f, c.y + r * 0.15f};
      Add(Ellipse(n, r * 0.17f, r * 0.12f, Stuff::Skin), layer + 4);
      Add(Ellipse(At(n, -r * 0.06f, r * 0.02f), r * 0.035f, r * 0.03f, Stuff::Pupil), layer + 4);
      Add(Ellipse(At(n, r * 0.06f, r * 0.02f), r * 0.035f, r * 0.03f, Stuff::Pupil), layer + 4);
    } else if (s_.nostrils && !s_.beak_part && !s_.trunk_part) {
      Add(Ellipse(At(c, -r * 0.12f, r * 0.2f), r * 0.03f, r * 0.025f, Stuff::Pupil), layer + 4);
      Add(Ellipse(At(c, r * 0.02f, r * 0.21f), r * 0.03f, r * 0.025f, Stuff::Pupil), layer + 4);
    }
    if (s_.cheeks) {
      Shape cheek = Ellipse(At(c, r * 0.45f, r * 0.25f), r * 0.22f, r * 0.18f, Stuff::Belly);
      cheek.outline = false;
      Add(cheek, layer + 1);
    }
  }

  // ---- limbs ---------------------------------------------------------------

  // One leg from the hip down to the ground (or hanging when flying).
  void Leg(Point hip, Point foot, float r, bool far) {
    const float bias = far ? -0.28f : 0;
    const int layer = far ? kFarLimb : kNearLimb;
    // Pushes the knee forward by 0.6 of the leg's radius, which gives the smoothed tube a bend
    // instead of a straight post.
    const Point knee = At(Lerp(hip, foot, 0.5f), -r * 0.6f, 0);
    Add(Tube({hip, knee, foot}, {r * 1.25f, r, r * 0.85f}, Stuff::Skin, bias), layer, kTagLimb);
    // Hooves replace feet when a plan has both, and neither toes nor claws are added to them.
    if (s_.hooves > 0) {
      Add(Flat({At(foot, -r * 1.1f, -r * 0.7f), At(foot, r * 1.0f, -r * 0.7f),
                At(foot, r * 1.15f, r * 0.45f), At(foot, -r * 1.3f, r * 0.45f)},
               Stuff::Hard, 0.5f, bias),
          layer);
    } else if (s_.feet > 0 || s_.toes > 0) {
      // The foot sticks out to the left, the way the creature faces.
      const Point toe = At(foot, -r * 0.55f, r * 0.15f);
      Add(Ellipse(toe, r * 1.35f, r * 0.62f, Stuff::Skin, 0, bias), layer);
      if (s_.toes > 0)
        for (int i = 0; i < 2; ++i)
          Add(Line({At(toe, -r * 0.4f + i * r * 0.6f, -r * 0.1f),
                    At(toe, -r * 0.5f + i * r * 0.6f, r * 0.5f)},
                   0.6f, Stuff::Skin, 0),
              layer);
      // Claws go on the feet of creatures without hands; with hands they are drawn by Hand
      // instead.
      if (s_.claws > 0 && s_.hands == 0) Claws(At(toe, -r * 1.2f, r * 0.25f), r * 0.55f, layer, 0);
    }
  }

  void Claws(Point at, float size, int layer, float angle) {
    // Three claws, one above the other, point left and turn slightly towards each other. With a
    // size of 10 the outer roots are 14 units apart and the outer tips about 6.6. A negative angle
    // turns the set downwards.
    for (int i = 0; i < 3; ++i) {
      const Point root = At(at, 0, (i - 1) * size * 0.7f);
      const Point tip = Polar(root, size * 1.5f, kPi + angle + (i - 1) * 0.25f);
      Add(Flat({At(root, 0, -size * 0.35f), tip, At(root, 0, size * 0.35f)}, Stuff::Hard, 0.65f),
          layer);
    }
  }

  void Legs() {
    int n = s_.legs;
    // A plan that counts hooves but no legs still needs legs to put them on.
    if (n == 0 && s_.hooves > 0) n = s_.hooves;
    const float r = leg_r_;
    if (tucked_) {
      // Only the feet peek out from under the curled-up body.
      if (n > 0 && form_ != Form::Tortoise && form_ != Form::Crab && s_.shell_part == false)
        for (int side : {-1, 1})
          Add(Ellipse({torso_.x + side * tr_x_ * 0.45f - r, -r * 0.7f}, r * 1.3f, r * 0.7f,
                      Stuff::Skin, 0, side > 0 ? -0.25f : 0),
              kTorsoDecor + 6);
      return;
    }
    // Feet without legs sit directly under round and floating bodies, the far one darker and
    // behind.
    if (n == 0) {
      if (s_.feet > 0 && (form_ == Form::Blob || form_ == Form::Floater)) {
        for (int side : {1, -1}) {
          const Point foot{torso_.x + side * tr_x_ * 0.45f, torso_.y + tr_y_ * 0.95f};
          Add(Ellipse(At(foot, -r * 0.3f, 0), r * 1.6f, r * 0.8f, Stuff::Skin, 0,
                      side > 0 ? -0.25f : 0),
              side > 0 ? kFarLimb : kNearLimb);
          if (s_.claws > 0)
            Claws(At(foot, -r * 1.9f, 0), r * 0.5f, side > 0 ? kFarLimb : kNearLimb, 0);
        }
      }
      return;
    }
    // Flying creatures let their feet hang to just above the underside of the hover gap: for a
    // hover of 16.5 that is y = -15. Otherwise it is the ground itself.
    const float ground = hover_ > 0 ? -hover_ + R * 0.05f : 0;
    auto foot_y = [&](Point hip) {
      // The smaller y is the higher point, so a short leg ends where it ends, while a long one
      // stops at the limit.
      return hover_ > 0 ? std::min(ground, hip.y + leg_len_ * 0.85f) : 0.0f;
    };
    switch (form_) {
      case Form::Quad:
      case Form::Tortoise: {
        // The near row has the odd leg of an odd count.
        for (int far = 1; far >= 0; --far) {
          // Five legs give two in the far row and three in the near one. Each row has at least
          // one.
          const int row = far ? std::max(1, n / 2) : std::max(1, (n + 1) / 2);
          for (int i = 0; i < row; ++i) {
            const float t = row == 1 ? 0.5f : static_cast<float>(i) / (row - 1);
            // Legs stand from -0.62 to 0.62 of the half width, and the far row is moved back so
            // that it shows between the near legs.
            const float x = torso_.x + tr_x_ * (-0.62f + 1.24f * t) + (far ? tr_x_ * 0.16f : 0);
            const Point hip{x, torso_.y + tr_y_ * (far ? 0.2f : 0.42f)};
            // Under a weary creature the legs slide apart, by up to 7.5 units forward for the
            // first and backward for the last.
            const float splay = grounded_ ? (t - 0.5f) * R * 0.5f : 0;
            // Lifting the far feet a little makes the ground look as if it runs away from the
            // viewer.
            Leg(hip, {x - r * 0.3f + splay, foot_y(hip) - (far ? r * 0.4f : 0)}, r, far == 1);
          }
        }
        break;
      }
      case Form::Crab: {
        // Eight legs give four on each side, and fewer than four still give two on each.
        const int per_side = std::max(2, n / 2);
        for (int side : {1, -1})
          for (int i = 0; i < per_side; ++i) {
            const float t = static_cast<float>(i) / std::max(1, per_side - 1);
            const Point hip{torso_.x + side * tr_x_ * (0.45f + 0.3f * t), torso_.y + tr_y_ * 0.3f};
            // The knee is above the hip and the foot on the ground beyond it, which makes the
            // arched leg of a crab. Later legs reach further out.
            const Point knee{hip.x + side * R * (0.55f + 0.2f * t), hip.y - R * 0.25f};
            const Point foot{hip.x + side * R * (0.8f + 0.25f * t), 0};
            const bool far = side > 0;
            Add(Tube({hip, knee, foot}, {r, r * 0.85f, r * 0.45f}, Stuff::Mark, far ? -0.25f : 0),
                far ? kFarLimb : kNearLimb, kTagLimb);
          }
        break;
      }
      default: {  // two (or one, or three) legs under an upright body
        // Offsets are fractions of the body's half width. Far legs come first, so the near ones
        // are added after them.
        std::vector<std::pair<float, bool>> legs;  // x offset, far
        if (n == 1)
          legs = {{0.0f, false}};
        else if (n == 2)
          legs = {{0.42f, true}, {-0.42f, false}};
        else
          legs = {{0.0f, true}, {0.5f, true}, {-0.5f, false}};
        for (auto [dx, far] : legs) {
          const Point hip{torso_.x + dx * tr_x_, torso_.y + tr_y_ * 0.62f};
          const float splay = grounded_ ? dx * R * 0.6f : 0;
          Leg(hip, {hip.x - r * 0.2f + splay, foot_y(hip)}, r * 1.15f, far);
        }
        break;
      }
    }
  }

  void Hand(Point at, float r, int layer, float bias, float angle) {
    // Pincers come first and clubs next, and each replaces the whole hand including the claws.
    if (s_.chelae > 0) {
      // A pincer: two jaws opening forward.
      const float size = r * std::clamp(1.8f + Root(p_.chela, B_) * 2.5f, 1.8f, 3.4f);
      Add(Ellipse(At(at, -size * 0.3f, 0), size * 0.55f, size * 0.4f, Stuff::Hard, angle, bias),
          layer);
      Add(Flat({At(at, -size * 0.5f, -size * 0.35f), At(at, -size * 1.35f, -size * 0.55f),
                At(at, -size * 0.7f, -size * 0.05f)},
               Stuff::Hard, 0.6f, bias),
          layer);
      Add(Flat({At(at, -size * 0.5f, size * 0.2f), At(at, -size * 1.25f, size * 0.35f),
                At(at, -size * 0.65f, size * 0.05f)},
               Stuff::Hard, 0.5f, bias),
          layer);
      return;
    }
    // A tail_kind of 1 puts the club on the tail, in Tails, so the hands then stay ordinary.
    if (s_.clubs > 0 && p_.tail_kind != 1) {
      Add(Ellipse(at, r * 1.7f, r * 1.45f, Stuff::Hard, 0, bias), layer);
      Add(Ellipse(At(at, -r * 0.5f, -r * 0.5f), r * 0.35f, r * 0.3f, Stuff::Hard, 0, bias + 0.3f),
          layer);
      return;
    }
    if (s_.hands > 0) {
      Add(Ellipse(at, r * 1.3f, r * 1.15f, Stuff::Skin, 0, bias), layer);
      if (s_.fingers > 0)
        for (int i = 0; i < 3; ++i)
          Add(Line({At(at, -r * 0.5f + i * r * 0.45f, r * 0.2f),
                    At(at, -r * 0.6f + i * r * 0.45f, r * 1.0f)},
                   0.6f, Stuff::Skin, 0),
              layer);
    }
    // The negative angle turns the claws downwards, as a hanging hand would hold them.
    if (s_.claws > 0) Claws(At(at, -r * 1.0f, r * 0.4f), r * 0.55f, layer, -0.6f);
  }

  void Arms() {
    const int n = s_.arms;
    // Pincers can also belong to a creature without arms, and then take their thickness from the
    // legs.
    if (n == 0) {
      // Pincers without arms grow from the front of the body.
      if (s_.chelae > 0 && !tucked_)
        Hand({torso_.x - tr_x_ * 0.95f, torso_.y + tr_y_ * 0.1f}, leg_r_, kNearArm, 0, 0);
      return;
    }
    const float r = R * std::clamp(0.08f + 0.08f * Root(p_.arm, B_), 0.08f, 0.22f);
    const float length = R * std::clamp(0.55f + 0.45f * Root(p_.arm, B_), 0.55f, 1.25f);
    // One or two arms make one pair, and three or more make two, the second set lower on the body.
    const int pairs = std::clamp((n + 1) / 2, 1, 2);
    for (int pair = 0; pair < pairs; ++pair) {
      const float drop = pair * tr_y_ * 0.45f;
      for (int side : {1, -1}) {
        if (n == 1 && side > 0) continue;
        const bool far = side > 0;
        const float bias = far ? -0.28f : 0;
        Point shoulder, hand;
        if (form_ == Form::Quad || form_ == Form::Fish || form_ == Form::Crab) {
          // Arms at the front of a long body reach forward.
          shoulder = {torso_.x - tr_x_ * 0.7f + (far ? tr_x_ * 0.15f : 0),
                      torso_.y - tr_y_ * 0.15f + drop};
          // Long bodies reach forward and down. A crab holds its pincers up, which the next
          // statement sets after lowering the shoulder.
          hand = At(shoulder, -length * 0.75f, length * 0.45f);
          if (form_ == Form::Crab)
            shoulder.y += tr_y_ * 0.3f,
                hand = At(shoulder, -length * 0.6f - side * R * 0.3f, -length * 0.2f);
        } else if (form_ == Form::Serpent && !heads_.empty() && !tucked_) {
          // A raised serpent's arms grow from its upright neck.
          const Point at = Lerp(neck_base_, heads_[0], 0.5f + pair * 0.15f);
          const float nr = std::min(head_r_ * 0.55f, std::max(tr_y_, tr_x_) * 0.42f);
          shoulder = At(at, side * nr * 0.8f, 0);
          hand = At(shoulder, side * length * 0.35f - length * 0.25f, length * 0.6f);
        } else {
          shoulder = {torso_.x + side * tr_x_ * 0.78f, torso_.y - tr_y_ * 0.4f + drop};
          hand = At(shoulder, side * length * 0.28f - length * 0.1f, length * 0.85f);
          if (grounded_) hand = At(shoulder, side * length * 0.5f, length * 0.6f);
        }
        // Replaces the hand chosen above with a place just past the middle of the body, so that
        // the arms fold across it.
        if (tucked_) hand = {torso_.x - side * tr_x_ * 0.15f, torso_.y + tr_y_ * 0.15f + drop};
        // Bends the elbow outwards, away from the body.
        const Point elbow = At(Lerp(shoulder, hand, 0.5f), side * r * 1.2f, 0);
        const int layer = far ? kFarLimb + 1 : (tucked_ ? kTorsoDecor + 8 : kNearArm);
        Add(Tube({shoulder, elbow, hand}, {r * 1.3f, r, r * 0.9f}, Stuff::Skin, bias), layer,
            kTagLimb);
        Hand(hand, r, layer, bias, 0);
      }
    }
  }

  // ---- wings ---------------------------------------------------------------

  void Wings() {
    if (s_.wings == 0) return;
    const int pairs = s_.wings >= 4 ? 2 : 1;
    const float span = R * std::clamp(0.95f + 0.75f * Root(p_.wing, B_), 0.95f, 2.1f);
    // Small wings of 30 or less on a creature with antennae and no beak are drawn as clear insect
    // wings. A beak means feathers, and the rest get a skin membrane.
    const bool insect = s_.antennae > 0 && !s_.beak_part && p_.wing <= 30;
    const bool feathered = s_.beak_part;
    const bool folded = grounded_ || tucked_ || prone_;
    for (int pair = 0; pair < pairs; ++pair) {
      const float size = span * (pair == 0 ? 1.0f : 0.72f);
      for (int side : {1, -1}) {
        const bool far = side > 0;
        const float bias = far ? -0.22f : 0;
        Point root{torso_.x + side * tr_x_ * 0.3f, torso_.y - tr_y_ * (0.55f - pair * 0.35f)};
        if (form_ == Form::Quad)
          root = {torso_.x + side * tr_x_ * 0.05f - tr_x_ * 0.15f, torso_.y - tr_y_ * 0.7f};
        int layer;
        if (folded) {
          // The near wing lies on the flank and the far one behind the body. The back view swaps
          // them, because Rasterise mirrors the whole figure.
          layer = far ? kFarWing : kTorsoDecor + 7;
          if (back_) layer = far ? kTorsoDecor + 7 : kFarWing;
          // Folded at the flank: the wrist raised at the shoulder, the
          // tip hanging down (wrapped lower round the body when tucked up).
          const Point shoulder{torso_.x + side * tr_x_ * 0.72f,
                               torso_.y - tr_y_ * (tucked_ ? 0.3f : 0.5f)};
          // Limited by the height of the body, so that a large wing does not hang down through the
          // ground when folded.
          const float len = std::min(size * 0.85f, tr_y_ * (tucked_ ? 1.2f : 1.6f));
          const Point wrist = At(shoulder, side * R * 0.12f, -R * 0.22f);
          const Point tip{shoulder.x + side * R * (tucked_ ? -0.1f : 0.18f), shoulder.y + len};
          std::vector<Point> wing = {At(wrist, -side * R * 0.06f, 0),
                                     At(wrist, side * R * 0.1f, R * 0.04f),
                                     At(Lerp(wrist, tip, 0.5f), side * R * 0.16f, 0), tip,
                                     At(Lerp(wrist, tip, 0.6f), -side * R * 0.14f, 0)};
          if (!insect && !feathered)
            Add(Line({wrist, tip}, std::max(0.8f, R * 0.035f), Stuff::Skin, 1), layer + 1);
          Add(Flat(wing, insect ? Stuff::Belly : Stuff::Mark, 0.5f, bias), layer, kTagLimb);
          continue;
        }
        // Open wings are behind the body from the front and in front of it from the back.
        layer = back_ ? (far ? kFrontWing : kFrontWing + 1) : kFarWing;
        if (insect) {
          const float a = -kPi / 2 + side * (0.85f + pair * 0.55f);
          const Point c = Polar(root, size * 0.55f, a);
          Add(Ellipse(c, size * 0.6f, size * 0.24f, Stuff::Belly, a, bias), layer, kTagLimb);
          Add(Line({root, Polar(root, size * 1.0f, a)}, 0.7f, Stuff::Belly, 0), layer, 0, kTagLimb);
        } else if (feathered) {
          // Six feathers fan out from near the vertical, each 0.22 radians further and 7 percent
          // shorter than the one before, in alternating colours.
          for (int f = 0; f < 6; ++f) {
            const float a = -kPi / 2 + side * (0.25f + f * 0.22f);
            const float len = size * (1.0f - f * 0.07f);
            Add(Ellipse(Polar(root, len * 0.55f, a), len * 0.52f, size * 0.13f,
                        f % 2 ? Stuff::Mark : Stuff::Skin, a, bias),
                layer, kTagLimb);
          }
        } else {
          const Point wrist = At(root, side * size * 0.45f, -size * 0.7f);
          const Point tip = At(root, side * size * 1.05f, -size * 0.35f);
          // Starts with root, wrist and tip at indices 0 to 2. The loop adds a raised middle point
          // and an edge point each time, so the edges land at 4, 6 and 8.
          std::vector<Point> membrane = {root, wrist, tip};
          // Scalloped trailing edge back to the body.
          const int scallops = 3;
          for (int k = 1; k <= scallops; ++k) {
            const float t = static_cast<float>(k) / scallops;
            // Walks from the tip back to a point just below the root. The middle points are lifted
            // by a tenth of the size, which hollows out the trailing edge.
            const Point edge = Lerp(tip, At(root, side * R * 0.1f, size * 0.25f), t);
            membrane.push_back(
                At(Lerp(membrane.back(), edge, 0.5f), -side * size * 0.04f, -size * 0.1f));
            membrane.push_back(edge);
          }
          Add(Flat(membrane, Stuff::Mark, 0.45f, bias), layer, kTagLimb);
          Add(Tube({root, wrist, tip}, {std::max(1.6f, R * 0.07f), std::max(1.3f, R * 0.05f), 0.8f},
                   Stuff::Skin, bias),
              layer);
          // Runs the finger bones from the wrist to the inner edge points at 4 and 6. This index
          // depends on the order in which the loop above fills the membrane.
          for (int k = 1; k < scallops; ++k)
            Add(Line({wrist, membrane[2 + 2 * k]}, 0.75f, Stuff::Skin, 1), layer);
        }
      }
    }
  }

  // ---- tails ---------------------------------------------------------------

  void Tails() {
    // A serpent gets its tail end even if no tail is counted, because its body would otherwise
    // have no end.
    if (s_.tails == 0 || form_ == Form::Serpent) {
      if (form_ == Form::Serpent) SerpentTail();
      return;
    }
    const int n = std::clamp(s_.tails, 1, 5);
    const float length = R * std::clamp(0.65f + 0.75f * Root(p_.tail, B_), 0.6f, 2.0f);
    const float thick = R * std::clamp(0.12f + 0.12f * Root(p_.tail, B_), 0.1f, 0.3f);
    for (int i = 0; i < n; ++i) {
      // Spreads several tails from -0.45 to 0.45; a higher value lowers the end of the tail. A
      // single tail has no spread, which also avoids a division by zero.
      const float fan = n == 1 ? 0 : (static_cast<float>(i) / (n - 1) - 0.5f) * 0.9f;
      Point root;
      std::vector<Point> path;
      const float curl = st_.tail_curl;
      if (form_ == Form::Quad || form_ == Form::Fish || form_ == Form::Tortoise) {
        root = {torso_.x + tr_x_ * 0.82f, torso_.y - tr_y_ * 0.05f};
        // Leaves the body at the back, dips and then rises, and a stronger curl lifts the end and
        // draws it inwards. For a fish the path is replaced by a nearly straight one.
        path = {root, At(root, length * 0.45f, length * (0.05f + fan * 0.4f)),
                At(root, length * 0.85f, -length * (0.2f + 0.35f * curl - fan)),
                At(root, length * (0.95f - 0.2f * curl), -length * (0.5f + 0.45f * curl - fan))};
        if (form_ == Form::Fish)
          path = {root, At(root, length * 0.5f, 0), At(root, length * 0.8f, -length * 0.05f)};
      } else {
        root = {torso_.x + tr_x_ * 0.45f, torso_.y + tr_y_ * 0.6f};
        path = {root, At(root, length * 0.5f, length * 0.2f + R * 0.05f),
                At(root, length * 0.9f, -length * (0.15f + 0.3f * curl - fan)),
                At(root, length * (1.0f - 0.25f * curl), -length * (0.55f + 0.4f * curl - fan))};
        // A low-slung root or a long tail would dip into the ground, so its points are raised to
        // rest on it, with the tail's own thickness left below the centre line.
        if (root.y + length * 0.2f > -thick) {
          for (Point& q : path) q.y = std::min(q.y, -thick * 0.9f);
        }
      }
      if (tucked_) {
        // Wrapped around the front of the heap.
        path = {{torso_.x + tr_x_ * 0.6f, torso_.y + tr_y_ * 0.6f},
                {torso_.x, torso_.y + tr_y_ * 0.92f},
                {torso_.x - tr_x_ * 0.7f, torso_.y + tr_y_ * 0.7f},
                {torso_.x - tr_x_ * 0.95f, torso_.y + tr_y_ * 0.3f}};
      }
      const int layer = tucked_ ? kTorsoDecor + 9 : (back_ ? kFrontTail : kBackTail);
      Add(Tube(path, {thick, thick * 0.8f, thick * 0.55f, thick * 0.35f}, Stuff::Skin,
               i > 0 ? -0.15f : 0),
          layer, kTagTail);
      const Point tip = path.back();
      const Point before = path[path.size() - 2];
      // The direction of the last piece of tail, so that a club, sting, fin or spike points the
      // way the tail ends. The if chain lets one tail have one of these.
      const float a = std::atan2(tip.y - before.y, tip.x - before.x);
      if (p_.tail_kind == 1 && (s_.clubs > 0 || p_.clubs > 0 || true)) {
        Add(Ellipse(tip, thick * 1.5f, thick * 1.25f, Stuff::Hard, a), layer + 1);
        for (int k = 0; k < 3; ++k)
          Add(Flat({Polar(tip, thick * 1.2f, a + (k - 1) * 1.1f - 0.25f),
                    Polar(tip, thick * 2.3f, a + (k - 1) * 1.1f),
                    Polar(tip, thick * 1.2f, a + (k - 1) * 1.1f + 0.25f)},
                   Stuff::Hard, 0.6f),
              layer + 1);
      } else if (p_.tail_kind == 2) {
        Add(Flat({Polar(tip, thick * 0.9f, a + kPi / 2), Polar(tip, thick * 3.0f, a - 0.5f),
                  Polar(tip, thick * 0.9f, a - kPi / 2)},
                 Stuff::Hard, 0.6f),
            layer + 1);
      } else if (p_.aquatic && (p_.fins > 0 || form_ == Form::Fish)) {
        // Two lobes reach out to 3.2 tail widths and the point between them to 1.5, which makes
        // the notch of a fish tail.
        Add(Flat({Polar(tip, thick * 0.3f, a + kPi / 2), Polar(tip, thick * 3.2f, a - 0.75f),
                  Polar(tip, thick * 1.5f, a), Polar(tip, thick * 3.2f, a + 0.75f),
                  Polar(tip, thick * 0.3f, a - kPi / 2)},
                 Stuff::Mark, 0.5f),
            layer + 1);
      } else if (p_.spikes) {
        Add(Flat({Polar(tip, thick * 0.5f, a + kPi / 2), Polar(tip, thick * 2.0f, a),
                  Polar(tip, thick * 0.5f, a - kPi / 2)},
                 Stuff::Hard, 0.6f),
            layer + 1);
      }
    }
  }

  void SerpentTail() {
    // The end of the coil flicks out behind the heap.
    const Point root{torso_.x + tr_x_ * 0.8f, torso_.y + tr_y_ * 0.3f};
    // Fixed, because the plan's tail length already counts in how high the serpent rears.
    const float length = R * 0.9f;
    Add(Tube({root, At(root, length * 0.5f, -length * 0.05f),
              At(root, length * 0.85f, -length * 0.4f)},
             {tr_y_ * 0.5f, tr_y_ * 0.35f, 0.8f}, Stuff::Skin),
        back_ ? kFrontTail : kBackTail, kTagTail);
    if (p_.tail_kind == 2)
      Add(Flat({At(root, length * 0.8f, -length * 0.35f), At(root, length * 1.05f, -length * 0.7f),
                At(root, length * 0.95f, -length * 0.3f)},
               Stuff::Hard, 0.6f),
          back_ ? kFrontTail + 1 : kBackTail + 1);
  }

  // ---- tentacles and fins ----------------------------------------------------

  void Tentacles() {
    // A great eye has its tentacles drawn apart, since they trail freely instead of carrying the
    // body.
    if (s_.tentacles == 0 || p_.big_single_eye) {
      if (p_.big_single_eye && s_.tentacles > 0) EyeTentacles();
      return;
    }
    // A count of 1 stands for a bunch that grows with age: three at stage 1 and five at stage 3.
    // Other counts are taken as they are, up to eight.
    int n = s_.tentacles == 1 ? 2 + rq_.stage : std::min(s_.tentacles, 8);
    if (form_ != Form::Tentacled) {
      // Tentacles of a legged beast hang from its face.
      if (back_ || face_r_ <= 0) return;
      n = std::min(n, 4);
      for (int i = 0; i < n; ++i) {
        // Uses the face stored by Head, which is why the back view and a radius of 0 return just
        // above.
        const Point root = At(face_, -face_r_ * 0.3f + i * face_r_ * 0.2f, face_r_ * 0.35f);
        const float length = face_r_ * (1.0f + 0.2f * (i % 2));
        Add(Tube({root, At(root, -length * 0.2f, length * 0.5f), At(root, length * 0.05f, length)},
                 {face_r_ * 0.09f, face_r_ * 0.07f, 0.7f}, Stuff::Skin, i % 2 ? -0.2f : 0),
            kFaceFront + 3);
      }
      return;
    }
    const float bottom = torso_.y + tr_y_ * 0.6f;
    // The distance from the underside of the body to the ground, so the tentacles stretch down to
    // it even when the body floats. In a tucked heap they stay short.
    const float reach = tucked_ ? tr_y_ * 0.6f : std::max(R * 0.5f, -bottom);
    const float r = R * std::clamp(0.09f + 0.07f * Root(p_.tentacle, B_ * 2), 0.08f, 0.17f);
    for (int i = 0; i < n; ++i) {
      const float t = n == 1 ? 0.5f : static_cast<float>(i) / (n - 1);
      const bool far = i % 2 == 1;
      const Point root{torso_.x + tr_x_ * (-0.7f + 1.4f * t), bottom};
      const float wave = (U(200 + i) - 0.5f) * R * 0.5f;
      const float end_y = std::min(0.0f, bottom + reach);
      // The swing changes side on the way down and fades towards the end, which gives a soft S.
      // The last point stays half a radius above the ground so that the tentacle rests on it.
      std::vector<Point> path = {root,
                                 At(root, wave, (end_y - root.y) * 0.35f),
                                 At(root, -wave * 0.8f, (end_y - root.y) * 0.7f),
                                 {root.x + wave * 0.6f - R * 0.25f * (t - 0.5f), end_y - r * 0.5f}};
      if (tucked_)
        path = {root, At(root, (t - 0.5f) * R * 0.6f, reach * 0.6f),
                At(root, (t - 0.5f) * R * 1.2f, reach)};
      Add(Tube(path, {r * 1.4f, r * 1.1f, r * 0.8f, r * 0.5f}, Stuff::Skin, far ? -0.3f : 0),
          far ? kFarLimb : kNearLimb, kTagLimb);
      if (!far && !back_)
        for (int k = 1; k < 3; ++k) {
          // Suckers sit on the near tentacles. The index test matters for the tucked path, which
          // has three points: at k = 2 there is no next point and the last one is used alone.
          Shape sucker =
              Ellipse(Lerp(path[k], path[k + 1 < static_cast<int>(path.size()) ? k + 1 : k], 0.3f),
                      r * 0.45f, r * 0.4f, Stuff::Belly);
          sucker.outline = false;
          Add(sucker, kNearLimb + 1, 0, kTagLimb);
        }
    }
  }

  // A great eye whose tentacles trail below it.
  void EyeTentacles() {
    // Four at stage 1 up to six at stage 3; the division by n - 1 below needs at least two.
    const int n = 3 + rq_.stage;
    for (int i = 0; i < n; ++i) {
      const float t = static_cast<float>(i) / (n - 1);
      const Point root{torso_.x + tr_x_ * (-0.6f + 1.2f * t), torso_.y + tr_y_ * 0.75f};
      const float length = R * (0.8f + 0.3f * U(220 + i));
      const float sway = (U(240 + i) - 0.5f) * R * 0.6f;
      // On the ground the ends may not pass y = 0. In the air each hangs its own random length.
      const float bottom = tucked_ || grounded_ ? 0 : root.y + length;
      Add(Tube({root,
                At(root, sway, (bottom - root.y) * 0.5f),
                {root.x - sway * 0.5f, std::min(bottom, root.y + length)}},
               {R * 0.1f, R * 0.07f, R * 0.03f}, Stuff::Skin, i % 2 ? -0.3f : 0),
          i % 2 ? kFarLimb : kNearLimb);
    }
  }

  void Fins() {
    if (s_.fins == 0) return;
    const float size = R * std::clamp(0.45f + 0.6f * Root(p_.fin, B_), 0.45f, 1.1f);
    // A fin along the back.
    const Point top{torso_.x + tr_x_ * 0.1f, torso_.y - tr_y_ * 0.85f};
    // A tucked creature folds its back fin away, but a fish keeps it, as it would hardly be
    // recognised without it.
    if (!tucked_ || form_ == Form::Fish)
      Add(Flat({At(top, -size * 0.6f, size * 0.3f), At(top, size * 0.1f, -size * 0.8f),
                At(top, size * 0.7f, -size * 0.5f), At(top, size * 0.6f, size * 0.3f)},
               Stuff::Mark, 0.55f),
          back_ ? kTorsoDecor + 10 : kFarWing + 1);
    // Side fins.
    const int side_fins = std::min(std::max(1, s_.fins / 2), 3);
    for (int k = 0; k < side_fins; ++k) {
      const Point root{torso_.x - tr_x_ * (0.25f - k * 0.4f), torso_.y + tr_y_ * 0.25f};
      // A larger angle turns the fin further down. It lies nearly flat when tucked and droops most
      // when the creature is grounded.
      const float a = tucked_ ? 0.3f : (grounded_ ? 1.1f : 0.6f);
      Add(Flat({root, Polar(root, size * 0.9f, a + 0.35f), Polar(root, size * 0.8f, a + 0.9f)},
               Stuff::Mark, 0.6f),
          kTorsoDecor + 11);
    }
  }

  // ---- everything else -------------------------------------------------------

  void Extras() {
    // An air sac swelling behind the body.
    if (s_.air_sac_part) {
      const float r = R * std::clamp(0.5f + 0.6f * Root(p_.air_sac, B_), 0.5f, 1.0f);
      const Point c{torso_.x + tr_x_ * 0.55f, torso_.y - tr_y_ * 0.85f};
      Shape sac = Ellipse(c, r, r * 0.9f, Stuff::Belly);
      // An even light over the whole sac makes it look thin and filled with air rather than solid.
      sac.flat = 0.8f;
      Add(sac, back_ ? kFrontWing - 2 : kAirSacLayer);
      Shape shine = Ellipse(At(c, -r * 0.4f, -r * 0.4f), r * 0.18f, r * 0.12f, Stuff::Glint, -0.7f);
      shine.outline = false;
      Add(shine, back_ ? kFrontWing - 2 : kAirSacLayer);
    }
    // Electrodes: two glowing knobs on the shoulders, with sparks.
    if (s_.electrode_part && !tucked_) {
      for (int side : {1, -1}) {
        const Point root{torso_.x + side * tr_x_ * 0.55f, torso_.y - tr_y_ * 0.75f};
        const Point knob = At(root, side * R * 0.2f, -R * 0.45f);
        const int layer = side > 0 ? kFarLimb : kTorsoDecor + 12;
        Add(Tube({root, knob}, {R * 0.08f, R * 0.06f}, Stuff::Hard), layer);
        Add(Ellipse(knob, R * 0.16f, R * 0.16f, Stuff::Glow), layer);
        // A zigzag of five corners. The sideways steps mostly follow the side, so that the two
        // sparks point away from each other.
        Add(Flat({At(knob, R * 0.05f, -R * 0.15f), At(knob, side * R * 0.35f, -R * 0.45f),
                  At(knob, side * R * 0.15f, -R * 0.3f), At(knob, side * R * 0.4f, -R * 0.6f),
                  At(knob, 0, -R * 0.25f)},
                 Stuff::Glow, 0.9f),
            layer);
      }
    }
    // Spikes or quills along the back.
    if ((p_.spikes || p_.spines) && !(p_.shell_part && s_.shell_part)) {
      // Four to six spikes by stage, or two more for spines. A shown shell skips this, as its
      // spikes are drawn on the shell.
      const int n = 3 + rq_.stage + (p_.spines ? 2 : 0);
      const bool long_body = form_ == Form::Quad || form_ == Form::Fish || form_ == Form::Serpent ||
                             form_ == Form::Snail;
      for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / (n - 1);
        // On a long body they keep to the back, 1.2 to 1.8 times kPi; on an upright one they go
        // almost from flank to flank, 1.05 to 1.95.
        float a = long_body ? kPi * (1.2f + 0.6f * t) : kPi * (1.05f + 0.9f * t);
        const Point base{torso_.x + tr_x_ * 0.95f * std::cos(a),
                         torso_.y + tr_y_ * 0.95f * std::sin(a)};
        const float length = R * (p_.spines ? 0.55f : 0.35f);
        // Spines are longer and lean 0.25 radians towards the tail, while spikes stand straight
        // out.
        const Point tip = Polar(base, length, a + (p_.spines ? 0.25f : 0));
        const Point side{std::cos(a + kPi / 2) * R * (p_.spines ? 0.05f : 0.1f),
                         std::sin(a + kPi / 2) * R * (p_.spines ? 0.05f : 0.1f)};
        // One layer below the torso, so that the body hides the bases.
        Add(Flat({At(base, side.x, side.y), tip, At(base, -side.x, -side.y)}, Stuff::Hard, 0.6f),
            kTorsoLayer - 1);
      }
    }
    // Gills on a headless body.
    if (p_.gills && !has_head_ && form_ != Form::Snail) {
      for (int g = 0; g < 3; ++g) {
        const Point c{torso_.x + tr_x_ * (0.15f + g * 0.15f), torso_.y};
        Add(Line({At(c, 0, -tr_y_ * 0.2f), At(c, -R * 0.04f, tr_y_ * 0.2f)}, 0.7f, Stuff::Skin, 0),
            kTorsoDecor + 4, 0, kTagTorso);
      }
    }
  }

  // ---- barding ---------------------------------------------------------------

  void Barding() {
    // Drawn last and on the highest layers. A level of 1 gives plain armour, and 2 or more adds
    // spikes to the back and the helmet.
    if (p_.barding <= 0) return;
    const bool spiked = p_.barding >= 2;
    // A quilted blanket under a plate over the back, a helmet and neck rings.
    const Point back{torso_.x + tr_x_ * 0.05f, torso_.y - tr_y_ * 0.35f};
    std::vector<Point> blanket;
    for (int i = 0; i <= 12; ++i) {
      // The arc goes from left to right over the back, so the right lower corner has to follow
      // before the left one. The other way round the outline would cross itself.
      const float a = kPi * (1.05f + 0.9f * i / 12.0f);
      blanket.push_back({back.x + tr_x_ * 0.95f * std::cos(a),
                         back.y + tr_y_ * 0.9f * std::sin(a) + tr_y_ * 0.25f});
    }
    blanket.push_back({back.x + tr_x_ * 0.8f, back.y + tr_y_ * 0.75f});
    blanket.push_back({back.x - tr_x_ * 0.8f, back.y + tr_y_ * 0.75f});
    Add(Flat(blanket, Stuff::Leather, 0.45f), kArmour, 0, 0);
    Add(Ellipse({back.x, back.y - tr_y_ * 0.2f}, tr_x_ * 0.62f, tr_y_ * 0.55f, Stuff::Metal),
        kArmour + 1);
    for (int i = 0; i < 5; ++i)
      Add(Ellipse({back.x - tr_x_ * 0.45f + i * tr_x_ * 0.225f, back.y + tr_y_ * 0.1f}, 1.6f, 1.6f,
                  Stuff::Metal),
          kArmour + 2);
    if (spiked)
      for (int i = 0; i < 4; ++i) {
        const Point b{back.x - tr_x_ * 0.4f + i * tr_x_ * 0.27f, back.y - tr_y_ * 0.65f};
        Add(Flat({At(b, -R * 0.08f, 0), At(b, 0, -R * 0.32f), At(b, R * 0.08f, 0)}, Stuff::Metal,
                 0.7f),
            kArmour + 1);
      }
    // heads_ follows the plan and s_.heads what is shown, and both are needed so that no helmet
    // floats over a hidden head.
    if (!heads_.empty() && s_.heads > 0) {
      const Point h = heads_[0];
      const float r = head_r_;
      std::vector<Point> helmet;
      for (int i = 0; i <= 10; ++i)
        helmet.push_back(Polar(At(h, r * 0.05f, 0), r * 1.04f, -kPi * (1.0f - i * 0.1f)));
      helmet.push_back(At(h, r * 0.8f, r * 0.05f));
      helmet.push_back(At(h, -r * 0.6f, -r * 0.35f));
      Shape cap = Flat(helmet, Stuff::Metal, 0.55f);
      // Takes back the fixed light that Flat has set, so that the helmet is shaded as a rounded
      // piece of metal.
      cap.flat = -9;
      Add(cap, kArmour + 3);
      Add(Line({At(h, -r * 0.6f, -r * 0.4f), At(h, r * 0.85f, -r * 0.05f)}, 1.2f, Stuff::Leather,
               2),
          kArmour + 4);
      if (spiked)
        Add(Flat({At(h, -r * 0.2f, -r * 0.95f), At(h, -r * 0.05f, -r * 1.55f),
                  At(h, r * 0.15f, -r * 0.95f)},
                 Stuff::Metal, 0.7f),
            kArmour + 4);
      if (neck_len_ > 0)
        for (int k = 0; k < 2; ++k) {
          // Two rings at 0.35 and 0.6 of the way up the neck.
          const Point c = Lerp(neck_base_, h, 0.35f + 0.25f * k);
          Add(Ellipse(c, r * 0.5f, r * 0.22f, Stuff::Metal, 0.9f), kArmour);
        }
    }
  }

  const FigureRequest& rq_;
  const BodyPlan& p_;
  const BodyPlan& s_;
  const FigureStyle& st_;
  const bool back_, tucked_, grounded_, prone_;
  Eyes eyes_ = Eyes::Open;
  std::vector<Shape> shapes_;

  Form form_ = Form::Blob;
  // The size that other measures are divided by. It is at least 8 after Layout, so the ratios
  // taken against it have no zero below the line.
  float B_ = 1;
  bool has_head_ = false, head_dominant_ = false, cap_ = false;
  float leg_len_ = 0, leg_r_ = 0, head_r_ = 0, neck_len_ = 0, hover_ = 0, tent_len_ = 0;
  // The centre of the body, from which nearly every part takes its place. The two half sizes below
  // go with it.
  Point torso_;
  float tr_x_ = 0, tr_y_ = 0, t_angle_ = 0;
  // In drawing order from the first, main head. It stays empty when the plan has no head, so test
  // it before taking the first entry.
  std::vector<Point> heads_;
  Point neck_base_;
  Point face_;
  // Stays 0 until Head has placed a face, and on a headless serpent for good.
  float face_r_ = 0;
  float shell_top_ = 0;
};

// The box in figure units that the shapes cover.
void ShapeBounds(const std::vector<Shape>& shapes, float& x0, float& y0, float& x1, float& y1) {
  // Starts with an inside-out box, which any first point corrects. An empty list leaves it that
  // way.
  x0 = y0 = 1e9f, x1 = y1 = -1e9f;
  for (const Shape& s : shapes) {
    float reach = 0;
    // Takes the larger radius in both directions, so the box holds the ellipse at any angle, at
    // the price of being somewhat too large for a long one.
    if (s.kind == Shape::Kind::Ellipse) reach = std::max(s.radii[0], s.radii[1]);
    if (s.kind == Shape::Kind::Tube)
      for (float r : s.radii) reach = std::max(reach, r);
    for (const Point& p : s.points) {
      x0 = std::min(x0, p.x - reach), x1 = std::max(x1, p.x + reach);
      y0 = std::min(y0, p.y - reach), y1 = std::max(y1, p.y + reach);
    }
  }
}

// Puts the shapes into pixels: scaled by k, mirrored for the back view, the
// ground at ground_y and the figure centred on centre_x.
StuffImage Rasterise(std::vector<Shape> shapes, int width, int height, float k, bool mirror,
                     float centre_x, float ground_y, float mid_x) {
  // The sort has to be stable, because many shapes share a layer and rely on being painted in the
  // order they were added.
  std::stable_sort(shapes.begin(), shapes.end(),
                   [](const Shape& a, const Shape& b) { return a.layer < b.layer; });
  StuffImage image(width, height);
  for (Shape& s : shapes) {
    for (Point& p : s.points) {
      // Moves the figure's middle to 0 first, so that mirroring flips it on the spot.
      const float x = (p.x - mid_x) * (mirror ? -1.0f : 1.0f);
      p = {centre_x + x * k, ground_y + p.y * k};
    }
    for (float& r : s.radii) r *= k;
    // A mirrored ellipse leans the other way.
    if (mirror) s.angle = -s.angle;
    // Shapes without a cut hold 1e9, and this test leaves them alone. Scaling that value could
    // bring the cut into the picture.
    if (s.cut_y < 1e8f) s.cut_y = ground_y + s.cut_y * k;
    // The rim is given in pixels and not scaled, so small and large creatures have outlines of the
    // same width.
    image.Draw(s, kRim);
  }
  return image;
}

// The longer side of a figure in pixels at stages 1 to 3. The first entry fills index 0, which the
// clamp in DrawFigure keeps out of reach.
constexpr float kStageSize[4] = {0, 84, 118, 156};
constexpr float kGroundY = 164;

}  // namespace

// The same lineage number gives the same looks, whichever stage or pose is drawn. The seed is kept
// in the style, so that Composer can draw spots and other details from it.
FigureStyle StyleOfLineage(int lineage) {
  FigureStyle s;
  s.seed = KibbixHash(static_cast<unsigned>(lineage) * 2246822519U + 3266489917U);
  s.stretch = 0.88f + 0.3f * Unit(s.seed, 1);
  s.head_scale = 0.9f + 0.25f * Unit(s.seed, 2);
  s.leg_scale = 0.85f + 0.35f * Unit(s.seed, 3);
  // Four times a value below 1 cuts down to 0, 1, 2 or 3, and the remainder guards the range.
  s.ear_kind = static_cast<int>(Unit(s.seed, 4) * 4) % 4;
  s.pattern = static_cast<int>(Unit(s.seed, 5) * 5) % 5;
  // Stretches the draw to -1 up to just below 1, so the tail can curl in or hang loose.
  s.tail_curl = Unit(s.seed, 6) * 2 - 1;
  s.jitter = Unit(s.seed, 7) * 2 - 1;
  return s;
}

// Composes the shapes once and then goes one of two ways: upright poses are painted straight into
// the sprite, while a prone figure is painted large, turned and fitted afterwards.
Figure DrawFigure(const FigureRequest& request) {
  const bool prone = request.pose == Pose::Prone;
  Composer composer(request);
  std::vector<Shape> shapes = composer.Compose();
  if (request.pose == Pose::Grounded) {
    // Grounded and weary: the whole figure settles a little lower and wider.
    for (Shape& s : shapes) {
      // Squashes towards y = 0, so feet that stand on the ground stay there while the rest sinks.
      for (Point& p : s.points) p = {p.x * 1.05f, p.y * 0.9f};
      if (s.kind == Shape::Kind::Ellipse)
        s.radii[0] *= 1.05f, s.radii[1] *= 0.9f;
      else
        for (float& r : s.radii) r *= 0.97f;
      if (s.cut_y < 1e8f) s.cut_y *= 0.9f;
    }
  }
  float x0, y0, x1, y1;
  ShapeBounds(shapes, x0, y0, x1, y1);
  // Height is measured from the ground, so that a hovering flyer keeps its
  // height above it.
  const float extent = std::max(x1 - x0, std::max(std::max(y1, 0.0f) - y0, 1.0f));
  // A given scale wins, so that several poses can share one size. Otherwise a stage 3 figure 120
  // units across gets 156 / 120 = 1.3.
  float k =
      request.scale > 0 ? request.scale : kStageSize[std::clamp(request.stage, 1, 3)] / extent;
  Figure figure;
  // Holds the scale before any shrinking to fit, so it can be passed on to another pose without
  // that pose's loss.
  figure.scale = k;
  const float mid_x = (x0 + x1) / 2;
  if (!prone) {
    // Keep inside the cell: shrink when the pose is larger than the stage's
    // room.
    const float fit = std::min({k, 160.0f / (std::max(y1, 0.0f) - y0), 163.0f / (x1 - x0)});
    // Parts that reach more than three pixels below the ground lift the figure: with 5 pixels
    // below, the ground moves from 164 to 162. The next line then keeps two pixels free at the top
    // and wins if both cannot be met.
    float ground = std::min(kGroundY, 167 - y1 * fit);
    if (ground + y0 * fit < 2) ground = 2 - y0 * fit;
    figure.image = Rasterise(shapes, kSpriteSize, kSpriteSize, fit, request.pose == Pose::Back,
                             84.5f, ground, mid_x);
    return figure;
  }
  // Lying on its side: drawn upright on a larger sheet, turned, and laid on
  // the ground.
  const int big = 400;
  // The larger sheet gives room for a figure at full scale before turning. It is not mirrored,
  // because there is no prone back view here.
  StuffImage upright = Rasterise(shapes, big, big, k, false, big / 2.0f, big - 20.0f, mid_x);
  StuffImage lying = upright.TurnedLeft();
  // One quarter turn lays the creature on its side and a second one puts it upside down, legs in
  // the air. form_ is still set, although the shapes have been moved out.
  if (composer.FallsOnBack()) lying = lying.TurnedLeft();
  int bx0, by0, bx1, by1;
  if (!lying.Bounds(bx0, by0, bx1, by1)) {
    // Nothing was painted, so there is no box to cut out and an empty sprite is returned.
    figure.image = StuffImage(kSpriteSize, kSpriteSize);
    return figure;
  }
  // Both ends of the box belong to it, hence the 1. Cutting it out first lets the figure be placed
  // by its real edges.
  const int w = bx1 - bx0 + 1, h = by1 - by0 + 1;
  const StuffImage cut = lying.Placed(w, h, -bx0, -by0);
  // Shrinks but does not enlarge: a figure 300 pixels wide gets 163 / 300, about 0.54.
  const float fit = std::min({1.0f, 163.0f / w, 150.0f / h});
  StuffImage small = fit < 1 ? cut.Scaled(fit) : cut;
  const int sw = static_cast<int>(std::lround(w * fit)),
            sh = static_cast<int>(std::lround(h * fit));
  // Centres it and puts its lowest row at 165, so that it lies on the ground however tall it is.
  figure.image = small.Placed(kSpriteSize, kSpriteSize, (kSpriteSize - sw) / 2, 166 - sh);
  return figure;
}

StuffImage DrawChrysalis(int size_class, Pose pose) {
  // A hanging cocoon: a pointed pod with wrapped bands, a silk thread and a
  // leaf it hangs from; bigger for the later stages.
  const float k = 0.7f + 0.15f * size_class;
  std::vector<Shape> shapes;
  // Sets the layer alone; tag and clip stay as the caller has set them.
  auto add = [&](Shape s, int layer) {
    s.layer = layer;
    shapes.push_back(std::move(s));
  };
  const bool lying = pose == Pose::Prone || pose == Pose::Grounded;
  // Both are half sizes, the radii of the pod.
  const float length = 62 * k, width = 26 * k;
  if (!lying) {
    // Everything hangs from here. At k = 1 it lies at -130, which puts the centre of the pod at
    // -60 and its lower end at 2, about level with the ground.
    const Point top{0, -length * 2.0f - 6};
    add(TubeShape({{-18 * k, top.y - 4}, {0, top.y - 10}, {22 * k, top.y - 2}}, {3, 2.5f, 2},
                  Stuff::Hard),
        1);
    add(Shape(PolygonShape({{-30 * k, top.y - 14},
                            {-8 * k, top.y - 22},
                            {18 * k, top.y - 16},
                            {-4 * k, top.y - 6}},
                           Stuff::Mark, 0.55f)),
        1);
    Shape thread = TubeShape({{0, top.y - 8}, {0, top.y + 8}}, {0.8f}, Stuff::Belly);
    thread.outline = false;
    add(thread, 2);
    // A withdrawn pod draws itself up, shorter and wider, while the leaf and the thread stay where
    // they are.
    const float squeeze = pose == Pose::Withdrawn ? 0.8f : 1.0f;
    const Point c{0, top.y + 8 + length * squeeze};
    add(EllipseShape(c, width * (pose == Pose::Withdrawn ? 1.15f : 1.0f), length * squeeze,
                     Stuff::Skin),
        3);
    for (int band = 0; band < 4; ++band) {
      const float y = c.y - length * squeeze * 0.6f + band * length * squeeze * 0.38f;
      Shape b = TubeShape({{-width, y - 4}, {0, y + 3}, {width, y - 4}}, {2.2f * k}, Stuff::Mark);
      b.outline = false;
      // Matches the tag given to the pod below. It can be any number but 0, as these shapes share
      // no image with a creature's.
      b.clip = 5;
      add(b, 4);
    }
    // The pale patch is on the front of the pod, so the back view leaves it out.
    if (pose != Pose::Back) {
      Shape glow = EllipseShape(At(c, -width * 0.35f, -length * 0.25f), width * 0.22f,
                                length * 0.3f, Stuff::Belly);
      glow.outline = false;
      glow.clip = 5;
      add(glow, 5);
    }
    // Tagging after the bands were added works, because clipping happens when the shapes are
    // painted. The pod is the one shape on layer 3.
    for (Shape& s : shapes)
      if (s.layer == 3) s.tag = 5;
  } else {
    // A centre one half width above the ground lets the fallen pod rest on it.
    const Point c{0, -width};
    add(EllipseShape(c, length, width, Stuff::Skin, pose == Pose::Prone ? 0.05f : -0.05f), 3);
    // Marks the pod just added, so this line has to follow directly after it.
    shapes.back().tag = 5;
    for (int band = 0; band < 4; ++band) {
      const float x = c.x - length * 0.6f + band * length * 0.38f;
      Shape b = TubeShape({{x - 4, c.y - width}, {x + 3, c.y}, {x - 4, c.y + width}}, {2.2f * k},
                          Stuff::Mark);
      b.outline = false;
      b.clip = 5;
      add(b, 4);
    }
    // The leaf lies flat under the pod, one layer below it.
    add(PolygonShape(
            {{-length * 1.1f, 0}, {-length * 0.6f, -8}, {length * 0.9f, -6}, {length * 1.2f, 0}},
            Stuff::Mark, 0.5f),
        2);
  }
  float x0, y0, x1, y1;
  ShapeBounds(shapes, x0, y0, x1, y1);
  // Starting from 1 keeps the classes different in size instead of filling the cell each time. A
  // hanging class 3 cocoon is about 172.6 units tall and shrinks to roughly 0.93.
  const float fit = std::min({1.0f, 160.0f / (y1 - y0), 163.0f / (x1 - x0)});
  // The same limits as for a creature, so a cocoon and the figures before and after it stand on
  // the same ground.
  float ground = std::min(kGroundY, 167 - y1 * fit);
  if (ground + y0 * fit < 2) ground = 2 - y0 * fit;
  return Rasterise(shapes, kSpriteSize, kSpriteSize, fit, pose == Pose::Back, 84.5f, ground,
                   (x0 + x1) / 2);
}

}  // namespace kv::datagen
