#pragma once

#include <optional>
#include <span>

#include "platform/surface.h"

namespace kv {

// Decodes an uncompressed Windows bitmap: 1, 4 and 8 bits through a palette,
// 16 and 32 bits by their colour masks (5-5-5 and 8-8-8 without them), 24
// bits as blue, green, red; rows bottom-up or top-down. Nothing for a
// compressed (run-length) bitmap, a header of an unknown size or pixel data
// the file does not hold; the caller reports it.
std::optional<Surface> DecodeBmp(std::span<const unsigned char> bytes);

}  // namespace kv
