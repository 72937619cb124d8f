#pragma once

#include "platform/surface.h"

namespace kv {

// The colours the panels, lists and their text are drawn in, shared by the
// screens that draw them.
inline constexpr Colour kBlack = Rgb(0, 0, 0);
inline constexpr Colour kWhite = Rgb(255, 255, 255);
inline constexpr Colour kDarkRed = Rgb(170, 0, 0);   // panel borders and titles
inline constexpr Colour kPale = Rgb(252, 240, 180);  // the pale yellow of panel fills
inline constexpr Colour kPanelGrey = Rgb(238, 238, 238);

}  // namespace kv
