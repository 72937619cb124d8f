/*
 * Plays music and sounds through a headless game and checks what reaches the recording audio
 * backend, and when, on the device's virtual clock. Most tests build a fresh SoundGame, start
 * playback, let virtual time pass through FadeMusic or RunFrames, then read the calls back from
 * the record with their times, offsets and volumes. The last test builds a bare Game instead, to
 * cover play requests made before any audio is connected.
 */
#include "ui/sound.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/audio_recording_backend.h"
#include "platform/audio_test_files.h"
#include "platform/display_mode.h"
#include "platform/frame_pacing.h"
#include "platform/headless_backend.h"
#include "ui/game.h"
#include "util/data_path.h"
#include "util/temp_folder.h"

namespace kv {
namespace {

using testing::AsText;
using testing::MakeTune;
using testing::MakeWav;

constexpr const char* kTheme = "gmdat\\thm\\2.dat";      // 60 s, looping
constexpr const char* kShortLoop = "gmdat\\thm\\5.dat";  // 1 s, looping
constexpr const char* kJingle = "gmdat\\thm\\30.dat";    // 1 s, once
constexpr const char* kAmbience = "gmdat\\sfx\\amb\\arena.dat";
constexpr const char* kBlip = "gmdat\\sfx\\mnu\\move.dat";

// A headless game with its audio connected to a data folder of made-up files.
struct SoundGame {
  SoundGame()
      : device_owner(std::make_unique<HeadlessBackend>()),
        device(*device_owner),
        game(std::move(device_owner)) {
    folder.Write("gmdat/thm/2.dat", AsText(MakeTune(60)));
    folder.Write("gmdat/thm/5.dat", AsText(MakeTune(1)));
    folder.Write("gmdat/thm/30.dat", AsText(MakeTune(1)));
    folder.Write("gmdat/sfx/amb/arena.dat", AsText(MakeWav(1.0)));
    folder.Write("gmdat/sfx/mnu/move.dat", AsText(MakeWav(0.2)));
    // The root passed here is the gmdat folder itself, while the names the tests play start with
    // "gmdat\" and use backslashes, so the lookup has to bridge both differences.
    ConnectAudio(game, DataFolder(folder.path() / "gmdat"));
    InitDirectX(game.platform);
    record = RecordedAudio(game);
  }

  // Adding 0.5 before the cast rounds to the nearest millisecond, so 0.9999 s gives 1000 and not
  // 999.
  std::int64_t NowMs() const {
    return static_cast<std::int64_t>(device.VirtualSeconds() * 1000 + 0.5);
  }
  // Screen frames of 30 ms for the given virtual time.
  void RunFrames(double seconds) {
    // The loop stops at the first frame boundary at or after the end, so a run can overshoot by
    // part of a frame.
    const double end = device.VirtualSeconds() + seconds;
    while (device.VirtualSeconds() < end) {
      StartFrame(game.platform);
      EndFrame(game.platform, kMenuFrameTime);
    }
  }
  std::vector<int> VolumesSince(std::size_t first) const {
    std::vector<int> out;
    for (std::size_t i = first; i < record->records().size(); ++i)
      if (record->records()[i].call == AudioCall::kMusicVolume)
        out.push_back(record->records()[i].volume);
    return out;
  }

  // Declared first and so destroyed last: the files outlive the game that plays them.
  testing::TempFolder folder;
  std::unique_ptr<HeadlessBackend> device_owner;
  // Members initialise in declaration order, so this must stay between device_owner and game. It
  // binds to the backend before ownership moves into the game; afterwards device_owner is null and
  // this is the way to reach the device.
  HeadlessBackend& device;
  Game game;
  RecordingAudioBackend* record = nullptr;
};

// Expected backend volume for a game setting: 0 gives -3000 and 62 gives 62 * 42 - 3000 = -396.
int Millibels(int setting) {
  return setting * 42 - 3000;
}

TEST(FadeMusic, StepsTheVolumeAndEnds) {
  struct Case {
    const char* name;
    int from, to, step;
    std::vector<int> settings;  // set 0.05 s apart
    bool stops;                 // then the music stops and `from` comes back
  };
  // A fade ends before a step would pass its target: 62 in steps of 5 reaches 2 after twelve
  // steps, and the next would be -3, so 0 itself is never set. From 10 the steps land on 0
  // exactly, so it is.
  const std::vector<Case> cases = {
      {"down to 0 in steps of 5",
       62,
       0,
       5,
       {62, 57, 52, 47, 42, 37, 32, 27, 22, 17, 12, 7, 2},
       true},
      {"a target above 0 leaves the music at the last step",
       60,
       20,
       5,
       {60, 55, 50, 45, 40, 35, 30, 25, 20},
       false},
      {"a step of 0 goes to the target at once", 60, 0, 0, {60, 0}, true},
      {"a target below 0 fades to 0", 10, -20, 5, {10, 5, 0}, true},
  };
  for (const Case& c : cases) {
    SoundGame s;
    PlayMusic(s.game, kTheme, MusicRepeat::kLoop);
    // Taken after PlayMusic, so volume calls made while starting the track are not counted as part
    // of the fade.
    const std::size_t first = s.record->records().size();
    const std::int64_t start = s.NowMs();

    FadeMusic(s.game, c.from, c.to, c.step, 0);

    std::vector<int> expected;
    for (int v : c.settings) expected.push_back(Millibels(v));
    if (c.stops) expected.push_back(Millibels(c.from));
    EXPECT_EQ(s.VolumesSince(first), expected) << c.name;
    EXPECT_EQ(IsMusicPlaying(s.game), !c.stops) << c.name;
    // Each setting holds for 50 ms and a stop adds 100 ms: the first case has 13 settings, so 13 *
    // 50 + 100 = 750 ms, with a tolerance of 2 * 13 + 2 = 28 ms.
    const std::int64_t fade_ms =
        50 * static_cast<std::int64_t>(c.settings.size()) + (c.stops ? 100 : 0);
    EXPECT_NEAR(static_cast<double>(s.NowMs() - start), static_cast<double>(fade_ms),
                2.0 * c.settings.size() + 2)
        << c.name;
    if (c.stops) {
      const auto stops = s.record->Records(AudioCall::kStopMusic);
      ASSERT_FALSE(stops.empty()) << c.name;
      EXPECT_EQ(s.game.audio.current_music_file(), "") << c.name;
    }
  }
}

TEST(MusicLoopTimer, RestartsALoopingTrackWithin200MsOfItsEnd) {
  SoundGame s;
  PlayMusic(s.game, kShortLoop, MusicRepeat::kLoop);
  const std::int64_t start = s.NowMs();
  EXPECT_TRUE(s.game.platform.MusicLoopTimer.Enabled);
  // Three restarts need at least 3000 ms, so their lateness together must fit in roughly the
  // remaining 100 ms, which is tighter than the 200 ms allowed for each below. A fourth could not
  // come before 4000 ms.
  s.RunFrames(3.1);

  const auto starts = s.record->Records(AudioCall::kPlayMusic);
  ASSERT_EQ(starts.size(), 4u) << "the first play and a restart after each of three ends";
  for (std::size_t i = 1; i < starts.size(); ++i) {
    EXPECT_EQ(starts[i].offset_ms, 0);
    // Lateness is measured from the previous start, so delays do not add up: starts at 1030 and
    // 2060 ms are each 30 ms late.
    const std::int64_t late = starts[i].at_ms - starts[i - 1].at_ms - 1000;
    EXPECT_GE(late, 0) << "restart " << i;
    EXPECT_LE(late, 200) << "restart " << i;
  }
  EXPECT_GE(starts[1].at_ms - start, 1000);
}

TEST(MusicLoopTimer, LeavesAOneOffTrackEnded) {
  SoundGame s;
  PlayMusic(s.game, kJingle, MusicRepeat::kOnce);
  EXPECT_FALSE(s.game.platform.MusicLoopTimer.Enabled);
  // The checks at about 0.9 s and 1.1 s straddle the end of the 1 s track; the further second
  // gives an unwanted restart time to show.
  s.RunFrames(0.9);
  EXPECT_TRUE(IsMusicPlaying(s.game));
  s.RunFrames(0.2);
  EXPECT_FALSE(IsMusicPlaying(s.game));
  s.RunFrames(1.0);
  EXPECT_EQ(s.record->Records(AudioCall::kPlayMusic).size(), 1u);
  EXPECT_EQ(s.game.audio.current_music_file(), kJingle);
}

TEST(WindowMinimise, PausesTheGameSoundsAndBringsThemBack) {
  SoundGame s;
  PlayMusic(s.game, kTheme, MusicRepeat::kLoop);
  PlaySound(s.game, kAmbience, {.dedicated = true, .channel = 1, .loop = true});
  PlaySound(s.game, kBlip);
  // Gives the music a position above zero, so resuming can be told from starting over.
  s.RunFrames(0.1);

  InputEvent minimise;
  minimise.kind = InputEvent::Kind::Minimised;
  InputEvent restore;
  restore.kind = InputEvent::Kind::Restored;
  const std::int64_t frame = s.device.FramesPresented();
  s.device.Script().Add(frame, minimise);
  // Both events are queued on the same frame, the restore with a delay of 5000 ms. The 6 s run
  // covers that hold and leaves about a second for playback to resume.
  s.device.Script().Add(frame, restore, 5000);
  s.RunFrames(6.0);

  const auto pauses = s.record->Records(AudioCall::kPauseMusic);
  ASSERT_EQ(pauses.size(), 1u);
  const auto starts = s.record->Records(AudioCall::kPlayMusic);
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_GE(starts[1].at_ms - pauses[0].at_ms, 5000) << "the game held while minimised";
  // The resume offset equals the time played before the pause, leaving out the time minimised: a
  // pause 120 ms after the start resumes at 120.
  EXPECT_EQ(starts[1].offset_ms, pauses[0].at_ms - starts[0].at_ms)
      << "the music goes on where it was";
  EXPECT_TRUE(starts[1].continues_pause);
  EXPECT_TRUE(s.game.platform.MusicLoopTimer.Enabled);
  EXPECT_TRUE(IsMusicPlaying(s.game));

  const auto plays = s.record->Records(AudioCall::kPlaySound);
  ASSERT_EQ(plays.size(), 3u) << "the ambience comes back, the blip does not";
  EXPECT_EQ(plays[2].path, kAmbience);
  EXPECT_TRUE(plays[2].loop);
  EXPECT_TRUE(IsSoundLooping(s.game, 1, true));
}

TEST(SoundWiring, WithoutADataFolderNothingIsPlayedOrRead) {
  Game game(std::make_unique<HeadlessBackend>());
  PlaySound(game, kBlip);
  PlayMusic(game, kTheme, MusicRepeat::kLoop);
  EXPECT_FALSE(IsMusicPlaying(game));
  EXPECT_FALSE(game.platform.MusicLoopTimer.Enabled);
}

}  // namespace
}  // namespace kv
