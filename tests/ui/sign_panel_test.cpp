// The one sign panel: each named place gets the purple, white-framed panel
// at its own box, and a frame of the three is saved under test-output to be
// looked at.
#include "ui/sign_panel.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/picture_file.h"
#include "ui/draw_kit.h"
#include "ui_fixture.h"

namespace kv {
namespace {

using testing::UiFixture;

constexpr Colour kSignFill = Rgb(85, 0, 102);
constexpr Colour kSignBorder = Rgb(255, 255, 255);
constexpr Colour kGround = Rgb(20, 40, 30);

TEST(SignPanel, EachNamedPlaceDrawsThePanelAtItsBox) {
  struct Case {
    const char* text;
    PanelPlace place;
    bool bold;
  };
  // The sign along the bottom last: it overlaps the question above it.
  const Case cases[] = {
      {"A newer version of the game is available.", kWarningInTheMiddle, false},
      {"Automatically check for updates on game start?", kQuestionAboveTheBottom, false},
      {"Start a new career in this slot?", kSignAlongTheBottom, true},
  };
  UiFixture f;
  Surface& page = f.game.platform.GFXPage;
  Surface all(page.width(), page.height(), kGround);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    FillRectangle(page, 0, 0, page.width() - 1, page.height() - 1, kGround, pen::kCopy);
    const int height = DrawSignPanel(f.game, c.text, c.place, {.bold = c.bold});
    const PanelPlace& at = c.place;
    EXPECT_GE(height, at.height);
    EXPECT_EQ(page.Pixel(at.x + 4, at.y + at.height / 2), kSignFill);
    // The frame stands just outside the box, two pixels wide.
    EXPECT_EQ(page.Pixel(at.x - 2, at.y + at.height / 2), kSignBorder);
    EXPECT_EQ(page.Pixel(at.x + at.width + 2, at.y + at.height / 2), kSignBorder);
    EXPECT_EQ(page.Pixel(at.x + at.width / 2, at.y - 2), kSignBorder);
    if (at.x + at.width + 3 < page.width()) {
      EXPECT_EQ(page.Pixel(at.x + at.width + 3, at.y + 4), kGround);
    }
    EXPECT_EQ(page.Pixel(at.x + at.width / 2, at.y - 3), kGround);
    // Some letters stand inside, lighter than the panel.
    int lit = 0;
    for (int y = at.y + 4; y < at.y + at.height - 4; ++y) {
      for (int x = at.x + 4; x < at.x + at.width - 4; ++x) lit += page.Pixel(x, y) != kSignFill;
    }
    EXPECT_GT(lit, 50);
    Blit(all, {0, at.y - 2, page.width(), height + 5}, page, {0, at.y - 2}, rop::kSrcCopy);
  }
  const std::filesystem::path out = std::filesystem::path(KV_TEST_OUTPUT_DIR) / "sign_panels.png";
  std::filesystem::create_directories(out.parent_path());
  SavePng(all, out.string());
}

}  // namespace
}  // namespace kv
