#include "platform/picture_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/plain_png.h"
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

// A PNG written by hand (stored deflate blocks), so that each kind of PNG can
// be made: colour type, bit depth and samples per pixel as given, rows
// already laid out (without their filter bytes).
std::uint32_t Crc32(const unsigned char* data, std::size_t n, std::uint32_t crc = 0) {
  crc = ~crc;
  for (std::size_t i = 0; i < n; ++i) {
    crc ^= data[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void PutBig32(std::vector<unsigned char>& b, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) b.push_back((v >> shift) & 0xFF);
}

void PngChunk(std::vector<unsigned char>& b, const char* type,
              const std::vector<unsigned char>& data) {
  PutBig32(b, static_cast<std::uint32_t>(data.size()));
  std::vector<unsigned char> body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  b.insert(b.end(), body.begin(), body.end());
  PutBig32(b, Crc32(body.data(), body.size()));
}

std::vector<unsigned char> HandPng(int width, int height, int depth, int colour_type,
                                   const std::vector<std::vector<unsigned char>>& rows) {
  std::vector<unsigned char> raw;
  for (const auto& row : rows) {
    raw.push_back(0);  // no filter
    raw.insert(raw.end(), row.begin(), row.end());
  }
  std::vector<unsigned char> z = {0x78, 0x01, 0x01};  // one final stored block
  Put16(z, static_cast<unsigned>(raw.size()));
  Put16(z, static_cast<unsigned>(~raw.size() & 0xFFFF));
  z.insert(z.end(), raw.begin(), raw.end());
  std::uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  PutBig32(z, (b << 16) | a);
  std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<unsigned char> header;
  PutBig32(header, static_cast<std::uint32_t>(width));
  PutBig32(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(), {static_cast<unsigned char>(depth),
                               static_cast<unsigned char>(colour_type), 0, 0, 0});
  PngChunk(png, "IHDR", header);
  PngChunk(png, "IDAT", z);
  PngChunk(png, "IEND", {});
  return png;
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

// Both packings give back every pixel of a picture busy enough for the
// row filters and the zlib levels to differ.
TEST(PictureFileTest, EveryPackingComesBackPixelForPixel) {
  Surface busy(97, 61);
  std::uint32_t random = 7;
  for (int y = 0; y < busy.height(); ++y) {
    for (int x = 0; x < busy.width(); ++x) {
      random = random * 1664525u + 1013904223u;
      const Colour noise = x > 60 ? (random >> 8) & 0xFFFFFF : 0;
      busy.SetPixel(x, y, noise | Rgb(x * 2, y * 4, (x + y) & 0xF0));
    }
  }
  for (const PngPacking packing : {PngPacking::kSmallest, PngPacking::kQuick}) {
    const std::optional<std::vector<unsigned char>> png = EncodePng(busy, packing);
    ASSERT_TRUE(png.has_value());
    const std::optional<Surface> back = DecodePng(*png);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->width(), 97);
    EXPECT_EQ(back->Pixels(), busy.Pixels()) << static_cast<int>(packing);
  }
}

// The common PNGs take a quicker road than the rest; every kind must give
// the same colours, with any alpha dropped.
TEST(PictureFileTest, EveryKindOfPngGivesItsColours) {
  struct Case {
    const char* name;
    int depth;
    int colour_type;
    std::vector<unsigned char> pixels;  // one row of two pixels
    std::vector<Colour> expected;
  };
  const Case cases[] = {
      {"rgb", 8, 2, {0x11, 0x22, 0x33, 0xFE, 0x00, 0x80}, {0x332211, 0x8000FE}},
      {"rgba", 8, 6, {0x11, 0x22, 0x33, 0x00, 0xFE, 0x00, 0x80, 0x7F}, {0x332211, 0x8000FE}},
      {"rgb16",
       16,
       2,
       {0x11, 0x99, 0x22, 0x99, 0x33, 0x99, 0xFE, 0, 0, 0, 0x80, 0},
       {0x332211, 0x8000FE}},
      {"grey", 8, 0, {0x40, 0xC0}, {0x404040, 0xC0C0C0}},
  };
  for (const Case& c : cases) {
    const auto path = OutputDir() / (std::string(c.name) + ".dat");
    WriteBytes(path, HandPng(2, 2, c.depth, c.colour_type, {c.pixels, c.pixels}));
    const Surface loaded = LoadPicture(path.string());
    ASSERT_EQ(loaded.width(), 2) << c.name;
    ASSERT_EQ(loaded.height(), 2) << c.name;
    EXPECT_EQ(loaded.Pixels(),
              std::vector<Colour>({c.expected[0], c.expected[1], c.expected[0], c.expected[1]}))
        << c.name;
  }

  // Image data one row short is an invalid picture naming the file, as
  // before, whichever road it took.
  const auto cut = OutputDir() / "short_rows.dat";
  WriteBytes(cut, HandPng(2, 3, 8, 2, {cases[0].pixels, cases[0].pixels}));
  try {
    LoadPicture(cut.string());
    ADD_FAILURE() << "a picture with a row missing loaded";
  } catch (const GameError& e) {
    EXPECT_EQ(e.failure(), Failure::BadPicture);
    EXPECT_NE(std::string(e.what()).find(cut.string()), std::string::npos) << e.what();
  }
}

// A BMP of two pixels in one row: an info header (40 bytes) with the
// given height, bits, compression and colours used, then `extra` (masks or
// palette) and the row as stored.
std::vector<unsigned char> TwoPixelBmp(std::int32_t height, unsigned bits,
                                       std::uint32_t compression, std::uint32_t colours_used,
                                       const std::vector<unsigned char>& extra,
                                       const std::vector<unsigned char>& row) {
  const std::uint32_t offset = 54 + static_cast<std::uint32_t>(extra.size());
  std::vector<unsigned char> b = {'B', 'M'};
  Put32(b, offset + static_cast<std::uint32_t>(row.size()));
  Put32(b, 0);
  Put32(b, offset);
  Put32(b, 40);
  Put32(b, 2);
  Put32(b, static_cast<std::uint32_t>(height));
  Put16(b, 1);
  Put16(b, bits);
  Put32(b, compression);
  Put32(b, static_cast<std::uint32_t>(row.size()));
  Put32(b, 2835);
  Put32(b, 2835);
  Put32(b, colours_used);
  Put32(b, 0);
  b.insert(b.end(), extra.begin(), extra.end());
  b.insert(b.end(), row.begin(), row.end());
  return b;
}

// Each way a bitmap stores its pixels gives the same two colours; the kinds
// the game does not read (run-length compressed, pixels missing) are
// invalid pictures, never a crash or a read past the file.
TEST(PictureFileTest, EveryKindOfBmpGivesItsColoursOrFails) {
  const std::vector<unsigned char> palette = {0x33, 0x22, 0x11, 0, 0xFE, 0x00, 0x80, 0};
  const std::vector<unsigned char> masks565 = {0x00, 0xF8, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0, 0, 0};
  // Red 0x8001 has a gap of 14 bits; green 0x00F0 and blue 0x0E00 have none.
  const std::vector<unsigned char> gapped = {0x01, 0x80, 0, 0, 0xF0, 0, 0, 0, 0, 0x0E, 0, 0};
  struct Case {
    const char* name;
    std::vector<unsigned char> bytes;
    std::vector<Colour> expected;  // empty: an invalid picture
  };
  const Case cases[] = {
      {"top-down 24",
       TwoPixelBmp(-1, 24, 0, 0, {}, {0x33, 0x22, 0x11, 0xFE, 0, 0x80, 0, 0}),
       {0x332211, 0xFE0080}},
      {"32 plain",
       TwoPixelBmp(1, 32, 0, 0, {}, {0x33, 0x22, 0x11, 0xAA, 0xFE, 0, 0x80, 0xAA}),
       {0x332211, 0xFE0080}},
      // 5-5-5: full red, then full blue; each 5-bit channel widens to 8 bits.
      {"16 plain", TwoPixelBmp(1, 16, 0, 0, {}, {0x00, 0x7C, 0x1F, 0x00}), {0x0000FF, 0xFF0000}},
      {"16 masks 5-6-5",
       TwoPixelBmp(1, 16, 3, 0, masks565, {0x00, 0xF8, 0xE0, 0x07}),
       {0x0000FF, 0x00FF00}},
      // A mask with gaps reads as its whole span: no channel outgrows 8 bits.
      {"16 gapped masks", TwoPixelBmp(1, 16, 3, 0, gapped, {0xFF, 0xFF, 0, 0}), {0xFFFF80, 0}},
      {"4 palette", TwoPixelBmp(1, 4, 0, 2, palette, {0x10, 0, 0, 0}), {0xFE0080, 0x332211}},
      {"1 palette", TwoPixelBmp(1, 1, 0, 2, palette, {0x40, 0, 0, 0}), {0x332211, 0xFE0080}},
      {"index past the palette",
       TwoPixelBmp(1, 8, 0, 2, palette, {0x01, 0x07, 0, 0}),
       {0xFE0080, 0x000000}},
      {"run-length", TwoPixelBmp(1, 8, 1, 2, palette, {0x02, 0x01, 0x00, 0x01}), {}},
      {"pixels missing", TwoPixelBmp(2, 24, 0, 0, {}, {0x33, 0x22, 0x11, 0xFE, 0, 0x80, 0, 0}), {}},
      {"no width", TwoPixelBmp(0, 24, 0, 0, {}, {}), {}},
  };
  for (const Case& c : cases) {
    const auto path = OutputDir() / "kind.bmp";
    WriteBytes(path, c.bytes);
    if (c.expected.empty()) {
      EXPECT_THROW(LoadPicture(path.string()), GameError) << c.name;
      continue;
    }
    const Surface loaded = LoadPicture(path.string());
    ASSERT_EQ(loaded.width(), 2) << c.name;
    ASSERT_EQ(loaded.height(), 1) << c.name;
    EXPECT_EQ(loaded.Pixels(), c.expected) << c.name;
  }
}

std::vector<unsigned char> FromHex(std::string_view hex) {
  std::vector<unsigned char> bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(
        static_cast<unsigned char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return bytes;
}

std::vector<unsigned char> BmpClaiming(std::uint32_t width, std::uint32_t height) {
  Surface small(1, 1);
  std::vector<unsigned char> bmp = Bmp24(small);
  for (int i = 0; i < 4; ++i) {
    bmp[18 + i] = static_cast<unsigned char>(width >> (8 * i));
    bmp[22 + i] = static_cast<unsigned char>(height >> (8 * i));
  }
  return bmp;
}

// Pictures that hung the loader for ever or had it allocate gigabytes end
// with an error naming the file, before any decoder allocates.
TEST(PictureFileTest, HangingOrHugePicturesFailNamingTheFile) {
  std::vector<unsigned char> huge_png = HandPng(1, 1, 8, 2, {{1, 2, 3}});
  for (const int at : {18, 19, 22, 23}) huge_png[at] = 0xFF;  // 65535 x 65535, CRC left wrong
  struct Case {
    const char* name;
    std::vector<unsigned char> bytes;
    const char* why;
  };
  const Case cases[] = {
      {"chunk_past_end.dat",
       FromHex("89504e470d0a1a0a0000000d49484452000000030000000208060000009d74661a0000001067414d4"
               "10000b18f"),
       "past the end"},
      {"no_end_chunk.png",
       [] {
         auto png = HandPng(1, 1, 8, 2, {{1, 2, 3}});
         png.resize(png.size() - 12);
         return png;
       }(),
       "cut short"},
      {"huge.png", huge_png, "65535 x 65535"},
      {"wide.png",
       [] {
         auto png = HandPng(1, 1, 8, 2, {{1, 2, 3}});
         png[17] = 0x10;  // 1048577 wide
         return png;
       }(),
       "too large"},
      {"huge.bmp", BmpClaiming(65535, 65535), "65535 x 65535"},
      {"tall_top_down.bmp", BmpClaiming(1, 0x80000000u), "too large"},
      {"many_pixels.bmp", BmpClaiming(16384, 16384), "too large"},
  };
  for (const Case& c : cases) {
    const auto path = OutputDir() / c.name;
    WriteBytes(path, c.bytes);
    try {
      LoadPicture(path.string());
      ADD_FAILURE() << c.name << " loaded";
    } catch (const GameError& e) {
      EXPECT_EQ(e.failure(), Failure::BadPicture) << c.name;
      EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << e.what();
    }
  }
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
