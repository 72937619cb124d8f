/*
 * Checks the screen shown after a lost match in three steps: its text lines, the timed slide with
 * its sound and key handling, and the pixels of the finished frame. DefeatFixture prepares a loser
 * with two fielded kibbix; Run plays the whole screen with scripted keys, while the last test
 * draws a single frame directly.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "breeds/part_types.h"
#include "match/defeat_screen.h"
#include "match/match_screen_fixture.h"
#include "platform/virtual_keys.h"

namespace kv::testing {
namespace {

constexpr const char* kNoWay = "gmdat\\sfx\\msc\\noway.dat";
constexpr Colour kResultPanelFill = Rgb(239, 239, 239);

TEST(DefeatScreen, TextsSayByWhomWhatItCostAndHowEachKibbixEnded) {
  EXPECT_EQ(DefeatHeadline("Ann", "Bob", false),
            "{BOLD:TRUE}Ann{BOLD:FALSE} was defeated by {BOLD:TRUE}Bob{BOLD:FALSE}!");
  EXPECT_EQ(DefeatHeadline("Ann", "Bob", true),
            "{BOLD:TRUE}Ann{BOLD:FALSE} surrendered to {BOLD:TRUE}Bob{BOLD:FALSE}.");
  EXPECT_EQ(BravadoLine(-8), "{BOLD:TRUE}Bravado -8{BOLD:FALSE}");
  EXPECT_EQ(BravadoLine(1), "{BOLD:TRUE}Bravado +1{BOLD:FALSE}");
  EXPECT_EQ(BravadoLine(0), "");

  struct Case {
    const char* name;
    bool unconscious, dead;
    std::string line;
  };
  const Case cases[] = {
      {"standing", false, false, "{BOLD:TRUE}REX{BOLD:FALSE} is still standing."},
      {"knocked out", true, false, "{BOLD:TRUE}REX{BOLD:FALSE} is unconscious!"},
      {"killed", true, true, "{BOLD:TRUE}REX{BOLD:FALSE} is dead!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KibbixRecord k = MakeFighter("Rex");
    SetFlag(k, kUnconscious, c.unconscious);
    // The killed case sets the unconscious flag as well, so it also shows that death takes
    // precedence in the line.
    if (c.dead) k.BodyTable[part::kBody].Damage = k.BodyTable[part::kBody].Capacity;
    EXPECT_EQ(DefeatKibbixLine(k), c.line);
  }
}

// Ann (slot 1) beaten by Bob with both her kibbix fielded, Rex knocked out.
struct DefeatFixture : MatchScreenFixture {
  DefeatSummary summary;
  std::optional<std::int64_t> noway_frame;
  std::optional<Surface> arrived;
  std::int64_t start = 0;

  DefeatFixture() {
    arena.Fighter(1, 2) = MakeFighter("Rux");
    SetFlag(arena.Rex(), kUnconscious, true);
    summary.loser = 1;
    summary.winner = 2;
    summary.bravado_change = -2;
    summary.knock_outs[2] = 1;
  }
  void Run() {
    // Taken before the screen runs, since the frame numbers are counted from here. The Enter at 5
    // falls into the slide, which ends with the sound at 40; the one at 60 comes after it and
    // closes the screen.
    start = Frames();
    Key(5, vk::kEnter);
    Key(60, vk::kEnter);
    // Remembers the first frame at which the sound has been played, then keeps the picture of the
    // frame after it: sound at 40, picture at 41.
    device.SetFrameHook([this](HeadlessBackend& d) {
      if (!noway_frame && CountPlayed(kNoWay) > 0) noway_frame = d.FramesPresented() - start;
      if (noway_frame && !arrived && d.FramesPresented() - start == *noway_frame + 1)
        arrived = d.LastFrame();
    });
    RunDefeatScreen(game, context, summary);
    // The hook writes to this fixture's members, so it is taken off as soon as the screen returns.
    device.SetFrameHook({});
  }
};

TEST(DefeatScreen, SlidesUpLikeTheVictoryAndWaitsForAKeyOnceArrived) {
  DefeatFixture f;
  f.Run();
  ASSERT_TRUE(f.noway_frame);
  EXPECT_EQ(*f.noway_frame, 40);
  EXPECT_GE(f.Frames() - f.start, 60) << "Enter during the slide was swallowed";
  EXPECT_EQ(f.Played(), (std::vector<std::string>{kNoWay}));
  ASSERT_TRUE(f.arrived);
  f.game.platform.GFXPage = *f.arrived;
  f.Save("defeat_arrived");
  // The breeder's panel and both kibbix panels stand in their places.
  EXPECT_EQ(f.arrived->Pixel(179, 15), kResultPanelFill);
  EXPECT_EQ(f.arrived->Pixel(179, 125), kResultPanelFill);
  // The kibbix panels stand 180 apart: 125 + 180 = 305.
  EXPECT_EQ(f.arrived->Pixel(179, 305), kResultPanelFill);
}

// The knock-out line waits for the arrival, as the victory's gains do: the
// arrived frame differs from one without it only in that line of Rux's panel.
TEST(DefeatScreen, AKibbixsKnockOutsShowUnderItsLineOnceArrived) {
  // Each call builds its own fixture, so the two frames differ only in the knock-out count. The
  // page is returned by value and outlives the fixture.
  const auto frame = [](int knock_outs) {
    DefeatFixture f;
    f.summary.knock_outs[2] = knock_outs;
    DrawDefeatFrame(f.game, f.context, f.summary, 0);
    return f.game.platform.GFXPage;
  };
  const Surface with = frame(1);
  const Surface without = frame(0);
  // Rux's panel from y 300; its second line at 130 + 180 + 20.
  constexpr int kLineTop = 330, kLineBottom = 350, kTextLeft = 200;
  int inside = 0, outside = 0;
  for (int y = 0; y < with.height(); ++y)
    for (int x = 0; x < with.width(); ++x) {
      // A differing pixel at (210, 335) counts as inside and one at (190, 335) as outside, because
      // the text starts at x 200.
      if (with.Pixel(x, y) == without.Pixel(x, y)) continue;
      (y >= kLineTop && y < kLineBottom && x >= kTextLeft ? inside : outside) += 1;
    }
  EXPECT_GT(inside, 20) << "the line's glyphs";
  EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace kv::testing
