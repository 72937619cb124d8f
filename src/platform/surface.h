#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rect.h"

namespace kv {

// Colours are 0x00BBGGRR: red in the low byte.
using Colour = std::uint32_t;

constexpr Colour Rgb(int r, int g, int b) {
  return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

// Block-transfer raster operations, by their classic ternary codes. Only the
// source-and-destination ones are meaningful here (there is no brush).
namespace rop {
constexpr std::uint32_t kSrcCopy = 0xCC0020;
constexpr std::uint32_t kSrcPaint = 0xEE0086;     // dst | src
constexpr std::uint32_t kSrcAnd = 0x8800C6;       // dst & src
constexpr std::uint32_t kSrcInvert = 0x660046;    // dst ^ src
constexpr std::uint32_t kSrcErase = 0x440328;     // src & ~dst
constexpr std::uint32_t kNotSrcCopy = 0x330008;   // ~src
constexpr std::uint32_t kNotSrcErase = 0x1100A6;  // ~(dst | src)
constexpr std::uint32_t kMergePaint = 0xBB0226;   // dst | ~src
constexpr std::uint32_t kDstInvert = 0x550009;    // ~dst
constexpr std::uint32_t kBlackness = 0x000042;
constexpr std::uint32_t kWhiteness = 0xFF0062;
}  // namespace rop

// Pen draw modes, numbered like the classic R2 codes.
namespace pen {
constexpr int kNot = 6;     // invert the pixel
constexpr int kXor = 7;     // pixel ^ colour
constexpr int kMask = 9;    // pixel & colour
constexpr int kCopy = 13;   // colour
constexpr int kMerge = 15;  // pixel | colour
}  // namespace pen

// An off-screen 32-bit picture. Every drawing call clips to the surface, so a
// rectangle that falls partly or wholly outside draws only what lies inside.
class Surface {
 public:
  Surface() = default;
  Surface(int width, int height, Colour fill = 0);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }

  // A surface over pixels already made (width * height of them, row by
  // row): a decoded picture skips the clearing of a fresh surface.
  static Surface FromPixels(int width, int height, std::vector<std::uint32_t> pixels);

  // Resizes and clears to the colour; the draw state is kept.
  void Reset(int width, int height, Colour fill = 0);

  // Copies the size and pixels of another surface into this one's buffer,
  // which is reused when it is big enough (a frame a frame); the draw state
  // and tag are kept.
  void CopyPixels(const Surface& other);
  // Takes the size and pixels of another surface, which is left empty; the
  // draw state and tag are kept.
  void TakePixels(Surface&& other);
  // Trades size and pixels with another surface; both keep their draw
  // state and tag.
  void SwapPixels(Surface& other);

  // Out-of-range reads give 0; out-of-range writes do nothing.
  Colour Pixel(int x, int y) const;
  void SetPixel(int x, int y, Colour colour);

  std::uint32_t* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const std::uint32_t* Row(int y) const {
    return pixels_.data() + static_cast<std::size_t>(y) * width_;
  }
  std::vector<std::uint32_t>& Pixels() { return pixels_; }
  const std::vector<std::uint32_t>& Pixels() const { return pixels_; }

  // Draw state a surface keeps between calls.
  int draw_mode = pen::kCopy;
  Colour fill_colour = 0;
  bool fill_solid = false;

  // A free text tag, as the saved-screen buffers use ("IN USE").
  std::string tag;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

// Applies a pen draw mode to one pixel value.
Colour ApplyDrawMode(int mode, Colour pixel, Colour colour);

// Copies the block `to` of dst from the block of the same size at `at` in
// src, with a raster operation. Source and destination may be the same
// surface.
void Blit(Surface& dst, const Rect& to, const Surface& src, Point at, std::uint32_t raster_op);

// A sprite's draw in one pass: over the block `to`, each pixel becomes
// ((pixel & mask) | picture | over), as the mask's AND transfer, the
// picture's paint and the over layer's paint one after another would leave
// it. Mirrored, the mask and picture rows are read from their last column
// backwards (the over layer never is).
struct MaskedDraw {
  Rect to{};
  Point mask_at{};     // the mask's top-left in the sheet
  Point picture_at{};  // the picture's top-left in the sheet
  bool mirrored = false;
  const Surface* over = nullptr;  // painted over it when given
  Point over_at{};
};
// Draws it and returns true when every block lies wholly inside its surface
// and no source is the destination; otherwise draws nothing and returns
// false, leaving the caller to transfer the blocks one by one.
bool DrawMasked(Surface& dst, const Surface& sheet, const MaskedDraw& draw);

struct StretchOptions {
  int dx = 0, dy = 0, dw = 0, dh = 0;  // negative dw/dh mirror
  int sx = 0, sy = 0, sw = 0, sh = 0;  // negative sw/sh mirror
  std::uint32_t raster_op = rop::kSrcCopy;

  friend bool operator==(const StretchOptions&, const StretchOptions&) = default;
};
// Scales a block by nearest neighbour.
void StretchBlit(Surface& dst, const Surface& src, const StretchOptions& options);

// The source column of every destination column and the source row of
// every destination row a scaling stretch reads, worked out once for a
// block drawn again and again between surfaces of the same sizes (the
// drunken zoom's steps).
struct StretchPlan {
  StretchOptions options;
  int dst_width = 0, dst_height = 0, src_width = 0, src_height = 0;
  bool unscaled = false;     // drawn at its own size: no tables
  int left = 0;              // the first destination column drawn
  std::vector<int> columns;  // the source column of each column drawn, from left
  std::vector<int> rows;     // by destination row from dy: its source row, or -1 (not drawn)

  bool Fits(const Surface& dst, const Surface& src, const StretchOptions& o) const;
  // Whether the block writes every pixel of the destination.
  bool CoversDestination() const;
};
StretchPlan PlanStretch(const Surface& dst, const Surface& src, const StretchOptions& options);
// StretchBlit with a plan made for these surfaces' sizes (Fits), the
// surfaces being two.
void StretchBlitByPlan(Surface& dst, const Surface& src, const StretchPlan& plan);

// Shapes drawn with an explicit draw mode. FrameRect draws the outermost
// columns and rows of the block.
void FillRect(Surface& s, const Rect& area, Colour colour, int mode);
void FrameRect(Surface& s, const Rect& area, Colour colour, int mode);
void Line(Surface& s, int x1, int y1, int x2, int y2, Colour colour, int mode);
// An ellipse around (cx, cy) with radii rx and ry.
enum class EllipseFill { kOutline, kFilled };
void Ellipse(Surface& s, int cx, int cy, int rx, int ry, Colour colour, int mode, EllipseFill fill);

}  // namespace kv
