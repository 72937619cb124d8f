// Build-time generator of the game's built-in pictures: the glyph cells of the
// four bitmap fonts and the curtain mask of the curtain wipe. Writes one C++
// source file that kv_ui compiles in, so the game needs no font file at run
// time. Glyphs come from a DejaVu face rendered through SDL2_ttf.
//
//   fontgen <output.cpp> <font folder> [--preview <file.png>]
//
// The preview is an enlarged sheet of every cell, for looking at the result.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "util/atomic_file.h"

namespace {

constexpr int kFirstCode = 32;
constexpr int kLastCode = 122;
constexpr int kCellCount = kLastCode - kFirstCode + 1;

struct FontRecipe {
  const char* face;  // file under the font folder
  int point_size;    // pixels per em (rendered at 72 dpi)
  int cell_width;
  int cell_height;
  bool smooth;  // anti-aliased edges; otherwise crisp monochrome hinting
};

// Fonts 1 and 4 are the everyday 10 x 10 text: the regular face with
// monochrome hinting keeps every stroke on whole pixels, which is what stays
// readable at that size, and the renderer's bold (each letter drawn again one
// pixel to the right) turns it into a clean bold; a bold face doubled that
// way clogs. Fonts 2 and 3 are large headings: condensed bold with smooth
// edges.
constexpr FontRecipe kRecipes[4] = {
    {"DejaVuSans.ttf", 10, 10, 10, false},
    {"DejaVuSansCondensed-Bold.ttf", 20, 20, 20, true},
    {"DejaVuSansCondensed-Bold.ttf", 28, 30, 30, true},
    {"DejaVuSans.ttf", 10, 10, 10, false},
};

// Coverage 0..255 of one glyph, positioned in its cell.
using Cells = std::vector<std::uint8_t>;  // kCellCount cells of w x h, row-major

std::uint8_t CoverageAt(const SDL_Surface* g, int x, int y) {
  if (x < 0 || y < 0 || x >= g->w || y >= g->h) return 0;
  return static_cast<const std::uint8_t*>(g->pixels)[y * g->pitch + x];
}

SDL_Surface* RenderGlyph(TTF_Font* font, int code, bool smooth) {
  // Shaded rendering gives an 8-bit surface whose pixel index is the ink
  // coverage, 0 for background.
  if (smooth)
    return TTF_RenderGlyph_Shaded(font, static_cast<Uint16>(code), SDL_Color{255, 255, 255, 255},
                                  SDL_Color{0, 0, 0, 255});
  // FreeType's monochrome rasteriser keeps thin curves joined (its dropout
  // control), where cutting the shaded coverage at a threshold breaks the
  // bows of "(" and ")" into a dot and a bar.
  SDL_Surface* solid =
      TTF_RenderGlyph_Solid(font, static_cast<Uint16>(code), SDL_Color{255, 255, 255, 255});
  if (solid == nullptr) return nullptr;
  for (int y = 0; y < solid->h; ++y)
    for (int x = 0; x < solid->w; ++x) {
      auto* p = static_cast<std::uint8_t*>(solid->pixels) + y * solid->pitch + x;
      *p = *p != 0 ? 255 : 0;
    }
  return solid;
}

bool MakeCells(const std::string& folder, const FontRecipe& recipe, Cells& cells) {
  const std::string path = folder + "/" + recipe.face;
  TTF_Font* font = TTF_OpenFontDPI(path.c_str(), recipe.point_size, 72, 72);
  if (font == nullptr) {
    std::fprintf(stderr, "fontgen: cannot open %s: %s\n", path.c_str(), TTF_GetError());
    return false;
  }
  TTF_SetFontHinting(font, recipe.smooth ? TTF_HINTING_LIGHT : TTF_HINTING_MONO);

  // Every glyph of a face shares the baseline. Put the highest ink of the
  // whole set on the cell's first row, so capitals and descenders both fit.
  // The underscore hangs lowest of all; it alone is lifted into the cell.
  const int threshold = recipe.smooth ? 24 : 128;
  int top = 1 << 20, bottom = -1;
  for (int code = kFirstCode + 1; code <= kLastCode; ++code) {
    SDL_Surface* g = RenderGlyph(font, code, recipe.smooth);
    if (g == nullptr) continue;
    for (int y = 0; y < g->h; ++y)
      for (int x = 0; x < g->w; ++x)
        if (CoverageAt(g, x, y) >= threshold) {
          top = std::min(top, y);
          if (code != '_') bottom = std::max(bottom, y);
        }
    SDL_FreeSurface(g);
  }
  const int w = recipe.cell_width, h = recipe.cell_height;
  if (bottom - top + 1 > h)
    std::fprintf(stderr, "fontgen: %s at %d px spans %d rows in a %d-row cell\n", recipe.face,
                 recipe.point_size, bottom - top + 1, h);

  cells.assign(static_cast<std::size_t>(kCellCount) * w * h, 0);
  for (int code = kFirstCode; code <= kLastCode; ++code) {
    SDL_Surface* g = RenderGlyph(font, code, recipe.smooth);
    if (g == nullptr) continue;
    int left = 1 << 20, right = -1, low = -1;
    for (int y = 0; y < g->h; ++y)
      for (int x = 0; x < g->w; ++x)
        if (CoverageAt(g, x, y) > 0) {
          left = std::min(left, x);
          right = std::max(right, x);
          if (CoverageAt(g, x, y) >= threshold) low = std::max(low, y);
        }
    const int lift = std::max(0, low - top - (recipe.cell_height - 1));
    // Centre the ink in the cell minus its last column, which stays blank as
    // the gap to the next character (and is the column dropped when text is
    // squeezed to 9 pixels a character).
    const int ink_width = right >= left ? right - left + 1 : 0;
    const int room = w - 1;
    const int shift_x = ink_width > 0 ? std::max(0, (room - ink_width + 1) / 2) - left : 0;
    std::uint8_t* cell = cells.data() + static_cast<std::size_t>(code - kFirstCode) * w * h;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        int v = CoverageAt(g, x - shift_x, y + top + lift);
        if (!recipe.smooth) v = v >= threshold ? 255 : 0;
        cell[y * w + x] = static_cast<std::uint8_t>(v);
      }
    SDL_FreeSurface(g);
  }
  TTF_CloseFont(font);
  return true;
}

// The curtain mask: 640 x 480, black (true) and white. The upper half is the
// lower edge of a curtain coming down, the lower half the upper edge of one
// coming up; both are mirror-symmetric and drape in rounded scallops that
// hang deepest at the sides and open towards the middle.
std::vector<bool> MakeCurtain() {
  constexpr int kWidth = 640, kHeight = 480, kHalf = 320;
  std::vector<bool> black(static_cast<std::size_t>(kWidth) * kHeight, false);
  constexpr double kScallop = 40.0;  // width of one rounded festoon
  constexpr double kPi = 3.14159265358979323846;
  for (int x = 0; x < kWidth; ++x) {
    // Distance from the outer edge, the same for both sides.
    const double d = (x < kHalf ? x : kWidth - 1 - x) + 0.5;
    const double toward_middle = d / kHalf;  // 0 at the sides, 1 in the middle
    // The drape's hem: deep at the sides, lifting towards the middle.
    const double hem = 18.0 + 104.0 * (1.0 - toward_middle) * (1.0 - toward_middle) +
                       6.0 * std::cos(toward_middle * kPi * 3.0) * (1.0 - toward_middle);
    // Each festoon hangs in a half-ellipse below the hem.
    const double t = std::fmod(d, kScallop) / kScallop;  // 0..1 across a festoon
    const double festoon = 22.0 * std::sqrt(std::max(0.0, 1.0 - (2.0 * t - 1.0) * (2.0 * t - 1.0)));
    const int upper_edge = std::clamp(static_cast<int>(hem + festoon), 2, 148);  // first white row
    for (int y = 0; y < upper_edge; ++y) black[static_cast<std::size_t>(y) * kWidth + x] = true;
    // The rising curtain reaches up from the bottom with a shallower hem.
    const double rise = 12.0 + 70.0 * (1.0 - toward_middle) * (1.0 - toward_middle) + festoon * 0.8;
    const int lower_edge = std::clamp(479 - static_cast<int>(rise), 350, 478);  // first black row
    for (int y = lower_edge; y < kHeight; ++y)
      black[static_cast<std::size_t>(y) * kWidth + x] = true;
  }
  return black;
}

void WriteArray(std::ostream& out, const std::vector<std::uint8_t>& bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    out << static_cast<int>(bytes[i]) << ',';
    if (i % 32 == 31) out << '\n';
  }
}

bool WritePreview(const std::string& path, const Cells (&fonts)[4],
                  const std::vector<bool>& curtain) {
  constexpr int kZoom = 3;
  constexpr int kPerRow = 23;
  int sheet_w = 640, sheet_h = 480 + 8;
  for (const FontRecipe& r : kRecipes) {
    sheet_w = std::max(sheet_w, kPerRow * (r.cell_width + 1) * kZoom);
    sheet_h += ((kCellCount + kPerRow - 1) / kPerRow) * (r.cell_height + 1) * kZoom + 8;
  }
  SDL_Surface* sheet =
      SDL_CreateRGBSurfaceWithFormat(0, sheet_w, sheet_h, 32, SDL_PIXELFORMAT_ABGR8888);
  if (sheet == nullptr) return false;
  SDL_FillRect(sheet, nullptr, 0xFF808080);
  int oy = 0;
  for (int f = 0; f < 4; ++f) {
    const FontRecipe& r = kRecipes[f];
    for (int i = 0; i < kCellCount; ++i) {
      const int cx = (i % kPerRow) * (r.cell_width + 1) * kZoom;
      const int cy = oy + (i / kPerRow) * (r.cell_height + 1) * kZoom;
      for (int y = 0; y < r.cell_height; ++y)
        for (int x = 0; x < r.cell_width; ++x) {
          const int v =
              255 - fonts[f][(static_cast<std::size_t>(i) * r.cell_height + y) * r.cell_width + x];
          SDL_Rect px{cx + x * kZoom, cy + y * kZoom, kZoom, kZoom};
          SDL_FillRect(sheet, &px, 0xFF000000u | v | (v << 8) | (v << 16));
        }
    }
    oy += ((kCellCount + kPerRow - 1) / kPerRow) * (r.cell_height + 1) * kZoom + 8;
  }
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      SDL_Rect px{x, oy + y, 1, 1};
      SDL_FillRect(sheet, &px,
                   curtain[static_cast<std::size_t>(y) * 640 + x] ? 0xFF000000u : 0xFFFFFFFFu);
    }
  const bool ok = IMG_SavePNG(sheet, path.c_str()) == 0;
  SDL_FreeSurface(sheet);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: fontgen <output.cpp> <font folder> [--preview <file.png>]\n");
    return 2;
  }
  const std::string output = argv[1];
  const std::string folder = argv[2];
  std::string preview;
  if (argc >= 5 && std::string(argv[3]) == "--preview") preview = argv[4];

  if (TTF_Init() != 0) {
    std::fprintf(stderr, "fontgen: %s\n", TTF_GetError());
    return 1;
  }
  Cells fonts[4];
  bool ok = true;
  for (int f = 0; f < 4 && ok; ++f) ok = MakeCells(folder, kRecipes[f], fonts[f]);
  TTF_Quit();
  if (!ok) return 1;
  const std::vector<bool> curtain = MakeCurtain();

  std::ostringstream out;
  out << "// Generated by tools/fontgen at build time. Do not edit.\n"
         "#include \"ui/builtin_picture_data.h\"\n\nnamespace kv::builtin {\nnamespace {\n";
  for (int f = 0; f < 4; ++f) {
    out << "const std::uint8_t kFont" << f + 1 << "[] = {\n";
    WriteArray(out, fonts[f]);
    out << "};\n";
  }
  // The curtain as runs along each row, alternating black and white and
  // starting with black (a first run of 0 when the row starts white).
  std::vector<std::uint16_t> runs;
  std::vector<std::uint32_t> row_start;
  for (int y = 0; y < 480; ++y) {
    row_start.push_back(static_cast<std::uint32_t>(runs.size()));
    bool colour = true;
    int x = 0;
    while (x < 640) {
      int n = 0;
      while (x + n < 640 && curtain[static_cast<std::size_t>(y) * 640 + x + n] == colour) ++n;
      runs.push_back(static_cast<std::uint16_t>(n));
      x += n;
      colour = !colour;
    }
  }
  row_start.push_back(static_cast<std::uint32_t>(runs.size()));
  out << "const std::uint16_t kCurtainRuns[] = {\n";
  for (std::size_t i = 0; i < runs.size(); ++i) out << runs[i] << (i % 32 == 31 ? ",\n" : ",");
  out << "};\nconst std::uint32_t kCurtainRowStart[] = {\n";
  for (std::size_t i = 0; i < row_start.size(); ++i)
    out << row_start[i] << (i % 16 == 15 ? ",\n" : ",");
  out << "};\n}  // namespace\n\nconst GlyphCells kFontGlyphs[4] = {\n";
  for (int f = 0; f < 4; ++f)
    out << "    {" << kRecipes[f].cell_width << ", " << kRecipes[f].cell_height << ", kFont"
        << f + 1 << "},\n";
  out << "};\n\nconst CurtainRuns kCurtain = {kCurtainRuns, kCurtainRowStart};\n\n}  // namespace "
         "kv::builtin\n";

  // Written only when the content changed, so an unchanged run does not
  // make the game rebuild.
  try {
    kv::WriteFileIfChanged(output, out.str());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "fontgen: %s\n", error.what());
    return 1;
  }
  if (!preview.empty() && !WritePreview(preview, fonts, curtain)) {
    std::fprintf(stderr, "fontgen: cannot write preview %s\n", preview.c_str());
    return 1;
  }
  return 0;
}
