#pragma once

#include <cstdint>
#include <vector>

#include "paint_canvas.h"

namespace kv::datagen {

// What a pixel of a kibbix drawing is made of. The first four are the
// creature's own colours, which the sprite renderer swaps for the colour
// variations; the rest keep their colours in every variation.
enum class Stuff : std::uint8_t {
  None = 0,  // background
  Skin,      // the main hide
  Belly,     // belly, cheeks, inner ears, membranes
  Mark,      // stripes, spots, crests, shells, fins
  Hard,      // horns, claws, beaks, hooves, spikes
  EyeWhite,
  Pupil,
  Glint,
  Mouth,
  Tongue,
  Tooth,
  Metal,    // barding plates
  Leather,  // barding straps
  Glow,     // electrodes
};
constexpr int kStuffCount = 14;
constexpr int kRecolouredStuffs = 4;  // Skin, Belly, Mark, Hard
inline bool IsRecoloured(Stuff s) {
  return s >= Stuff::Skin && s <= Stuff::Hard;
}

// Each stuff comes in four shades: the outline, shadow, body and light.
constexpr int kShadeCount = 4;
constexpr std::uint8_t kOutline = 0;

// One shape of a figure: where it lies, what it is made of and how it is lit.
struct Shape {
  enum class Kind : std::uint8_t { Ellipse, Tube, Polygon } kind = Kind::Ellipse;
  // Ellipse: points[0] the centre, radii {rx, ry}, angle in radians.
  // Tube: a line through the points, radii[i] its half width at point i.
  // Polygon: the corners.
  std::vector<Point> points;
  std::vector<float> radii;
  float angle = 0;
  Stuff stuff = Stuff::Skin;
  float shade_bias = 0;  // below 0 for parts on the far side
  float flat = -9;       // a fixed light level for flat parts; -9 for rounded
  bool outline = true;   // a dark rim of the shape's own stuff
  int tag = 0;           // the body part it belongs to, for clipping
  int clip = 0;          // drawn only over pixels of this tag (0: anywhere)
  int layer = 0;         // shapes are drawn by rising layer, then in order
  int force_shade = -1;  // one shade for the whole shape (lines, slits)
  float cut_y = 1e9f;    // nothing is drawn from this height down
};

Shape EllipseShape(Point centre, float rx, float ry, Stuff stuff, float angle = 0);
Shape TubeShape(std::vector<Point> points, std::vector<float> radii, Stuff stuff);
Shape PolygonShape(std::vector<Point> points, Stuff stuff, float flat = 0.45f);

// A drawing made of stuffs and shades rather than colours, so that the same
// drawing can be coloured with any palette and every colour of it is exact.
class StuffImage {
 public:
  StuffImage() = default;
  StuffImage(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  Stuff StuffAt(int x, int y) const;
  std::uint8_t ShadeAt(int x, int y) const;
  int TagAt(int x, int y) const;
  void Set(int x, int y, Stuff stuff, std::uint8_t shade, int tag);
  bool Filled(int x, int y) const { return StuffAt(x, y) != Stuff::None; }
  int FilledCount() const;

  // Draws one shape; outline_width is the rim in pixels.
  void Draw(const Shape& shape, float outline_width);

  // Turned a quarter to the left (counter-clockwise): the top becomes the
  // left side.
  StuffImage TurnedLeft() const;
  // Scaled by nearest neighbour about the top left corner.
  StuffImage Scaled(float factor) const;
  // Copied into a new image of the given size with its top left at (x, y).
  StuffImage Placed(int width, int height, int x, int y) const;
  // The smallest box holding every filled pixel; false when empty.
  bool Bounds(int& x0, int& y0, int& x1, int& y1) const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<std::uint8_t> stuff_, shade_;
  std::vector<std::uint16_t> tag_;
};

}  // namespace kv::datagen
