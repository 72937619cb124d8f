#include "platform/plain_png.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace kv {

namespace {

constexpr int kBandRows = 16;

struct MemoryReader {
  const unsigned char* data;
  std::size_t size;
  std::size_t offset;
};

// Quiet: a picture libpng refuses goes on to the general decoder, which
// reports it.
void StopQuietly(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}
void IgnoreWarning(png_structp, png_const_charp) {}

void ReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
  auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
  if (reader->size - reader->offset < count) png_error(png, "file cut short");
  std::memcpy(out, reader->data + reader->offset, count);
  reader->offset += count;
}

// libpng reports errors by a long jump back to the setjmp here; the only
// C++ objects touched between are the caller's, so none is skipped over.
bool ReadRows(png_structp png, png_infop info, MemoryReader& reader,
              std::vector<std::uint32_t>& band, std::vector<std::uint32_t>& pixels, int& width,
              int& height) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_read_fn(png, &reader, ReadFromMemory);
  png_read_info(png, info);
  png_uint_32 w = 0, h = 0;
  int depth = 0, colour_type = 0, interlace = 0;
  png_get_IHDR(png, info, &w, &h, &depth, &colour_type, &interlace, nullptr, nullptr);
  if (depth != 8 || interlace != PNG_INTERLACE_NONE ||
      (colour_type != PNG_COLOR_TYPE_RGB && colour_type != PNG_COLOR_TYPE_RGB_ALPHA) || w == 0 ||
      h == 0 || w > 65535 || h > 65535) {
    return false;
  }
  // 0x00BBGGRR in memory is R, G, B, then an empty byte.
  if (colour_type == PNG_COLOR_TYPE_RGB) png_set_filler(png, 0, PNG_FILLER_AFTER);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != w * 4) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  band.resize(static_cast<std::size_t>(w) * kBandRows);
  pixels.reserve(static_cast<std::size_t>(w) * h);
  for (png_uint_32 y = 0; y < h; y += kBandRows) {
    const png_uint_32 rows = std::min<png_uint_32>(kBandRows, h - y);
    for (png_uint_32 r = 0; r < rows; ++r) {
      png_read_row(png, reinterpret_cast<png_bytep>(band.data() + r * w), nullptr);
    }
    const auto end = band.begin() + static_cast<std::ptrdiff_t>(rows * w);
    if (colour_type == PNG_COLOR_TYPE_RGB_ALPHA) {
      for (auto it = band.begin(); it != end; ++it) *it &= 0x00FFFFFF;
    }
    pixels.insert(pixels.end(), band.begin(), end);
  }
  return true;
}

}  // namespace

std::optional<Surface> DecodePlainPng(std::span<const unsigned char> bytes) {
  png_structp png =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, StopQuietly, IgnoreWarning);
  if (!png) return std::nullopt;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return std::nullopt;
  }
  MemoryReader reader{bytes.data(), bytes.size(), 0};
  std::vector<std::uint32_t> band;
  std::vector<std::uint32_t> pixels;
  int width = 0, height = 0;
  const bool ok = ReadRows(png, info, reader, band, pixels, width, height);
  png_destroy_read_struct(&png, &info, nullptr);
  if (!ok) return std::nullopt;
  return Surface::FromPixels(width, height, std::move(pixels));
}

}  // namespace kv
