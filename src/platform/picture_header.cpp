/*
 * Reads the framing of PNG or BMP bytes without decoding pixels and returns the first fault as
 * text. The signature picks the walk: PNG is followed chunk by chunk to IEND, while for BMP just
 * the size fields are read. Both pass their dimensions to one shared limit test.
 */
#include "platform/picture_header.h"

#include <cstring>

namespace kv {

namespace {

constexpr unsigned char kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kPngChunkFraming = 12;  // length, type, CRC
constexpr std::uint32_t kPngLargestChunk = 0x7FFFFFFF;
constexpr std::size_t kBmpInfoAt = 14;
constexpr std::uint32_t kBmpCoreHeaderSize = 12;  // 16-bit width and height

// The caller guarantees four readable bytes. Widening before the shift keeps a top byte of 0x80 or
// more out of a signed int's sign bit.
std::uint32_t Big32(const unsigned char* at) {
  return (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) | (std::uint32_t{at[2]} << 8) |
         at[3];
}
std::uint32_t Little32(const unsigned char* at) {
  return (std::uint32_t{at[3]} << 24) | (std::uint32_t{at[2]} << 16) | (std::uint32_t{at[1]} << 8) |
         at[0];
}
std::uint32_t Little16(const unsigned char* at) {
  return (std::uint32_t{at[1]} << 8) | at[0];
}

std::string SizeFault(std::int64_t width, std::int64_t height) {
  if (width <= 0 || height <= 0) return "no pixels";
  // The sides are tested first, so the product is formed only for sides up to 16384 and cannot
  // overflow. 16384 x 1024 is exactly the pixel limit and passes; 16384 x 1025 is refused.
  if (width > kMaxPictureSide || height > kMaxPictureSide || width * height > kMaxPicturePixels) {
    return "too large: " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
  }
  return "";
}

std::string PngFault(std::span<const unsigned char> bytes) {
  std::size_t at = sizeof kPngSignature;
  bool first = true;
  while (true) {
    // The offset stays within the bytes: the caller matched the signature, and each step was
    // checked against what remained. The subtraction therefore cannot wrap.
    if (bytes.size() - at < kPngChunkFraming) return "file cut short";
    const std::uint32_t length = Big32(bytes.data() + at);
    if (length > kPngLargestChunk || bytes.size() - at - kPngChunkFraming < length) {
      return "a chunk runs past the end of the file";
    }
    const unsigned char* type = bytes.data() + at + 4;
    if (first) {
      constexpr std::uint32_t kHeaderLength = 13;
      if (std::memcmp(type, "IHDR", 4) != 0 || length != kHeaderLength) return "no PNG header";
      const unsigned char* data = type + 4;
      if (std::string fault = SizeFault(Big32(data), Big32(data + 4)); !fault.empty()) {
        return fault;
      }
      first = false;
    }
    if (std::memcmp(type, "IEND", 4) == 0) return "";
    // Each step moves on by at least 12 bytes, so the loop ends. The 13-byte IHDR at offset 8 puts
    // the next chunk at 33.
    at += kPngChunkFraming + length;
  }
}

std::string BmpFault(std::span<const unsigned char> bytes) {
  if (bytes.size() < kBmpInfoAt + 4) return "file cut short";
  const std::uint32_t header_size = Little32(bytes.data() + kBmpInfoAt);
  const unsigned char* sizes = bytes.data() + kBmpInfoAt + 4;
  if (header_size == kBmpCoreHeaderSize) {
    if (bytes.size() < kBmpInfoAt + kBmpCoreHeaderSize) return "file cut short";
    return SizeFault(Little16(sizes), Little16(sizes + 2));
  }
  if (bytes.size() < kBmpInfoAt + 12) return "file cut short";
  // A negative height is a picture stored top row first.
  const auto width = static_cast<std::int32_t>(Little32(sizes));
  const auto height = static_cast<std::int32_t>(Little32(sizes + 4));
  // Widened before negating, because the lowest 32-bit value has no positive counterpart in 32
  // bits. A height of -480 counts as 480 rows; a negative width stays negative and is refused.
  const std::int64_t rows = height < 0 ? -std::int64_t{height} : std::int64_t{height};
  return SizeFault(width, rows);
}

}  // namespace

std::string PictureHeaderFault(std::span<const unsigned char> bytes) {
  if (bytes.size() >= sizeof kPngSignature &&
      std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) == 0) {
    return PngFault(bytes);
  }
  if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return BmpFault(bytes);
  return "";
}

}  // namespace kv
