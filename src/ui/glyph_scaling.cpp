#include "ui/glyph_scaling.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace kv {
namespace {

constexpr Colour kPaper = Rgb(255, 255, 255);
// A stroke or a gap merged away weighs more than a group grown past the
// even size, which weighs more than any amount of thickening.
constexpr std::int64_t kLostRunWeight = std::int64_t{1} << 40;
constexpr std::int64_t kOversizeWeight = std::int64_t{1} << 24;

// Every line of every cell that runs across the axis being shrunk: for rows,
// each column of each glyph, read top to bottom.
struct Lines {
  int length = 0;
  std::vector<Colour> pixels;  // line after line, `length` each
};

Lines ReadLines(const Surface& strip, StripCells cells, GlyphAxis axis) {
  Lines lines;
  const bool rows = axis == GlyphAxis::kRows;
  lines.length = rows ? cells.height : cells.width;
  const int across = rows ? cells.width : cells.height;
  const int glyphs = (strip.width() + 1) / (cells.width + 1);
  lines.pixels.reserve(static_cast<std::size_t>(glyphs) * across * lines.length);
  for (int g = 0; g < glyphs; ++g) {
    const int left = g * (cells.width + 1);
    for (int a = 0; a < across; ++a)
      for (int k = 0; k < lines.length; ++k)
        lines.pixels.push_back(rows ? strip.Pixel(left + a, k) : strip.Pixel(left + k, a));
  }
  return lines;
}

Colour Darker(Colour a, Colour b) {
  Colour out = 0;
  for (int shift = 0; shift < 24; shift += 8)
    out |= std::min((a >> shift) & 0xFFu, (b >> shift) & 0xFFu) << shift;
  return out;
}

// The font's lines as merged so far: each group of neighbouring pixels along
// the axis drawn as one, the inkiest of them.
class Grouping {
 public:
  explicit Grouping(const Lines& lines)
      : lines_(lines), sizes_(static_cast<std::size_t>(lines.length), 1), merged_(lines.pixels) {}

  int count() const { return static_cast<int>(sizes_.size()); }
  const std::vector<int>& sizes() const { return sizes_; }
  int size(int g) const { return sizes_[static_cast<std::size_t>(g)]; }

  // What merging group g with the next one costs over the whole font:
  // strokes and gaps that run together (a line's ink or blank run merged into
  // its neighbours), then a group grown wider than `widest`, then pixels that
  // change shade.
  std::int64_t MergeCost(int g, int widest) const {
    const int first = FirstOf(g), last = first + size(g) + size(g + 1);
    std::int64_t cost = std::max(0, last - first - widest) * kOversizeWeight;
    for (std::size_t l = 0; l < LineCount(); ++l) {
      const Colour* source = Line(lines_.pixels, l);
      const Colour* merged = Line(merged_, l);
      const Colour both = Darker(merged[g], merged[g + 1]);
      for (int i = first; i < last; ++i)
        cost += (source[i] != both) - (source[i] != merged[i < first + size(g) ? g : g + 1]);
      // Groups g and g + 1 become one; runs are lost where they differed.
      const bool ink_g = merged[g] != kPaper, ink_next = merged[g + 1] != kPaper;
      if (ink_g != ink_next) {
        const bool ink = both != kPaper;
        const bool before = g > 0 && (merged[g - 1] != kPaper);
        const bool after = g + 2 < count() && (merged[g + 2] != kPaper);
        // Runs of the four groups around, before and after.
        int old_runs = 1 + (ink_g != ink_next);
        int new_runs = 1;
        if (g > 0) {
          old_runs += before != ink_g;
          new_runs += before != ink;
        }
        if (g + 2 < count()) {
          old_runs += ink_next != after;
          new_runs += ink != after;
        }
        cost += (old_runs - new_runs) * kLostRunWeight;
      }
    }
    return cost;
  }

  void Merge(int g) {
    for (std::size_t l = 0; l < LineCount(); ++l) {
      Colour* merged = merged_.data() + l * static_cast<std::size_t>(lines_.length);
      merged[g] = Darker(merged[g], merged[g + 1]);
      std::copy(merged + g + 2, merged + count(), merged + g + 1);
    }
    sizes_[static_cast<std::size_t>(g)] += size(g + 1);
    sizes_.erase(sizes_.begin() + g + 1);
  }

 private:
  std::size_t LineCount() const {
    return lines_.pixels.size() / static_cast<std::size_t>(lines_.length);
  }
  const Colour* Line(const std::vector<Colour>& all, std::size_t l) const {
    return all.data() + l * static_cast<std::size_t>(lines_.length);
  }
  int FirstOf(int g) const {
    int first = 0;
    for (int i = 0; i < g; ++i) first += size(i);
    return first;
  }

  const Lines& lines_;
  std::vector<int> sizes_;
  // Per line, the merged colour of each group (the first count() entries).
  std::vector<Colour> merged_;
};

}  // namespace

std::vector<SourceSpan> ShrinkSpans(const Surface& strip, StripCells cells, GlyphAxis axis,
                                    int to) {
  const Lines lines = ReadLines(strip, cells, axis);
  const int from = lines.length;
  if (to <= 0 || from <= 0 || to >= from) return {};
  // Groups as even as the sizes allow where nothing is lost by it, so that no
  // part of a letter is squashed much more than the rest.
  const int widest = (from + to - 1) / to;
  Grouping grouping(lines);
  while (grouping.count() > to) {
    constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::max();
    std::int64_t best_cost = kNone;
    int best = 0;
    for (int g = 0; g + 1 < grouping.count(); ++g) {
      const std::int64_t cost = grouping.MergeCost(g, widest);
      if (cost < best_cost) {
        best_cost = cost;
        best = g;
      }
    }
    grouping.Merge(best);
  }
  std::vector<SourceSpan> spans;
  int begin = 0;
  for (int size : grouping.sizes()) {
    spans.push_back({begin, begin + size});
    begin += size;
  }
  return spans;
}

Colour MergeInk(Colour a, Colour b, InkTone tone) {
  if (tone == InkTone::kDark) return Darker(a, b);
  Colour out = 0;
  for (int shift = 0; shift < 24; shift += 8)
    out |= std::max((a >> shift) & 0xFFu, (b >> shift) & 0xFFu) << shift;
  return out;
}

SourceSpan SpanOf(const std::vector<SourceSpan>& shrunk, int i, int from, int to) {
  if (to < from && i >= 0 && i < static_cast<int>(shrunk.size()))
    return shrunk[static_cast<std::size_t>(i)];
  const int source = static_cast<int>(static_cast<long long>(i) * from / to);
  return {source, source + 1};
}

const std::vector<SourceSpan>& ShrinkSpansOfFont(GlyphScalingCache& cache, int font,
                                                 const Surface& strip, StripCells cells,
                                                 GlyphAxis axis, int to) {
  static const std::vector<SourceSpan> kNone;
  const int from = axis == GlyphAxis::kRows ? cells.height : cells.width;
  if (to <= 0 || to >= from) return kNone;
  const auto key = std::make_tuple(font, axis, to);
  auto found = cache.shrunk.find(key);
  if (found == cache.shrunk.end())
    found = cache.shrunk.emplace(key, ShrinkSpans(strip, cells, axis, to)).first;
  return found->second;
}

}  // namespace kv
