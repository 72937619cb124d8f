#include "platform/picture_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "util/game_error.h"

namespace kv {

namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SdlSurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

bool StartsWith(const std::vector<unsigned char>& bytes, const char* magic, std::size_t n) {
  return bytes.size() >= n && std::memcmp(bytes.data(), magic, n) == 0;
}

}  // namespace

Surface LoadPicture(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw GameError(Failure::FileNotFound, "File not found: " + path);
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
  auto bad = [&path](const std::string& why) {
    return GameError(Failure::BadPicture, "Invalid picture: " + path + " (" + why + ")");
  };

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
  SdlSurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ABGR8888, 0));
  if (!rgba) throw bad(SDL_GetError());
  Surface out(rgba->w, rgba->h);
  if (SDL_MUSTLOCK(rgba.get())) SDL_LockSurface(rgba.get());
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(rgba->pixels) +
                                               static_cast<std::size_t>(y) * rgba->pitch);
    std::uint32_t* dst = out.Row(y);
    for (int x = 0; x < rgba->w; ++x) dst[x] = row[x] & 0x00FFFFFF;
  }
  if (SDL_MUSTLOCK(rgba.get())) SDL_UnlockSurface(rgba.get());
  return out;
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
