/*
 * Tests the stack of saved screens and the text panel that grows with its lines. Saved screens sit
 * in six buffers, numbered from 1, whose tag marks them as taken, while a string lists the numbers
 * in use with the newest first. Push, pop and drop must keep tags and string in step, and a
 * borrowed screen takes a buffer for the length of its scope or keeps its own copy when none is
 * free. The panel tests check the returned height, the expansion of placeholders and the drawn
 * edges.
 */
#include <gtest/gtest.h>

#include "ui/screen_stack.h"
#include "ui/text_panel.h"
#include "ui_fixture.h"
#include "util/game_error.h"

namespace kv {
namespace {

using testing::UiFixture;

TEST(ScreenStackTest, PushesAndPopsNestLikeBrackets) {
  UiFixture f;
  Surface& page = f.game.platform.GFXPage;
  page.Reset(640, 480, 0x111111);
  PushScreen(f.game);
  page.Reset(640, 480, 0x222222);
  PushScreen(f.game);
  // Each push puts its number in front, so the next pop reads the first one.
  EXPECT_EQ(f.game.ui.ScreenStack, "2|1|");
  EXPECT_EQ(f.game.ui.PersistPage[0].tag, "IN USE");
  EXPECT_EQ(f.game.ui.PersistPage[1].tag, "IN USE");
  page.Reset(640, 480, 0x333333);
  PopScreen(f.game);
  EXPECT_EQ(page.Pixel(100, 100), 0x222222u);
  EXPECT_EQ(f.game.ui.ScreenStack, "1|");
  EXPECT_EQ(f.game.ui.PersistPage[1].tag, "");
  // Dropping frees the buffer and leaves the screen alone.
  DropScreen(f.game);
  // Buffer 1 held 0x111111, which would show here if dropping copied it back.
  EXPECT_EQ(page.Pixel(100, 100), 0x222222u);
  EXPECT_EQ(f.game.ui.ScreenStack, "");
  EXPECT_EQ(FindFreePersistPage(f.game), 1);
}

TEST(ScreenStackTest, BuffersTakenDirectlyAreSkipped) {
  UiFixture f;
  // Tagged by hand without a stack entry, so the search has to go by the tags and not by the stack
  // string.
  f.game.ui.PersistPage[0].tag = "IN USE";
  f.game.ui.PersistPage[1].tag = "   ";  // blank counts as free
  EXPECT_EQ(FindFreePersistPage(f.game), 2);
  PushScreen(f.game);
  EXPECT_EQ(f.game.ui.ScreenStack, "2|");
}

TEST(ScreenStackTest, OverflowAndUnderflowAreClearErrors) {
  UiFixture f;
  EXPECT_THROW(PopScreen(f.game), GameError);
  EXPECT_THROW(DropScreen(f.game), GameError);
  for (int i = 0; i < 6; ++i) PushScreen(f.game);
  // 0 means that no buffer is free, which is why the numbers start at 1.
  EXPECT_EQ(FindFreePersistPage(f.game), 0);
  EXPECT_THROW(PushScreen(f.game), GameError);
  // The refused push must leave the string as it was, or the six pops below would not match their
  // buffers.
  EXPECT_EQ(f.game.ui.ScreenStack, "6|5|4|3|2|1|");
  for (int i = 0; i < 6; ++i) PopScreen(f.game);
  EXPECT_THROW(PopScreen(f.game), GameError);
}

TEST(ScreenStackTest, BorrowedScreenFallsBackToItsOwnCopy) {
  UiFixture f;
  Surface& page = f.game.platform.GFXPage;
  for (int i = 0; i < 6; ++i) PushScreen(f.game);
  page.Reset(640, 480, 0x445566);
  {
    BorrowedScreen under(f.game);
    // With six buffers taken it reports page 0, and Restore still has to bring the colour back
    // after the page is blanked.
    EXPECT_EQ(under.page(), 0);
    page.Reset(640, 480, 0);
    under.Restore();
    EXPECT_EQ(page.Pixel(5, 5), 0x445566u);
  }
  // Frees buffer 6, the newest, so the next borrower finds a real one.
  PopScreen(f.game);
  {
    BorrowedScreen under(f.game);
    EXPECT_EQ(under.page(), 6);
    EXPECT_EQ(f.game.ui.PersistPage[5].tag, "IN USE");
  }
  // Leaving the scope has released the buffer without a call to Restore.
  EXPECT_EQ(FindFreePersistPage(f.game), 6);
}

TEST(TextPanelTest, GrowsToFitItsLines) {
  struct Case {
    const char* text;
    const char* title;
    // The height is a minimum: five lines need 5 x 15 + 15 = 90 and outgrow 66, while one line
    // needs 30 and stays at 66.
    int height, line_pitch;
    int grown;
  };
  const Case cases[] = {
      {"", "LOADING", 0, 15, 40},         // title only: 30 + 10
      {"", "", 0, 15, 0},                 // nothing at all
      {"a\rb\rc", "TITLE", 0, 15, 90},    // 3 x 15 + 30 + 15
      {"one line", "", 66, 15, 66},       // never below the height asked for
      {"a\rb\rc\rd\re", "", 66, 15, 90},  // 5 x 15 + 15
      {"a&NEWLINE&b", "", 0, 18, 51},     // placeholders expand before counting
  };
  UiFixture f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DrawTextPanel(f.game, c.text, 50, 50, 300, c.height,
                            {.title = c.title, .line_pitch = c.line_pitch}),
              c.grown);
  }
}

TEST(TextPanelTest, ExpandsTheBodyThroughTheScriptSeamButNotTheTitle) {
  UiFixture f;
  std::vector<std::string> seen;
  f.game.seams.expand_text_tokens = [&](Game&, const std::string& text) {
    seen.push_back(text);
    return std::string("x\ry\rz");
  };
  // The three lines of the replacement set the height, 3 x 15 + 15 and 30 for the title, so 90
  // shows that the expanded text was measured.
  EXPECT_EQ(DrawTextPanel(f.game, "&PLAYERNAME&", 50, 50, 300, 0, {.title = "&TITLE&"}), 90);
  // Stops the test on a wrong count, since seen[0] must exist for the next line.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], "&PLAYERNAME&");
}

TEST(TextPanelTest, DrawsTheBoxTheHeightGrewTo) {
  UiFixture f;
  Surface& page = f.game.platform.GFXPage;
  page.Reset(640, 480, 0);
  const int h = DrawTextPanel(f.game, "a\rb\rc\rd\re\rf\rg", 100, 50, 200, 20);
  EXPECT_EQ(h, 7 * 15 + 15);
  EXPECT_EQ(page.Pixel(101, 50 + h), testing::kWhite);     // fill to the last row
  EXPECT_EQ(page.Pixel(101, 50 + h + 1), Rgb(170, 0, 0));  // then the border
  EXPECT_EQ(page.Pixel(101, 50 + h + 3), 0u);
}

}  // namespace
}  // namespace kv
