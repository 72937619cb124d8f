/*
 * Checks on a real file system that a save replaces a file as a whole or leaves it as it was, and
 * that reading returns exact bytes or an error naming the file. Each test works in a temporary
 * folder of its own, and several count its entries afterwards, which shows up a temporary file
 * left behind. Failures are provoked by a step callback, a folder in the file's place, a missing
 * parent and a read-only folder. For the superuser that last case runs in a forked child, which
 * reports through its exit code.
 */
#include "util/atomic_file.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "util/game_error.h"
#include "util/temp_folder.h"
#include "util/text_bytes.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

using testing::Bytes;

// Counts direct entries only, files and folders alike, so a folder with contents counts as one.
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
  // Empty contents leave an existing file of no bytes; the entry count of 1 below shows that it
  // was not removed.
  WriteFileAtomically(file, {});
  EXPECT_TRUE(ReadWholeFile(file).empty());
  EXPECT_EQ(EntryCount(temp.path()), 1);  // no temporary file left
}

TEST(WriteFileAtomically, KeepsThePermissionsOfTheOldFile) {
  testing::TempFolder temp;
  const fs::path file = temp.Write("Config.dat", "old");
  // Owner read and write plus group read is 0640, unlike the usual 0644 of a new file, so a
  // replacement made with default permissions would be noticed.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  WriteFileAtomically(file, Bytes("new"));
  EXPECT_EQ(fs::status(file).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(WriteFileAtomically, FailureAtAnyStepLeavesTheOldFileAndNoLitter) {
  for (AtomicWriteStep failing : {AtomicWriteStep::Create, AtomicWriteStep::Write,
                                  AtomicWriteStep::Sync, AtomicWriteStep::Rename}) {
    // A new folder for each step keeps the litter of one failure from being counted against the
    // next.
    testing::TempFolder temp;
    const fs::path file = temp.Write("Kennel.dat", "old contents");
    try {
      // The callback is asked at each step, and answering true makes that step fail.
      WriteFileAtomically(file, Bytes("new contents"),
                          [failing](AtomicWriteStep step) { return step == failing; });
      FAIL() << static_cast<int>(failing);
    } catch (const GameError& e) {
      EXPECT_EQ(e.failure(), Failure::FileAccess);
      // The message must hold the path the caller gave; the name of a temporary file would not
      // satisfy this.
      EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadWholeFile(file), Bytes("old contents"));
    EXPECT_EQ(EntryCount(temp.path()), 1) << static_cast<int>(failing);
  }
}

TEST(WriteFileAtomically, ReplacingAFolderFailsCleanly) {
  testing::TempFolder temp;
  // The target is a folder that is not empty, and a file cannot be renamed over it. The one entry
  // counted below is that folder.
  fs::create_directories(temp.path() / "Career.dat" / "inside");
  EXPECT_THROW(WriteFileAtomically(temp.path() / "Career.dat", Bytes("x")), GameError);
  EXPECT_TRUE(fs::is_directory(temp.path() / "Career.dat" / "inside"));
  EXPECT_EQ(EntryCount(temp.path()), 1);
}

// A save into a read-only folder fails and leaves the old file alone.
// Whether the save failed as it should, seen from inside the folder.
bool SaveRefusedAndOldFileKept(const fs::path& folder) {
  // Expects the folder to hold just Career.dat with the text "old". A save that goes through
  // returns false at once, and a refused one still has to leave the bytes and the entry count
  // unchanged.
  const fs::path file = folder / "Career.dat";
  try {
    WriteFileAtomically(file, Bytes("new"));
    return false;
  } catch (const GameError&) {
  }
  return ReadWholeFile(file) == Bytes("old") && EntryCount(folder) == 1;
}

// The superuser writes through permissions, so as root the folder is made
// read-only by a mount, in a child process with a mount namespace of its
// own: a read-only bind mount of the folder, or else a tiny tmpfs over it,
// given the old file and then made read-only. The child's exit code: 0 the
// save was refused and the file kept, 1 not, kNoReadOnlyMount when neither
// mount could be made.
constexpr int kNoReadOnlyMount = 77;

bool MakeReadOnlyMount(const fs::path& folder) {
  const char* dir = folder.c_str();
  // It takes two calls because Linux ignores the read-only flag when a bind mount is first made;
  // only the remount applies it.
  if (::mount(dir, dir, nullptr, MS_BIND, nullptr) == 0 &&
      ::mount(nullptr, dir, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0) {
    return true;
  }
  ::umount(dir);
  // The new tmpfs hides the real folder and starts empty, so the old file has to be written before
  // the remount makes it read-only.
  if (::mount("tmpfs", dir, "tmpfs", 0, "size=64k") != 0) return false;
  std::ofstream(folder / "Career.dat", std::ios::binary) << "old";
  return ::mount(nullptr, dir, nullptr, MS_REMOUNT | MS_RDONLY, "size=64k") == 0;
}

int SaveIntoReadOnlyMount(const fs::path& folder) {
  const pid_t child = ::fork();
  // The child leaves by _exit on both paths, so it never returns into the test runner or runs the
  // parent's exit handlers.
  if (child == 0) {
    // Order matters: the private namespace comes first, then "/" is made private so that mounts do
    // not spread back to the parent, and only then is the folder mounted. The mounts vanish with
    // the child's namespace, so nothing has to unmount them.
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        !MakeReadOnlyMount(folder)) {
      ::_exit(kNoReadOnlyMount);
    }
    ::_exit(SaveRefusedAndOldFileKept(folder) ? 0 : 1);
  }
  int status = 0;
  // A failed fork, a failed wait or a child ended by a signal counts as 1, a failed check, and not
  // as a reason to skip. The exit code may be read only after WIFEXITED holds.
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return 1;
  return WEXITSTATUS(status);
}

TEST(WriteFileAtomically, ReadOnlyFolderLeavesTheOldFile) {
  testing::TempFolder temp;
  temp.Write("Career.dat", "old");
  if (::geteuid() == 0) {
    const int result = SaveIntoReadOnlyMount(temp.path());
    if (result == kNoReadOnlyMount) {
      GTEST_SKIP() << "as the superuser, and no read-only mount can be made here";
    }
    EXPECT_EQ(result, 0) << "the save into the read-only mount was not refused cleanly";
  } else {
    // Without write permission on the folder no entry can be created or renamed in it, while
    // reading and listing still work for the checks.
    fs::permissions(temp.path(), fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_TRUE(SaveRefusedAndOldFileKept(temp.path()));
    // Write permission is given back so that the temporary folder can be emptied and removed.
    fs::permissions(temp.path(), fs::perms::owner_write, fs::perm_options::add);
  }
  // The real folder, seen from outside any mount, is as it was.
  EXPECT_EQ(ReadWholeFile(temp.path() / "Career.dat"), Bytes("old"));
  EXPECT_EQ(EntryCount(temp.path()), 1);
}

TEST(WriteFileAtomically, MissingFolderNamesTheFile) {
  testing::TempFolder temp;
  // The parent folder is absent on purpose: the save reports this as a file access failure and
  // does not create the folder.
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
  // The time stamp backs up the returned false: an equal text must leave the file untouched, not
  // rewrite it with the same bytes.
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
    // A folder exists but cannot be read as a file, so the failure is FileAccess, where a missing
    // path gives FileNotFound.
    ReadWholeFile(temp.path());
    FAIL();
  } catch (const GameError& e) {
    EXPECT_EQ(e.failure(), Failure::FileAccess);
  }
}

TEST(ReadWholeFile, KeepsEveryByte) {
  testing::TempFolder temp;
  std::string all;
  // 256 * 300 gives 76,800 bytes, with each byte value 300 times. Zero bytes and line ends would
  // show text-mode reading, and the size goes beyond 64 KiB.
  for (int i = 0; i < 256 * 300; ++i) all += static_cast<char>(i % 256);
  const fs::path file = temp.Write("Blob.dat", all);
  EXPECT_EQ(ReadWholeFile(file), Bytes(all));
}

}  // namespace
}  // namespace kv
