#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/picture_file.h"
#include "platform/surface.h"
#include "util/atomic_file.h"
#include "util/data_path.h"
#include "util/text_file.h"

namespace kv::testing {

// Where the data tests save the contact sheets they draw, to be looked at.
inline const std::filesystem::path kSheets = std::filesystem::path(KV_TEST_OUTPUT_DIR) / "data";

// The data folder the build made, found the way the game finds its files.
inline const DataFolder& BuiltData() {
  static const DataFolder folder(KV_DATA_DIR);
  return folder;
}

inline std::vector<std::string> DataLines(std::string_view game_path) {
  return ReadTextLines(BuiltData().Resolve(game_path));
}

inline std::vector<std::uint8_t> DataBytes(std::string_view game_path) {
  return ReadWholeFile(BuiltData().Resolve(game_path));
}

inline Surface DataPicture(std::string_view game_path) {
  return LoadPicture(BuiltData().Resolve(game_path).string());
}

// One 640 x 480 page of a picture strip, counted from 1.
inline Surface Page(const Surface& strip, int page) {
  Surface out(640, 480);
  Blit(out, {0, 0, 640, 480}, strip, {0, (page - 1) * 480}, rop::kSrcCopy);
  return out;
}

inline Surface Cut(const Surface& from, int x, int y, int width, int height) {
  Surface out(width, height);
  Blit(out, {0, 0, width, height}, from, {x, y}, rop::kSrcCopy);
  return out;
}

inline bool SamePixels(const Surface& a, const Surface& b) {
  return a.width() == b.width() && a.height() == b.height() && a.Pixels() == b.Pixels();
}

// Perceived brightness 0..255 of a colour.
inline double Luminance(Colour c) {
  return 0.299 * (c & 0xFF) + 0.587 * ((c >> 8) & 0xFF) + 0.114 * ((c >> 16) & 0xFF);
}

inline double MeanLuminance(const Surface& s, int x0, int y0, int x1, int y1) {
  double sum = 0;
  int count = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x, ++count) sum += Luminance(s.Pixel(x, y));
  return count ? sum / count : 0;
}

}  // namespace kv::testing
