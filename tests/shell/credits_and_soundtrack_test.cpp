/*
 * Tests the credits and the soundtrack player, from the text they build to whole runs of their
 * screens. The text functions are called directly, while the screens run on the fixture's device,
 * where input is scripted by frame and the frames presented serve as the clock. RunPlayer carries
 * most of the player tests: it gives keys, notes the regions while the list is still open, leaves
 * with Escape and returns the tracks started. The scroll bar's figures are then checked on their
 * own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/virtual_keys.h"
#include "shell/credits.h"
#include "shell/front_end_fixture.h"
#include "shell/soundtrack_player.h"
#include "testing/scroll_bar_checks.h"
#include "ui/screen_transition.h"

namespace kv::testing {
namespace {

// A heading must have its bracket in the first column: a leading blank keeps the line as plain
// text, while blanks after the closing bracket are dropped. Each line, even an empty one, ends in
// a carriage return.
TEST(CreditsText, HeadingsLoseTheirBracketsAndGoBoldAndWide) {
  EXPECT_EQ(CreditsText({"[Music]", "Corwin Ashbell", "", "[Pictures]  \t", " [not a heading]"}),
            "{WIDTH:20}{BOLD:TRUE}Music{BOLD:FALSE}{WIDTH:10}\r"
            "Corwin Ashbell\r"
            "\r"
            "{WIDTH:20}{BOLD:TRUE}Pictures{BOLD:FALSE}{WIDTH:10}\r"
            " [not a heading]\r");
  // The shortest heading has no closing bracket and no text, and must still give a complete, empty
  // set of tags.
  EXPECT_EQ(CreditsText({"["}), "{WIDTH:20}{BOLD:TRUE}{BOLD:FALSE}{WIDTH:10}\r");
}

TEST(ShowCredits, ScrollsTheTextAwayAtAPixelAFrame) {
  // The transition's length is measured in a fixture of its own, so that the expected total below
  // holds whatever number of frames the transition takes.
  std::int64_t wipe_frames = 0;
  {
    FrontEndFixture wipe;
    ScreenTransition(wipe.game, 3);
    wipe_frames = wipe.device.FramesPresented();
  }
  FrontEndFixture f;
  f.WriteText("str/Credits.dat", "[Thanks]\nto you\n");
  // The second die must name the same transition as the one measured above, or the frame totals
  // would not agree.
  f.game.cosmetic_dice.Force({2, 3});  // the second background, the side curtains
  ShowCredits(f.game);
  // Two lines of 24 pixels from the bottom edge up past the top: 480 + 48.
  EXPECT_EQ(f.device.FramesPresented(), 528 + wipe_frames);
  EXPECT_EQ(f.TracksStarted(), (std::vector<std::string>{kCreditsTheme}));
  EXPECT_FALSE(f.game.audio.IsMusicPlaying());  // faded out
}

TEST(ShowCredits, AnyOfTheEndingKeysOrAClickEndsThemEarly) {
  for (const int key : {vk::kEnter, vk::kSpace, vk::kEscape, vk::kLeftButton, vk::kRightButton}) {
    SCOPED_TRACE(key);
    FrontEndFixture f;
    // The mouse buttons are given as clicks, not as key events, since that is how they reach the
    // credits.
    if (key == vk::kLeftButton)
      f.device.Script().AddClick(10, MouseButton::Left, 300, 300);
    else if (key == vk::kRightButton)
      f.device.Script().AddClick(10, MouseButton::Right, 300, 300);
    else
      f.device.Script().AddKey(10, key);
    ShowCredits(f.game);
    // At a pixel a frame even an empty text needs 480 frames to cross the screen, so fewer than
    // 200 shows that the input at frame 10 ended the credits.
    EXPECT_LT(f.device.FramesPresented(), 200);
    // The ending key is used up here, unlike the soundtrack player's Escape, which is left for the
    // caller.
    EXPECT_EQ(f.game.platform.Input.LastKey, 0);
    EXPECT_FALSE(f.game.audio.IsMusicPlaying());
  }
}

// The label moves behind the title in parentheses, and a line without one gets no parentheses. A
// line of blanks counts as blank and ends the list.
TEST(TrackListEntries, ShowTitleAndLabelUpToTheFirstBlankLine) {
  EXPECT_EQ(TrackListEntries({"[Town] Jasper Morning", "[Main Menu]\tA Breeder's Welcome  ",
                              "No label here", "   ", "[Later] never read"}),
            (std::vector<std::string>{"{BOLD:TRUE}Jasper Morning{BOLD:FALSE} (Town)",
                                      "{BOLD:TRUE}A Breeder's Welcome{BOLD:FALSE} (Main Menu)",
                                      "{BOLD:TRUE}No label here{BOLD:FALSE}"}));
  EXPECT_TRUE(TrackListEntries({}).empty());
}

// A count of 0 gives an empty text, which is how the empty list is made.
std::string TrackList(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "[Label " + std::to_string(i) + "] Track\n";
  return text;
}

struct PlayerRun {
  std::vector<std::string> tracks;  // played by the player
  // Copied while the player is still open, before Escape is given.
  HotRegion thumb;                  // after the keys
  bool up_track = false;
  bool down_track = false;
  int rows = 0;
};

// Opens the player over a list of `count` tracks, gives the keys, then leaves
// with Escape.
PlayerRun RunPlayer(int count, const std::vector<int>& keys) {
  FrontEndFixture f;
  f.WriteText("str/music.dat", TrackList(count));
  f.Load();
  // Later waits count from here, so frames presented during loading are left out.
  const std::int64_t loaded = f.device.FramesPresented();
  PlayerRun run;
  Player player(f.device);
  player.When(
      "the list", [] { return true; }, [&] { player.Keys(keys); });
  // Allows two frames a key and three more: two keys wait 7 frames, four wait 11. Reading the
  // regions sooner could catch the list before the last key has taken effect.
  player.When(
      "the keys taken",
      [&] { return f.device.FramesPresented() - loaded >= 2 * static_cast<int>(keys.size()) + 3; },
      [&] {
        run.thumb = f.Region(14);
        run.up_track = f.Region(13).Enabled;
        run.down_track = f.Region(15).Enabled;
        // An enabled region adds 1, so this counts the rows that can be clicked, 12 at most.
        for (int k = 1; k <= 12; ++k) run.rows += f.Region(k).Enabled;
        player.Keys({vk::kEscape});
      });
  ShowSoundtrackPlayer(f.game);
  EXPECT_TRUE(player.Finished()) << player.Waiting();
  EXPECT_EQ(f.game.platform.Input.LastKey, vk::kEscape);  // left for the caller
  EXPECT_FALSE(f.game.audio.IsMusicPlaying());
  run.tracks = f.TracksStarted();
  return run;
}

TEST(SoundtrackPlayer, KeysMoveThroughTheListAndEnterPlaysTheSelection) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    const char* track;
    // The thumb follows the first track in view, not the selection. Track 12 is still in the first
    // view, so the thumb stays at 187; at the end the view starts at track 19, and 18 x 242 / 30 =
    // 145 pixels put it at 332.
    int thumb_y;
  };
  // 30 tracks: 242 / 30 pixels of scroll bar a track.
  const std::vector<Case> cases = {
      {"Page Down from the first", {vk::kPageDown, vk::kEnter}, "gmdat\\thm\\12.dat", 187},
      {"End", {vk::kEnd, vk::kEnter}, "gmdat\\thm\\30.dat", 332},
      {"Up on the first does not wrap", {vk::kUp, vk::kEnter}, "gmdat\\thm\\1.dat", 187},
      {"Page Down stops at the last",
       {vk::kPageDown, vk::kPageDown, vk::kPageDown, vk::kEnter},
       "gmdat\\thm\\30.dat",
       332},
      {"End then Home", {vk::kEnd, vk::kHome, vk::kEnter}, "gmdat\\thm\\1.dat", 187},
      {"Down", {vk::kDown, vk::kDown, vk::kEnter}, "gmdat\\thm\\3.dat", 187},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRun run = RunPlayer(30, c.keys);
    // Exactly one track: moving the selection must not start any music by itself.
    EXPECT_EQ(run.tracks, (std::vector<std::string>{c.track}));
    EXPECT_EQ(run.thumb.H, 102);  // 12 rows of 8.07 pixels, and 5
    EXPECT_EQ(run.thumb.Y, c.thumb_y);
    EXPECT_EQ(run.rows, 12);
  }
}

// Fewer tracks than rows: the rows it has, the thumb filling the bar.
TEST(SoundtrackPlayer, AShortOrEmptyListShowsWhatItHas) {
  // Four Downs over three tracks also show that the selection stops at the last one.
  const PlayerRun three = RunPlayer(3, {vk::kDown, vk::kDown, vk::kDown, vk::kDown, vk::kEnter});
  EXPECT_EQ(three.tracks, (std::vector<std::string>{"gmdat\\thm\\3.dat"}));
  EXPECT_EQ(three.rows, 3);
  EXPECT_EQ(three.thumb.H, 247);
  EXPECT_FALSE(three.up_track);
  EXPECT_FALSE(three.down_track);

  // Twelve tracks just fill the twelve rows, the longest list with nothing to scroll.
  const PlayerRun twelve = RunPlayer(12, {vk::kEnd, vk::kEnter});
  EXPECT_EQ(twelve.tracks, (std::vector<std::string>{"gmdat\\thm\\12.dat"}));
  EXPECT_EQ(twelve.thumb.H, 247);
  EXPECT_FALSE(twelve.down_track);

  // With no tracks, neither the moves nor Enter may start anything.
  const PlayerRun none = RunPlayer(0, {vk::kDown, vk::kEnter, vk::kEnd});
  EXPECT_TRUE(none.tracks.empty());
  EXPECT_EQ(none.rows, 0);
}

TEST(SoundtrackPlayer, TheWheelScrollsTheViewAndThePointerPicks) {
  FrontEndFixture f;
  f.WriteText("str/music.dat", TrackList(30));
  f.Load();
  int thumb_y = 0;
  Player player(f.device);
  player.When(
      "the list", [] { return true; },
      [&] {
        InputEvent wheel;
        wheel.kind = InputEvent::Kind::Wheel;
        wheel.amount = -360;  // three notches toward the player
        f.device.Script().Add(f.device.FramesPresented() + 1, wheel);
      });
  // 187 is the thumb's place at the top of the list, so any other value means that the wheel has
  // been taken.
  player.When(
      "scrolled", [&] { return f.Region(14).Y != 187; },
      [&] {
        thumb_y = f.Region(14).Y;
        // The first row now shows track 4; a click on it plays it.
        const HotRegion& row = f.Region(1);
        f.device.Script().AddClick(f.device.FramesPresented() + 1, MouseButton::Left, row.X + 2,
                                   row.Y + 2);
      });
  // Nothing but the click can start music here, so its playing shows that the click has landed.
  player.When(
      "playing", [&] { return f.game.audio.IsMusicPlaying(); },
      [&] { player.Keys({vk::kEscape}); });
  ShowSoundtrackPlayer(f.game);
  ASSERT_TRUE(player.Finished()) << player.Waiting();
  EXPECT_EQ(thumb_y, 211);  // 187 + 3 x 242 / 30
  EXPECT_EQ(f.TracksStarted(), (std::vector<std::string>{"gmdat\\thm\\4.dat"}));
}

// The player's 30 tracks: 242 / 30 pixels a track, held below the thumb by
// its foot.
TEST(SoundtrackScrollBar, ItsRegionsGrabsAndDragsFollowItsOwnFigures) {
  // Kept as a fraction, about 8.07, since rounding it first would shift the thumb by more than a
  // pixel over 18 tracks.
  const double u = 242.0 / 30;
  // In both positions the pieces meet and end at 434: 187 + 102 = 289 and 289 + 145 = 434 at the
  // top, 186 + 146 = 332 and 332 + 102 = 434 at the foot. The track on the side with nothing left
  // to scroll is off.
  ExpectScrollBar(
      {"soundtrack",
       SoundtrackScrollBar(30),
       {kRegionOff, RegionRect{true, 592, 187, 9, 102}, RegionRect{true, 592, 289, 9, 145}},
       {RegionRect{true, 592, 186, 9, 146}, RegionRect{true, 592, 332, 9, 102}, kRegionOff},
       12 * u});
}

}  // namespace
}  // namespace kv::testing
