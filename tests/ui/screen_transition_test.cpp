/*
 * Runs the screen transitions and checks how many frames each presents and that the last one is
 * black. Style 0 and numbers outside 1 to 8 take their style from the cosmetic dice, which the
 * second test forces.
 */
#include <gtest/gtest.h>

#include "ui/screen_transition.h"
#include "ui_fixture.h"

namespace kv {
namespace {

using testing::UiFixture;

TEST(ScreenTransitionTest, EveryStyleBlacksOutInItsFrameCount) {
  struct Case {
    int style;
    int frames;
  };
  const Case cases[] = {{1, 32}, {2, 48}, {3, 32}, {4, 24}, {5, 41}, {6, 50}, {7, 34}, {8, 48}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    // Styles 2 and 8 are repeated with seeds 1 to 8; the others run once.
    for (int seed = 1; seed <= (c.style == 8 || c.style == 2 ? 8 : 1); ++seed) {
      UiFixture f;
      f.game.cosmetic_dice.Seed(static_cast<std::uint32_t>(seed));
      // Starting from white makes each pixel the transition misses count as lit.
      f.game.platform.GFXPage.Reset(640, 480, testing::kWhite);
      const auto before = f.Frames();
      ScreenTransition(f.game, c.style);
      EXPECT_EQ(f.Frames() - before, c.frames);
      const Surface& shown = f.device.LastFrame();
      const int lit = testing::CountNot(shown, 0, 0, 639, 479, 0);
      if (c.style == 6) {
        // The limit is 6144 pixels, a fiftieth of the screen.
        EXPECT_LT(lit, 640 * 480 / 50);  // the discs may leave corners
      } else {
        EXPECT_EQ(lit, 0);
      }
    }
  }
}

TEST(ScreenTransitionTest, StyleZeroAndUnknownStylesPickAtRandom) {
  struct Case {
    int style;
    int forced;
    int frames;
  };
  // The frame count identifies the style that ran: a forced 4 must take the 24 frames of style 4.
  for (const Case& c : {Case{0, 4, 24}, Case{9, 3, 32}, Case{-1, 7, 34}, Case{1000, 1, 32}}) {
    SCOPED_TRACE(c.style);
    UiFixture f;
    f.game.cosmetic_dice.Force({c.forced});
    const auto before = f.Frames();
    ScreenTransition(f.game, c.style);
    EXPECT_EQ(f.Frames() - before, c.frames);
    EXPECT_EQ(testing::CountNot(f.device.LastFrame(), 0, 0, 639, 479, 0), 0);
  }
}

}  // namespace
}  // namespace kv
