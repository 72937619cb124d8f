#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <thread>

#include "data_parts.h"
#include "picture_output.h"
#include "platform/picture_file.h"
#include "screen_pictures.h"

namespace kv::datagen {

namespace {

std::vector<std::uint8_t> PngBytes(const Surface& picture, const std::filesystem::path& scratch) {
  std::ostringstream name;
  name << ".picture-" << std::this_thread::get_id() << ".png";
  const std::filesystem::path temporary = scratch / name.str();
  SavePng(picture, temporary.string());
  std::ifstream in(temporary, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  in.close();
  std::filesystem::remove(temporary);
  return bytes;
}

}  // namespace

void WritePicture(OutputFolder& out, std::string_view game_path, const Surface& picture) {
  out.Write(game_path, PngBytes(picture, out.root()));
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
