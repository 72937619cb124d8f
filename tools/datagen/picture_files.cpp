/*
 * Draws each full-screen picture, encodes it as PNG and hands the bytes to the output folder under
 * a fixed game path.
 */
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "data_parts.h"
#include "picture_output.h"
#include "platform/plain_png.h"
#include "screen_pictures.h"
#include "util/game_error.h"

namespace kv::datagen {

namespace {

std::vector<std::uint8_t> PngBytes(const Surface& picture) {
  std::optional<std::vector<std::uint8_t>> bytes = EncodePng(picture);
  // Throwing here comes before Write is called, so a failed encoding leaves the file on disk
  // untouched.
  if (!bytes) throw GameError(Failure::FileAccess, "Cannot encode a picture as PNG");
  // The dereferenced optional would otherwise be copied, not moved.
  return std::move(*bytes);
}

}  // namespace

void WritePicture(OutputFolder& out, std::string_view game_path, const Surface& picture) {
  out.Write(game_path, PngBytes(picture));
}

void MakeTitlePicture(const SourceFolder&, OutputFolder& out) {
  WritePicture(out, "pxl\\scr\\Title.dat", DrawTitlePicture());
}

void MakeCreditsPicture(const SourceFolder&, OutputFolder& out) {
  WritePicture(out, "pxl\\scr\\Credits.dat", DrawCreditsPicture());
}

void MakeIntroPicture(const SourceFolder&, OutputFolder& out) {
  WritePicture(out, "pxl\\scr\\intro.dat", DrawIntroPicture());
}

void MakeGamePicture(const SourceFolder&, OutputFolder& out) {
  WritePicture(out, "pxl\\scr\\Game.dat", DrawGamePicture());
}

}  // namespace kv::datagen
