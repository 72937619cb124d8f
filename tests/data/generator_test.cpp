// The generator itself: what it may and may not touch, and the strictness of
// its music manifest.

#include <gtest/gtest.h>

#include <fstream>

#include "composer.h"
#include "data_set.h"
#include "model/files/npc_file.h"
#include "music_manifest.h"
#include "music_theory.h"
#include "output_folder.h"

namespace kv::datagen {
namespace {

namespace fs = std::filesystem;

class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& name)
      : path_(fs::path(KV_TEST_OUTPUT_DIR) / "data-scratch" / name) {
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~ScratchFolder() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(Generator, RebuildsOnlyWhatChangedAndLeavesSavedStateAlone) {
  ScratchFolder sources("sources"), gmdat("gmdat");
  WriteFile(sources.path() / "gmdat" / "str" / "tasks.dat", "[A_TASK] Do a thing\n");
  // A stray saved file among the sources must never reach the player's folder.
  WriteFile(sources.path() / "gmdat" / "SDF" / "Career.dat", "from the sources");
  WriteFile(gmdat.path() / "sdf" / "Career.dat", "the player's careers");
  WriteFile(gmdat.path() / "sdf" / "map" / "1.dat", "a saved town");
  const auto career_time = fs::last_write_time(gmdat.path() / "sdf" / "Career.dat");

  GenerateOptions options{.sources = sources.path(), .gmdat = gmdat.path(), .only = {"authored"}};
  const GenerateReport first = GenerateDataSet(options);
  EXPECT_EQ(first.counts.written, 1);
  EXPECT_EQ(ReadFile(gmdat.path() / "str" / "tasks.dat"), "[A_TASK] Do a thing\n");
  EXPECT_EQ(ReadFile(gmdat.path() / "sdf" / "Career.dat"), "the player's careers");
  EXPECT_EQ(fs::last_write_time(gmdat.path() / "sdf" / "Career.dat"), career_time);
  EXPECT_EQ(ReadFile(gmdat.path() / "sdf" / "map" / "1.dat"), "a saved town");
  // The town copies' folder exists in some letter case; no second one is made.
  int map_folders = 0;
  for (const auto& entry : fs::directory_iterator(gmdat.path() / "sdf"))
    map_folders += entry.is_directory();
  EXPECT_EQ(map_folders, 1);

  const auto tasks_time = fs::last_write_time(gmdat.path() / "str" / "tasks.dat");
  const GenerateReport second = GenerateDataSet(options);
  EXPECT_EQ(second.counts.written, 0);
  EXPECT_EQ(second.counts.unchanged, 1);
  EXPECT_EQ(fs::last_write_time(gmdat.path() / "str" / "tasks.dat"), tasks_time);

  WriteFile(sources.path() / "gmdat" / "str" / "tasks.dat", "[A_TASK] Do it again\n");
  EXPECT_EQ(GenerateDataSet(options).counts.written, 1);
}

TEST(Generator, MakesTheSavedStateFoldersOfAFreshFolder) {
  ScratchFolder sources("sources-empty"), gmdat("gmdat-fresh");
  fs::create_directories(sources.path() / "gmdat");
  GenerateDataSet({.sources = sources.path(), .gmdat = gmdat.path(), .only = {"authored"}});
  EXPECT_TRUE(fs::is_directory(gmdat.path() / "sdf" / "Map"));
}

// A rival's kibbix can be drilled as a breeder drills one: rounds of Endurance and then the
// level that sizes its body, so it stands at the Prowess it is meant to have with more
// Endurance than an undrilled one. A word out of place names its line.
TEST(Generator, ARivalsDrilledKibbixHasEnduranceBeyondItsLevel) {
  ScratchFolder sources("sources-npcs"), gmdat("gmdat-npcs");
  const fs::path npcs = sources.path() / "npcs";
  WriteFile(npcs / "900.txt", "name Dora Plain\nsprite 3\nkibbix 187 30 Plain\n");
  WriteFile(npcs / "901.txt", "name Dora Drill\nsprite 3\nkibbix 187 29 Drilled\nrounds 20\n");
  const GenerateOptions options{.sources = sources.path(), .gmdat = gmdat.path(), .only = {"npcs"}};
  GenerateDataSet(options);
  const DataFolder data(gmdat.path());
  const KibbixRecord plain = ReadNpcFile(data, 900).Kibbix[1];
  const KibbixRecord drilled = ReadNpcFile(data, 901).Kibbix[1];
  EXPECT_EQ(plain.Prowess, 30);
  EXPECT_EQ(drilled.Prowess, 30);
  // Twenty rounds of six dice of the sasquatchi's Endurance rating of 1.
  EXPECT_GE(drilled.EnduranceBase, plain.EnduranceBase + 100);
  EXPECT_EQ(drilled.Endurance, drilled.EnduranceBase);

  for (const char* wrong : {"name Early\nsprite 3\nrounds 5\nkibbix 187 29 Early\n",
                            "name None\nsprite 3\nkibbix 187 29 None\nrounds 0\n"}) {
    WriteFile(npcs / "902.txt", wrong);
    EXPECT_THROW(GenerateDataSet(options), std::runtime_error) << wrong;
  }
}

TEST(Generator, RefusesPathsOutsideItsShare) {
  for (const char* path : {"sdf\\Config.dat", "SDF/map/1.dat", "..\\outside.dat", "/etc/x", "c:\\x",
                           "str\\..\\..\\x", ""})
    EXPECT_THROW(NormaliseGamePath(path), std::runtime_error) << path;
  EXPECT_EQ(NormaliseGamePath("pxl\\scr\\Title.dat"), "pxl/scr/Title.dat");
  EXPECT_EQ(NormaliseGamePath("str/sdf.dat"), "str/sdf.dat");
}

TEST(MusicManifest, ReportsTheLineAtFault) {
  const std::string good =
      "track 1\ntitle: T\nkey: C major\nlead: 1\nharmony: 2 block\nbass: 3 root\nform: A\nA: I V\n";
  EXPECT_EQ(ParseMusicManifest(good).size(), 1u);
  struct Case {
    std::string text;
    const char* message;
  };
  const Case cases[] = {
      {good + "colour: red\n", "line 9"},
      {good + "track 1\n", "twice"},
      {"track 2\ntitle: T\nkey: H major\n", "bad key"},
      {"track 2\ntitle: T\nkey: C major\nA: I Q\n", "bad chord"},
      {"track 2\ntitle: T\nkey: C major\nlead: 1\nharmony: 2 block\nbass: 3 root\nform: A B\nA: "
       "I\n",
       "names no chords: B"},
      {"track 2\ntitle: T\nkey: C major\nlead: 1\nharmony: 2 swing\nbass: 3 root\nform: A\nA: I\n",
       "unknown style"},
      {"title: T\n", "before the first track"},
      {"", "no tracks"},
  };
  for (const Case& c : cases) {
    try {
      ParseMusicManifest(c.text);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

TEST(MusicTheory, MelodiesBendToTheChord) {
  const MusicKey a_minor = ParseKey("A minor");
  // Over the major dominant of a minor key the seventh degree is raised.
  EXPECT_EQ(StepToKey(a_minor, ParseChord("V"), 6, 57), 68);  // G sharp
  EXPECT_EQ(StepToKey(a_minor, ParseChord("v"), 6, 57), 67);  // G
  EXPECT_EQ(StepToKey(a_minor, ParseChord("i"), 7, 57), 69);
  EXPECT_EQ(ParseKey("Bb major").Sharps(), -2);
  EXPECT_EQ(ParseKey("B minor").Sharps(), 2);
  const Chord seventh = ParseChord("ii7");
  EXPECT_EQ(seventh.PitchClasses(ParseKey("C major")), (std::vector<int>{2, 5, 9, 0}));
}

TEST(Composer, LengthIsTheFormAndLoopsEndOnTheBar) {
  const auto plans = ParseMusicManifest(
      "track 1\ntitle: T\nkey: D major\ntempo: 120\nmeter: 3/4\nlead: 1\nharmony: 2 arpeggio\n"
      "bass: 3 walk\ndrums: shuffle\nform: intro A A end\nA: I IV,V vi V\nseed: 5\n");
  const ComposedTrack track = ComposeTrack(plans[0]);
  // 2 + 4 + 4 + 1 bars of three beats at two beats a second.
  EXPECT_DOUBLE_EQ(track.seconds, 11 * 3 * 0.5);
  EXPECT_EQ(ComposeTrack(plans[0]).midi, track.midi) << "the same plan, the same file";
}

}  // namespace
}  // namespace kv::datagen
