/*
 * Runs an audio system against a backend that records the calls it gets and whose clock moves when
 * a test advances it, so lengths, loops and pauses are checked to the millisecond without sound or
 * waiting. A test plays or pauses something, advances the clock, then reads the state back from
 * the audio system and the recorded plays from the backend. Sounds go to numbered channels in two
 * banks, while music has a single current track with a loop timer. Most tests hand over file
 * contents built in memory; the last one reads from a folder on disk. Records pile up until
 * cleared, so tests that pause and resume clear them or count from the first play.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio_recording_backend.h"
#include "platform/audio_system.h"
#include "platform/audio_test_files.h"
#include "util/game_error.h"
#include "util/temp_folder.h"

namespace kv {
namespace {

using testing::MakeTune;
using testing::MakeWav;

// An audio system over the recording backend, whose clock the test moves.
struct RecordedAudio {
  // The raw pointer is taken before the move, since the unique_ptr is empty afterwards. Clearing
  // last drops whatever attaching the backend recorded, so each test counts from nothing.
  RecordedAudio() {
    auto owned = std::make_unique<RecordingAudioBackend>();
    record = owned.get();
    audio.SetBackend(std::move(owned));
    record->ClearRecords();
  }
  void Advance(std::int64_t ms) { record->AdvanceMs(ms); }
  std::vector<AudioRecord> Plays() const { return record->Records(AudioCall::kPlaySound); }
  std::vector<AudioRecord> MusicStarts() const { return record->Records(AudioCall::kPlayMusic); }

  AudioSystem audio;
  // Not an owner: it points at the backend handed to the audio system, so it is good only while
  // that system keeps the same backend.
  RecordingAudioBackend* record = nullptr;
};

// The lengths matter to the tests below: 0.2 s, 1.0 s and 0.5 s decide when a sound has ended and
// where a loop stands.
const AudioFile kBlip{"gmdat\\sfx\\mnu\\move.dat", MakeWav(0.2)};
const AudioFile kAmbience{"gmdat\\sfx\\amb\\arena.dat", MakeWav(1.0)};
const AudioFile kGrowl{"gmdat\\sfx\\msc\\Growl.dat", MakeWav(0.5)};

SoundVoice Normal(int channel) {
  return {SoundBank::kNormal, channel};
}
SoundVoice Dedicated(int channel) {
  return {SoundBank::kDedicated, channel};
}

// Sounds without a channel take the normal channels 1 to 28 in turn. Of 29 plays the last is back
// on channel 1, which leaves 2 as the next.
TEST(AudioSystemSounds, ChoosesChannels) {
  struct Case {
    const char* name;
    std::vector<SoundOptions> plays;
    std::vector<SoundVoice> voices;
    // The channel the round robin would hand out after the plays, which shows whether a play moved
    // it on.
    int next_after;
  };
  std::vector<SoundOptions> twenty_nine(29);
  std::vector<SoundVoice> wrapped;
  for (int n = 1; n <= 28; ++n) wrapped.push_back(Normal(n));
  wrapped.push_back(Normal(1));
  const std::vector<Case> cases = {
      {"29 round-robin plays wrap to channel 1", twenty_nine, wrapped, 2},
      {"an explicit channel leaves the round robin alone",
       {{}, {.channel = 5}, {}},
       {Normal(1), Normal(5), Normal(2)},
       3},
      {"a channel outside the normal bank is the next one",
       {{.channel = 29}, {.channel = -3}},
       {Normal(1), Normal(2)},
       3},
      {"dedicated channels 0 and 14 are channel 1, 13 is itself",
       {{.dedicated = true, .channel = 0},
        {.dedicated = true, .channel = 14},
        {.dedicated = true, .channel = 13}},
       {Dedicated(1), Dedicated(1), Dedicated(13)},
       1},
  };
  for (const Case& c : cases) {
    // A new system for each case, because the round robin counter carries over from play to play.
    RecordedAudio a;
    for (const SoundOptions& options : c.plays) a.audio.PlaySound(kBlip, options);
    const auto plays = a.Plays();
    // Must stop the test on a mismatch: the loop below indexes the expected voices by the number
    // of recorded plays.
    ASSERT_EQ(plays.size(), c.voices.size()) << c.name;
    for (std::size_t i = 0; i < plays.size(); ++i)
      EXPECT_EQ(plays[i].voice, c.voices[i]) << c.name << " #" << i;
    EXPECT_EQ(a.audio.next_sound_channel(), c.next_after) << c.name;
  }
}

TEST(AudioSystemSounds, PlaysAtFullVolumeWithPanAndLoopAsAsked) {
  RecordedAudio a;
  a.audio.PlaySound(kAmbience, {.dedicated = true, .channel = 1, .loop = true, .pan = -2500});
  const auto plays = a.Plays();
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].path, "gmdat\\sfx\\amb\\arena.dat");
  // Zero is full volume on this scale, not silence.
  EXPECT_EQ(plays[0].volume, 0);
  EXPECT_EQ(plays[0].pan, -2500);
  EXPECT_TRUE(plays[0].loop);
  EXPECT_TRUE(a.audio.IsSoundLooping(1, true));
}

// The sound of 200 ms is still playing at 150 ms and over at 250 ms, though nobody stopped it: the
// answer comes from its length and the clock.
TEST(AudioSystemSounds, ASoundPlaysForItsLength) {
  RecordedAudio a;
  EXPECT_FALSE(a.audio.IsSoundPlaying(3, false)) << "a channel that never had a sound";
  a.audio.PlaySound(kBlip);  // 0.2 s on channel 1
  a.Advance(150);
  EXPECT_TRUE(a.audio.IsSoundPlaying(1, false));
  EXPECT_FALSE(a.audio.IsSoundLooping(1, false));
  a.Advance(100);
  EXPECT_FALSE(a.audio.IsSoundPlaying(1, false));
}

// A stop with its last argument true is a pause: it notes how the channel was playing, so that a
// resume can start it the same way. Channel 4 never played, so it has nothing to note and stays at
// kNone.
TEST(AudioSystemSounds, StopAndPauseSetTheResumeModeOnlyOfPlayingChannels) {
  RecordedAudio a;
  a.audio.PlaySound(kBlip, {.dedicated = true, .channel = 2});
  a.audio.PlaySound(kAmbience, {.dedicated = true, .channel = 3, .loop = true});
  a.audio.StopSound(4, true, true);  // never played
  a.audio.StopAllSounds(false, true, true);
  EXPECT_EQ(a.audio.resume_mode(2, true), SoundResumeMode::kOnce);
  EXPECT_EQ(a.audio.resume_mode(3, true), SoundResumeMode::kLooping);
  EXPECT_EQ(a.audio.resume_mode(4, true), SoundResumeMode::kNone);

  // Stopping a channel that is not playing leaves its mode as it was.
  a.audio.StopSound(2, true, false);
  // The pause had already silenced channel 2, so this plain stop finds nothing playing and must
  // not wipe the mode that a resume still needs.
  EXPECT_EQ(a.audio.resume_mode(2, true), SoundResumeMode::kOnce);

  // Channel 3 plays again from here, so the plain stop that follows does act on it and clears its
  // mode.
  a.audio.ResumeSounds(false, true);
  a.audio.StopSound(3, true, false);
  EXPECT_EQ(a.audio.resume_mode(3, true), SoundResumeMode::kNone);
  EXPECT_FALSE(a.audio.IsSoundPlaying(3, true));
}

// Normal channels are 1 to 28 and dedicated ones 1 to 13. Playing on a number outside the bank
// picks another channel, but stopping or asking about one throws.
TEST(AudioSystemSounds, ChannelsOutsideTheirBankAreRefused) {
  RecordedAudio a;
  EXPECT_THROW(a.audio.StopSound(29, false, false), GameError);
  EXPECT_THROW(a.audio.IsSoundPlaying(14, true), GameError);
  EXPECT_THROW(a.audio.IsSoundLooping(0, false), GameError);
}

TEST(AudioSystemMinimise, StopsTheOrdinaryBankAndPausesTheDedicatedOne) {
  RecordedAudio a;
  a.audio.PlaySound(kAmbience, {.dedicated = true, .channel = 1, .loop = true});
  a.audio.PlaySound(kBlip);
  a.Advance(2300);  // 0.3 s into the third pass of the ambience
  a.audio.PauseForMinimise();
  EXPECT_FALSE(a.audio.IsSoundPlaying(1, true));
  EXPECT_FALSE(a.audio.IsSoundPlaying(1, false));
  // Time spent minimised must not move the place in the loop. The ambience lasts 1000 ms, so 2300
  // ms of play leave it at 300 ms, and that is where it has to resume.
  a.Advance(60000);
  // Forgets the two first plays, so that what is recorded next comes from the restore alone.
  a.record->ClearRecords();

  a.audio.ResumeAfterRestore();
  const auto plays = a.Plays();
  ASSERT_EQ(plays.size(), 1u) << "only the ambience comes back";
  EXPECT_EQ(plays[0].voice, Dedicated(1));
  EXPECT_TRUE(plays[0].loop);
  EXPECT_EQ(plays[0].offset_ms, 300);
  EXPECT_TRUE(a.audio.IsSoundLooping(1, true));
}

// The growl lasts 500 ms. It is paused at 100 ms and resumed, so another 1000 ms takes it past its
// end, yet its mode stays kOnce. The second minimise finds it silent and leaves that mode alone,
// which is why the restore plays it once more.
TEST(AudioSystemMinimise, AOnceOnlyDedicatedSoundComesBackAfterEachMinimise) {
  RecordedAudio a;
  a.audio.PlaySound(kGrowl, {.dedicated = true, .channel = 1});
  a.Advance(100);
  a.audio.PauseForMinimise();
  a.audio.ResumeAfterRestore();
  a.Advance(1000);  // it has ended, and keeps its resume mode
  EXPECT_FALSE(a.audio.IsSoundPlaying(1, true));
  EXPECT_EQ(a.audio.resume_mode(1, true), SoundResumeMode::kOnce);
  a.record->ClearRecords();

  a.audio.PauseForMinimise();
  a.audio.ResumeAfterRestore();
  const auto plays = a.Plays();
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].path, kGrowl.name);
  EXPECT_EQ(plays[0].offset_ms, 0) << "a sound that played out starts again from its beginning";
}

// The settings lie on a straight line from -3000 in steps of 42 millibels: 60 gives -3000 + 2520 =
// -480, and 100 gives 1200, above the zero level.
TEST(AudioSystemMusic, VolumeSettingsGiveTheMasterVolume) {
  const std::vector<std::pair<int, int>> cases = {{60, -480}, {0, -3000}, {80, 360}, {100, 1200}};
  for (const auto& [setting, millibels] : cases) {
    RecordedAudio a;
    a.audio.SetMusicVolume(setting);
    EXPECT_EQ(a.record->music_volume(), millibels) << setting;
  }
}

TEST(AudioSystemMusic, AOneOffTrackEndsByItsOwnLength) {
  RecordedAudio a;
  EXPECT_FALSE(a.audio.IsMusicPlaying()) << "nothing loaded";
  // Stopping with nothing loaded must be harmless and leave the current file name empty.
  a.audio.StopMusic();
  EXPECT_EQ(a.audio.current_music_file(), "");

  a.audio.PlayMusic({"gmdat\\thm\\41.dat", MakeTune(3)}, MusicRepeat::kOnce);
  EXPECT_EQ(a.audio.music_length_ms(), 3000);
  // The timer serves looping tracks only, so a track played once leaves it off.
  EXPECT_FALSE(a.audio.music_loop_timer_enabled());
  a.Advance(2999);
  EXPECT_TRUE(a.audio.IsMusicPlaying());
  // The end is exact: a track of 3000 ms still plays at 2999 and has ended at 3000.
  a.Advance(1);
  EXPECT_FALSE(a.audio.IsMusicPlaying());
  EXPECT_EQ(a.audio.current_music_file(), "gmdat\\thm\\41.dat")
      << "an ended track is still current";
}

TEST(AudioSystemMusic, PlayingTheSameTrackAgainRestartsItWithoutLoadingAgain) {
  RecordedAudio a;
  const AudioFile tune{"gmdat\\thm\\2.dat", MakeTune(5)};
  a.audio.PlayMusic(tune, MusicRepeat::kLoop);
  EXPECT_TRUE(a.audio.music_loop_timer_enabled());
  a.Advance(2000);
  a.audio.PlayMusic(tune, MusicRepeat::kLoop);
  EXPECT_EQ(a.audio.MusicPositionMs(), 0);
  // One load but two starts: the second call finds the track already current and only starts it
  // from zero.
  EXPECT_EQ(a.record->Records(AudioCall::kLoadMusic).size(), 1u);
  const auto starts = a.MusicStarts();
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[1].offset_ms, 0);
}

// Played time adds up over the pauses: 30000 ms, then 100000 ms minimised that do not count, then
// 5000 ms more give 35000. The three starts are the first play and the two resumes.
TEST(AudioSystemMusic, PauseAndResumeKeepThePlaceAcrossTwoCycles) {
  RecordedAudio a;
  a.audio.PlayMusic({"gmdat\\thm\\7.dat", MakeTune(60)}, MusicRepeat::kLoop);
  a.Advance(30000);
  a.audio.PauseForMinimise();
  EXPECT_TRUE(a.audio.music_paused());
  EXPECT_FALSE(a.audio.IsMusicPlaying());
  // The loop timer must rest during a pause, or it could start the track again while the game is
  // minimised.
  EXPECT_FALSE(a.audio.music_loop_timer_enabled());
  a.Advance(100000);  // minimised for a while
  a.audio.ResumeAfterRestore();
  EXPECT_EQ(a.audio.MusicPositionMs(), 30000);
  EXPECT_TRUE(a.audio.music_loop_timer_enabled());

  a.Advance(5000);
  a.audio.PauseForMinimise();
  a.Advance(1000);
  a.audio.ResumeAfterRestore();
  EXPECT_EQ(a.audio.MusicPositionMs(), 35000);

  const auto starts = a.MusicStarts();
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_EQ(starts[1].offset_ms, 30000);
  EXPECT_EQ(starts[2].offset_ms, 35000);
  EXPECT_TRUE(starts[1].continues_pause);
  EXPECT_TRUE(starts[2].continues_pause);
}

// The played time runs on past the end of the track, so 6000 ms on a track of 4000 ms resume at
// 6000 mod 4000 = 2000.
TEST(AudioSystemMusic, AnEndedOneOffTrackResumesAtItsPlayedTimeModuloItsLength) {
  RecordedAudio a;
  a.audio.PlayMusic({"gmdat\\thm\\30.dat", MakeTune(4)}, MusicRepeat::kOnce);
  a.Advance(6000);
  a.audio.PauseMusic();
  a.audio.ResumeMusic();
  EXPECT_TRUE(a.audio.IsMusicPlaying());
  EXPECT_EQ(a.audio.MusicPositionMs(), 2000);
  EXPECT_FALSE(a.MusicStarts().back().continues_pause) << "the player had stopped: it must seek";
}

// Were the second pause to take the position anew, the resume would land at 15000 instead of
// 10000.
TEST(AudioSystemMusic, PausingTwiceOrResumingUnpausedChangesNothing) {
  RecordedAudio a;
  a.audio.PlayMusic({"gmdat\\thm\\2.dat", MakeTune(60)}, MusicRepeat::kLoop);
  a.Advance(10000);
  a.audio.ResumeMusic();  // not paused: no jump back to an old place
  EXPECT_EQ(a.audio.MusicPositionMs(), 10000);
  a.audio.PauseMusic();
  a.Advance(5000);
  a.audio.PauseMusic();  // a second pause must not count the paused time as played
  a.audio.ResumeMusic();
  EXPECT_EQ(a.audio.MusicPositionMs(), 10000);
}

// The only event is an end-of-track at tick 0, so the length is 0. The played 500 ms cannot be
// taken modulo that, and the resume has to fall back to the start.
TEST(AudioSystemMusic, ResumingATrackOfNoLengthStartsItAtZero) {
  RecordedAudio a;
  const AudioFile empty{"gmdat\\thm\\0.dat", testing::MakeSmf(0, 480, {{0x00, 0xFF, 0x2F, 0x00}})};
  a.audio.PlayMusic(empty, MusicRepeat::kLoop);
  EXPECT_EQ(a.audio.music_length_ms(), 0);
  a.Advance(500);
  a.audio.PauseMusic();
  a.audio.ResumeMusic();
  EXPECT_EQ(a.MusicStarts().back().offset_ms, 0);
  EXPECT_EQ(a.audio.MusicPositionMs(), 0);
}

TEST(AudioSystemFiles, ReadsFromTheDataFolderAndNamesBadFiles) {
  testing::TempFolder folder;
  folder.Write("gmdat/sfx/mnu/Move.dat", testing::AsText(MakeWav(0.1)));
  // It has the outer RIFF and WAVE marks but no usable chunks after them, so a look at the first
  // bytes alone would let it through.
  folder.Write("gmdat/sfx/mnu/broken.dat", "RIFF....WAVEjunk");
  folder.Write("gmdat/thm/2.dat", testing::AsText(MakeTune(2)));
  // A good sound under a music name: it exists and is well formed, but not as a tune.
  folder.Write("gmdat/thm/3.dat", testing::AsText(MakeWav(0.1)));

  RecordedAudio a;
  a.audio.PlaySound("gmdat\\sfx\\mnu\\move.dat");
  a.audio.PlayMusic("gmdat\\thm\\2.dat", MusicRepeat::kLoop);
  EXPECT_TRUE(a.record->records().empty()) << "without a data folder nothing is read or played";

  // The folder given is gmdat itself, although the names asked for still begin with gmdat.
  a.audio.SetDataFolder(DataFolder(folder.path() / "gmdat"));
  a.audio.PlaySound("gmdat\\sfx\\MNU\\move.dat");
  ASSERT_EQ(a.Plays().size(), 1u);
  // The file on disk is mnu/Move.dat. The lookup ignores case and takes backslashes, while the
  // record keeps the name as it was asked for.
  EXPECT_EQ(a.Plays()[0].path, "gmdat\\sfx\\MNU\\move.dat");

  // Each entry is the path, whether to play it as music, and the failure expected.
  const std::vector<std::tuple<const char*, bool, Failure>> failures = {
      {"gmdat\\sfx\\mnu\\missing.dat", false, Failure::FileNotFound},
      {"gmdat\\sfx\\mnu\\broken.dat", false, Failure::BadFileFormat},
      {"gmdat\\thm\\99.dat", true, Failure::FileNotFound},
      {"gmdat\\thm\\3.dat", true, Failure::BadFileFormat},
  };
  for (const auto& [path, music, failure] : failures) {
    try {
      if (music) {
        a.audio.PlayMusic(path, MusicRepeat::kLoop);
      } else {
        a.audio.PlaySound(path);
      }
      // Reached only when the call above did not throw.
      ADD_FAILURE() << path << " played";
    } catch (const GameError& e) {
      EXPECT_EQ(e.failure(), failure) << path;
      // The message has to contain the path as asked for, so that a player can tell which file is
      // bad.
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace kv
