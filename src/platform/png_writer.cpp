/*
 * Encodes a surface as PNG in memory through libpng's write callbacks, then saves the result. Rows
 * are packed to three bytes a pixel one at a time, and libpng's output gathers in a vector.
 * Encoding comes before any folder or file is made, so its failure leaves the disk untouched.
 */
#include "platform/png_writer.h"

#include <png.h>

#include <csetjmp>
#include <system_error>

#include "util/atomic_file.h"
#include "util/game_error.h"

namespace kv {

namespace {

// libpng requires that an error handler does not return; the jump makes WriteRows return false.
void StopWriting(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}
void IgnoreWarning(png_structp, png_const_charp) {}

void AppendToMemory(png_structp png, png_bytep data, png_size_t count) {
  // The I/O pointer is the one given to png_set_write_fn, so this cast must match the type passed
  // there.
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + count);
}
// Supplied because libpng would otherwise use its default flush, which takes the I/O pointer for a
// FILE.
void FlushNothing(png_structp) {}

// libpng reports errors by a long jump back to the setjmp here; the row
// buffer and the output belong to the caller, so nothing is skipped over.
bool WriteRows(png_structp png, png_infop info, const Surface& surface, std::vector<png_byte>& row,
               std::vector<std::uint8_t>& out) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, &out, AppendToMemory, FlushNothing);
  const auto width = static_cast<png_uint_32>(surface.width());
  png_set_IHDR(png, info, width, static_cast<png_uint_32>(surface.height()), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  row.resize(static_cast<std::size_t>(width) * 3);
  for (int y = 0; y < surface.height(); ++y) {
    const std::uint32_t* pixel = surface.Row(y);
    // 0x00BBGGRR: red in the low byte.
    for (png_uint_32 x = 0; x < width; ++x) {
      // A pixel of 0x00112233 becomes the bytes 0x33, 0x22, 0x11.
      row[x * 3] = static_cast<png_byte>(pixel[x] & 0xFF);
      row[x * 3 + 1] = static_cast<png_byte>((pixel[x] >> 8) & 0xFF);
      row[x * 3 + 2] = static_cast<png_byte>((pixel[x] >> 16) & 0xFF);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Surface& surface) {
  if (surface.empty()) throw GameError(Failure::InvalidCall, "No picture to save as PNG");
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, StopWriting, IgnoreWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::vector<png_byte> row;
  std::vector<std::uint8_t> out;
  const bool ok = info != nullptr && WriteRows(png, info, surface, row, out);
  // Runs on success and failure alike, before the throw; libpng accepts a null pointer for a
  // struct that could not be made.
  png_destroy_write_struct(&png, &info);
  if (!ok) throw GameError(Failure::Platform, "libpng could not encode a picture");
  return out;
}

void WritePngFile(const Surface& surface, const std::filesystem::path& path) {
  std::vector<std::uint8_t> bytes;
  try {
    bytes = EncodePng(surface);
  } catch (const GameError& error) {
    // The failure kind is kept and the path added, which EncodePng does not know.
    throw GameError(error.failure(), "Cannot write " + path.string() + ": " + error.what());
  }
  if (path.has_parent_path()) {
    std::error_code ec;
    // The error-code form keeps a folder that cannot be made from raising a filesystem_error,
    // which is not a GameError.
    std::filesystem::create_directories(path.parent_path(), ec);
  }
  WriteFileAtomically(path, bytes);
}

}  // namespace kv
