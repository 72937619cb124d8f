/*
 * Draws the match screen's panels and the waiting screen on the headless device and checks them by
 * counting pixels of known colours, comparing with the loaded pictures, and reading the recorded
 * sounds and the virtual clock. A test shapes the arena's records or the context first, then
 * draws, since the draw functions take their state from there. The panels are called directly;
 * pace, sound, pointer and screen name go through ScreenMatchView, whose constructor and
 * destructor frame the time it holds the screen.
 */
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
#include "platform/input_events.h"
#include "platform/virtual_keys.h"
#include "ui/screen_names.h"

namespace kv::testing {
namespace {

// Ink counts whatever isn't exactly this colour, so a place the panel left unpainted would count
// as ink too.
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
    // Holds in all three cases, as a word and an icon both begin here; the check above tells them
    // apart.
    EXPECT_EQ(CountNot(gfx, 465, 105, 474, 114, kPanelFill) > 0, true);
    f.Save(std::string("status_panel_") + c.name);
  }
}

TEST(StatusPanel, SpeedIsRoundedUpAndAStartAgilityOfZeroCountsAsOne) {
  // 491 / 1000 is 49.1 % and goes up to 50. With a start of 0 the divisor is 1, so 3 gives 300 and
  // 0 gives 0.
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
  // At first the layer above covers this colour along the row; after Endurance drops to 20, some
  // of it must show in the band.
  EXPECT_EQ(CountOf(f.game.platform.GFXPage, 468, 133, 614, 133, allowed), 0);
  // Less Endurance than the injuries allow bares the middle layer.
  f.arena.Rex().Endurance = 20;
  DrawStatusPanel(f.game, f.context);
  EXPECT_GT(CountOf(f.game.platform.GFXPage, 468, 127, 614, 140, allowed), 0);
}

TEST(TurnScreen, TheActorIsLeftOutWhenBurrowedProneWithdrawnTuckedUpFlyingOrInvisible) {
  // The backdrop lies at (10, 50) on the page, so page pixel (12, 52) is compared with its pixel
  // (2, 2). One differing pixel is enough to say that something was drawn.
  const auto arena_is_bare = [](MatchScreenFixture& f) {
    const Surface& gfx = f.game.platform.GFXPage;
    const Surface& back = f.game.pictures.BackingPic;
    for (int y = 52; y < 216; ++y)
      for (int x = 12; x < 327; ++x)
        if (gfx.Pixel(x, y) != back.Pixel(x - 10, y - 50)) return false;
    return true;
  };
  {
    // Bleeding, burning and star-shielded: shown, with its flames and stars.
    MatchScreenFixture f;
    f.arena.Rex().Bleeding = 2;
    f.arena.Rex().Burning = 1;
    f.arena.Rex().ConditionCounters[kStarShielded] = 4;
    DrawTurnScreen(f.game, f.context);
    EXPECT_FALSE(arena_is_bare(f));
    f.Save("turn_screen");
  }
  // A new fixture for each flag, so that one flag alone has to hide the actor.
  for (int flag : {kBurrowed, kProne, kWithdrawn, kTuckedUp, kFlying, kInvisible}) {
    SCOPED_TRACE(flag);
    MatchScreenFixture f;
    SetFlag(f.arena.Rex(), flag, true);
    DrawTurnScreen(f.game, f.context);
    EXPECT_TRUE(arena_is_bare(f));
  }
}

// Four breeders, with names indexed by slot, hence the three empty entries in front. Rex's clock
// of 1200 is half the threshold of 2400; the other clocks are left as they were.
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
  // x0 is 0 for the left column and 300 for the right. Ann's two bars lie 20 apart, and the second
  // row starts 57 below the first.
  struct Bar {
    int x0, y;
    bool shown;
  };
  // Ann (two bars), Bob, Cid; Dot has none and takes no place.
  const Bar bars[] = {
      {0, 254, true}, {0, 274, true}, {300, 254, true}, {0, 311, true}, {300, 311, false}};
  for (const Bar& b : bars) {
    SCOPED_TRACE(b.x0 * 1000 + b.y);
    // Looks at the right end of the bar, which a half-full clock doesn't reach, so the bare track
    // shows there.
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
      // Both bounds count: columns 36 to 140 are 105 and rows 257 to 262 are 6, so all 630 pixels
      // must be white.
      EXPECT_EQ(white, 105 * 6) << n;
    } else {
      EXPECT_EQ(white, 0) << n;
      EXPECT_GT(bar, 0) << n;
    }
    // The test plays the caller's part and flips the phase, giving five white frames and five with
    // the bar.
    clock.flash_phase = 1 - clock.flash_phase;
    ++clock.flash_count;
  }
  // Ten flashing frames take 0.3 s, 0.03 each on average against 0.02 for a plain one.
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
    // Whole division keeps a picture for two turns: turns 1 and 2 give 0, 3 and 4 give 76, 5 and 6
    // give 152.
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
  // The space is used up by the answer, so it can't act again on what comes next.
  EXPECT_EQ(f.game.platform.Input.LastKey, vk::kNone);
}

}  // namespace
}  // namespace kv::testing

namespace kv::testing {
namespace {

TEST(MatchMedia, TheCrowdArenaOpensWithItsLoopAMatchTrackAndSixTenthsOfASecond) {
  MatchScreenFixture f;
  f.context.arena = 1;
  ScreenMatchView view(f.game);
  const double start = f.device.VirtualSeconds();
  view.ArenaOpening(f.context);
  EXPECT_NEAR(f.device.VirtualSeconds() - start, 0.6, 0.01);
  EXPECT_EQ(f.game.ui.ScreenName, screen::kMatch);
  const std::vector<AudioRecord> sounds = RecordedAudio(f.game)->Records(AudioCall::kPlaySound);
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0].path, "gmdat\\sfx\\amb\\1.dat");
  EXPECT_EQ(sounds[0].voice, (SoundVoice{SoundBank::kDedicated, 1}));
  EXPECT_TRUE(sounds[0].loop);
  const std::vector<AudioRecord> music = RecordedAudio(f.game)->Records(AudioCall::kLoadMusic);
  ASSERT_EQ(music.size(), 1u);
  EXPECT_TRUE(music[0].path.starts_with("gmdat\\thm\\3")) << music[0].path;
}

TEST(MatchMedia, TheCrowdCheersOneOfThreeAndAlwaysBoosTheFirst) {
  MatchScreenFixture f;
  ScreenMatchView view(f.game);
  const std::uint64_t rules_draws = f.context.dice.Draws();
  for (int n = 0; n < 40; ++n) view.Cheer(f.context);
  view.Boo(f.context);
  std::vector<int> cheers(4, 0);
  const std::vector<std::string> played = f.Played();
  // Stops one short of the end, because the last sound is the boo.
  for (std::size_t i = 0; i + 1 < played.size(); ++i) {
    const std::string& p = played[i];
    ASSERT_TRUE(p.starts_with("gmdat\\sfx\\msc\\cheer")) << p;
    // The digit stands just before the four characters of .dat, so cheer2.dat adds to cheers[2].
    ++cheers[static_cast<std::size_t>(p[p.size() - 5] - '0')];
  }
  EXPECT_GT(cheers[1], 0);
  EXPECT_GT(cheers[2], 0);
  EXPECT_GT(cheers[3], 0);
  EXPECT_EQ(played.back(), "gmdat\\sfx\\msc\\boo1.dat");
  EXPECT_EQ(f.context.dice.Draws(), rules_draws);  // the cosmetic dice roll them
}

TEST(MatchMedia, SpaceOnTheWaitingScreenLoadsTheArenaForTheTurnsToCome) {
  MatchScreenFixture f;
  f.context.arena = 1;
  // Emptied, so that the sizes found further down must come from WatchingStarted.
  f.game.platform.Screens = Surface();
  f.game.pictures.BackingPic = Surface();
  ScreenMatchView view(f.game);
  view.WatchingStarted(f.context);
  EXPECT_GE(f.game.platform.Screens.height(), 480 * 3);
  EXPECT_GE(f.game.pictures.BackingPic.width(), 320);
  EXPECT_EQ(f.Played(),
            (std::vector<std::string>{"gmdat\\sfx\\mnu\\select.dat", "gmdat\\sfx\\amb\\1.dat"}));
  view.TurnScreen(f.context);
  f.Save("turn_screen_after_space");
}

TEST(MatchMedia, TheViewGivesBackThePointerAndTheScreenNameItFound) {
  MatchScreenFixture f;
  f.game.ui.ScreenName = screen::kTown;
  // Together with the name above, this is the state the view finds when it is made and must
  // restore when destroyed.
  ShowMouseCursor(f.game.platform, false);
  {
    ScreenMatchView view(f.game);
    view.ArenaOpening(f.context);
    view.FirstTurn(f.context);
    EXPECT_TRUE(f.game.platform.Input.CursorShown);
    view.EndOfPlay(f.context);
    EXPECT_FALSE(f.game.platform.Input.CursorShown);
    // Turned on again by hand: EndOfPlay has already hidden the pointer, and without this the
    // check after the block would pass even if the destructor did nothing.
    ShowMouseCursor(f.game.platform, true);
  }
  EXPECT_FALSE(f.game.platform.Input.CursorShown);
  EXPECT_EQ(f.game.ui.ScreenName, "town");
}

}  // namespace
}  // namespace kv::testing
