// The window closed in the middle of a script, or of an encounter met on the
// world map between scripts (a fellow breeder's match, its victory screen, a
// wild kibbix's ambush), at every frame it shows (a window close only ever
// arrives with the events of a frame), and the career then read back as the
// next start reads it: the careers file and the town copy are as last
// committed (the autosave before, or a verb's own commit inside), never the
// state half-way through; the settings are saved all the same.

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "match/install.h"
#include "model/files/careers.h"
#include "model/files/careers_file.h"
#include "model/files/settings_file.h"
#include "model/rules/kibbix_generation.h"
#include "platform/program_end.h"
#include "util/atomic_file.h"
#include "verb_fixture.h"
#include "world/autosave.h"
#include "world/encounter.h"
#include "world/town_maps.h"

namespace kv::testing {
namespace {

struct CloseFixture;
using Play = std::function<void(CloseFixture&)>;

// What is played: a script of the character on (10, 12) that changes
// several things in turn, shaped as the content's own, or an encounter.
struct CloseCase {
  const char* name;
  Play play;
  std::deque<int> keys;  // the answers a player gives
  // The script ends the career in a commit of its own: from then on the
  // career is saved as gone.
  bool ends_career = false;
  // The career stands on the world map (no town copy), where fellow
  // breeders walk; its encounters are fought with the real match.
  bool on_world = false;
  // Closed only on the frames of this screen (empty: on every frame).
  const char* screen = "";
};

struct CloseFixture : TalkVerbFixture {
  explicit CloseFixture(const CloseCase& c) {
    Breeder().Coins = 100;
    Breeder().Flags = "|FIRST_KIBBIX|FIRST_MAP|";
    Give(1, 4, "Nib");
    if (c.on_world) StandOnTheWorldMap();
    // The autosave that came before the script: the last commit.
    game.session.SessionClock = PerformanceCounter(game.platform);
    SaveProgress(game);
    game.model.GameConfig = ConfigRecord{kConfigValid, kFalse, 0, 33};
    keys = c.keys;
  }
  std::vector<std::uint8_t> Saved(const std::string& name) const {
    return ReadWholeFile(Gmdat() / "sdf" / name);
  }
  std::optional<std::vector<std::uint8_t>> TownCopy() const {
    if (!HasSaved("Map/1.dat")) return std::nullopt;
    return Saved("Map/1.dat");
  }

  // South of Jasper (zone 1), with Nib grown strong at Prowess 1, and the
  // match as the program has it: Enter, the fixture's default key, gives
  // Nib's first move every turn and turns every page.
  void StandOnTheWorldMap() {
    ViduzirRecord& b = Breeder();
    b.MapName = "World";
    b.MapLevel = 1;
    b.WorldX = 251;
    b.WorldY = 253;
    b.Zone = 1;
    b.Tracking = 0;  // nothing is spotted: no question first
    Dice own(4);
    GenerateKibbixOptions options;
    options.breed = 4;
    options.extra_levels = 20;
    options.natural_moves = true;
    KibbixRecord& nib = b.Kibbix[1] = GenerateKibbix(game.data, options, own);
    nib.Name = "Nib";
    nib.Prowess = 1;
    nib.Agility = 200;
    InstallMatch(game);
    // Every question answered YES (Left, then Enter), all else Enter.
    device.SetFrameHook([this, moved = false](HeadlessBackend&) mutable {
      moved = YesNoShowing() && !moved;
      game.platform.Input.LastKey = moved ? vk::kLeft : vk::kEnter;
    });
  }

  // An encounter met on the world map: the world loop unwinds a close
  // through it, as RunWorldLoop notes one.
  void Meet(const EncounterSources& sources) {
    try {
      RunEncounter(game, {.zone = 1, .backdrop = 0, .forced = true, .on_world = true}, sources);
    } catch (const QuitRequested&) {
      NoteWindowClose(game.session, WindowCloseFound::kInMapLoop);
      throw;
    }
  }
};

Play TalkPlay(const char* script) {
  return [script](CloseFixture& f) { f.Talk(script); };
}

// A fellow breeder's kibbix too weak to win: Nib's match is won, and the
// victory screen shown.
KibbixRecord WeakFellow(Game& game, const GenerateKibbixOptions& options) {
  Dice own(9);
  KibbixRecord k = GenerateKibbix(game.data, options, own);
  k.Prowess = 5;
  k.Strength = 1;
  k.Endurance = k.EnduranceBase = 40;
  k.Agility = 1;
  return k;
}

// A fellow breeder (a d30 of 20) challenges; YES, Nib fielded.
void FellowBreedersMatch(CloseFixture& f) {
  EncounterSources sources = GeneratedEncounterSources();
  sources.fellow_kibbix = WeakFellow;
  f.game.dice.Force({20});
  f.Meet(sources);
}

// A wild kibbix (a d30 of 1) drawn by the pendant (its d3 of 1, after the
// mirror's d2) ambushes the breeder; Nib, faster, leaps to the defence.
void WildKibbixAmbush(CloseFixture& f) {
  f.Breeder().Flags += "WEARING_KIBNIPPENDANT|";
  EncounterSources sources = GeneratedEncounterSources();
  sources.wild_kibbix = [](Game& game, const WildKibbixOptions&) {
    Dice own(3);
    GenerateKibbixOptions options;
    options.breed = 2;
    KibbixRecord k = GenerateKibbix(game.data, options, own);
    k.Agility = 0;
    return k;
  };
  f.game.dice.Force({1, 1, 1});
  f.Meet(sources);
}

const CloseCase kCases[] = {
    {"a sale: coins, hand, flag",
     TalkPlay("SELL 1,60\r\nFLAG BOUGHT_FIRST_KIBBIX\r\nUNFLAG FIRST_KIBBIX\r\n"
              "SIGN Look after her!\r\nEXIT\r\n"),
     {vk::kNone, vk::kLeft, vk::kEnter}},
    {"a lesson: coins and move",
     TalkPlay("CHARGE 30\r\nTEACH RAM\r\nFLAG LEARNED_RAM\r\nSIGN Well struck!\r\n"),
     {}},
    {"a map: coins, map level, flag",
     TalkPlay("CHARGE 50\r\nCARTOGRAPHY\r\nFLAG GOT_MAP_1\r\nUNFLAG FIRST_MAP\r\n"
              "SIGN You have a map! Now you may leave by any road.\r\nEXIT\r\n"),
     {}},
    {"a fall: coins, then the career's end",
     TalkPlay("ADDCASH 5\r\nSIGN The ledge gives way!\r\nFAIL\r\nSIGN You fall.\r\n"),
     {},
     true},
    {"a fellow breeder's match on the world map", FellowBreedersMatch, {}, false, true},
    {"the victory screen of a fellow breeder's match",
     FellowBreedersMatch,
     {},
     false,
     true,
     "victory"},
    {"a wild kibbix's ambush on the world map", WildKibbixAmbush, {}, false, true},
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

// Plays the case with the window closed at that frame of it (0: never),
// saves as the program driver does at a close, and reads back as a start.
Outcome CloseAtFrame(const CloseCase& c, std::int64_t frame) {
  CloseFixture f(c);
  const std::optional<std::vector<std::uint8_t>> town_copy = f.TownCopy();
  if (frame > 0) {
    f.device.Script().Parse(
        "after frame " + std::to_string(f.device.FramesPresented() + frame) + ": quit\n", "test");
  }
  Outcome out;
  try {
    c.play(f);
  } catch (const QuitRequested&) {
    out.closed = true;
  }
  if (!out.closed) return out;
  SaveAtWindowClose(f.game);
  ModelState loaded;
  LoadCareers(loaded, f.game.data);
  out.saved = loaded.Careers[1];
  out.career_differed = AsSaved(f.Breeder()) != AsSaved(out.saved);
  out.town_copy_as_committed = f.TownCopy() == town_copy;
  out.music_volume = loaded.GameConfig.MusicVolume;
  return out;
}

// The frames the case shows, counted from its start: all of them, or those
// on which the case's screen was presented.
std::vector<int> FramesOf(const CloseCase& c) {
  CloseFixture f(c);
  const std::int64_t start = f.device.FramesPresented();
  std::vector<int> frames;
  auto answer = f.device.SetFrameHook(nullptr);
  f.device.SetFrameHook([&](HeadlessBackend& d) {
    const std::string_view screen = c.screen;
    if (screen.empty() || f.game.ui.ScreenName == screen)
      frames.push_back(static_cast<int>(f.device.FramesPresented() - start));
    answer(d);
  });
  c.play(f);
  return frames;
}

// A match shows too many frames to close at each: about this many of them,
// evenly spread, the first and the last among them.
constexpr std::size_t kClosesPerCase = 25;

std::vector<int> Spread(const std::vector<int>& frames) {
  if (frames.size() <= kClosesPerCase) return frames;
  std::vector<int> chosen;
  const double step = static_cast<double>(frames.size() - 1) / (kClosesPerCase - 1);
  for (std::size_t i = 0; i < kClosesPerCase; ++i)
    chosen.push_back(frames[static_cast<std::size_t>(static_cast<double>(i) * step + 0.5)]);
  return chosen;
}

TEST(WindowCloseInAScript, EveryCareerIsSavedAsLastCommittedNeverHalfWay) {
  for (const CloseCase& c : kCases) {
    const ViduzirRecord before = CloseFixture(c).Breeder();
    const std::vector<int> frames = Spread(FramesOf(c));
    ASSERT_GE(frames.size(), 2u) << c.name;
    int half_run = 0;
    int gone = 0;
    for (const int frame : frames) {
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
          << c.name << ", closed at frame " << frame << ": coins " << out.saved.Coins << ", flags "
          << out.saved.Flags << ", map level " << out.saved.MapLevel << ", victories "
          << out.saved.Victories << ", hand 1 in match " << out.saved.Kibbix[1].InMatch
          << ", hand 2 " << out.saved.Kibbix[2].Name;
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
  CloseFixture f(kCases[0]);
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
