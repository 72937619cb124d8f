/*
 * Turns PNG or BMP bytes into a surface and saves surfaces as PNG. Loading pulls the whole file
 * into memory and passes it on to decoding, where the header check must pass before the leading
 * bytes choose a decoder. The decoders signal refusal with an empty optional, which becomes a
 * GameError naming the path here.
 */
#include "platform/picture_file.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/bmp_picture.h"
#include "platform/picture_header.h"
#include "platform/plain_png.h"
#include "util/atomic_file.h"
#include "util/game_error.h"

namespace kv {

namespace {

// The length is tested first, so memcmp cannot read past a shorter input.
bool StartsWith(std::span<const unsigned char> bytes, const char* magic, std::size_t n) {
  return bytes.size() >= n && std::memcmp(bytes.data(), magic, n) == 0;
}

}  // namespace

Surface LoadPicture(const std::string& path) {
  // Opening at the end makes tellg the file's size; its failure value of -1 is clamped to an empty
  // buffer.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) throw GameError(Failure::FileNotFound, "File not found: " + path);
  // Read in one piece: the tile sheets run to megabytes and are loaded at
  // every start.
  std::vector<unsigned char> bytes(
      static_cast<std::size_t>(std::max<std::streamoff>(0, in.tellg())));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A short read sets the fail bit, so a partly filled buffer does not reach the decoder.
  if (!in) throw GameError(Failure::FileAccess, "Cannot read " + path);
  return DecodePicture(bytes, path);
}

Surface DecodePicture(std::span<const unsigned char> bytes, const std::string& path) {
  auto bad = [&path](const std::string& why) {
    return GameError(Failure::BadPicture, "Invalid picture: " + path + " (" + why + ")");
  };
  // Before any decoder: the general PNG decoder loops for ever on a chunk
  // running past the end, and every decoder allocates what the header says.
  if (const std::string fault = PictureHeaderFault(bytes); !fault.empty()) throw bad(fault);
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    throw bad("file too large");
  }

  std::optional<Surface> decoded;
  if (StartsWith(bytes, "\x89PNG\r\n\x1a\n", 8)) {
    decoded = DecodePng(bytes);
  } else if (StartsWith(bytes, "BM", 2)) {
    decoded = DecodeBmp(bytes);
  } else {
    throw bad("not a PNG or BMP picture");
  }
  if (!decoded) throw bad("damaged or of a kind the game does not read");
  // Dereferencing gives an lvalue, so without the move the pixels would be copied.
  return std::move(*decoded);
}

void SavePng(const Surface& surface, const std::string& path) {
  if (surface.empty()) throw GameError(Failure::InvalidCall, "Empty picture for " + path);
  const std::optional<std::vector<unsigned char>> png = EncodePng(surface, PngPacking::kQuick);
  // Encoding finishes before the path is touched, so a refusal by libpng leaves an existing file
  // as it was.
  if (!png) throw GameError(Failure::FileAccess, "Cannot write " + path + ": no PNG encoding");
  WriteFileAtomically(path, *png);
}

}  // namespace kv
