#include "platform/plain_png.h"

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace kv {

namespace {

struct MemoryReader {
  const unsigned char* data;
  std::size_t size;
  std::size_t offset;
};

// Quiet: the caller reports a picture libpng refuses, naming its file.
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

// Every kind of PNG comes out as R, G, B and one more byte, which is
// 0x00BBGGRR in memory: palettes and greys expanded, 16-bit samples cut to
// their high byte, a missing alpha byte added as filler.
void AskForRgbx(png_structp png, int depth, int colour_type) {
  if (colour_type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colour_type == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (depth == 16) png_set_strip_16(png);
  if (colour_type == PNG_COLOR_TYPE_GRAY || colour_type == PNG_COLOR_TYPE_GRAY_ALPHA) {
    png_set_gray_to_rgb(png);
  }
  // An alpha channel, or a transparent colour that became one, is dropped
  // after reading.
  if (!(colour_type & PNG_COLOR_MASK_ALPHA)) png_set_filler(png, 0, PNG_FILLER_AFTER);
}

void DropAlpha(std::vector<std::uint32_t>::iterator begin,
               std::vector<std::uint32_t>::iterator end) {
  for (auto it = begin; it != end; ++it) *it &= 0x00FFFFFF;
}

// What the reading fills. It belongs to the caller: libpng reports errors by
// a long jump back to the setjmp in ReadRows, which would skip the
// destructor of anything ReadRows made itself.
struct PngBuffers {
  std::vector<std::uint32_t> pixels;
  std::vector<png_bytep> rows;
};

bool ReadRows(png_structp png, png_infop info, MemoryReader& reader, PngBuffers& buffers,
              int& width, int& height) {
  std::vector<std::uint32_t>& pixels = buffers.pixels;
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_read_fn(png, &reader, ReadFromMemory);
  png_read_info(png, info);
  png_uint_32 w = 0, h = 0;
  int depth = 0, colour_type = 0, interlace = 0;
  png_get_IHDR(png, info, &w, &h, &depth, &colour_type, &interlace, nullptr, nullptr);
  if (w == 0 || h == 0 || w > 65535 || h > 65535) return false;
  AskForRgbx(png, depth, colour_type);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != w * 4) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  if (passes > 1) {
    // Each pass fills in more of every row: the whole picture at once.
    pixels.resize(static_cast<std::size_t>(w) * h);
    std::vector<png_bytep>& rows = buffers.rows;
    rows.resize(h);
    for (png_uint_32 y = 0; y < h; ++y) rows[y] = reinterpret_cast<png_bytep>(&pixels[y * w]);
    png_read_image(png, rows.data());
    DropAlpha(pixels.begin(), pixels.end());
    return true;
  }
  // Row by row straight into the picture: each row is grown (and so first
  // touched) just before libpng writes it, while it is still in the cache.
  pixels.reserve(static_cast<std::size_t>(w) * h);
  for (png_uint_32 y = 0; y < h; ++y) {
    pixels.resize(pixels.size() + w);
    const auto row = pixels.end() - static_cast<std::ptrdiff_t>(w);
    png_read_row(png, reinterpret_cast<png_bytep>(&*row), nullptr);
    DropAlpha(row, pixels.end());
  }
  return true;
}

}  // namespace

std::optional<Surface> DecodePng(std::span<const unsigned char> bytes) {
  png_structp png =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, StopQuietly, IgnoreWarning);
  if (!png) return std::nullopt;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return std::nullopt;
  }
  MemoryReader reader{bytes.data(), bytes.size(), 0};
  PngBuffers buffers;
  int width = 0, height = 0;
  const bool ok = ReadRows(png, info, reader, buffers, width, height);
  png_destroy_read_struct(&png, &info, nullptr);
  if (!ok) return std::nullopt;
  return Surface::FromPixels(width, height, std::move(buffers.pixels));
}

std::optional<std::vector<unsigned char>> EncodePng(const Surface& surface, PngPacking packing) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(surface.width());
  image.height = static_cast<png_uint_32>(surface.height());
  // An opaque RGB picture: written as RGBA, the empty top byte would read as
  // a fully transparent alpha channel.
  image.format = PNG_FORMAT_RGB;
  // libpng's quick writing: rows unfiltered and a lighter zlib level.
  if (packing == PngPacking::kQuick) image.flags = PNG_IMAGE_FLAG_FAST;
  const std::vector<std::uint32_t>& pixels = surface.Pixels();
  std::vector<unsigned char> rgb(pixels.size() * 3);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    rgb[i * 3] = static_cast<unsigned char>(pixels[i] & 0xFF);
    rgb[i * 3 + 1] = static_cast<unsigned char>((pixels[i] >> 8) & 0xFF);
    rgb[i * 3 + 2] = static_cast<unsigned char>((pixels[i] >> 16) & 0xFF);
  }
  // Room for the worst case, so the picture is compressed once: asking
  // libpng for the size first would compress it twice, and the headless
  // mode's shots spend most of a try's time here.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::vector<unsigned char> bytes(size);
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgb.data(), 0, nullptr)) {
    return std::nullopt;
  }
  bytes.resize(size);
  bytes.shrink_to_fit();
  return bytes;
}

}  // namespace kv
