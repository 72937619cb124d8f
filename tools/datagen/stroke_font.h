#pragma once

#include <string_view>

#include "paint_canvas.h"

namespace kv::datagen {

// Our own lettering for the pictures (titles, the maker's logo, signs): each
// letter is a few strokes drawn with a round pen, so it scales to any size
// and takes an outline and a shadow. Capitals, digits and a little
// punctuation; lower case letters are drawn as capitals.
struct LetteringStyle {
  float height = 20;       // of a capital, pen included
  float weight = 0.09f;    // pen radius as a share of the height
  float tracking = 0.25f;  // extra space between letters, as a share of the height
  Paint fill = Solid({1, 1, 1});
  float outline = 0;  // outline width in pixels, 0 for none
  Rgbf outline_colour{};
  Point shadow_offset{};  // a drop shadow when not (0, 0)
  Rgbf shadow_colour{};
  float shadow_alpha = 0.6f;
};

float LetteringWidth(std::string_view text, const LetteringStyle& style);

// Draws with the top left of the first capital (pen included) at the point.
void DrawLettering(Canvas& canvas, std::string_view text, Point top_left,
                   const LetteringStyle& style);
void DrawLetteringCentred(Canvas& canvas, std::string_view text, float centre_x, float top,
                          const LetteringStyle& style);

// One letter stretched to fill a box exactly (pen included), for the
// maker's logo whose letters sit in fixed cells.
void DrawLetterInBox(Canvas& canvas, char letter, float x0, float y0, float x1, float y1,
                     float pen_radius, const Paint& paint);

}  // namespace kv::datagen
