#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/surface.h"

namespace kv {

// An opaque 8-bit RGB PNG of the surface, made with libpng alone, so that a
// run without SDL (the headless device, tools) can save what it drew.
// An empty surface is a GameError(InvalidCall).
std::vector<std::uint8_t> EncodePng(const Surface& surface);

// Saves the surface as PNG, whole or not at all; the folders on the way are
// made. A failure is a GameError naming the file.
void WritePngFile(const Surface& surface, const std::filesystem::path& path);

}  // namespace kv
