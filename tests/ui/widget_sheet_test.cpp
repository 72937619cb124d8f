// Renders the widgets and every font into one picture under the build
// folder's test-output, to be looked at: the text must read well.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/picture_file.h"
#include "platform/virtual_keys.h"
#include "ui/draw_kit.h"
#include "ui/menus.h"
#include "ui/text_layout.h"
#include "ui/text_panel.h"
#include "ui/text_widgets.h"
#include "ui_fixture.h"

namespace kv {
namespace {

using testing::UiFixture;

// A small portrait sheet: portrait 1 is a round face, its mask four cells to
// the right.
Surface FacePortraits() {
  // Cells are 101 pixels apart and hold 100-pixel pictures, so the sheet is 8 * 101 = 808 wide and
  // the mask of portrait 1 starts at 4 * 101 = 404.
  Surface sheet(808, 101, testing::kWhite);
  Surface mask(100, 100, 0);
  DrawDisc(sheet, 50, 52, 40, Rgb(236, 188, 140), 1.2f, pen::kCopy);
  DrawDisc(sheet, 50, 20, 36, Rgb(120, 70, 30), 0.5f, pen::kCopy);  // hair
  DrawDisc(sheet, 36, 50, 5, Rgb(40, 40, 90), 1.0f, pen::kCopy);
  DrawDisc(sheet, 64, 50, 5, Rgb(40, 40, 90), 1.0f, pen::kCopy);
  FillRectangle(sheet, 38, 72, 62, 75, Rgb(170, 40, 40), pen::kCopy);
  // The mask repeats the centres, sizes and ratios of the face and hair discs, so a change to
  // either must be made in both. Eyes and mouth lie inside the face disc and need no mask of their
  // own.
  DrawDisc(mask, 50, 52, 40, testing::kWhite, 1.2f, pen::kCopy);
  DrawDisc(mask, 50, 20, 36, testing::kWhite, 0.5f, pen::kCopy);
  Blit(sheet, {404, 0, 100, 100}, mask, {0, 0}, rop::kSrcCopy);
  return sheet;
}

TEST(WidgetSheetTest, RendersPanelsMenuSpeechAndFontsToPng) {
  UiFixture f;
  Game& game = f.game;
  Surface& page = game.platform.GFXPage;
  // Each row gets its own colour, from (40, 60, 70) at the top to (99, 107, 149) at row 479, so no
  // channel runs past 255.
  for (int y = 0; y < 480; ++y)  // a dusky ground
    FillRectangle(page, 0, y, 639, y, Rgb(40 + y / 8, 60 + y / 10, 70 + y / 6), pen::kCopy);

  DrawTextPanel(
      game, "The kennel club is closed today.&NEWLINE&{BOLD:TRUE}Come back tomorrow!{BOLD:FALSE}",
      16, 12, 236, 0, {.title = "NOTICE", .fill = Rgb(252, 240, 180), .centre = true});
  DrawTextPanel(game, "A dark panel with light text, as the signs are drawn in the world.", 16, 120,
                236, 0,
                {.fill = Rgb(85, 0, 102),
                 .border = Rgb(255, 255, 255),
                 .bold = true,
                 .mask_op = rop::kSrcPaint,
                 .glyph_op = 0,
                 .centre = true});

  // One line of each font on a light strip.
  FillRectangle(page, 0, 196, 639, 336, Rgb(250, 246, 232), pen::kCopy);
  // Source-and can only darken what is under it, which is why these lines stand on the light strip
  // and not on the dusky ground.
  const TextStyle ink{.glyph_op = rop::kSrcAnd};
  DrawText(game, "Font 1: The quick brown fox jumps over the lazy dog. 0123456789 (!?)", 6, 200,
           ink);
  DrawText(game, "Font 1 bold: Kibbix Viduzir - Breeder's Kennel, Coins: 12,345", 6, 214,
           {.glyph_op = rop::kSrcAnd, .bold = true});
  // The width codes change the character width in mid-string: one space is set at 5, then the text
  // returns to 9.
  DrawText(game,
           "Font 1 at 9: {BOLD:TRUE}1/F1:{BOLD:FALSE}{WIDTH:5} {WIDTH:9}Horse  "
           "abcdefghijklmnopqrstuvwxyz",
           6, 228, {.glyph_op = rop::kSrcAnd, .char_width = 9});
  DrawText(game, "Font 2: Quick Brown Fox 2026", 6, 244, {.font = 2, .glyph_op = rop::kSrcAnd});
  DrawText(game, "Font 3: Fight! Kibbix", 6, 268, {.font = 3, .glyph_op = rop::kSrcAnd});
  DrawText(game, "Font 4: The quick brown fox jumps over the lazy dog. ABCDEFGHIJKLM", 6, 302,
           {.font = 4, .glyph_op = rop::kSrcAnd});
  DrawText(game, "Font 4 bold: NOPQRSTUVWXYZ {FONT:1}then font 1{FONT:4}, {RESCALE:2}big", 6, 316,
           {.font = 4, .glyph_op = rop::kSrcAnd, .bold = true});

  game.ui.Menu.MenuText[1] = "Buy";
  game.ui.Menu.MenuText[2] = "Sell";
  game.ui.Menu.MenuText[3] = "{BOLD:TRUE}Leave{BOLD:FALSE}";
  // Keys are queued before the call because the menu does not return until an entry is picked.
  // Starting on entry 1, Down goes to 2 and Enter takes it, hence the expected 2.
  f.Key(1, vk::kDown);
  f.Key(2, vk::kEnter);
  EXPECT_EQ(ShowListMenu(game, 3, 1, {.title = "SHOP", .top_y = 20}), 2);

  // The portrait sheet must be in place before the speech box opens, since the box draws portrait
  // 1 from it.
  game.ui.NPCPortraits = FacePortraits();
  // Frame numbers count from the present frame, so these two keys come after the frames the menu
  // has used.
  f.Key(1, vk::kEnter);
  f.Key(2, vk::kEnter);
  ShowSpeechBox(game,
                "Welcome, breeder! Your kibbix look hungry. Would you like to buy some "
                "fresh nets, or perhaps a bag of pills?",
                2, 358, 635, 119, {.speaker = "Vidu", .portrait = 1});

  const std::filesystem::path out = std::filesystem::path(KV_TEST_OUTPUT_DIR) / "ui_widgets.png";
  std::filesystem::create_directories(out.parent_path());
  SavePng(page, out.string());
  // Twice the size, for reading the 10-pixel fonts by eye.
  Surface big(1280, 960);
  // Doubling 640 by 480 exactly turns each pixel into a 2 by 2 block, so glyph shapes are not
  // distorted.
  StretchBlit(big, page,
              {.dx = 0, .dy = 0, .dw = 1280, .dh = 960, .sx = 0, .sy = 0, .sw = 640, .sh = 480});
  SavePng(big, (out.parent_path() / "ui_widgets_x2.png").string());
  EXPECT_TRUE(std::filesystem::exists(out));
  // The box starts at (2, 358), its portrait is inset by 10, and (50, 52) is the centre of the
  // face disc, clear of eyes and mouth.
  EXPECT_EQ(page.Pixel(2 + 10 + 50, 358 + 10 + 52), Rgb(236, 188, 140));  // the face
}

}  // namespace
}  // namespace kv
