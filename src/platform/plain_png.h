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

// How hard the writing packs the picture. kSmallest suits the data set,
// written once and read on every start; kQuick suits shots, written by the
// hundred in every headless run: about a quarter of the time for files some
// 3% larger, and not byte for byte the same.
enum class PngPacking { kSmallest, kQuick };

// The surface as an opaque 8-bit RGB PNG; nothing when libpng cannot write it.
std::optional<std::vector<unsigned char>> EncodePng(const Surface& surface,
                                                    PngPacking packing = PngPacking::kSmallest);

}  // namespace kv
