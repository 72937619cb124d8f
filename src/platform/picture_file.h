#pragma once

#include <span>
#include <string>

#include "platform/surface.h"

namespace kv {

// Reads a picture file into a surface of its size. The format is told by the
// file's first bytes (PNG or BMP) and only that decoder sees the bytes, so no
// other format is ever decoded from a data file. Colours come across unchanged
// (alpha is dropped). A missing file (FileNotFound) or one that is not a
// readable picture (BadPicture) is a GameError naming the file.
Surface LoadPicture(const std::string& path);

// The same for a picture's bytes already read; path names it in errors.
Surface DecodePicture(std::span<const unsigned char> bytes, const std::string& path);

// Writes a surface as a PNG file (opaque RGB), packed quickly: it writes
// shots and the tools' pictures, not the data set. A GameError naming the
// file when it cannot be written.
void SavePng(const Surface& surface, const std::string& path);

}  // namespace kv
