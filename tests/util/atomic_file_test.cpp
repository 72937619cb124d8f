#include "util/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "util/game_error.h"
#include "util/temp_folder.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

int EntryCount(const fs::path& folder) {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++count;
  return count;
}

TEST(WriteFileAtomically, CreatesAndReplaces) {
  testing::TempFolder temp;
  const fs::path file = temp.path() / "Career.dat";
  WriteFileAtomically(file, Bytes("first"));
  EXPECT_EQ(ReadWholeFile(file), Bytes("first"));
  WriteFileAtomically(file, Bytes("second, longer"));
  EXPECT_EQ(ReadWholeFile(file), Bytes("second, longer"));
  WriteFileAtomically(file, {});
  EXPECT_TRUE(ReadWholeFile(file).empty());
  EXPECT_EQ(EntryCount(temp.path()), 1);  // no temporary file left
}

TEST(WriteFileAtomically, KeepsThePermissionsOfTheOldFile) {
  testing::TempFolder temp;
  const fs::path file = temp.Write("Config.dat", "old");
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  WriteFileAtomically(file, Bytes("new"));
  EXPECT_EQ(fs::status(file).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(WriteFileAtomically, FailureAtAnyStepLeavesTheOldFileAndNoLitter) {
  for (AtomicWriteStep failing : {AtomicWriteStep::Create, AtomicWriteStep::Write,
                                  AtomicWriteStep::Sync, AtomicWriteStep::Rename}) {
    testing::TempFolder temp;
    const fs::path file = temp.Write("Kennel.dat", "old contents");
    try {
      WriteFileAtomically(file, Bytes("new contents"),
                          [failing](AtomicWriteStep step) { return step == failing; });
      FAIL() << static_cast<int>(failing);
    } catch (const GameError& e) {
      EXPECT_EQ(e.failure(), Failure::FileAccess);
      EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadWholeFile(file), Bytes("old contents"));
    EXPECT_EQ(EntryCount(temp.path()), 1) << static_cast<int>(failing);
  }
}

TEST(WriteFileAtomically, ReplacingAFolderFailsCleanly) {
  testing::TempFolder temp;
  fs::create_directories(temp.path() / "Career.dat" / "inside");
  EXPECT_THROW(WriteFileAtomically(temp.path() / "Career.dat", Bytes("x")), GameError);
  EXPECT_TRUE(fs::is_directory(temp.path() / "Career.dat" / "inside"));
  EXPECT_EQ(EntryCount(temp.path()), 1);
}

TEST(WriteFileAtomically, ReadOnlyFolderLeavesTheOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
  testing::TempFolder temp;
  const fs::path file = temp.Write("Career.dat", "old");
  fs::permissions(temp.path(), fs::perms::owner_write, fs::perm_options::remove);
  EXPECT_THROW(WriteFileAtomically(file, Bytes("new")), GameError);
  fs::permissions(temp.path(), fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(ReadWholeFile(file), Bytes("old"));
  EXPECT_EQ(EntryCount(temp.path()), 1);
}

TEST(WriteFileAtomically, MissingFolderNamesTheFile) {
  testing::TempFolder temp;
  const fs::path file = temp.path() / "no-such-folder" / "Config.dat";
  try {
    WriteFileAtomically(file, Bytes("x"));
    FAIL();
  } catch (const GameError& e) {
    EXPECT_EQ(e.failure(), Failure::FileAccess);
    EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos);
  }
}

TEST(WriteFileIfChanged, WritesOnlyANewText) {
  testing::TempFolder temp;
  const fs::path file = temp.path() / "generated.cpp";
  EXPECT_TRUE(WriteFileIfChanged(file, "int a;"));
  const auto first = fs::last_write_time(file);
  EXPECT_FALSE(WriteFileIfChanged(file, "int a;"));
  EXPECT_EQ(fs::last_write_time(file), first);
  EXPECT_TRUE(WriteFileIfChanged(file, "int a; int b;"));
  EXPECT_EQ(ReadWholeFile(file), Bytes("int a; int b;"));
}

TEST(ReadWholeFile, MissingAndUnreadableFilesNameTheFile) {
  testing::TempFolder temp;
  const fs::path missing = temp.path() / "Gone.dat";
  try {
    ReadWholeFile(missing);
    FAIL();
  } catch (const GameError& e) {
    EXPECT_EQ(e.failure(), Failure::FileNotFound);
    EXPECT_NE(std::string(e.what()).find(missing.string()), std::string::npos);
  }
  try {
    ReadWholeFile(temp.path());
    FAIL();
  } catch (const GameError& e) {
    EXPECT_EQ(e.failure(), Failure::FileAccess);
  }
}

TEST(ReadWholeFile, KeepsEveryByte) {
  testing::TempFolder temp;
  std::string all;
  for (int i = 0; i < 256 * 300; ++i) all += static_cast<char>(i % 256);
  const fs::path file = temp.Write("Blob.dat", all);
  EXPECT_EQ(ReadWholeFile(file), Bytes(all));
}

}  // namespace
}  // namespace kv
