#include "platform/surface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "util/game_error.h"

namespace kv {

namespace {

constexpr Colour kColourMask = 0x00FFFFFF;

// The eight-bit truth table of a ternary raster operation, indexed by
// pattern * 4 + source * 2 + destination. There is no brush here, so the
// pattern is black (all bits 0) and only the lower half of the table counts.
Colour ApplyRasterOp(std::uint32_t raster_op, Colour src, Colour dst) {
  switch (raster_op) {
    case rop::kSrcCopy:
      return src & kColourMask;
    case rop::kSrcAnd:
      return (src & dst) & kColourMask;
    case rop::kSrcPaint:
      return (src | dst) & kColourMask;
    case rop::kSrcInvert:
      return (src ^ dst) & kColourMask;
    default:
      break;
  }
  const std::uint32_t table = (raster_op >> 16) & 0xFF;
  Colour result = 0;
  for (int s = 0; s < 2; ++s) {
    for (int d = 0; d < 2; ++d) {
      if (table & (1u << (s * 2 + d))) {
        result |= (s ? src : ~src) & (d ? dst : ~dst);
      }
    }
  }
  return result & kColourMask;
}

struct Span {
  int lo = 0;
  int hi = -1;  // inclusive; empty when hi < lo
};

// Clips the inclusive range [a, b] (any order) to [0, limit).
Span ClipRange(int a, int b, int limit) {
  if (a > b) std::swap(a, b);
  return Span{std::max(a, 0), std::min(b, limit - 1)};
}

// Fills n pixels with one colour a block of pixels at a time, so that the
// compiler makes vector stores of it at any optimisation level.
void FillPixels(std::uint32_t* d, std::size_t n, Colour colour) {
  constexpr std::size_t kBlock = 8;
  std::size_t x = 0;
  for (; x + kBlock <= n; x += kBlock)
    for (std::size_t i = 0; i < kBlock; ++i) d[x + i] = colour;
  for (; x < n; ++x) d[x] = colour;
}

}  // namespace

Surface::Surface(int width, int height, Colour fill) {
  Reset(width, height, fill);
}

void Surface::Reset(int width, int height, Colour fill) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  if (width_ == 0 || height_ == 0) width_ = height_ = 0;
  // A surface cleared again at its size (the light map, every frame) is
  // filled in place.
  const std::size_t count = static_cast<std::size_t>(width_) * height_;
  if (pixels_.size() == count) {
    FillPixels(pixels_.data(), count, fill & kColourMask);
  } else {
    pixels_.assign(count, fill & kColourMask);
  }
}

Surface Surface::FromPixels(int width, int height, std::vector<std::uint32_t> pixels) {
  Surface surface;
  if (width <= 0 || height <= 0) return surface;
  if (pixels.size() != static_cast<std::size_t>(width) * height) {
    throw GameError(Failure::InvalidCall, "Pixel count does not match a " + std::to_string(width) +
                                              " x " + std::to_string(height) + " surface");
  }
  surface.width_ = width;
  surface.height_ = height;
  surface.pixels_ = std::move(pixels);
  return surface;
}

void Surface::SwapPixels(Surface& other) {
  std::swap(width_, other.width_);
  std::swap(height_, other.height_);
  pixels_.swap(other.pixels_);
}

void Surface::CopyPixels(const Surface& other) {
  if (&other == this) return;
  width_ = other.width_;
  height_ = other.height_;
  pixels_.resize(other.pixels_.size());
  if (!pixels_.empty())
    std::memcpy(pixels_.data(), other.pixels_.data(), pixels_.size() * sizeof(Colour));
}

void Surface::TakePixels(Surface&& other) {
  if (&other == this) return;
  width_ = std::exchange(other.width_, 0);
  height_ = std::exchange(other.height_, 0);
  pixels_ = std::move(other.pixels_);
  other.pixels_.clear();
}

Colour Surface::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Surface::SetPixel(int x, int y, Colour colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = colour & kColourMask;
}

Colour ApplyDrawMode(int mode, Colour pixel, Colour colour) {
  switch (mode) {
    case pen::kNot:
      return ~pixel & kColourMask;
    case pen::kXor:
      return (pixel ^ colour) & kColourMask;
    case pen::kMask:
      return (pixel & colour) & kColourMask;
    case pen::kMerge:
      return (pixel | colour) & kColourMask;
    case pen::kCopy:
    default:
      return colour & kColourMask;
  }
}

namespace {

// Pixels handled together: a block of fixed size that the compiler turns
// into vector instructions, the rows being known apart.
constexpr int kPixelBlock = 8;

template <typename Combine>
void CombinePixels(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int w,
                   Combine combine) {
  int x = 0;
  for (; x + kPixelBlock <= w; x += kPixelBlock)
    for (int i = 0; i < kPixelBlock; ++i) d[x + i] = combine(d[x + i], s[x + i]);
  for (; x < w; ++x) d[x] = combine(d[x], s[x]);
}

// One row of a block transfer; the source row never overlaps the
// destination row. The three operations every figure is drawn with run
// without the general dispatch per pixel.
void CombineRow(std::uint32_t* d, const std::uint32_t* s, int w, std::uint32_t raster_op) {
  switch (raster_op) {
    case rop::kSrcCopy:
      // memcpy, not std::copy: the rows never overlap, and under the address
      // sanitizer a memmove is a byte-at-a-time loop that took a third of a
      // headless run's time.
      std::memcpy(d, s, static_cast<std::size_t>(w) * sizeof *d);
      return;
    case rop::kSrcAnd:
      CombinePixels(d, s, w, [](std::uint32_t a, std::uint32_t b) { return a & b & kColourMask; });
      return;
    case rop::kSrcPaint:
      CombinePixels(d, s, w,
                    [](std::uint32_t a, std::uint32_t b) { return (a | b) & kColourMask; });
      return;
    default:
      for (int x = 0; x < w; ++x) d[x] = ApplyRasterOp(raster_op, s[x], d[x]);
  }
}

// The mirrored draw reads its source row backwards. Four pixels at a time
// are loaded, turned round by one shuffle, combined and stored, so that the
// mirrored draw is vector work whatever the compiler's settings (left to
// itself, GCC at -O3 gave up vectorising the reversed loop and the mirrored
// sprite cost four times the plain one).
#if defined(__GNUC__)
constexpr int kReverseBlock = 4;
using PixelBlock =
    std::uint32_t __attribute__((vector_size(kReverseBlock * sizeof(std::uint32_t))));

PixelBlock LoadReversed(const std::uint32_t* s_last, int x) {
  PixelBlock block;
  std::memcpy(&block, s_last - x - (kReverseBlock - 1), sizeof block);
  return __builtin_shufflevector(block, block, 3, 2, 1, 0);
}
#endif

// d[k] = combine(d[k], s_last[-k]) for the w pixels of a row.
template <class Combine>
void CombinePixelsReversed(std::uint32_t* __restrict d, const std::uint32_t* __restrict s_last,
                           int w, Combine combine) {
  int x = 0;
#if defined(__GNUC__)
  for (; x + kReverseBlock <= w; x += kReverseBlock) {
    PixelBlock target;
    std::memcpy(&target, d + x, sizeof target);
    target = combine(target, LoadReversed(s_last, x));
    std::memcpy(d + x, &target, sizeof target);
  }
#endif
  for (; x < w; ++x) d[x] = combine(d[x], s_last[-x]);
}

void CombineRowReversed(std::uint32_t* d, const std::uint32_t* s_last, int w,
                        std::uint32_t raster_op) {
  switch (raster_op) {
    case rop::kSrcCopy:
      CombinePixelsReversed(d, s_last, w, [](auto, auto b) { return b; });
      return;
    case rop::kSrcAnd:
      CombinePixelsReversed(d, s_last, w, [](auto a, auto b) { return a & b & kColourMask; });
      return;
    case rop::kSrcPaint:
      CombinePixelsReversed(d, s_last, w, [](auto a, auto b) { return (a | b) & kColourMask; });
      return;
    default:
      for (int x = 0; x < w; ++x) d[x] = ApplyRasterOp(raster_op, s_last[-x], d[x]);
  }
}

}  // namespace

namespace {

// One row of a masked draw; `mask` and `picture` point at the row's last
// pixel when mirrored.
template <bool kMirrored, bool kOver>
void MaskedRow(std::uint32_t* __restrict d, const std::uint32_t* __restrict mask,
               const std::uint32_t* __restrict picture, const std::uint32_t* __restrict over,
               int w) {
  const auto combine = [](auto pixel, auto m, auto p, auto o) {
    auto result = (pixel & m) | p;
    if constexpr (kOver) result |= o;
    return result & kColourMask;
  };
  int x = 0;
#if defined(__GNUC__)
  const auto load = [](const std::uint32_t* row, int k) {
    if constexpr (kMirrored) return LoadReversed(row, k);
    PixelBlock block;
    std::memcpy(&block, row + k, sizeof block);
    return block;
  };
  for (; x + kReverseBlock <= w; x += kReverseBlock) {
    PixelBlock target, o{};
    std::memcpy(&target, d + x, sizeof target);
    if constexpr (kOver) std::memcpy(&o, over + x, sizeof o);
    target = combine(target, load(mask, x), load(picture, x), o);
    std::memcpy(d + x, &target, sizeof target);
  }
#endif
  for (; x < w; ++x) {
    const int k = kMirrored ? -x : x;
    d[x] = combine(d[x], mask[k], picture[k], kOver ? over[x] : 0u);
  }
}

template <bool kMirrored, bool kOver>
void MaskedRows(Surface& dst, const Surface& sheet, const MaskedDraw& o) {
  const int w = o.to.width;
  const int last = kMirrored ? w - 1 : 0;
  for (int y = 0; y < o.to.height; ++y) {
    const std::uint32_t* over = kOver ? o.over->Row(o.over_at.y + y) + o.over_at.x : nullptr;
    MaskedRow<kMirrored, kOver>(dst.Row(o.to.y + y) + o.to.x,
                                sheet.Row(o.mask_at.y + y) + o.mask_at.x + last,
                                sheet.Row(o.picture_at.y + y) + o.picture_at.x + last, over, w);
  }
}

}  // namespace

bool DrawMasked(Surface& dst, const Surface& sheet, const MaskedDraw& o) {
  const Rect& to = o.to;
  if (to.empty()) return true;
  const auto inside = [&](const Surface& s, Point at) {
    return at.x >= 0 && at.y >= 0 && at.x <= s.width() - to.width && at.y <= s.height() - to.height;
  };
  if (&dst == &sheet || o.over == &dst || !inside(dst, {to.x, to.y}) || !inside(sheet, o.mask_at) ||
      !inside(sheet, o.picture_at) || (o.over && !inside(*o.over, o.over_at)))
    return false;
  if (o.mirrored)
    o.over ? MaskedRows<true, true>(dst, sheet, o) : MaskedRows<true, false>(dst, sheet, o);
  else
    o.over ? MaskedRows<false, true>(dst, sheet, o) : MaskedRows<false, false>(dst, sheet, o);
  return true;
}

void Blit(Surface& dst, const Rect& to, const Surface& src, Point at, std::uint32_t raster_op) {
  int dx = to.x, dy = to.y, w = to.width, h = to.height;
  int sx = at.x, sy = at.y;
  if (w <= 0 || h <= 0) return;
  // Clip against the source, then the destination, moving both origins alike.
  auto clip = [](int& pos, int& other, int& len, int limit) {
    if (pos < 0) {
      other -= pos;
      len += pos;
      pos = 0;
    }
    if (pos + len > limit) len = limit - pos;
  };
  clip(sx, dx, w, src.width());
  clip(sy, dy, h, src.height());
  clip(dx, sx, w, dst.width());
  clip(dy, sy, h, dst.height());
  if (w <= 0 || h <= 0) return;

  // A copy within one surface reads a snapshot so that overlapping blocks
  // come out as if copied at once.
  Surface snapshot;
  const Surface* from = &src;
  if (&src == &dst) {
    snapshot.Reset(w, h);
    for (int y = 0; y < h; ++y) {
      std::memcpy(snapshot.Row(y), src.Row(sy + y) + sx,
                  static_cast<std::size_t>(w) * sizeof(Colour));
    }
    from = &snapshot;
    sx = sy = 0;
  }
  for (int y = 0; y < h; ++y)
    CombineRow(dst.Row(dy + y) + dx, from->Row(sy + y) + sx, w, raster_op);
}

namespace {

// The steps i of 0 <= i < count for which origin + step x i lies in
// [0, limit), narrowing [lo, hi).
void ClipSteps(int origin, int step, int limit, int& lo, int& hi) {
  if (step > 0) {
    lo = std::max(lo, -origin);
    hi = std::min(hi, limit - origin);
  } else {
    lo = std::max(lo, origin - limit + 1);
    hi = std::min(hi, origin + 1);
  }
}

// A block drawn at its own size (the sprites' mirrored draws): destination
// column i reads source column i, so a row is one run of the source, read
// backwards when the block is mirrored.
void UnscaledStretch(Surface& dst, const Surface& from, const StretchOptions& o) {
  const int w = std::abs(o.dw), h = std::abs(o.dh);
  const int d_step_x = o.dw < 0 ? -1 : 1, d_step_y = o.dh < 0 ? -1 : 1;
  const int s_step_x = o.sw < 0 ? -1 : 1, s_step_y = o.sh < 0 ? -1 : 1;
  int lo = 0, hi = w;
  ClipSteps(o.dx, d_step_x, dst.width(), lo, hi);
  ClipSteps(o.sx, s_step_x, from.width(), lo, hi);
  if (lo >= hi) return;
  const int n = hi - lo;
  const int left = std::min(o.dx + d_step_x * lo, o.dx + d_step_x * (hi - 1));
  const int first = std::min(o.sx + s_step_x * lo, o.sx + s_step_x * (hi - 1));
  const bool mirrored = d_step_x != s_step_x;
  for (int j = 0; j < h; ++j) {
    const int ty = o.dy + d_step_y * j, fy = o.sy + s_step_y * j;
    if (ty < 0 || ty >= dst.height() || fy < 0 || fy >= from.height()) continue;
    const std::uint32_t* source = from.Row(fy) + first;
    std::uint32_t* target = dst.Row(ty) + left;
    // Mirrored, target pixel k takes source pixel n - 1 - k.
    if (mirrored)
      CombineRowReversed(target, source + n - 1, n, o.raster_op);
    else
      CombineRow(target, source, n, o.raster_op);
  }
}

}  // namespace

namespace {

// Destination columns that read on from the one before: a slight zoom is a
// few such runs a row, each drawn as a plain row.
struct ColumnRun {
  int first = 0;   // index into the columns
  int source = 0;  // its source column
  int length = 0;
};

std::vector<ColumnRun> ColumnRuns(const std::vector<int>& columns) {
  std::vector<ColumnRun> runs;
  for (std::size_t k = 0; k < columns.size(); ++k) {
    if (k > 0 && columns[k] == columns[k - 1] + 1) {
      ++runs.back().length;
    } else {
      runs.push_back({static_cast<int>(k), columns[k], 1});
    }
  }
  return runs;
}

}  // namespace

StretchPlan PlanStretch(const Surface& dst, const Surface& src, const StretchOptions& o) {
  StretchPlan plan;
  plan.options = o;
  plan.dst_width = dst.width();
  plan.dst_height = dst.height();
  plan.src_width = src.width();
  plan.src_height = src.height();
  const int dw = std::abs(o.dw), dh = std::abs(o.dh);
  const int sw = std::abs(o.sw), sh = std::abs(o.sh);
  plan.unscaled = dw == sw && dh == sh;
  if (plan.unscaled || dw == 0 || dh == 0 || sw == 0 || sh == 0) return plan;
  // A negative extent runs from its origin leftwards (upwards); the block is
  // mirrored when source and destination run in opposite directions.
  const int d_step_x = o.dw < 0 ? -1 : 1, d_step_y = o.dh < 0 ? -1 : 1;
  const int s_step_x = o.sw < 0 ? -1 : 1, s_step_y = o.sh < 0 ? -1 : 1;
  // Both run monotonically, so the columns drawn are one run of the
  // destination row; they are listed from its left end.
  for (int i = 0; i < dw; ++i) {
    const int tx = o.dx + d_step_x * i;
    if (tx < 0 || tx >= dst.width()) continue;
    const int fx = o.sx + s_step_x * static_cast<int>((2LL * i + 1) * sw / (2LL * dw));
    if (fx < 0 || fx >= src.width()) continue;
    if (plan.columns.empty() || tx < plan.left) plan.left = tx;
    plan.columns.push_back(fx);
  }
  if (d_step_x < 0) std::reverse(plan.columns.begin(), plan.columns.end());
  plan.rows.assign(static_cast<std::size_t>(dh), -1);
  for (int j = 0; j < dh; ++j) {
    const int ty = o.dy + d_step_y * j;
    if (ty < 0 || ty >= dst.height()) continue;
    const int fy = o.sy + s_step_y * static_cast<int>((2LL * j + 1) * sh / (2LL * dh));
    if (fy < 0 || fy >= src.height()) continue;
    plan.rows[static_cast<std::size_t>(j)] = fy;
  }
  return plan;
}

bool StretchPlan::Fits(const Surface& dst, const Surface& src, const StretchOptions& o) const {
  return options == o && dst_width == dst.width() && dst_height == dst.height() &&
         src_width == src.width() && src_height == src.height();
}

bool StretchPlan::CoversDestination() const {
  if (unscaled || static_cast<int>(columns.size()) != dst_width) return false;
  return std::count_if(rows.begin(), rows.end(), [](int fy) { return fy >= 0; }) == dst_height;
}

void StretchBlitByPlan(Surface& dst, const Surface& src, const StretchPlan& plan) {
  const StretchOptions& o = plan.options;
  if (plan.unscaled) {
    UnscaledStretch(dst, src, o);
    return;
  }
  if (plan.columns.empty()) return;
  const int n = static_cast<int>(plan.columns.size());
  const int* columns = plan.columns.data();
  const int d_step_y = o.dh < 0 ? -1 : 1;
  // Long runs are drawn as rows; otherwise a copy gathers straight into the
  // destination row and another operation gathers into a line first.
  const std::vector<ColumnRun> runs = ColumnRuns(plan.columns);
  if (runs.size() * 8 <= plan.columns.size()) {
    for (std::size_t j = 0; j < plan.rows.size(); ++j) {
      const int fy = plan.rows[j];
      if (fy < 0) continue;
      const std::uint32_t* source = src.Row(fy);
      std::uint32_t* target = dst.Row(o.dy + d_step_y * static_cast<int>(j)) + plan.left;
      for (const ColumnRun& run : runs)
        CombineRow(target + run.first, source + run.source, run.length, o.raster_op);
    }
    return;
  }
  const bool copy = o.raster_op == rop::kSrcCopy;
  std::vector<std::uint32_t> line(copy ? 0 : plan.columns.size());
  for (std::size_t j = 0; j < plan.rows.size(); ++j) {
    const int fy = plan.rows[j];
    if (fy < 0) continue;
    const std::uint32_t* source = src.Row(fy);
    std::uint32_t* target = dst.Row(o.dy + d_step_y * static_cast<int>(j)) + plan.left;
    std::uint32_t* gathered = copy ? target : line.data();
    for (int k = 0; k < n; ++k) gathered[k] = source[columns[k]];
    if (!copy) CombineRow(target, gathered, n, o.raster_op);
  }
}

void StretchBlit(Surface& dst, const Surface& src, const StretchOptions& o) {
  if (o.dw == 0 || o.dh == 0 || o.sw == 0 || o.sh == 0) return;
  const bool same = &src == &dst;
  const Surface snapshot = same ? src : Surface();
  const Surface& from = same ? snapshot : src;
  StretchBlitByPlan(dst, from, PlanStretch(dst, from, o));
}

namespace {

// The inclusive corners of a block, in either order.
void FillCorners(Surface& s, int x1, int y1, int x2, int y2, Colour colour, int mode) {
  const Span xs = ClipRange(x1, x2, s.width());
  const Span ys = ClipRange(y1, y2, s.height());
  for (int y = ys.lo; y <= ys.hi; ++y) {
    std::uint32_t* row = s.Row(y);
    if (mode == pen::kCopy) {
      if (xs.lo <= xs.hi)
        FillPixels(row + xs.lo, static_cast<std::size_t>(xs.hi - xs.lo + 1), colour & kColourMask);
      continue;
    }
    for (int x = xs.lo; x <= xs.hi; ++x) row[x] = ApplyDrawMode(mode, row[x], colour);
  }
}

// The last column or row of a block, held within an int: beyond the
// largest surface it makes no difference.
int LastInside(std::int64_t last) {
  return static_cast<int>(std::clamp<std::int64_t>(last, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace

void FillRect(Surface& s, const Rect& area, Colour colour, int mode) {
  if (area.empty()) return;
  FillCorners(s, area.x, area.y, LastInside(area.right()), LastInside(area.bottom()), colour, mode);
}

void FrameRect(Surface& s, const Rect& area, Colour colour, int mode) {
  if (area.empty()) return;
  const int x1 = area.x, y1 = area.y;
  const int x2 = LastInside(area.right()), y2 = LastInside(area.bottom());
  // Each pixel of the outline is touched once, so xor and invert modes leave
  // no doubled corners.
  FillCorners(s, x1, y1, x2, y1, colour, mode);
  if (y2 > y1) FillCorners(s, x1, y2, x2, y2, colour, mode);
  if (y2 - y1 >= 2) {
    FillCorners(s, x1, y1 + 1, x1, y2 - 1, colour, mode);
    if (x2 > x1) FillCorners(s, x2, y1 + 1, x2, y2 - 1, colour, mode);
  }
}

void Line(Surface& s, int x1, int y1, int x2, int y2, Colour colour, int mode) {
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int step_x = x1 < x2 ? 1 : -1, step_y = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    if (x1 >= 0 && y1 >= 0 && x1 < s.width() && y1 < s.height()) {
      std::uint32_t& p = s.Row(y1)[x1];
      p = ApplyDrawMode(mode, p, colour);
    }
    if (x1 == x2 && y1 == y2) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += step_x;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += step_y;
    }
  }
}

namespace {

// Half-width of the ellipse's row dy: the largest |dx| inside. Radii are
// widened by half a pixel so that the shape has no single-pixel tips.
int EllipseHalfWidth(int rx, int ry, int dy) {
  const double a = rx + 0.5, b = ry + 0.5;
  const double t = 1.0 - (static_cast<double>(dy) * dy) / (b * b);
  if (t < 0) return -1;
  return static_cast<int>(std::floor(a * std::sqrt(t)));
}

void PlotSpan(Surface& s, int y, int x_lo, int x_hi, Colour colour, int mode) {
  if (y < 0 || y >= s.height() || x_hi < x_lo) return;
  FillCorners(s, x_lo, y, x_hi, y, colour, mode);
}

}  // namespace

void Ellipse(Surface& s, int cx, int cy, int rx, int ry, Colour colour, int mode,
             EllipseFill fill) {
  if (rx < 0 || ry < 0) return;
  for (int dy = -ry; dy <= ry; ++dy) {
    const int half = EllipseHalfWidth(rx, ry, dy);
    if (half < 0) continue;
    const int y = cy + dy;
    if (fill == EllipseFill::kFilled) {
      PlotSpan(s, y, cx - half, cx + half, colour, mode);
      continue;
    }
    // The outline of a row reaches inwards as far as the neighbouring rows
    // do not cover, so that steep parts stay connected.
    const int above = dy - 1 < -ry ? -1 : EllipseHalfWidth(rx, ry, dy - 1);
    const int below = dy + 1 > ry ? -1 : EllipseHalfWidth(rx, ry, dy + 1);
    const int inner = std::min(above, below);  // columns |dx| <= inner are interior
    if (inner < 0 || dy == -ry || dy == ry) {
      PlotSpan(s, y, cx - half, cx + half, colour, mode);
    } else {
      const int edge = std::min(inner + 1, half);
      PlotSpan(s, y, cx - half, cx - edge, colour, mode);
      PlotSpan(s, y, cx + edge, cx + half, colour, mode);
    }
  }
}

}  // namespace kv
