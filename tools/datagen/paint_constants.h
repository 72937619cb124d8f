#pragma once

#include "platform/surface.h"

namespace kv::datagen {

// The plain black and white that masks and sheet backgrounds are made of,
// and the circle constant the picture makers turn their angles with.
inline constexpr Colour kBlack = 0;
inline constexpr Colour kWhite = Rgb(255, 255, 255);
inline constexpr float kPi = 3.14159265f;

}  // namespace kv::datagen
