/*
 * Checks that a group of file replacements and removals either takes effect whole or leaves the
 * old files, and that FinishFileCommit can complete it from its record file. Each test starts from
 * a fresh Folder with known files and compares names and contents afterwards. The stopping test
 * counts the steps of an undisturbed run, then throws at each step in turn in a new folder. The
 * record test writes its records by hand, along with the waiting file that they name.
 */
#include "util/file_commit.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "util/atomic_file.h"
#include "util/game_error.h"
#include "util/temp_folder.h"
#include "util/text_bytes.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

using testing::Bytes;

// Directories are listed as well, which is why the expected sets hold "Map" beside "Map/B.dat". A
// leftover temporary file or record shows up as an extra name and makes the comparison fail.
std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    names.insert(entry.path().lexically_relative(folder).generic_string());
  }
  return names;
}

struct Folder {
  testing::TempFolder temp;
  // Built from temp, so temp must stay declared above it: members are initialised in declaration
  // order.
  fs::path record = temp.path() / "Pending.commit";

  Folder() {
    temp.Write("A.dat", "old a");
    temp.Write("Map/B.dat", "old b");
    temp.Write("Map/C.dat", "old c");
  }
  FileCommit Commit() const {
    FileCommit commit(record);
    commit.Replace(temp.path() / "A.dat", Bytes("new a"));
    // No such file exists beforehand, so a replacement must also be able to create one.
    commit.Replace(temp.path() / "Map" / "New.dat", Bytes("new file"));
    commit.Remove(temp.path() / "Map" / "C.dat");
    // Never written by the constructor: removing an absent file must not make the commit fail.
    commit.Remove(temp.path() / "Missing.dat");
    return commit;
  }
  bool IsOld() const {
    return Names(temp.path()) == std::set<std::string>{"A.dat", "Map", "Map/B.dat", "Map/C.dat"} &&
           ReadWholeFile(temp.path() / "A.dat") == Bytes("old a");
  }
  bool IsNew() const {
    return Names(temp.path()) ==
               std::set<std::string>{"A.dat", "Map", "Map/B.dat", "Map/New.dat"} &&
           ReadWholeFile(temp.path() / "A.dat") == Bytes("new a") &&
           ReadWholeFile(temp.path() / "Map" / "New.dat") == Bytes("new file");
  }
};

TEST(FileCommit, ReplacesAndRemovesAndLeavesNothingElse) {
  Folder folder;
  folder.Commit().Run();
  EXPECT_TRUE(folder.IsNew());
  // False here means that the completed run left no record to act on.
  EXPECT_FALSE(FinishFileCommit(folder.record));
}

// A commit stopped by a failure at any step: before its record the files
// are as they were and nothing is left; after it, the next start finishes
// the commit.
TEST(FileCommit, StoppedAtAnyStepGivesAllOrNothing) {
  int steps = 0;
  {
    Folder folder;
    folder.Commit().Run([&](int) { ++steps; });
  }
  int stopped_old = 0;
  int finished_at_start = 0;
  for (int stop_at = 0; stop_at < steps; ++stop_at) {
    Folder folder;
    // The comparison relies on steps being numbered from 0 without gaps; otherwise some stop_at
    // would never throw and EXPECT_THROW would fail.
    EXPECT_THROW(folder.Commit().Run([stop_at](int step) {
      if (step == stop_at) throw GameError(Failure::FileAccess, "stopped");
    }),
                 GameError);
    if (folder.IsOld()) {
      ++stopped_old;
      continue;
    }
    // Stopped at its very last step, the commit needs nothing more.
    if (!folder.IsNew()) {
      EXPECT_TRUE(FinishFileCommit(folder.record)) << stop_at;
    }
    EXPECT_TRUE(folder.IsNew()) << stop_at;
    ++finished_at_start;
  }
  // Both outcomes must occur, or the loop could pass without having stopped on each side of the
  // record being written.
  EXPECT_GT(stopped_old, 0);
  EXPECT_GT(finished_at_start, 0);
}

TEST(FileCommit, ARecordNotWholeOrNotOursChangesNothing) {
  // The R line names the waiting file first and its target second. Dropping the last four
  // characters, as the first case does, removes exactly "end" and its line break.
  const std::string whole = "kibbix-viduzir commit 1\nR\tMap/.B.dat.abcdef\tMap/B.dat\nend\n";
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"cut short", whole.substr(0, whole.size() - 4)},
      {"another heading", "some other program\nD\tA.dat\nend\n"},
      {"a name above the folder", "kibbix-viduzir commit 1\nD\t../outside.dat\nend\n"},
      {"an absolute name", "kibbix-viduzir commit 1\nD\t/tmp/outside.dat\nend\n"},
      {"an unknown line", "kibbix-viduzir commit 1\nX\tA.dat\nend\n"},
      {"lines after the end", whole + "D\tA.dat\n"},
  };
  for (const auto& c : cases) {
    Folder folder;
    folder.temp.Write("Map/.B.dat.abcdef", "new b");
    folder.temp.Write("Pending.commit", c.text);
    EXPECT_FALSE(FinishFileCommit(folder.record)) << c.what;
    // A refused record is deleted too, so it is not met again at the next start.
    EXPECT_FALSE(fs::exists(folder.record)) << c.what;
    EXPECT_EQ(ReadWholeFile(folder.temp.path() / "A.dat"), Bytes("old a")) << c.what;
    EXPECT_EQ(ReadWholeFile(folder.temp.path() / "Map/B.dat"), Bytes("old b")) << c.what;
  }
  Folder folder;
  folder.temp.Write("Map/.B.dat.abcdef", "new b");
  folder.temp.Write("Pending.commit", whole);
  EXPECT_TRUE(FinishFileCommit(folder.record));
  EXPECT_EQ(ReadWholeFile(folder.temp.path() / "Map/B.dat"), Bytes("new b"));
  // Finishing again, as after a crash during the first finish, changes
  // nothing more.
  folder.temp.Write("Pending.commit", whole);
  EXPECT_TRUE(FinishFileCommit(folder.record));
  EXPECT_EQ(ReadWholeFile(folder.temp.path() / "Map/B.dat"), Bytes("new b"));
}

TEST(FileCommit, AFileOutsideTheRecordsFolderIsRefused) {
  Folder folder;
  FileCommit commit(folder.record);
  EXPECT_THROW(commit.Replace(folder.temp.path().parent_path() / "x.dat", Bytes("x")), GameError);
  // This path begins with the folder's own path and leaves it through "..", so comparing the
  // leading text alone would accept it.
  EXPECT_THROW(commit.Remove(folder.temp.path() / ".." / "x.dat"), GameError);
}

}  // namespace
}  // namespace kv
