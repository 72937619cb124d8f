#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/clock_panel.h"
#include "match/match_screen_fixture.h"
#include "match/please_wait_screen.h"
#include "match/screen_match_view.h"
#include "match/status_panel.h"
#include "match/turn_screen.h"
#include "platform/frame_pacing.h"
#include "platform/virtual_keys.h"

namespace kv::testing {
namespace {

constexpr Colour kPanelFill = Rgb(252, 240, 180);

// Ink in a band of a panel: pixels that are not its fill.
int Ink(const Surface& s, int x1, int y1, int x2, int y2) {
  return CountNot(s, x1, y1, x2, y2, kPanelFill);
}

TEST(StatusPanel, AHealthyOrInjuredFighterShowsTheWordAnyOtherStateItsIconsOnly) {
  struct Case {
    const char* name;
    void (*shape)(KibbixRecord&);
    bool word;
  };
  const Case cases[] = {
      {"healthy", [](KibbixRecord&) {}, true},
      {"injured", [](KibbixRecord& k) { k.BodyTable[2].Damage = 3; }, true},
      {"prone", [](KibbixRecord& k) { SetFlag(k, kProne, true); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MatchScreenFixture f;
    c.shape(f.arena.Rex());
    DrawStatusPanel(f.game, f.context);
    const Surface& gfx = f.game.platform.GFXPage;
    // A word runs on past the first icon's place; an icon stays within it.
    EXPECT_EQ(Ink(gfx, 480, 105, 530, 114) > 0, c.word);
    EXPECT_EQ(CountNot(gfx, 465, 105, 474, 114, kPanelFill) > 0, true);
    f.Save(std::string("status_panel_") + c.name);
  }
}

TEST(StatusPanel, SpeedIsRoundedUpAndAStartAgilityOfZeroCountsAsOne) {
  EXPECT_EQ(SpeedPercent(491, 1000), 50);  // 49.1 %
  EXPECT_EQ(SpeedPercent(10, 10), 100);
  EXPECT_EQ(SpeedPercent(3, 0), 300);
  EXPECT_EQ(SpeedPercent(0, 0), 0);
  MatchScreenFixture f;
  MatchContext::At(f.context.start_agility, 1, 1) = 0;
  MatchContext::At(f.context.start_max_endurance, 1, 1) = 0;
  DrawStatusPanel(f.game, f.context);  // nothing divides by zero
}

TEST(StatusPanel, InjuriesShortenTheMiddleLayerBelowTheTrack) {
  MatchScreenFixture f;
  const Colour allowed = Rgb(136, 0, 0);
  DrawStatusPanel(f.game, f.context);
  EXPECT_EQ(CountOf(f.game.platform.GFXPage, 468, 133, 614, 133, allowed), 0);
  // Less Endurance than the injuries allow bares the middle layer.
  f.arena.Rex().Endurance = 20;
  DrawStatusPanel(f.game, f.context);
  EXPECT_GT(CountOf(f.game.platform.GFXPage, 468, 127, 614, 140, allowed), 0);
}

TEST(TurnScreen, TheActorIsLeftOutWhenBurrowedProneWithdrawnTuckedUpFlyingOrInvisible) {
  const auto arena_is_bare = [](MatchScreenFixture& f) {
    const Surface& gfx = f.game.platform.GFXPage;
    const Surface& back = f.game.pictures.BackingPic;
    for (int y = 52; y < 216; ++y)
      for (int x = 12; x < 327; ++x)
        if (gfx.Pixel(x, y) != back.Pixel(x - 10, y - 50)) return false;
    return true;
  };
  {
    MatchScreenFixture f;
    DrawTurnScreen(f.game, f.context);
    EXPECT_FALSE(arena_is_bare(f));
    f.Save("turn_screen");
  }
  for (int flag : {kBurrowed, kProne, kWithdrawn, kTuckedUp, kFlying, kInvisible}) {
    SCOPED_TRACE(flag);
    MatchScreenFixture f;
    SetFlag(f.arena.Rex(), flag, true);
    DrawTurnScreen(f.game, f.context);
    EXPECT_TRUE(arena_is_bare(f));
  }
}

struct ClockFixture : MatchScreenFixture {
  ClockFixture() {
    const char* names[] = {"", "", "", "Cid", "Dot"};
    for (int b = 3; b <= 4; ++b) {
      arena.slots[static_cast<std::size_t>(b)].Name = names[b];
      arena.slots[static_cast<std::size_t>(b)].InMatch = kTrue;
      arena.Fighter(b, 1) = MakeFighter(std::string(names[b]) + "kin");
    }
    // Ann fields both kibbix: two bars under her name.
    arena.Fighter(1, 2) = MakeFighter("Rux");
    MatchContext::At(context.clock, 1, 1) = 1200;
  }
};

constexpr Colour kConsciousBar = Rgb(187, 0, 187);
constexpr Colour kTrack = Rgb(85, 85, 85);

TEST(ClockPanel, BreedersFillTwoColumnsWithABarPerFighterThatMayAct) {
  ClockFixture f;
  SetFlag(f.arena.Fighter(4, 1), kUnconscious, true);  // Dot's only fighter may not act
  DrawClockPanel(f.game, f.context, {});
  const Surface& gfx = f.game.platform.GFXPage;
  f.Save("clock_panel");
  struct Bar {
    int x0, y;
    bool shown;
  };
  // Ann (two bars), Bob, Cid; Dot has none and takes no place.
  const Bar bars[] = {
      {0, 254, true}, {0, 274, true}, {300, 254, true}, {0, 311, true}, {300, 311, false}};
  for (const Bar& b : bars) {
    SCOPED_TRACE(b.x0 * 1000 + b.y);
    EXPECT_EQ(CountOf(gfx, b.x0 + 300, b.y + 3, b.x0 + 305, b.y + 8, kTrack) > 0, b.shown);
  }
  // Rex's clock is half the threshold: its bar is half full.
  EXPECT_GT(CountOf(gfx, 36, 256, 150, 262, kConsciousBar), 0);
  EXPECT_EQ(CountOf(gfx, 36, 276, 150, 282, kConsciousBar), 0);
  // Each breeder's name above its bars; none where Dot would be.
  EXPECT_GT(Ink(gfx, 33, 237, 308, 247), 0);
  EXPECT_GT(Ink(gfx, 333, 237, 608, 247), 0);
  EXPECT_GT(Ink(gfx, 33, 294, 308, 304), 0);
  EXPECT_EQ(Ink(gfx, 333, 294, 608, 304), 0);
}

TEST(ClockPanel, TheDueFighterFlashesWhiteThenFullForTenFramesAtTheirPace) {
  ClockFixture f;
  ScreenMatchView view(f.game);
  const Surface& frame = f.device.LastFrame();
  StartFrame(f.game.platform);
  const double start = f.device.VirtualSeconds();
  for (int n = 0; n < 5; ++n) view.Clock(f.context, {});
  EXPECT_NEAR(f.device.VirtualSeconds() - start, 5 * 0.02, 0.005);

  const double flashing = f.device.VirtualSeconds();
  ClockFrame clock{.due = true};
  for (int n = 0; n < 10; ++n) {
    view.Clock(f.context, clock);
    // Left of the name, which is drawn white over the bar.
    const int white = CountOf(frame, 36, 257, 140, 262, kWhite);
    const int bar = CountOf(frame, 36, 257, 140, 262, kConsciousBar);
    if (clock.flash_phase == 0) {
      EXPECT_EQ(white, 105 * 6) << n;
    } else {
      EXPECT_EQ(white, 0) << n;
      EXPECT_GT(bar, 0) << n;
    }
    clock.flash_phase = 1 - clock.flash_phase;
    ++clock.flash_count;
  }
  EXPECT_NEAR(f.device.VirtualSeconds() - flashing, 0.3, 0.005);
  EXPECT_EQ(ClockFrameSeconds({}), 0.02f);
}

TEST(PleaseWait, EachPictureOfTheEyesStaysTwoTurnsAndSpaceStartsWatching) {
  MatchScreenFixture f;
  const Surface& eyes = f.game.pictures.EyePics;
  for (int turn = 1; turn <= 6; ++turn) {
    SCOPED_TRACE(turn);
    f.context.please_wait_frame = turn;
    f.device.Advance(0.1);  // keys closer together than 15 ms count once
    f.Key(1, vk::kEscape);  // any other key is cleared
    EXPECT_FALSE(ShowPleaseWaitFrame(f.game, f.context));
    const int picture_y = (turn - 1) / 2 * 76;
    const Surface& shown = f.device.LastFrame();
    for (int y = 0; y < 75; y += 7)
      for (int x = 0; x < 180; x += 7)
        ASSERT_EQ(shown.Pixel(230 + x, 200 + y), eyes.Pixel(x, picture_y + y));
    if (turn == 3) f.Save("please_wait");
  }
  EXPECT_EQ(f.game.platform.Input.LastKey, vk::kNone);
  f.context.please_wait_frame = 1;
  f.device.Advance(0.1);
  f.Key(1, vk::kSpace);
  EXPECT_TRUE(ShowPleaseWaitFrame(f.game, f.context));
  EXPECT_EQ(f.game.platform.Input.LastKey, vk::kNone);
}

}  // namespace
}  // namespace kv::testing
