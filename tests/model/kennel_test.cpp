/*
 * Tests the kennel file, in which the entries of all owners stand in one sequence. An entry is
 * addressed by its owner and its number among that owner's entries, counted from 1, so the tests
 * mix owners to tell that number from the place in the file. Some tests build the file through
 * AddToKennel; others write raw bytes to get damaged or odd entries, then check both what readers
 * return and which bytes survive a rewrite.
 */
#include "model/files/kennel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "breeds/breed_count.h"
#include "model/files/record_encoding.h"
#include "model/files/saved_files.h"
#include "saved_folder.h"
#include "util/game_error.h"

namespace kv {
namespace {

using testing::SavedFolder;
using testing::TestKibbix;

// Gives the readable entries as "owner:name" in file order, so one comparison covers order,
// ownership and count.
std::vector<std::string> NamesInFile(const SavedFolder& folder) {
  std::vector<std::string> names;
  for (const KennelEntry& entry : LoadKennel(folder.data()).entries) {
    names.push_back(std::to_string(entry.owner) + ":" + entry.kibbix.Name);
  }
  return names;
}

// Works on a local record because AddToKennel empties the one it is given.
void Lodge(const SavedFolder& folder, int owner, const std::string& name) {
  KibbixRecord kibbix = TestKibbix(name, 10);
  AddToKennel(folder.data(), kibbix, {.owner = owner});
}

// Lays out one entry as the file holds it, owner number first and then the record. Unlike
// AddToKennel it accepts a kibbix with Breed 0, which the damage test needs.
std::vector<std::uint8_t> EntryBytes(std::int16_t owner, const KibbixRecord& kibbix) {
  ByteWriter out;
  out.WriteInt16(owner);
  WriteKibbixRecord(out, kibbix);
  return out.Take();
}

TEST(Kennel, OwnersInterleaveAndNumberTheirOwnEntries) {
  SavedFolder folder;
  EXPECT_EQ(CountKennel(folder.data(), 0), 0);
  Lodge(folder, 1, "A");
  Lodge(folder, 2, "B");
  Lodge(folder, 1, "C");
  EXPECT_EQ(CountKennel(folder.data(), 1), 2);
  EXPECT_EQ(CountKennel(folder.data(), 2), 1);
  // Owner 0 counts the entries of every owner.
  EXPECT_EQ(CountKennel(folder.data(), 0), 3);
  EXPECT_EQ(CountKennel(folder.data(), 3), 0);

  // The file holds A, B, C; entry 2 of owner 1 is the third in the file, since B belongs to owner
  // 2.
  EXPECT_EQ(TakeFromKennel(folder.data(), 1, 2, KennelTake::Read).Name, "C");
  EXPECT_EQ(TakeFromKennel(folder.data(), 2, 1, KennelTake::Read).Name, "B");
  EXPECT_EQ(CountKennel(folder.data(), 0), 3);  // reading changes nothing

  EXPECT_EQ(TakeFromKennel(folder.data(), 1, 2, KennelTake::Remove).Name, "C");
  EXPECT_EQ(NamesInFile(folder), (std::vector<std::string>{"1:A", "2:B"}));
  // The owner's later entries move up.
  Lodge(folder, 1, "D");
  // The file is now 1:A, 2:B, 1:D. Once A is removed, D goes from number 2 of owner 1 to number 1,
  // so a number kept from before a removal may point at another kibbix.
  EXPECT_EQ(TakeFromKennel(folder.data(), 1, 1, KennelTake::Remove).Name, "A");
  EXPECT_EQ(TakeFromKennel(folder.data(), 1, 1, KennelTake::Read).Name, "D");
}

TEST(Kennel, AskingPastTheOwnersEntriesGivesABlankRecordAndNoChange) {
  SavedFolder folder;
  for (const char* name : {"A", "B", "C"}) Lodge(folder, 3, name);
  Lodge(folder, 4, "D");
  const std::vector<std::uint8_t> before = folder.Read("Kennel.dat");
  // Owner 3 has three entries, so 4 is the first number past them. The file does have a fourth
  // entry, but it is owner 4's D and must not be returned.
  for (const int n : {5, 4, 0, -1}) {
    for (const KennelTake how : {KennelTake::Read, KennelTake::Remove}) {
      EXPECT_EQ(TakeFromKennel(folder.data(), 3, n, how), KibbixRecord{}) << n;
    }
  }
  // An owner without entries gets the same answer, even when entry 1 is asked for.
  EXPECT_EQ(TakeFromKennel(folder.data(), 1, 1, KennelTake::Remove), KibbixRecord{});
  EXPECT_EQ(folder.Read("Kennel.dat"), before);
}

TEST(Kennel, DepositEmptiesTheHandUnlessKept) {
  SavedFolder folder;
  KibbixRecord hand = TestKibbix("Moved", 22);
  AddToKennel(folder.data(), hand, {.owner = 1});
  EXPECT_EQ(hand.Breed, 0);
  // Emptying a hand clears Breed but leaves the name, so Breed is what tells whether a hand is
  // empty.
  EXPECT_EQ(hand.Name, "Moved");
  EXPECT_EQ(TakeFromKennel(folder.data(), 1, 1, KennelTake::Read).Breed, 22);

  KibbixRecord kept = TestKibbix("Copied", 23);
  AddToKennel(folder.data(), kept, {.owner = 1, .keep = true});
  EXPECT_EQ(kept.Breed, 23);
  // Compares the whole record: with keep set, the kennel's copy and the hand stay equal.
  EXPECT_EQ(TakeFromKennel(folder.data(), 1, 2, KennelTake::Read), kept);

  // Nothing to lodge: an empty hand.
  KibbixRecord empty;
  AddToKennel(folder.data(), empty, {.owner = 1});
  // Still the two entries from above; the empty hand added none.
  EXPECT_EQ(CountKennel(folder.data(), 0), 2);
}

TEST(Kennel, AnOwnerNoReaderWouldSeeIsRefused) {
  SavedFolder folder;
  // Owners run from 1 to 4; 0 and 5 lie just outside.
  for (const int owner : {0, 5, -1}) {
    KibbixRecord kibbix = TestKibbix("X", 10);
    EXPECT_THROW(AddToKennel(folder.data(), kibbix, {.owner = owner}), GameError) << owner;
    // A refused deposit must leave the hand full, or the kibbix would be in neither place.
    EXPECT_EQ(kibbix.Breed, 10);
  }
  EXPECT_FALSE(folder.Has("Kennel.dat"));
}

// A damaged entry (here a kibbix with no breed) ends the kennel for every
// operation alike, and what stands after it survives every rewrite.
TEST(Kennel, ADamagedEntryIsNeverOverwritten) {
  SavedFolder folder;
  std::vector<std::uint8_t> bytes = EntryBytes(1, TestKibbix("A", 10));
  // Collects the damaged entry and the one behind it, the tail that has to survive byte for byte.
  std::vector<std::uint8_t> hidden = EntryBytes(1, TestKibbix("Damaged", 0));
  const std::vector<std::uint8_t> after = EntryBytes(2, TestKibbix("B", 10));
  hidden.insert(hidden.end(), after.begin(), after.end());
  bytes.insert(bytes.end(), hidden.begin(), hidden.end());
  folder.Write("Kennel.dat", bytes);

  EXPECT_EQ(CountKennel(folder.data(), 0), 1);
  // Owner 2's B is intact but stands behind the damage, so it is not counted.
  EXPECT_EQ(CountKennel(folder.data(), 2), 0);
  // The new entry has to go in front of the damaged tail; appended to the end of the file it would
  // be out of reach of every reader.
  Lodge(folder, 1, "C");
  EXPECT_EQ(NamesInFile(folder), (std::vector<std::string>{"1:A", "1:C"}));
  EXPECT_EQ(TakeFromKennel(folder.data(), 1, 1, KennelTake::Remove).Name, "A");
  UpdateKennelEntries(folder.data(), 1, [](KibbixRecord& kibbix) { kibbix.Endurance = 5; });

  const std::vector<std::uint8_t> now = folder.Read("Kennel.dat");
  ASSERT_GE(now.size(), hidden.size());
  // After an addition, a removal and an update, the last bytes of the file must still be the
  // hidden tail.
  EXPECT_EQ(
      std::vector<std::uint8_t>(now.end() - static_cast<std::ptrdiff_t>(hidden.size()), now.end()),
      hidden);
  EXPECT_EQ(NamesInFile(folder), (std::vector<std::string>{"1:C"}));
}

TEST(Kennel, UpdatesReachOnlyTheOwnersEntries) {
  SavedFolder folder;
  Lodge(folder, 1, "A");
  Lodge(folder, 2, "B");
  Lodge(folder, 1, "C");
  Lodge(folder, 2, "D");
  UpdateKennelEntries(folder.data(), 2, [](KibbixRecord& kibbix) {
    kibbix.Stamina = 150;
    // A callback removes an entry by setting its Breed to 0, which leaves A, C and D.
    if (kibbix.Name == "B") kibbix.Breed = 0;  // it leaves the kennel
  });
  const KennelContents kennel = LoadKennel(folder.data());
  ASSERT_EQ(kennel.entries.size(), 3U);
  EXPECT_EQ(kennel.entries[0].kibbix.Stamina, 0);
  EXPECT_EQ(kennel.entries[1].kibbix.Name, "C");
  EXPECT_EQ(kennel.entries[2].kibbix.Name, "D");
  EXPECT_EQ(kennel.entries[2].kibbix.Stamina, 150);
}

// A kibbix of a breed past the catalogue, lodged by a damaged file, reached
// the screens as it stood and ended the program when one drew it. Every
// reader now gets it mended, while the file keeps it as read until its
// career's player is told, or until it is changed in play.
TEST(Kennel, AnEntryIsMendedWhereItIsReadAndKeepsItsBytesUntilToldOrPlayed) {
  SavedFolder folder;
  KibbixRecord stray = TestKibbix("Stray", 10);
  stray.Breed = 32767;
  KibbixRecord moss = TestKibbix("Moss", 10);
  moss.Breed = 32767;
  std::vector<std::uint8_t> bytes = EntryBytes(1, stray);
  const std::vector<std::uint8_t> others = EntryBytes(2, moss);
  bytes.insert(bytes.end(), others.begin(), others.end());
  folder.Write("Kennel.dat", bytes);

  for (const KennelEntry& entry : LoadKennel(folder.data()).entries)
    EXPECT_EQ(entry.kibbix.Breed, kBreedCount) << entry.kibbix.Name;
  // TakeFromKennel mends as LoadKennel does: both give kBreedCount for a breed beyond it.
  EXPECT_EQ(TakeFromKennel(folder.data(), 1, 1, KennelTake::Read).Breed, kBreedCount);
  // Read and written back unchanged, the file keeps every byte.
  SaveKennel(folder.data(), LoadKennel(folder.data()));
  EXPECT_EQ(folder.Read("Kennel.dat"), bytes);
  // Played (a rest), the entry is written as played; the other career's
  // entry keeps its bytes.
  UpdateKennelEntries(folder.data(), 1, [](KibbixRecord& kibbix) { kibbix.Endurance = 5; });
  // DecodeKennelFile returns the entries without mending them, so it shows what is really stored.
  // LoadKennel would report kBreedCount for both and hide the difference.
  const KennelContents raw = DecodeKennelFile(folder.Read("Kennel.dat"));
  ASSERT_EQ(raw.entries.size(), 2U);
  EXPECT_EQ(raw.entries[0].kibbix.Breed, kBreedCount);
  EXPECT_EQ(raw.entries[0].kibbix.Endurance, 5);
  // Owner 2 was not updated, so Moss still has Breed 32767 in the file although owner 1's entry
  // was rewritten.
  EXPECT_EQ(raw.entries[1].kibbix, moss);
}

TEST(Kennel, AnInterruptedRewriteFromEarlierVersionsIsRecovered) {
  struct Case {
    const char* what;
    bool kennel_missing;
    bool kennel_empty;
    bool rewrite_present;
    std::vector<std::string> names;
    bool rewrite_left;
  };
  // Temp.dat replaces the kennel only where Kennel.dat is missing or empty; a kennel with entries
  // wins over it. Temp.dat is gone afterwards in each case, so a stale one cannot be picked up
  // later.
  const Case cases[] = {
      {"kennel deleted, not yet replaced", true, false, true, {"1:New"}, false},
      {"kennel made anew, empty", false, true, true, {"1:New"}, false},
      {"rewrite never took effect", false, false, true, {"1:Old"}, false},
      {"nothing to recover", false, false, false, {"1:Old"}, false},
  };
  for (const Case& c : cases) {
    SavedFolder folder;
    if (!c.kennel_missing) {
      folder.Write("Kennel.dat", c.kennel_empty ? std::vector<std::uint8_t>{}
                                                : EntryBytes(1, TestKibbix("Old", 3)));
    }
    if (c.rewrite_present) folder.Write("Temp.dat", EntryBytes(1, TestKibbix("New", 3)));
    RecoverKennelFile(folder.data());
    EXPECT_EQ(NamesInFile(folder), c.names) << c.what;
    EXPECT_EQ(folder.Has("Temp.dat"), c.rewrite_left) << c.what;
  }
}

}  // namespace
}  // namespace kv
