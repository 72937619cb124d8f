#pragma once

#include <optional>
#include <span>

#include "platform/surface.h"

namespace kv {

// Decodes the common kind of PNG (8-bit RGB or RGBA, not interlaced) with
// libpng straight into a surface, alpha dropped: the same colours SDL_image
// gives, without its intermediate surface and a second copy, which matters
// for the megabyte tile sheets. Any other PNG, or one libpng refuses, gives
// nothing, and the caller decodes it the general way (and reports its
// errors as before).
std::optional<Surface> DecodePlainPng(std::span<const unsigned char> bytes);

}  // namespace kv
