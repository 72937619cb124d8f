#include "platform/picture_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "util/game_error.h"

namespace kv {
namespace {

std::filesystem::path OutputDir() {
  const std::filesystem::path dir = std::filesystem::path(KV_TEST_OUTPUT_DIR) / "platform";
  std::filesystem::create_directories(dir);
  return dir;
}

void WriteBytes(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

void Put16(std::vector<unsigned char>& b, unsigned v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
void Put32(std::vector<unsigned char>& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

// A 24-bit bottom-up BMP, written by hand so that the decoder is checked
// against the file layout rather than against SDL's own writer.
std::vector<unsigned char> Bmp24(const Surface& s) {
  const int row_bytes = (s.width() * 3 + 3) & ~3;
  const std::uint32_t data = static_cast<std::uint32_t>(row_bytes * s.height());
  std::vector<unsigned char> b = {'B', 'M'};
  Put32(b, 54 + data);
  Put32(b, 0);
  Put32(b, 54);
  Put32(b, 40);
  Put32(b, static_cast<std::uint32_t>(s.width()));
  Put32(b, static_cast<std::uint32_t>(s.height()));
  Put16(b, 1);
  Put16(b, 24);
  Put32(b, 0);
  Put32(b, data);
  Put32(b, 2835);
  Put32(b, 2835);
  Put32(b, 0);
  Put32(b, 0);
  for (int y = s.height() - 1; y >= 0; --y) {
    int written = 0;
    for (int x = 0; x < s.width(); ++x) {
      const Colour c = s.Pixel(x, y);
      b.push_back((c >> 16) & 0xFF);  // blue
      b.push_back((c >> 8) & 0xFF);   // green
      b.push_back(c & 0xFF);          // red
      written += 3;
    }
    for (; written < row_bytes; ++written) b.push_back(0);
  }
  return b;
}

// An 8-bit BMP with a palette of the picture's colours: an indexed picture,
// which the loader converts through the palette.
std::vector<unsigned char> Bmp8(const Surface& s) {
  std::vector<Colour> palette;
  for (Colour c : s.Pixels())
    if (std::find(palette.begin(), palette.end(), c) == palette.end()) palette.push_back(c);
  const int row_bytes = (s.width() + 3) & ~3;
  const std::uint32_t offset = 54 + 4 * static_cast<std::uint32_t>(palette.size());
  const std::uint32_t data = static_cast<std::uint32_t>(row_bytes * s.height());
  std::vector<unsigned char> b = {'B', 'M'};
  Put32(b, offset + data);
  Put32(b, 0);
  Put32(b, offset);
  Put32(b, 40);
  Put32(b, static_cast<std::uint32_t>(s.width()));
  Put32(b, static_cast<std::uint32_t>(s.height()));
  Put16(b, 1);
  Put16(b, 8);
  Put32(b, 0);
  Put32(b, data);
  Put32(b, 2835);
  Put32(b, 2835);
  Put32(b, static_cast<std::uint32_t>(palette.size()));
  Put32(b, 0);
  for (Colour c : palette) {
    b.push_back((c >> 16) & 0xFF);
    b.push_back((c >> 8) & 0xFF);
    b.push_back(c & 0xFF);
    b.push_back(0);
  }
  for (int y = s.height() - 1; y >= 0; --y) {
    int written = 0;
    for (int x = 0; x < s.width(); ++x, ++written) {
      const auto at = std::find(palette.begin(), palette.end(), s.Pixel(x, y));
      b.push_back(static_cast<unsigned char>(at - palette.begin()));
    }
    for (; written < row_bytes; ++written) b.push_back(0);
  }
  return b;
}

Surface Sample() {
  Surface s(5, 3);
  const Colour colours[] = {0x0000FF, 0x00FF00, 0xFF0000, 0xB4F0FC, 0x660055, 0xFFFFFF, 0x010203};
  int i = 0;
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) s.SetPixel(x, y, colours[i++ % 7]);
  return s;
}

TEST(PictureFileTest, PngAndBmpComeBackWithTheirColours) {
  const Surface sample = Sample();
  const auto png = OutputDir() / "sample.png";
  SavePng(sample, png.string());
  const auto bmp = OutputDir() / "sample.dat";  // the game's pictures are .dat files
  WriteBytes(bmp, Bmp24(sample));
  const auto indexed = OutputDir() / "indexed.dat";
  WriteBytes(indexed, Bmp8(sample));

  for (const auto& path : {png, bmp, indexed}) {
    const Surface loaded = LoadPicture(path.string());
    ASSERT_EQ(loaded.width(), 5) << path;
    ASSERT_EQ(loaded.height(), 3) << path;
    EXPECT_EQ(loaded.Pixels(), sample.Pixels()) << path;
  }

  // The saved PNG is opaque RGB (colour type 2), not a transparent RGBA.
  std::ifstream in(png, std::ios::binary);
  std::vector<unsigned char> head(26);
  in.read(reinterpret_cast<char*>(head.data()), 26);
  EXPECT_EQ(head[25], 2);
}

TEST(PictureFileTest, MissingOrForeignFilesFailNamingTheFile) {
  struct Case {
    const char* name;
    std::vector<unsigned char> bytes;  // empty name = no file at all
    Failure failure;
  };
  // An SVG (a format the picture library would otherwise detect and
  // decode), a truncated PNG, a truncated BMP and an empty file.
  const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>";
  const Case cases[] = {
      {"absent.dat", {}, Failure::FileNotFound},
      {"drawing.dat", std::vector<unsigned char>(svg.begin(), svg.end()), Failure::BadPicture},
      {"cut.png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0}, Failure::BadPicture},
      {"cut.bmp", {'B', 'M', 1, 2, 3}, Failure::BadPicture},
      {"empty.dat", {}, Failure::BadPicture},
  };
  for (const Case& c : cases) {
    const auto path = OutputDir() / c.name;
    std::filesystem::remove(path);
    if (c.failure != Failure::FileNotFound) WriteBytes(path, c.bytes);
    try {
      LoadPicture(path.string());
      ADD_FAILURE() << c.name << " loaded";
    } catch (const GameError& e) {
      EXPECT_EQ(e.failure(), c.failure) << c.name;
      EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace kv
