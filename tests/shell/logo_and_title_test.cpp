/*
 * Plays the logo splash and the title screen on a headless device and checks their timing, sounds,
 * music and answers to keys. Input is scripted by frame number before the screen is called, or
 * given by a Player that waits for a condition and then acts. In these tests the title screen is
 * left only by a scripted quit, which surfaces as QuitRequested, so each one must arrange that
 * quit before or during the call. What was shown and heard is then read back from the device and
 * the audio records.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/virtual_keys.h"
#include "shell/front_end_fixture.h"
#include "shell/logo_splash.h"
#include "shell/title_screen.h"
#include "ui/screen_transition.h"

namespace kv::testing {
namespace {

const std::string kBlip = "gmdat\\sfx\\mnu\\blip.dat";
const std::string kSlash = "gmdat\\sfx\\mov\\slash.dat";
const std::string kAttack = "gmdat\\sfx\\mov\\attack.dat";
const std::string kBite = "gmdat\\sfx\\mov\\bite.dat";
const std::string kTitleTheme = "gmdat\\thm\\41.dat";
const std::string kMenuTheme = "gmdat\\thm\\2.dat";

// The frame is counted from the moment of the call, not from the start of the run, so it also
// works from inside a Player action: called at frame 200 with 3, it quits at frame 203.
void QuitAfter(FrontEndFixture& f, int frames) {
  InputEvent quit;
  quit.kind = InputEvent::Kind::Quit;
  f.device.Script().Add(f.device.FramesPresented() + frames, quit);
}

TEST(LogoSplash, UnskippedItShowsItsFramesWithTheSoundsOnCueThenTheCurtains) {
  std::int64_t wipe_frames = 0;
  {
    // The wipe is timed on a fixture of its own, so the total below follows the transition's real
    // length and the splash's frame count starts from zero.
    FrontEndFixture wipe;
    ScreenTransition(wipe.game, 7);
    wipe_frames = wipe.device.FramesPresented();
  }
  FrontEndFixture f;
  // The frame on which each sound was first heard, and every blip's frame.
  std::map<std::string, std::int64_t> first_heard;
  std::vector<std::int64_t> blips;
  f.device.SetFrameHook([&](HeadlessBackend&) {
    for (const std::string& s : {kHowl, kSlash, kAttack, kBite})
      if (!first_heard.count(s) && f.SoundsOf(s) > 0) first_heard[s] = f.device.FramesPresented();
    // Compares the number of blips heard with the number noted, so a frame is stored only when a
    // new one has sounded.
    if (f.SoundsOf(kBlip) > static_cast<int>(blips.size()))
      blips.push_back(f.device.FramesPresented());
  });
  ShowLogoSplash(f.game);

  EXPECT_EQ(f.device.FramesPresented(), kLogoSplashFrames + wipe_frames);
  // 64 frames of fade, then a letter every 7 frames, each exactly once.
  ASSERT_EQ(blips.size(), 11u);
  // The first letter falls on frame 65 and the eleventh on 65 + 7 * 10 = 135, which puts the howl
  // and the slash at 135 + 24 = 159.
  for (std::size_t i = 0; i < blips.size(); ++i)
    EXPECT_EQ(blips[i], 65 + 7 * static_cast<std::int64_t>(i));
  EXPECT_EQ(first_heard[kHowl], blips.back() + 24);
  EXPECT_EQ(first_heard[kSlash], blips.back() + 24);
  // Both sounds belong to the last frame of the splash itself, just before the curtains start. A
  // sound never heard would read as 0 here and fail the check.
  EXPECT_EQ(first_heard[kAttack], kLogoSplashFrames);
  EXPECT_EQ(first_heard[kBite], kLogoSplashFrames);
  EXPECT_EQ(f.game.platform.Input.LastKey, vk::kNone);
  // The wipe leaves the screen black.
  EXPECT_EQ(CountNot(f.device.LastFrame(), 0, 0, 639, 479, 0), 0);
}

TEST(LogoSplash, EnterSpaceOrAClickOnTheFirstFrameEndsItAtOnce) {
  for (const int key : {vk::kEnter, vk::kSpace, vk::kLeftClick}) {
    SCOPED_TRACE(key);
    FrontEndFixture f;
    if (key == vk::kLeftClick)
      f.device.Script().AddClick(1, MouseButton::Left, 300, 300);
    else
      f.device.Script().AddKey(1, key);
    ShowLogoSplash(f.game);
    EXPECT_EQ(f.device.FramesPresented(), 1);  // no wipe
    // The key that ended the splash must be used up, or the next screen would take it as its own.
    EXPECT_EQ(f.game.platform.Input.LastKey, vk::kNone);
    EXPECT_EQ(f.SoundsOf(kBlip), 0);
  }
}

// What is drawn for looks comes from the presentation's dice: a transition
// and a blinking title between two forced rule rolls leave the second one
// where the test put it.
TEST(TitleScreen, ATransitionAndABlinkingTitleLeaveTheRulesForcedRollsInPlace) {
  FrontEndFixture f;
  // Two rule rolls are queued: 4 is taken before the drawing and 2 must still be next after it.
  // Had the drawing used these dice, the second roll would no longer be the forced 2.
  f.game.dice.Force({4, 2});
  EXPECT_EQ(f.game.dice.RollDice(6, 1), 4);
  // The transition picks its style, then the title blinks on its first frame.
  f.game.cosmetic_dice.Force({5, 3});
  ScreenTransition(f.game, 0);
  // Set after the transition, so the 8 frames are counted from the start of the title and not used
  // up by the wipe.
  QuitAfter(f, 8);
  EXPECT_THROW(ShowTitleScreen(f.game, f.front), QuitRequested);
  EXPECT_EQ(f.game.cosmetic_dice.ForcedLeft(), 0u) << "both drew for their looks";
  EXPECT_EQ(f.game.dice.RollDice(6, 1), 2);
  EXPECT_EQ(f.game.dice.ForcedLeft(), 0u);
}

TEST(TitleScreen, PressStartShowsInOddSecondsOnly) {
  struct Case {
    double seconds;
    bool shown;
  };
  // The fraction is dropped, not rounded: 86399.9 counts as second 86399, which is odd, while
  // rounding up would give an even 86400 and hide the prompt.
  for (const Case c : {Case{7.2, true}, Case{8.2, false}, Case{86399.9, true}}) {
    SCOPED_TRACE(c.seconds);
    FrontEndFixture f;
    f.game.session.SecondsOfDay = [&] { return c.seconds; };
    QuitAfter(f, 5);
    EXPECT_THROW(ShowTitleScreen(f.game, f.front), QuitRequested);
    // The prompt's row against the title page under it.
    Surface title(640, 480);
    // Rebuilds the bare title page from its place in the Screens sheet, 960 pixels down, so that
    // whatever differs in the prompt's rows was drawn on top of it.
    Blit(title, {0, 0, 640, 480}, f.game.platform.Screens, {0, 960}, rop::kSrcCopy);
    int differing = 0;
    for (int y = 445; y < 475; ++y)
      for (int x = 0; x < 640; ++x)
        differing += f.device.LastFrame().Pixel(x, y) != title.Pixel(x, y);
    // Up to 50 differing pixels still count as no prompt.
    EXPECT_EQ(differing > 50, c.shown) << differing;
  }
}

TEST(TitleScreen, TheCreditsFollowWhenTheTitleMusicHasEnded) {
  FrontEndFixture f;
  std::int64_t title_length_ms = 0;
  Player player(f.device);
  // The length is noted while the title theme is the current music, since by the end of the test
  // the credits have replaced it.
  player.When(
      "the title music", [&] { return f.game.audio.current_music_file() == kTitleTheme; },
      [&] { title_length_ms = f.game.audio.music_length_ms(); });
  player.When(
      "the credits", [&] { return f.game.audio.current_music_file() == kCreditsTheme; },
      [&] { QuitAfter(f, 3); });
  EXPECT_THROW(ShowTitleScreen(f.game, f.front), QuitRequested);
  ASSERT_TRUE(player.Finished()) << player.Waiting();

  EXPECT_EQ(f.TracksStarted(), (std::vector<std::string>{kTitleTheme, kCreditsTheme}));
  const auto loads = f.Audio().Records(AudioCall::kLoadMusic);
  // A length of 0 would make the next comparison pass whatever the timing, so it is ruled out
  // first.
  ASSERT_GT(title_length_ms, 0);
  // The gap between loading the two tracks must be at least the title's full length, so the
  // credits can't cut it short.
  EXPECT_GE(loads.back().at_ms - loads.front().at_ms, title_length_ms);
}

TEST(TitleScreen, EscapeIsIgnoredEnterOpensTheMenuAndLeavingItStartsTheTitleAgain) {
  FrontEndFixture f;
  Player player(f.device);
  f.device.Script().AddKey(3, vk::kEscape);
  f.device.Script().AddKey(10, vk::kEnter);
  // Had Escape at frame 3 opened the menu, this step would fire before frame 10 and the check
  // inside it would fail.
  player.When(
      "the main menu", [&] { return f.MainMenuShowing(); },
      [&] {
        // Escape on the title stayed unanswered until Enter came.
        EXPECT_GE(f.device.FramesPresented(), 10);
        player.Keys({vk::kEscape});
      });
  // Waits for the third track by count, because the title theme is also the first track and its
  // name alone wouldn't tell the second showing from the first.
  player.When(
      "the title again", [&] { return f.TracksStarted().size() == 3; }, [&] { QuitAfter(f, 3); });
  EXPECT_THROW(ShowTitleScreen(f.game, f.front), QuitRequested);
  ASSERT_TRUE(player.Finished()) << player.Waiting();
  EXPECT_EQ(f.TracksStarted(), (std::vector<std::string>{kTitleTheme, kMenuTheme, kTitleTheme}));
}

}  // namespace
}  // namespace kv::testing
