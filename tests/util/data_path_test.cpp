/*
 * Checks how DataFolder turns the game's own paths, with backslashes and loose case, into real
 * paths under the data folder. Each test starts from the same small tree, with one file placed
 * outside it. Reading needs the whole path to exist, while writing lets the last name be new.
 * Paths that leave the folder fail with BadFileName, which is kept apart from FileNotFound.
 */
#include "util/data_path.h"

#include <gtest/gtest.h>

#include "util/game_error.h"
#include "util/temp_folder.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    temp_.Write("gmdat/pxl/scr/Title.dat", "title");
    temp_.Write("gmdat/sdf/Map/Town1.dat", "town");
    temp_.Write("gmdat/sdf/Game.dat", "game");
    // This file really exists next to the data folder, so a path that climbs out to it must be
    // refused for leaving, not for being missing.
    temp_.Write("outside.dat", "secret");
  }
  fs::path Data() const { return temp_.path() / "gmdat"; }

  testing::TempFolder temp_;
  // Must stay below temp_, whose path it uses, as members are built in order of declaration. It is
  // built before SetUp writes the tree.
  DataFolder folder_{temp_.path() / "gmdat"};
};

TEST_F(DataFolderTest, EveryComponentMatchesRegardlessOfCase) {
  // The leading gmdat stands for the data folder itself. Either slash works, "." and doubled
  // separators drop out, and a folder resolves just as a file does.
  const std::pair<const char*, fs::path> cases[] = {
      {"gmdat\\pxl\\scr\\Title.dat", "pxl/scr/Title.dat"},
      {"GMDAT\\PXL\\Scr\\title.DAT", "pxl/scr/Title.dat"},
      {"gmdat\\sdf\\map\\town1.dat", "sdf/Map/Town1.dat"},
      {"gmdat\\sdf\\Map\\Town1.dat", "sdf/Map/Town1.dat"},
      {"gmdat/sdf/game.dat", "sdf/Game.dat"},
      {"gmdat\\.\\sdf\\\\Game.dat", "sdf/Game.dat"},
      {"gmdat\\sdf\\MAP", "sdf/Map"},
  };
  for (const auto& [game_path, relative] : cases) {
    EXPECT_EQ(folder_.Resolve(game_path), Data() / relative) << game_path;
    EXPECT_TRUE(folder_.Exists(game_path)) << game_path;
  }
}

TEST_F(DataFolderTest, ExactSpellingWinsOverAnotherCase) {
  // Now Game.dat and game.dat both exist, which takes a case-sensitive file system, and each
  // spelling must find its own file.
  temp_.Write("gmdat/sdf/game.dat", "other");
  EXPECT_EQ(folder_.Resolve("gmdat\\sdf\\game.dat"), Data() / "sdf/game.dat");
  EXPECT_EQ(folder_.Resolve("gmdat\\sdf\\Game.dat"), Data() / "sdf/Game.dat");
}

TEST_F(DataFolderTest, MissingFileNamesTheGamePath) {
  // A missing file, a missing folder, and a file used as though it were a folder.
  for (const char* game_path :
       {"gmdat\\pxl\\scr\\Gone.dat", "gmdat\\nowhere\\Title.dat", "gmdat\\sdf\\Game.dat\\x"}) {
    try {
      folder_.Resolve(game_path);
      FAIL() << game_path;
    } catch (const GameError& e) {
      EXPECT_EQ(e.failure(), Failure::FileNotFound);
      EXPECT_NE(std::string(e.what()).find(game_path), std::string::npos) << e.what();
    }
    EXPECT_FALSE(folder_.Exists(game_path));
  }
}

TEST_F(DataFolderTest, PathsLeavingTheDataFolderAreRefused) {
  for (const char* game_path :
       {"gmdat\\..\\outside.dat", "gmdat\\sdf\\..\\..\\outside.dat", "..\\outside.dat",
        "outside.dat", "\\etc\\passwd", "/etc/passwd", "C:\\gmdat\\sdf\\Game.dat",
        "gmdat\\sdf\\Map\\..\\..\\..\\outside.dat", ""}) {
    try {
      folder_.Resolve(game_path);
      FAIL() << game_path;
    } catch (const GameError& e) {
      EXPECT_EQ(e.failure(), Failure::BadFileName) << game_path;
    }
    EXPECT_FALSE(folder_.Exists(game_path)) << game_path;
    // Writing is checked too, since it accepts names that do not exist yet and could otherwise
    // create files outside.
    EXPECT_THROW(folder_.ResolveForWrite(game_path), GameError) << game_path;
  }
}

TEST_F(DataFolderTest, WritePathsKeepExistingCaseOrTheGivenOne) {
  EXPECT_EQ(folder_.ResolveForWrite("gmdat\\sdf\\game.dat"), Data() / "sdf/Game.dat");
  // Existing folders take their spelling on disk, so SDF\map becomes sdf/Map, and the new file
  // name stays as given.
  EXPECT_EQ(folder_.ResolveForWrite("gmdat\\SDF\\map\\Career2.dat"),
            Data() / "sdf/Map/Career2.dat");
  try {
    folder_.ResolveForWrite("gmdat\\sdf\\Missing\\Career2.dat");
    FAIL();
  } catch (const GameError& e) {
    EXPECT_EQ(e.failure(), Failure::FileNotFound);
    EXPECT_NE(std::string(e.what()).find("gmdat\\sdf\\Missing\\Career2.dat"), std::string::npos);
  }
  // A path ending in a separator names no file to write.
  EXPECT_THROW(folder_.ResolveForWrite("gmdat\\sdf\\"), GameError);
}

}  // namespace
}  // namespace kv
