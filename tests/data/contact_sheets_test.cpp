// Renders the generated screen pictures into PNG contact sheets under the
// build folder, laid out and overlaid the way the screens use them, with the
// game's own fonts, so that they can be looked at.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "data_folder_fixture.h"
#include "platform/headless_backend.h"
#include "ui/builtin_effect_pictures.h"
#include "ui/game.h"
#include "ui/text_layout.h"
#include "ui/text_render.h"

namespace kv {
namespace {

using testing::Cut;
using testing::DataPicture;
using testing::Page;

using testing::kSheets;

class ContactSheets : public ::testing::Test {
 protected:
  ContactSheets() : game(std::make_unique<HeadlessBackend>(HeadlessOptions{})) {
    std::filesystem::create_directories(kSheets);
  }

  // Text as the screens draw it: dark (the glyph pass), light (the mask
  // pass) or ink on anything (both).
  void Dark(Surface& on, std::string_view text, int x, int y, bool bold = false, int width = 0,
            int height = 0) {
    DrawText(game, text, x, y,
             {.font = 1,
              .glyph_op = rop::kSrcAnd,
              .bold = bold,
              .char_width = width,
              .char_height = height,
              .target = &on});
  }
  void Light(Surface& on, std::string_view text, int x, int y, bool bold = false, int width = 0,
             int height = 0) {
    DrawText(game, text, x, y,
             {.font = 1,
              .mask_op = rop::kSrcPaint,
              .bold = bold,
              .char_width = width,
              .char_height = height,
              .target = &on});
  }
  void LightCentred(Surface& on, std::string_view text, int y, bool bold = false, int width = 0,
                    int height = 0) {
    const int w = MeasureText(game, text, 1, width, height);
    Light(on, text, 320 - w / 2, y, bold, width, height);
  }
  void DarkCentred(Surface& on, std::string_view text, int y, bool bold = false, int width = 0,
                   int height = 0) {
    const int w = MeasureText(game, text, 1, width, height);
    Dark(on, text, 320 - w / 2, y, bold, width, height);
  }

  // A filled box with a border, in copy mode.
  static void Box(Surface& on, int x, int y, int w, int h, Colour fill, Colour border) {
    FillRect(on, {x, y, w + 1, h + 1}, fill, pen::kCopy);
    FrameRect(on, {x, y, w + 1, h + 1}, border, pen::kCopy);
  }

  static void Save(const std::vector<Surface>& pages, int columns, const std::string& name) {
    const int rows = (static_cast<int>(pages.size()) + columns - 1) / columns;
    Surface sheet(columns * 650 + 10, rows * 490 + 10, Rgb(40, 40, 48));
    for (std::size_t i = 0; i < pages.size(); ++i) {
      const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
      Blit(sheet, {10 + column * 650, 10 + row * 490, pages[i].width(), pages[i].height()},
           pages[i], {0, 0}, rop::kSrcCopy);
    }
    const auto path = kSheets / name;
    SavePng(sheet, path.string());
    EXPECT_GT(std::filesystem::file_size(path), 10000u) << path;
  }

  Game game;
};

TEST_F(ContactSheets, TitlePictures) {
  const Surface strip = DataPicture("gmdat\\pxl\\scr\\Title.dat");

  // The main menu over page 1, as the title menu draws it.
  Surface menu = Page(strip, 1);
  const int count = 3, width = 9 * 20, x = 320 - width / 2, y0 = 250 - 15 * count;
  FillRect(menu, {x, y0, width - 2, 30 * count + 11}, Rgb(24, 0, 0), pen::kMerge);
  FrameRect(menu, {x, y0, width - 2, 30 * count + 11}, Rgb(240, 0, 0), pen::kMask);
  DarkCentred(menu, "Career", y0 + 10, true, 10, 20);
  LightCentred(menu, "< Options >", y0 + 40, true, 10, 20);
  DarkCentred(menu, "Quit", y0 + 70, true, 10, 20);

  // The logo half way through the splash: five letters still covered, the
  // claws over it.
  Surface logo = Page(strip, 2);
  const int covered[5][2] = {{194, 211}, {236, 253}, {299, 316}, {362, 382}, {428, 445}};
  for (const auto& cell : covered)
    FillRect(logo, Rect::FromCorners(cell[0], 228, cell[1], 251), 0xFFFFFF, pen::kCopy);
  Surface logo_clawed = Page(strip, 2);
  Blit(logo_clawed, {135, 0, 370, 480}, strip, {0, 1440}, rop::kSrcAnd);

  Surface title = Page(strip, 3);
  LightCentred(title, "- PRESS START -", 450, true);
  Surface blinking = Page(strip, 3);
  Blit(blinking, {253, 152, 90, 75}, strip, {459, 1441}, rop::kSrcCopy);
  Blit(blinking, {430, 152, 90, 75}, strip, {550, 1441}, rop::kSrcCopy);

  Save({menu, logo, logo_clawed, title, blinking, Page(strip, 4)}, 3, "title_sheet.png");
}

TEST_F(ContactSheets, CreditsPictures) {
  const Surface strip = DataPicture("gmdat\\pxl\\scr\\Credits.dat");
  std::vector<Surface> pages;
  for (int page = 1; page <= 2; ++page) {
    Surface shown = Page(strip, page);
    Light(shown, "{WIDTH:20}{BOLD:TRUE}Pictures{BOLD:FALSE}{WIDTH:10}", 20, 120 + page * 40);
    Light(shown, "Marisol Tenvey", 20, 144 + page * 40);
    Light(shown, "Ilse Varnhollow", 20, 168 + page * 40);
    pages.push_back(shown);
  }
  Save(pages, 2, "credits_sheet.png");
}

TEST_F(ContactSheets, IntroPictures) {
  const Surface strip = DataPicture("gmdat\\pxl\\scr\\intro.dat");
  const Surface game_strip = DataPicture("gmdat\\pxl\\scr\\Game.dat");
  std::vector<Surface> pages;

  // Scene 1: the narration box over page 4 of the play screens.
  Surface narration = Page(game_strip, 4);
  FillRect(narration, {155, 115, 331, 251}, 0, pen::kCopy);
  Box(narration, 160, 120, 320, 240, Rgb(252, 240, 180), Rgb(170, 0, 0));
  Dark(narration, "The land of Viduzir is wide", 175, 200);
  Dark(narration, "and wild. In its meadows...", 175, 215);
  pages.push_back(narration);

  // Edward talking: page 1 with his open eyes and mouth, and the pet awake.
  Surface edward = Page(strip, 1);
  Blit(edward, {268, 401, 32, 28}, strip, {0, 2933}, rop::kSrcCopy);
  Blit(edward, {285, 76, 39, 14}, strip, {0, 2919}, rop::kSrcCopy);
  Blit(edward, {275, 92, 69, 39}, strip, {0, 2880}, rop::kSrcCopy);
  Box(edward, 15, 50, 180, 150, Rgb(0, 51, 153), 0xFFFFFF);
  Light(edward, "Ah, Bo! Come in,", 22, 58, true, 9);
  Light(edward, "come in, out of", 22, 73, true, 9);
  Light(edward, "the rain.", 22, 88, true, 9);
  pages.push_back(edward);

  struct SpeechPage {
    int page, x, y, w, h;
  };
  for (const SpeechPage s : {SpeechPage{2, 385, 60, 235, 160}, SpeechPage{3, 10, 40, 180, 165},
                             SpeechPage{4, 400, 40, 200, 140}, SpeechPage{5, 10, 393, 210, 75},
                             SpeechPage{6, 10, 378, 380, 90}}) {
    Surface shown = Page(strip, s.page);
    Box(shown, s.x, s.y, s.w, s.h, Rgb(0, 51, 153), 0xFFFFFF);
    Light(shown, "Edward says so.", s.x + 8, s.y + 8, true, 9);
    pages.push_back(shown);
  }
  // The three pieces, enlarged, beside the talking face.
  Surface pieces(640, 480, Rgb(40, 40, 48));
  StretchBlit(pieces, strip,
              {.dx = 10, .dy = 10, .dw = 276, .dh = 156, .sx = 0, .sy = 2880, .sw = 69, .sh = 39});
  StretchBlit(pieces, strip,
              {.dx = 10, .dy = 180, .dw = 156, .dh = 56, .sx = 0, .sy = 2919, .sw = 39, .sh = 14});
  StretchBlit(pieces, strip,
              {.dx = 10, .dy = 250, .dw = 128, .dh = 112, .sx = 0, .sy = 2933, .sw = 32, .sh = 28});
  pages.push_back(pieces);
  Save(pages, 4, "intro_sheet.png");
}

TEST_F(ContactSheets, PlayScreenPictures) {
  const Surface strip = DataPicture("gmdat\\pxl\\scr\\Game.dat");
  const Surface intro = DataPicture("gmdat\\pxl\\scr\\intro.dat");
  std::vector<Surface> pages;

  // The document reader over whatever was on screen: mask with AND, paper with OR.
  Surface document = Page(intro, 2);
  Blit(document, {0, 0, 640, 480}, strip, {0, 4 * 480}, rop::kSrcAnd);
  Blit(document, {0, 0, 640, 480}, strip, {0, 0}, rop::kSrcPaint);
  Dark(document, "Dear breeder,", 140, 90);
  Dark(document, "the kennel club of Jasper meets", 140, 110);
  Dark(document, "every evening at the old mill.", 140, 130);
  pages.push_back(document);

  Surface table = Page(strip, 2);
  Box(table, -2, 366, 644, 125, Rgb(0, 0, 10), Rgb(70, 0, 0));
  DarkCentred(table, "CLEAR TABLE!", 215, true, 9);
  pages.push_back(table);

  // The match screen: the arena view, the report box.
  Surface match = Page(strip, 3);
  Blit(match, {10, 50, 320, 169}, intro, {0, 2 * 480 + 150}, rop::kSrcCopy);
  Box(match, 10, 230, 620, 240, Rgb(252, 240, 180), Rgb(170, 0, 0));
  // The breeder's name: the mask pass whitens, the glyph pass inks over it.
  const int name_width = MeasureText(game, "BO BUBBLE", 1, 20, 20);
  DrawText(game, "BO BUBBLE", 320 - name_width / 2, 15,
           {.font = 1,
            .glyph_op = rop::kSrcAnd,
            .mask_op = rop::kSrcPaint,
            .bold = true,
            .char_width = 20,
            .char_height = 20,
            .target = &match});
  pages.push_back(match);

  // The world view: map cells in the window, the frame laid over with OR.
  Surface world(640, 480, 0);
  for (int y = 115; y < 365; y += 10)
    for (int x = 155; x < 485; x += 10)
      FillRect(world, {x, y, 10, 10}, ((x + y) / 10) % 7 ? Rgb(70, 150, 80) : Rgb(60, 110, 200),
               pen::kCopy);
  Blit(world, {0, 0, 640, 480}, strip, {0, 3 * 480}, rop::kSrcPaint);
  Box(world, 225, 16, 190, 40, Rgb(252, 240, 180), Rgb(170, 0, 0));
  DarkCentred(world, "THE WORLD", 30);
  pages.push_back(world);

  // The encounter screen with a backdrop in its window and the message box.
  Surface encounter = Page(strip, 6);
  Blit(encounter, {160, 20, 320, 169}, intro, {100, 480 + 200}, rop::kSrcCopy);
  Box(encounter, 33, 235, 574, 210, Rgb(252, 240, 180), Rgb(170, 0, 0));
  DarkCentred(encounter, "You encounter a wild kibbix!", 300, true);
  pages.push_back(encounter);

  // The tourney's drifting tiles, caught part way.
  Surface tourney(640, 480);
  for (const auto& [dx, dy] :
       {std::pair{-37, 23}, std::pair{603, -457}, std::pair{603, 23}, std::pair{-37, -457}})
    Blit(tourney, {dx, dy, 640, 480}, strip, {0, 2 * 480}, rop::kSrcCopy);
  pages.push_back(tourney);
  Save(pages, 3, "play_sheet.png");
}

// The state icons as the match draws them (silhouette SRCPAINT, icon
// SRCAND) over a light and a dark ground, each beside its word; the arrows (mask SRCAND, picture
// SRCPAINT) and the three please-wait frames.
TEST_F(ContactSheets, BuiltInStateArrowAndEyePictures) {
  const Surface icons = MakeStateIconPics();
  const Surface arrows = MakeArrowPics();
  const Surface eyes = MakeEyePics();
  const char* words[] = {"crippled",      "blind",
                         "bleeding",      "burning",
                         "stunned",       "asleep",
                         "confused",      "poisoned",
                         "unconscious",   "prone",
                         "ensnared",      "pinned",
                         "burrowed",      "withdrawn",
                         "tucked up",     "flying",
                         "slippery",      "flame-shielded",
                         "star-shielded", "poisonous",
                         "venomous",      "electrically charged",
                         "hiding",        "invisible",
                         "force-fielded"};
  Surface page(640, 480, Rgb(252, 240, 180));
  Box(page, 330, 0, 310, 480, Rgb(30, 40, 60), Rgb(30, 40, 60));
  for (int n = 1; n <= 25; ++n) {
    const int y = 4 + (n - 1) * 19;
    for (const int x : {6, 336}) {
      Blit(page, {x, y, 10, 10}, icons, {11 * (n - 1), 0}, rop::kSrcPaint);
      Blit(page, {x, y, 10, 10}, icons, {11 * (n - 1), 11}, rop::kSrcAnd);
    }
    Dark(page, words[n - 1], 24, y);
    Light(page, words[n - 1], 354, y);
  }
  Surface more(640, 480, Rgb(252, 240, 180));
  for (int n = 0; n < 4; ++n) {
    const int x = 20 + 60 * n;
    Blit(more, {x, 20, 10, 10}, arrows, {11 * n, 11}, rop::kSrcAnd);
    Blit(more, {x, 20, 10, 10}, arrows, {11 * n, 0}, rop::kSrcPaint);
    StretchBlit(more, arrows,
                {.dx = x,
                 .dy = 40,
                 .dw = 40,
                 .dh = 40,
                 .sx = 11 * n,
                 .sy = 11,
                 .sw = 10,
                 .sh = 10,
                 .raster_op = rop::kSrcAnd});
    StretchBlit(more, arrows,
                {.dx = x,
                 .dy = 40,
                 .dw = 40,
                 .dh = 40,
                 .sx = 11 * n,
                 .sy = 0,
                 .sw = 10,
                 .sh = 10,
                 .raster_op = rop::kSrcPaint});
  }
  for (int f = 0; f < 3; ++f)
    Blit(more, {20 + 200 * (f % 3), 120, 180, 75}, eyes, {0, 76 * f}, rop::kSrcCopy);
  Blit(more, {20, 220, 181, 228}, eyes, {0, 0}, rop::kSrcCopy);
  Save({page, more}, 2, "builtin_pictures_sheet.png");
}

}  // namespace
}  // namespace kv
