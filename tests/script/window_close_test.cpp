// The window closed in the middle of a script, at every frame the script
// shows (a window close only ever arrives with the events of a frame), and
// the career then read back as the next start reads it: the careers file
// and the town copy are as last committed (the autosave before the script,
// or a verb's own commit inside it), never the state half-way between two
// lines of the script; the settings are saved all the same.

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "model/files/careers.h"
#include "model/files/careers_file.h"
#include "model/files/settings_file.h"
#include "platform/program_end.h"
#include "util/atomic_file.h"
#include "verb_fixture.h"
#include "world/autosave.h"
#include "world/town_maps.h"

namespace kv::testing {
namespace {

// Scripts of the character on (10, 12) that change several things in turn,
// shaped as the content's own.
struct ScriptCase {
  const char* name;
  const char* talk;
  std::deque<int> keys;  // the answers a player gives
  // The script ends the career in a commit of its own: from then on the
  // career is saved as gone.
  bool ends_career = false;
};

const ScriptCase kScripts[] = {
    {"a sale: coins, hand, flag",
     "SELL 1,60\r\nFLAG BOUGHT_FIRST_KIBBIX\r\nUNFLAG FIRST_KIBBIX\r\n"
     "SIGN Look after her!\r\nEXIT\r\n",
     {vk::kNone, vk::kLeft, vk::kEnter}},
    {"a lesson: coins and move",
     "CHARGE 30\r\nTEACH RAM\r\nFLAG LEARNED_RAM\r\nSIGN Well struck!\r\n",
     {}},
    {"a map: coins, map level, flag",
     "CHARGE 50\r\nCARTOGRAPHY\r\nFLAG GOT_MAP_1\r\nUNFLAG FIRST_MAP\r\n"
     "SIGN You have a map! Now you may leave by any road.\r\nEXIT\r\n",
     {}},
    {"a fall: coins, then the career's end",
     "ADDCASH 5\r\nSIGN The ledge gives way!\r\nFAIL\r\nSIGN You fall.\r\n",
     {},
     true},
};

struct CloseFixture : TalkVerbFixture {
  CloseFixture() {
    Breeder().Coins = 100;
    Breeder().Flags = "|FIRST_KIBBIX|FIRST_MAP|";
    Give(1, 4, "Nib");
    // The autosave that came before the script: the last commit.
    game.session.SessionClock = PerformanceCounter(game.platform);
    SaveProgress(game);
    game.model.GameConfig = ConfigRecord{kConfigValid, kFalse, 0, 33};
  }
  std::vector<std::uint8_t> Saved(const std::string& name) const {
    return ReadWholeFile(Gmdat() / "sdf" / name);
  }
};

// The career as the careers file holds it, to compare whole records.
std::vector<std::uint8_t> AsSaved(const ViduzirRecord& breeder) {
  CareerRecords careers;
  careers[1] = breeder;
  return EncodeCareersFile(careers);
}

struct Outcome {
  bool closed = false;
  bool career_differed = false;  // the career in memory was not the saved one
  ViduzirRecord saved;
  bool town_copy_as_committed = false;
  int music_volume = 0;
};

// Runs the script with the window closed at that frame of it (0: never),
// saves as the program driver does at a close, and reads back as a start.
Outcome CloseAtFrame(const ScriptCase& c, std::int64_t frame) {
  CloseFixture f;
  const std::vector<std::uint8_t> town_copy = f.Saved("Map/1.dat");
  f.keys = c.keys;
  if (frame > 0) {
    f.device.Script().Parse(
        "after frame " + std::to_string(f.device.FramesPresented() + frame) + ": quit\n", "test");
  }
  Outcome out;
  try {
    f.Talk(c.talk);
  } catch (const QuitRequested&) {
    out.closed = true;
  }
  if (!out.closed) return out;
  SaveAtWindowClose(f.game);
  ModelState loaded;
  LoadCareers(loaded, f.game.data);
  out.saved = loaded.Careers[1];
  out.career_differed = AsSaved(f.Breeder()) != AsSaved(out.saved);
  out.town_copy_as_committed = f.HasSaved("Map/1.dat") && f.Saved("Map/1.dat") == town_copy;
  out.music_volume = loaded.GameConfig.MusicVolume;
  return out;
}

int FramesOf(const ScriptCase& c) {
  CloseFixture f;
  f.keys = c.keys;
  const std::int64_t start = f.device.FramesPresented();
  f.Talk(c.talk);
  return static_cast<int>(f.device.FramesPresented() - start);
}

TEST(WindowCloseInAScript, EveryCareerIsSavedAsLastCommittedNeverHalfWay) {
  CloseFixture reference;
  const ViduzirRecord before = reference.Breeder();
  for (const ScriptCase& c : kScripts) {
    const int frames = FramesOf(c);
    ASSERT_GE(frames, 2) << c.name;
    int half_run = 0;
    int gone = 0;
    for (int frame = 1; frame <= frames; ++frame) {
      const Outcome out = CloseAtFrame(c, frame);
      ASSERT_TRUE(out.closed) << c.name << ", frame " << frame;
      EXPECT_EQ(out.music_volume, 33) << c.name << ", frame " << frame;
      half_run += out.career_differed ? 1 : 0;
      if (c.ends_career && IsFreeCareer(out.saved)) {
        ++gone;
        continue;
      }
      EXPECT_EQ(gone, 0) << c.name << ": the career came back after its end, frame " << frame;
      EXPECT_EQ(AsSaved(out.saved), AsSaved(before))
          << c.name << ", closed at frame " << frame << " of " << frames << ": coins "
          << out.saved.Coins << ", flags " << out.saved.Flags << ", map level "
          << out.saved.MapLevel << ", hand 2 " << out.saved.Kibbix[2].Name;
      EXPECT_TRUE(out.town_copy_as_committed) << c.name << ", frame " << frame;
    }
    // The closes fell where the career in memory was half changed.
    EXPECT_GT(half_run, 0) << c.name;
    if (c.ends_career) {
      EXPECT_GT(gone, 0) << c.name;
    }
  }
}

TEST(WindowCloseInAScript, InTheMapLoopBetweenScriptsTheCareerIsSavedWithItsTown) {
  CloseFixture f;
  f.Breeder().Coins = 77;
  f.game.world.TownGrid.At(3, 3).Text = "SIGN changed by a script";
  NoteWindowClose(f.game.session, WindowCloseFound::kInMapLoop);
  // A script closed further in, and unwound through the loop: still inside.
  NoteWindowClose(f.game.session, WindowCloseFound::kInScript);
  SaveAtWindowClose(f.game);
  EXPECT_EQ(f.SavedCareers()[1].Coins, 77);
  EXPECT_EQ(f.Saved("Map/1.dat"), EncodeTownInPlay(f.game));
  EXPECT_EQ(f.SavedSettings().config.MusicVolume, 33);
}

}  // namespace
}  // namespace kv::testing
