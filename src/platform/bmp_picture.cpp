/*
 * Turns the bytes of a Windows bitmap into a Surface in two stages. ReadLayout checks the headers
 * and gathers size, depth, masks and palette into a BmpLayout, or gives nothing for a form it does
 * not handle. DecodeBmp then makes sure the file holds all the rows before it reserves memory, and
 * calls PixelAt for each pixel from the top row down. PixelAt relies on those checks and tests no
 * bounds of the row itself.
 */
#include "platform/bmp_picture.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kv {

namespace {

constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::uint32_t kCoreHeaderBytes = 12;
constexpr std::uint32_t kInfoHeaderBytes = 40;
constexpr std::uint32_t kMaskBytes = 12;  // red, green, blue after an info header
constexpr std::int64_t kLargestSide = 65535;

enum Compression : std::uint32_t { kRgb = 0, kBitFields = 3, kAlphaBitFields = 6 };

// Reads low byte first without a range check, so callers compare the size beforehand.
std::uint32_t Read16(std::span<const unsigned char> b, std::size_t at) {
  return b[at] | (b[at + 1] << 8);
}
std::uint32_t Read32(std::span<const unsigned char> b, std::size_t at) {
  return Read16(b, at) | (Read16(b, at + 2) << 16);
}

// One colour channel of a masked pixel, widened to 8 bits by repeating its
// high bits (5 bits 0x1F become 0xFF) or cut to its top 8. A mask with gaps
// reads as the span from its lowest to its highest bit (the gaps as 0), so
// the channel never outgrows its 8 bits.
std::uint32_t Channel(std::uint32_t pixel, std::uint32_t mask) {
  // A zero mask has no lowest bit to shift to, and its width of 0 would keep the loop below from
  // ending.
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const int width = std::bit_width(mask >> shift);
  std::uint32_t value = (pixel & mask) >> shift;
  if (width > 8) return value >> (width - 8);
  std::uint32_t wide = 0;
  for (int filled = 0; filled < 8; filled += width) wide = (wide << width) | value;
  // The copies can overshoot 8 bits, and the surplus is shifted out. For 5 bits, two copies make
  // 10, so spare is 2: 0x10 becomes 0x210 and then 0x84.
  const int spare = ((8 + width - 1) / width) * width - 8;
  return (wide >> spare) & 0xFF;
}

// The height is positive once ReadLayout is done, with the sign kept in top_down. The palette
// serves 1, 4 and 8 bits, the masks 16 and 32.
struct BmpLayout {
  std::int64_t width = 0;
  std::int64_t height = 0;  // rows stored top-down when the file's height is negative
  bool top_down = false;
  std::uint32_t bits = 0;
  std::uint32_t masks[3] = {0, 0, 0};
  std::vector<Colour> palette;
  std::size_t pixel_offset = 0;
};

bool ReadPalette(std::span<const unsigned char> b, std::size_t at, std::uint32_t header,
                 std::uint32_t used, BmpLayout& layout) {
  // A count of 0, or one too large for the depth, means a full palette: at 4 bits, 10 stays 10,
  // but 0 and 300 give 16.
  const std::size_t entries = used != 0 && used < (1u << layout.bits) ? used : 1u << layout.bits;
  const std::size_t entry_bytes = header == kCoreHeaderBytes ? 3 : 4;
  const std::size_t available = b.size() > at ? (b.size() - at) / entry_bytes : 0;
  // A palette cut short by the end of the file is kept as far as it goes; only an empty one fails.
  for (std::size_t i = 0; i < entries && i < available; ++i) {
    const std::size_t e = at + i * entry_bytes;
    // The file stores blue, green, red, while a Colour has red in its lowest byte, so pure red is
    // 0x0000FF.
    layout.palette.push_back(b[e + 2] | (b[e + 1] << 8) | (b[e] << 16));
  }
  return !layout.palette.empty();
}

std::optional<BmpLayout> ReadLayout(std::span<const unsigned char> b) {
  if (b.size() < kFileHeaderBytes + kCoreHeaderBytes || b[0] != 'B' || b[1] != 'M') return {};
  BmpLayout layout;
  layout.pixel_offset = Read32(b, 10);
  const std::uint32_t header = Read32(b, kFileHeaderBytes);
  const std::size_t h = kFileHeaderBytes;
  std::uint32_t compression = kRgb, used = 0;
  if (header == kCoreHeaderBytes) {
    layout.width = Read16(b, h + 4);
    layout.height = Read16(b, h + 6);
    layout.bits = Read16(b, h + 10);
  } else if (header >= kInfoHeaderBytes && header <= 124 && b.size() >= h + header) {
    // Read as signed, because a negative height marks rows stored from the top.
    layout.width = static_cast<std::int32_t>(Read32(b, h + 4));
    layout.height = static_cast<std::int32_t>(Read32(b, h + 8));
    layout.bits = Read16(b, h + 14);
    compression = Read32(b, h + 16);
    used = Read32(b, h + 32);
  } else {
    return {};
  }
  if (layout.height < 0) {
    layout.top_down = true;
    // The 64-bit field lets even the lowest 32-bit height be negated without overflow.
    layout.height = -layout.height;
  }
  if (layout.width <= 0 || layout.height <= 0 || layout.width > kLargestSide ||
      layout.height > kLargestSide) {
    return {};
  }
  const std::size_t after_header = h + header;
  switch (layout.bits) {
    case 1:
    case 4:
    case 8:
      if (compression != kRgb || !ReadPalette(b, after_header, header, used, layout)) return {};
      break;
    case 16:
    case 32: {
      const bool sixteen = layout.bits == 16;
      layout.masks[0] = sixteen ? 0x7C00 : 0xFF0000;
      layout.masks[1] = sixteen ? 0x03E0 : 0x00FF00;
      layout.masks[2] = sixteen ? 0x001F : 0x0000FF;
      if (compression == kBitFields || compression == kAlphaBitFields) {
        // The masks follow an info header, or are part of a longer one.
        const std::size_t at = h + kInfoHeaderBytes;
        // The masks start at byte 14 + 40 = 54, so the file needs at least 66 bytes.
        if (b.size() < at + kMaskBytes) return {};
        for (int i = 0; i < 3; ++i) layout.masks[i] = Read32(b, at + 4 * i);
      } else if (compression != kRgb) {
        return {};
      }
      break;
    }
    case 24:
      if (compression != kRgb) return {};
      break;
    default:
      return {};
  }
  return layout;
}

Colour PixelAt(const BmpLayout& layout, const unsigned char* row, std::int64_t x) {
  switch (layout.bits) {
    case 24:
      return row[3 * x + 2] | (row[3 * x + 1] << 8) | (row[3 * x] << 16);
    case 16:
    case 32: {
      const std::uint32_t v = layout.bits == 16
                                  ? row[2 * x] | (row[2 * x + 1] << 8)
                                  : row[4 * x] | (row[4 * x + 1] << 8) | (row[4 * x + 2] << 16) |
                                        (static_cast<std::uint32_t>(row[4 * x + 3]) << 24);
      return Channel(v, layout.masks[0]) | (Channel(v, layout.masks[1]) << 8) |
             (Channel(v, layout.masks[2]) << 16);
    }
    default: {
      const std::int64_t bit = x * layout.bits;
      // The leftmost pixel sits in the highest bits. At 4 bits, pixel 2 starts at bit 8 and takes
      // shift 4 in byte 1, and pixel 3 takes shift 0 in the same byte.
      const unsigned shift = 8 - layout.bits - static_cast<unsigned>(bit % 8);
      const std::size_t index = (row[bit / 8] >> shift) & ((1u << layout.bits) - 1);
      // An index past the palette shows black.
      return index < layout.palette.size() ? layout.palette[index] : 0;
    }
  }
}

}  // namespace

std::optional<Surface> DecodeBmp(std::span<const unsigned char> bytes) {
  const std::optional<BmpLayout> layout = ReadLayout(bytes);
  if (!layout) return std::nullopt;
  // Rows are padded to a multiple of 4 bytes: 3 pixels of 24 bits take 9 bytes and are stored in
  // 12.
  const std::size_t row_bytes =
      static_cast<std::size_t>((layout->width * layout->bits + 31) / 32 * 4);
  const std::size_t rows = static_cast<std::size_t>(layout->height);
  // The offset is compared first so that the subtraction cannot wrap below zero. The last row must
  // be present with its padding.
  if (layout->pixel_offset > bytes.size() ||
      (bytes.size() - layout->pixel_offset) / row_bytes < rows) {
    return std::nullopt;
  }
  std::vector<Colour> pixels;
  pixels.reserve(static_cast<std::size_t>(layout->width) * rows);
  for (std::size_t y = 0; y < rows; ++y) {
    // In a bottom-up file of 10 rows, picture row 0 is stored row 9.
    const std::size_t stored = layout->top_down ? y : rows - 1 - y;
    const unsigned char* row = bytes.data() + layout->pixel_offset + stored * row_bytes;
    for (std::int64_t x = 0; x < layout->width; ++x) pixels.push_back(PixelAt(*layout, row, x));
  }
  return Surface::FromPixels(static_cast<int>(layout->width), static_cast<int>(rows),
                             std::move(pixels));
}

}  // namespace kv
