#pragma once

#include <functional>
#include <vector>

#include "paint_canvas.h"
#include "platform/surface.h"

namespace kv::datagen {

// The colours a figure is painted with: its own, or plain white when the
// same strokes are painted again to find its silhouette.
struct Ink {
  bool silhouette = false;
  Paint operator()(Rgbf colour) const { return Solid(silhouette ? Rgbf{1, 1, 1} : colour); }
  Paint operator()(const Paint& paint) const {
    if (!silhouette) return paint;
    return Solid({1, 1, 1});
  }
  // For shading strokes painted over a figure: nothing in the silhouette.
  float Alpha(float alpha) const { return silhouette ? 0.0f : alpha; }
};

// A figure drawn once in colour and once as a silhouette: the pixels at
// least half covered belong to it.
struct MaskedFigure {
  Surface picture;           // the figure over the background colour
  std::vector<bool> inside;  // row by row
  bool Inside(int x, int y) const {
    return inside[static_cast<std::size_t>(y) * picture.width() + x];
  }
};

// background: the colour the figure's soft edges fade into, best its outline
// colour.
MaskedFigure DrawMaskedFigure(int width, int height, Rgbf background,
                              const std::function<void(Canvas&, const Ink&)>& draw);

}  // namespace kv::datagen
