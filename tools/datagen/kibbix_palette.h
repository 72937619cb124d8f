#pragma once

#include <array>
#include <string>
#include <vector>

#include "kibbix_body_plan.h"
#include "kibbix_canvas.h"
#include "platform/surface.h"

namespace kv::datagen {

// The four recoloured stuffs of one colouring, each as its middle colour.
struct ColourScheme {
  Rgbf skin, belly, mark, hard;
};

// Every stuff in every shade, as exact colours.
struct StuffColours {
  std::array<std::array<Colour, kShadeCount>, kStuffCount> colour{};
  Colour Of(Stuff stuff, std::uint8_t shade) const {
    return colour[static_cast<int>(stuff)][shade];
  }
};

// A lineage's own colouring, chosen from its names and traits so that fire
// breeds glow, water breeds are blue and every lineage looks its own.
ColourScheme LineageScheme(int lineage, const std::vector<std::string>& names,
                           const BodyPlan& plan);

// The colourings of the variations 2, 3, ... of a scheme; count of them.
std::vector<ColourScheme> VariationSchemes(const ColourScheme& base, int count, int seed);

// The exact colours of a scheme. The recoloured stuffs' colours all differ
// from each other, from black, from magenta and from every fixed colour, so
// that the sprite renderer finds each of them and nothing else.
StuffColours ColoursOf(const ColourScheme& scheme);

// The same scheme's recoloured shades alone, in stuff-then-shade order, made
// exact the same way as ColoursOf.
std::vector<Colour> RecolouredShades(const ColourScheme& scheme);

}  // namespace kv::datagen
