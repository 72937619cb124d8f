#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/surface.h"

namespace kv {

// Decodes any PNG with libpng straight into a surface, alpha dropped:
// palettes and greys expanded, 16-bit samples cut to their high byte. The
// common kind (not interlaced, as the data generator writes) is read row by
// row into the picture's own buffer, with no band copied after it, which
// matters for the megabyte tile sheets. A PNG libpng refuses gives nothing; the caller reports it.
std::optional<Surface> DecodePng(std::span<const unsigned char> bytes);

// The surface as an opaque 8-bit RGB PNG; nothing when libpng cannot write it.
std::optional<std::vector<unsigned char>> EncodePng(const Surface& surface);

}  // namespace kv
