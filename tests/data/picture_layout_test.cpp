// The places where the screens read the pictures pixel for pixel: logo
// letter cells, eye frames, overlay pieces, masks and windows.

#include <gtest/gtest.h>

#include "data_folder_fixture.h"
#include "paint_constants.h"

namespace kv {
namespace {

using testing::Cut;
using testing::DataPicture;
using testing::Luminance;
using testing::MeanLuminance;
using testing::Page;
using testing::SamePixels;

using datagen::kWhite;

bool IsInk(Colour c) {
  return Luminance(c) < 160;
}

const Surface& TitleStrip() {
  static const Surface strip = DataPicture("gmdat\\pxl\\scr\\Title.dat");
  return strip;
}
const Surface& IntroStrip() {
  static const Surface strip = DataPicture("gmdat\\pxl\\scr\\intro.dat");
  return strip;
}
const Surface& GameStrip() {
  static const Surface strip = DataPicture("gmdat\\pxl\\scr\\Game.dat");
  return strip;
}

TEST(TitlePicture, LogoLettersFillExactlyTheirCells) {
  const Surface logo = Page(TitleStrip(), 2);
  const int cells[11][2] = {{194, 211}, {215, 232}, {236, 253}, {278, 295}, {299, 316}, {320, 337},
                            {341, 358}, {362, 382}, {386, 403}, {407, 424}, {428, 445}};
  // Every cell holds a letter...
  for (const auto& cell : cells) {
    int ink = 0;
    for (int y = 228; y <= 251; ++y)
      for (int x = cell[0]; x <= cell[1]; ++x) ink += IsInk(logo.Pixel(x, y));
    EXPECT_GT(ink, 20) << "cell at " << cell[0];
  }
  // ...and nothing around the cells is inked, so the white covers of the
  // splash hide the letters without a trace and uncover them whole.
  for (int y = 214; y <= 260; ++y)
    for (int x = 150; x <= 490; ++x) {
      bool in_cell = false;
      for (const auto& cell : cells)
        in_cell |= y >= 228 && y <= 251 && x >= cell[0] && x <= cell[1];
      if (!in_cell) {
        ASSERT_EQ(logo.Pixel(x, y), kWhite) << x << "," << y;
      }
    }
}

TEST(TitlePicture, ClawOverlayDarkensOnlyWhereItScratches) {
  const Surface claws = Cut(TitleStrip(), 0, 1440, 370, 480);
  int white = 0, dark = 0;
  for (Colour c : claws.Pixels()) {
    white += c == kWhite;
    dark += Luminance(c) < 100;
  }
  // Laid on with AND: white leaves the logo alone.
  EXPECT_GT(white, 370 * 480 * 8 / 10);
  EXPECT_GT(dark, 2000);
  // The scratches cross the letters of the logo (drawn at column 135).
  int over_letters = 0;
  for (int y = 228; y <= 251; ++y)
    for (int x = 194 - 135; x <= 445 - 135; ++x) over_letters += claws.Pixel(x, y) != kWhite;
  EXPECT_GT(over_letters, 100);
}

TEST(TitlePicture, EyeFramesBlinkAndJoinTheFaceSeamlessly) {
  const Surface title = Page(TitleStrip(), 3);
  struct Eye {
    int source_x, dest_x;
  };
  for (const Eye eye : {Eye{459, 253}, Eye{550, 430}}) {
    const Surface open = Cut(title, eye.dest_x, 152, 90, 75);
    const Surface half = Cut(TitleStrip(), eye.source_x, 1441, 90, 75);
    const Surface shut = Cut(TitleStrip(), eye.source_x, 1517, 90, 75);
    EXPECT_FALSE(SamePixels(open, half));
    EXPECT_FALSE(SamePixels(half, shut));
    // The outer ring of each frame is the face itself.
    for (const Surface* frame : {&half, &shut})
      for (int y = 0; y < 75; ++y)
        for (int x = 0; x < 90; ++x) {
          if (x > 1 && x < 88 && y > 1 && y < 73) continue;
          ASSERT_EQ(frame->Pixel(x, y), open.Pixel(x, y)) << eye.dest_x << ": " << x << "," << y;
        }
  }
}

TEST(TitlePicture, TextAreasLetTheirLettersRead) {
  // The title menus draw dark entries and a white selected entry over the
  // middle of page 1: it must be neither too dark nor too light.
  const Surface menu = Page(TitleStrip(), 1);
  const double middle = MeanLuminance(menu, 200, 185, 440, 325);
  EXPECT_GT(middle, 90);
  EXPECT_LT(middle, 200);
  // "- PRESS START -" is drawn white at the foot of the title screen.
  EXPECT_LT(MeanLuminance(Page(TitleStrip(), 3), 240, 448, 400, 462), 90);
  // The credits scroll in white over the left of both backgrounds.
  const Surface credits = DataPicture("gmdat\\pxl\\scr\\Credits.dat");
  for (int page = 1; page <= 2; ++page)
    EXPECT_LT(MeanLuminance(Page(credits, page), 20, 0, 380, 479), 40) << "page " << page;
}

TEST(IntroPicture, PiecesChangeOnlyTheirPlacesAndJoinPageOne) {
  const Surface room = Page(IntroStrip(), 1);
  struct Piece {
    const char* name;
    int strip_row, width, height, x, y;
  };
  const Piece pieces[] = {
      {"A", 2933, 32, 28, 268, 401}, {"B", 2919, 39, 14, 285, 76}, {"C", 2880, 69, 39, 275, 92}};
  for (const Piece& p : pieces) {
    SCOPED_TRACE(p.name);
    const Surface piece = Cut(IntroStrip(), 0, p.strip_row, p.width, p.height);
    const Surface under = Cut(room, p.x, p.y, p.width, p.height);
    EXPECT_FALSE(SamePixels(piece, under)) << "the piece shows something new";
    for (int x = 0; x < p.width; ++x) {
      EXPECT_EQ(piece.Pixel(x, 0), under.Pixel(x, 0));
      EXPECT_EQ(piece.Pixel(x, p.height - 1), under.Pixel(x, p.height - 1));
    }
  }
  // After each line the story restores the mouth from row 93 only: page 1's
  // row 92 must be the mouth piece's own top row (checked above), so nothing
  // of the open mouth stays behind.
}

TEST(IntroPicture, SpeechBoxAreasAreCalm) {
  // Each story page keeps the place of its speech box free of busy detail:
  // a low spread of brightness there.
  struct Area {
    int page, x, y, width, height;
  };
  for (const Area a :
       {Area{1, 15, 50, 180, 210}, Area{2, 385, 60, 235, 160}, Area{3, 10, 40, 180, 165},
        Area{4, 400, 40, 200, 140}, Area{5, 10, 393, 210, 75}, Area{6, 10, 378, 380, 90}}) {
    SCOPED_TRACE("page " + std::to_string(a.page));
    const Surface page = Page(IntroStrip(), a.page);
    const double mean = MeanLuminance(page, a.x, a.y, a.x + a.width - 1, a.y + a.height - 1);
    double spread = 0;
    for (int y = a.y; y < a.y + a.height; ++y)
      for (int x = a.x; x < a.x + a.width; ++x)
        spread += std::abs(Luminance(page.Pixel(x, y)) - mean);
    EXPECT_LT(spread / (a.width * a.height), 30);
  }
}

TEST(GamePicture, WorldFrameLeavesItsWindowBlack) {
  const Surface frame = Page(GameStrip(), 4);
  for (int y = 115; y <= 364; ++y)
    for (int x = 155; x <= 484; ++x) ASSERT_EQ(frame.Pixel(x, y), 0u) << x << "," << y;
  EXPECT_GT(MeanLuminance(frame, 0, 0, 639, 100), 10) << "a frame around it";
}

TEST(GamePicture, DocumentPanelAndItsMaskAgree) {
  const Surface panel = Page(GameStrip(), 1);
  const Surface mask = Page(GameStrip(), 5);
  int paper = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      const Colour m = mask.Pixel(x, y);
      ASSERT_TRUE(m == 0 || m == kWhite) << x << "," << y;
      if (m == kWhite) {
        ASSERT_EQ(panel.Pixel(x, y), 0u) << x << "," << y;
      }
      paper += m == 0;
    }
  // The text (140..500 x 90..390) and the scroll bar track (540..550) lie on the paper.
  for (int y = 90; y <= 390; y += 10)
    for (int x : {140, 300, 500, 540, 550}) EXPECT_EQ(mask.Pixel(x, y), 0u) << x << "," << y;
  EXPECT_GT(paper, 640 * 480 / 3);
}

TEST(GamePicture, BackdropPageTilesWithoutSeams) {
  // The tourney tiles page 3 and drifts it a pixel a frame.
  const Surface pattern = Page(GameStrip(), 3);
  for (int y = 0; y < 480; ++y) {
    ASSERT_EQ(pattern.Pixel(0, y), pattern.Pixel(80, y)) << y;
    ASSERT_EQ(pattern.Pixel(639, y), pattern.Pixel(559, y)) << y;
  }
  for (int x = 0; x < 640; ++x) {
    ASSERT_EQ(pattern.Pixel(x, 0), pattern.Pixel(x, 80)) << x;
    ASSERT_EQ(pattern.Pixel(x, 479), pattern.Pixel(x, 399)) << x;
  }
}

}  // namespace
}  // namespace kv
