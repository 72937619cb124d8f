#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace kv {

// The largest picture the game draws is 328 x 8405 (a tile sheet, 2.8
// million pixels); these leave room for larger ones while refusing a header
// that would have the decoder allocate gigabytes.
inline constexpr std::int64_t kMaxPictureSide = 16384;
inline constexpr std::int64_t kMaxPicturePixels = std::int64_t{16} * 1024 * 1024;

// Checks a PNG's or BMP's framing before any decoder sees it: the size in
// its header is within the limits above and, for a PNG, every chunk lies
// wholly inside the bytes up to IEND (a chunk running past the end had the
// general decoder re-read it for ever). "" when sound, else what is wrong.
// Bytes of any other format give "".
std::string PictureHeaderFault(std::span<const unsigned char> bytes);

}  // namespace kv
