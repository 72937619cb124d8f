#include "platform/picture_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/picture_header.h"
#include "platform/plain_png.h"
#include "util/game_error.h"

namespace kv {

namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SdlSurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

bool StartsWith(std::span<const unsigned char> bytes, const char* magic, std::size_t n) {
  return bytes.size() >= n && std::memcmp(bytes.data(), magic, n) == 0;
}

}  // namespace

Surface LoadPicture(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) throw GameError(Failure::FileNotFound, "File not found: " + path);
  // Read in one piece: the tile sheets run to megabytes and are loaded at
  // every start.
  std::vector<unsigned char> bytes(
      static_cast<std::size_t>(std::max<std::streamoff>(0, in.tellg())));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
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

  if (StartsWith(bytes, "\x89PNG\r\n\x1a\n", 8)) {
    if (std::optional<Surface> plain = DecodePlainPng(bytes)) return std::move(*plain);
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) throw bad(SDL_GetError());
  SdlSurfacePtr decoded;
  if (StartsWith(bytes, "\x89PNG\r\n\x1a\n", 8)) {
    decoded.reset(IMG_LoadPNG_RW(rw));
  } else if (StartsWith(bytes, "BM", 2)) {
    decoded.reset(SDL_LoadBMP_RW(rw, 0));
  } else {
    SDL_RWclose(rw);
    throw bad("not a PNG or BMP picture");
  }
  SDL_RWclose(rw);
  if (!decoded) throw bad(SDL_GetError());

  // Through a format that keeps every colour bit, then drop the alpha byte.
  // Indexed pictures go through SDL's own conversion, which knows their
  // palette.
  if (SDL_ISPIXELFORMAT_INDEXED(decoded->format->format)) {
    SdlSurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ABGR8888, 0));
    if (!rgba) throw bad(SDL_GetError());
    decoded = std::move(rgba);
  }
  // A band of rows at a time through a small buffer, appended to pixels that
  // were never cleared: the tile sheets are megabytes, and clearing them
  // first costs as much again as the copy.
  const int w = decoded->w, h = decoded->h;
  constexpr int kBandRows = 16;
  std::vector<std::uint32_t> band(static_cast<std::size_t>(w) * kBandRows);
  std::vector<std::uint32_t> pixels;
  pixels.reserve(static_cast<std::size_t>(w) * h);
  if (SDL_MUSTLOCK(decoded.get())) SDL_LockSurface(decoded.get());
  int converted = 0;
  for (int y = 0; y < h && converted == 0; y += kBandRows) {
    const int rows = std::min(kBandRows, h - y);
    const auto* source = static_cast<const unsigned char*>(decoded->pixels) +
                         static_cast<std::size_t>(y) * decoded->pitch;
    converted = SDL_ConvertPixels(w, rows, decoded->format->format, source, decoded->pitch,
                                  SDL_PIXELFORMAT_ABGR8888, band.data(), w * 4);
    const auto end = band.begin() + static_cast<std::ptrdiff_t>(w) * rows;
    for (auto it = band.begin(); it != end; ++it) *it &= 0x00FFFFFF;
    pixels.insert(pixels.end(), band.begin(), end);
  }
  if (SDL_MUSTLOCK(decoded.get())) SDL_UnlockSurface(decoded.get());
  if (converted != 0) throw bad(SDL_GetError());
  return Surface::FromPixels(w, h, std::move(pixels));
}

void SavePng(const Surface& surface, const std::string& path) {
  if (surface.empty()) throw GameError(Failure::InvalidCall, "Empty picture for " + path);
  // Our pixels are 0x00BBGGRR: red in the low byte, as SDL's XBGR8888.
  SdlSurfacePtr view(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint32_t*>(surface.Pixels().data()), surface.width(), surface.height(), 32,
      surface.width() * 4, SDL_PIXELFORMAT_XBGR8888));
  if (!view) throw GameError(Failure::FileAccess, "Cannot write " + path + ": " + SDL_GetError());
  // An opaque RGB picture; saved as it is, the empty top byte would read as
  // a fully transparent alpha channel.
  SdlSurfacePtr rgb(SDL_ConvertSurfaceFormat(view.get(), SDL_PIXELFORMAT_RGB24, 0));
  if (!rgb || IMG_SavePNG(rgb.get(), path.c_str()) != 0) {
    throw GameError(Failure::FileAccess, "Cannot write " + path + ": " + SDL_GetError());
  }
}

}  // namespace kv
