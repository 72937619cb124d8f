/*
 * Runs one drawing callback twice, in colour and then in white on black, to get a picture and its
 * silhouette.
 */
#include "masked_figure.h"

namespace kv::datagen {

MaskedFigure DrawMaskedFigure(int width, int height, Rgbf background,
                              const std::function<void(Canvas&, const Ink&)>& draw) {
  Canvas colour(width, height, background);
  draw(colour, Ink{false});
  Canvas shape(width, height, Rgbf{});
  draw(shape, Ink{true});
  MaskedFigure out;
  out.picture = colour.ToSurface();
  out.inside.resize(static_cast<std::size_t>(width) * height);
  // White on black makes the red channel the coverage, so 0.5 is a half-covered pixel.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      out.inside[static_cast<std::size_t>(y) * width + x] = shape.Get(x, y).r >= 0.5f;
  return out;
}

}  // namespace kv::datagen
