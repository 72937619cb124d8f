#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "platform/surface.h"

namespace kv {

// The source rows (or columns) [begin, end) of a glyph cell that make one
// drawn row (or column) of the glyph at another size; the drawn pixel is the
// inkiest of them.
struct SourceSpan {
  int begin = 0;
  int end = 0;
};

enum class GlyphAxis { kColumns, kRows };

// Where the cells of a font strip lie: glyph n's cell starts at column
// n * (width + 1), its ink (dark on white) in rows 0 to height - 1.
struct StripCells {
  int width = 0;
  int height = 0;
};

// How the cells of a strip are shrunk to `to` pixels along the axis (to below
// the cell's size): neighbouring rows are merged, keeping their ink, and the
// merges are chosen over the whole font at once, so that every letter keeps
// the same baseline and as many strokes and gaps apart as the size allows.
// Shrinking by nearest pixel would drop whole strokes instead.
std::vector<SourceSpan> ShrinkSpans(const Surface& strip, StripCells cells, GlyphAxis axis, int to);

// Which way a strip's ink runs: glyphs are dark on white, masks light on
// black. Merged pixels keep the ink.
enum class InkTone { kDark, kLight };
Colour MergeInk(Colour a, Colour b, InkTone tone);

// The span of drawn pixel i when `from` pixels are drawn as `to`: a growing
// (or equal) size repeats source pixels by nearest pixel; a shrinking one
// takes the spans ShrinkSpans chose.
SourceSpan SpanOf(const std::vector<SourceSpan>& shrunk, int i, int from, int to);

// The shrink spans already worked out, by font, axis and size.
struct GlyphScalingCache {
  std::map<std::tuple<int, GlyphAxis, int>, std::vector<SourceSpan>> shrunk;
};

// The spans for drawing font `font`'s cells at `to` pixels along the axis:
// empty when nothing shrinks.
const std::vector<SourceSpan>& ShrinkSpansOfFont(GlyphScalingCache& cache, int font,
                                                 const Surface& strip, StripCells cells,
                                                 GlyphAxis axis, int to);

}  // namespace kv
