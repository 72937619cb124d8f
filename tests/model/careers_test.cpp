/*
 * Checks that careers, settings, the kennel and the task list survive being saved, loaded, damaged
 * and cleared. A typical test puts raw bytes or records into its own temporary folder, runs the
 * model's file functions on it, and compares the resulting records or file bytes with exact
 * expectations. Slots 1 to 4 are the ones kept on disk, while 5 to 8 are working slots that exist
 * in memory alone. Clean-up after a crash is tested together with the folder lock it depends on,
 * since it must do nothing unless the caller holds the right lock.
 */
#include "model/files/careers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/files/careers_file.h"
#include "model/files/kennel.h"
#include "model/files/record_encoding.h"
#include "model/files/save_recovery.h"
#include "model/files/saved_files.h"
#include "model/files/settings_file.h"
#include "model/rules/task_list.h"
#include "saved_folder.h"
#include "util/game_error.h"

namespace kv {
namespace {

using testing::SavedFolder;
using testing::TestKibbix;

// The kibbix in hand 1 gives the record nested data, so a comparison of two careers also covers
// what lies below the top-level fields.
ViduzirRecord Career(const std::string& name, int coins) {
  ViduzirRecord breeder;
  breeder.Name = name;
  breeder.Coins = coins;
  breeder.MapName = "WORLD";
  breeder.Kibbix[1] = TestKibbix("Pip", 4);
  return breeder;
}

// Records are written back to back with nothing between them, so the order of the vector decides
// which slot each one loads into: element 0 becomes slot 1.
std::vector<std::uint8_t> CareersBytes(const std::vector<ViduzirRecord>& slots) {
  ByteWriter out;
  for (const ViduzirRecord& breeder : slots) WriteViduzirRecord(out, breeder);
  return out.Take();
}

// Five 16-bit words, low byte first: 1 for the format version, -1 to mark the settings valid, -1
// for AutoUpdateCheck on, 0 for the reserved value, and 0x3C, which is the default volume of 60.
const std::vector<std::uint8_t> kSavedSettings = {0x01, 0x00, 0xFF, 0xFF, 0xFF,
                                                  0xFF, 0x00, 0x00, 0x3C, 0x00};

TEST(Careers, FirstStartGivesFreeSlotsAndDefaultSettings) {
  SavedFolder folder;
  ModelState model;
  LoadCareers(model, folder.data());
  for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(model.Careers[slot], FreeCareer()) << slot;
  EXPECT_EQ(model.GameConfig, DefaultConfig());
  EXPECT_EQ(model.GameConfig.AutoUpdateCheck, kTrue);
  EXPECT_EQ(model.GameConfig.MusicVolume, 60);
  EXPECT_FALSE(folder.Has("Config.dat"));  // loading writes nothing

  SaveCareers(model, folder.data());
  EXPECT_EQ(folder.Read("Config.dat"), kSavedSettings);
  // Four free slots at 951 bytes each come to 3804, so the size also shows that no working slot
  // was written.
  EXPECT_EQ(folder.Read("Career.dat").size(), 4 * (944U + 7));
}

TEST(Careers, SettingsNotMarkedValidGetTheDefaultsAndTheCareersStay) {
  SavedFolder folder;
  // The second word is 0 where valid settings hold -1, so the 5 and the volume of 10 after it must
  // be ignored in favour of the defaults.
  folder.Write("Config.dat", {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x05, 0x00, 0x0A, 0x00});
  // The free slot sits between used ones, which shows that a free record still takes its place in
  // the file and doesn't shift the careers behind it.
  const std::vector<ViduzirRecord> saved = {Career("Ada", 10), FreeCareer(), Career("Bo", 20),
                                            Career("Cy", 30)};
  folder.Write("Career.dat", CareersBytes(saved));
  ModelState model;
  LoadCareers(model, folder.data());
  EXPECT_EQ(model.GameConfig, DefaultConfig());
  for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(model.Careers[slot], saved[slot - 1]) << slot;

  // Valid settings are kept as they were, the reserved value included.
  folder.Write("Config.dat", {0x01, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x05, 0x00, 0x0A, 0x00});
  // The same model is loaded again, so the defaults from the first load must be replaced by what
  // the file now says.
  LoadCareers(model, folder.data());
  EXPECT_EQ(model.GameConfig, (ConfigRecord{-1, kFalse, 5, 10}));
}

// A volume far out of range made every music fade take minutes with the
// screen frozen; it is held to the range a player can hear.
TEST(Careers, MusicVolumeOutOfRangeIsHeldToItsRange) {
  struct Case {
    std::uint8_t low, high;
    std::int16_t volume;
  };
  // Each pair is a little-endian signed word: FF 7F is 32767, 65 00 is 101, 00 80 is -32768 and FF
  // FF is -1. The cases 101 and -1 lie one step outside the range, while 100 and 0 lie on its ends
  // and must pass unchanged.
  for (const Case c : {Case{0xFF, 0x7F, kMaxMusicVolume}, Case{0x65, 0x00, kMaxMusicVolume},
                       Case{0x00, 0x80, kMinMusicVolume}, Case{0xFF, 0xFF, kMinMusicVolume},
                       Case{0x64, 0x00, 100}, Case{0x00, 0x00, 0}}) {
    SavedFolder folder;
    folder.Write("Config.dat", {0x01, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, c.low, c.high});
    ModelState model;
    LoadCareers(model, folder.data());
    EXPECT_EQ(model.GameConfig.MusicVolume, c.volume) << int{c.low} << " " << int{c.high};
  }
}

// The settings file alone lost or emptied must not cost the careers, their
// kennelled kibbix or their towns.
TEST(Careers, LosingTheSettingsFileKeepsEveryCareer) {
  // The first pass leaves Config.dat absent and the second creates it with zero bytes; both must
  // end in default settings with everything else untouched.
  for (const bool empty_instead_of_missing : {false, true}) {
    SavedFolder folder;
    if (empty_instead_of_missing) folder.Write("Config.dat", {});
    const std::vector<ViduzirRecord> saved = {Career("Ada", 1), Career("Bo", 2), Career("Cy", 3),
                                              Career("Di", 4)};
    folder.Write("Career.dat", CareersBytes(saved));
    folder.Write("Map/2.dat", {1, 2, 3});
    KibbixRecord lodged = TestKibbix("Lodged", 7);
    AddToKennel(folder.data(), lodged, {.owner = 2});

    ModelState model;
    LoadCareers(model, folder.data());
    for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(model.Careers[slot], saved[slot - 1]);
    EXPECT_EQ(model.GameConfig, DefaultConfig());
    EXPECT_EQ(CountKennel(folder.data(), 2), 1);
    EXPECT_TRUE(folder.Has("Map/2.dat"));
  }
}

TEST(Careers, SlotsTheCareersFileDoesNotReachAreFree) {
  SavedFolder folder;
  folder.Write("Config.dat", kSavedSettings);
  std::vector<std::uint8_t> bytes = CareersBytes({Career("Ada", 1), Career("Bo", 2)});
  bytes.push_back(0x05);  // a stray byte: half a name length
  folder.Write("Career.dat", bytes);
  ModelState model;
  // The load must neither throw on the leftover byte nor let it spoil the two whole records before
  // it; it counts as no record, so slot 3 is free just like slot 4.
  LoadCareers(model, folder.data());
  EXPECT_EQ(model.Careers[1].Name, "Ada");
  EXPECT_EQ(model.Careers[2].Name, "Bo");
  EXPECT_EQ(model.Careers[3], FreeCareer());
  EXPECT_EQ(model.Careers[4], FreeCareer());
}

TEST(Careers, SavedCareersLoadAsTheyWere) {
  SavedFolder folder;
  ModelState model;
  model.GameConfig = ConfigRecord{-1, kFalse, 0, 35};
  model.Careers[1] = Career("Ada", 10);
  model.Careers[2] = FreeCareer();
  // A negative amount and one close to the 32-bit limit of 2147483647 must both come back exactly.
  model.Careers[3] = Career("Bo", -5);
  model.Careers[4] = Career("Cy", 2000000000);
  model.Careers[5] = Career("Rival", 1);  // working slots are never saved
  SaveCareers(model, folder.data());

  ModelState loaded;
  LoadCareers(loaded, folder.data());
  EXPECT_EQ(loaded.GameConfig, model.GameConfig);
  for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(loaded.Careers[slot], model.Careers[slot]);
  // Slot 5 held "Rival" when the model was saved, yet the loaded model still has the blank record
  // it was constructed with.
  EXPECT_EQ(loaded.Careers[5], ViduzirRecord{});
}

// A career saved mid-match (a window closed on one, an older version) reads
// back with no match state, as a match's closing leaves it; what the match
// did to the kibbix (wounds, poison, Endurance, flags) stays.
TEST(Careers, ACareerReadFromFileCarriesNoMatchState) {
  SavedFolder folder;
  ModelState model;
  model.GameConfig = DefaultConfig();
  // The reference is bound to the slot itself, so the changes below go into the model that gets
  // saved.
  ViduzirRecord& ada = model.Careers[1] = Career("Ada", 10);
  ada.Kibbix[2] = TestKibbix("Moss", 5);
  ada.InMatch = kTrue;
  ada.ComputerControlled = kFalse;
  for (KibbixRecord& k : ada.Kibbix) {
    k.InMatch = kTrue;
    k.TurnClock = 1234;
    k.GripTarget = 3;
    k.Burning = 2;
    k.FlightCost = 5;
    k.SpeedModifier = -7;
    k.ConditionFlags.Fill(kTrue);
    k.ConditionCounters.Fill(9);
    k.Poison = 4;
    k.Bleeding = 6;
    k.Endurance = 0;
    for (BodyPart& part : k.BodyTable) part.Capacity = 100;
    k.BodyTable[3].Damage = 40;
    k.Flags = "|LOST_LAST_MATCH|";
  }
  SaveCareers(model, folder.data());

  ModelState loaded;
  LoadCareers(loaded, folder.data());
  // The copy starts with all the match state still set, and just the fields reset below may differ
  // after loading. Poison 4, Bleeding 6, Endurance 0, the damage of 40 and the flag text are left
  // alone here, so the load must preserve them.
  ViduzirRecord expected = ada;
  expected.InMatch = kFalse;
  for (KibbixRecord& k : expected.Kibbix) {
    k.InMatch = kFalse;
    k.TurnClock = k.GripTarget = k.Burning = k.FlightCost = k.SpeedModifier = 0;
    k.ConditionFlags.Fill(kFalse);
    k.ConditionCounters.Fill(0);
  }
  EXPECT_EQ(loaded.Careers[1], expected);
}

TEST(Careers, ATextTooLongToSaveChangesNoFile) {
  SavedFolder folder;
  ModelState model;
  model.Careers[1] = Career("Ada", 1);
  SaveCareers(model, folder.data());
  const std::vector<std::uint8_t> settings = folder.Read("Config.dat");
  const std::vector<std::uint8_t> careers = folder.Read("Career.dat");

  // The settings are changed as well, so a save that wrote Config.dat before finding the oversized
  // text would be caught by the comparison at the end.
  model.GameConfig.MusicVolume = 99;
  model.Careers[3] = Career("Bo", 2);
  // 70000 is more than 65535, the largest length two bytes can express. Slot 3 is used so that the
  // error has to name the failing slot, with acceptable records ahead of it.
  model.Careers[3].TaskNotes = std::string(70000, 'x');
  try {
    SaveCareers(model, folder.data());
    FAIL() << "saved a text of 70000 characters";
  } catch (const GameError& error) {
    EXPECT_EQ(error.failure(), Failure::Overflow);
    const std::string message = error.what();
    EXPECT_NE(message.find("slot 3"), std::string::npos) << message;
    EXPECT_NE(message.find("task notes"), std::string::npos) << message;
  }
  EXPECT_EQ(folder.Read("Config.dat"), settings);
  EXPECT_EQ(folder.Read("Career.dat"), careers);
}

TEST(Careers, DeletingACareerTakesItsKibbixAndTownWithIt) {
  SavedFolder folder;
  ModelState model;
  for (int slot = 1; slot <= 4; ++slot) model.Careers[slot] = Career("C" + std::to_string(slot), 1);
  // Three entries of owner 2 stand next to each other: a removal loop that skipped the entry after
  // each erased one would leave one behind. The entry of owner 1 must outlive them.
  for (const int owner : {2, 2, 2, 1}) {
    KibbixRecord kibbix = TestKibbix("Of" + std::to_string(owner), 10);
    AddToKennel(folder.data(), kibbix, {.owner = owner});
  }
  folder.Write("Map/2.dat", {1});
  folder.Write("Map/1.dat", {1});

  ClearCareerSlot(model, folder.data(), 2);
  EXPECT_EQ(model.Careers[2], FreeCareer());
  EXPECT_EQ(model.Careers[1].Name, "C1");
  const KennelContents kennel = LoadKennel(folder.data());
  ASSERT_EQ(kennel.entries.size(), 1U);
  EXPECT_EQ(kennel.entries[0].owner, 1);
  EXPECT_EQ(kennel.entries[0].kibbix.Name, "Of1");
  EXPECT_FALSE(folder.Has("Map/2.dat"));
  EXPECT_TRUE(folder.Has("Map/1.dat"));
}

TEST(Careers, ClearingAWorkingSlotTouchesNoFile) {
  SavedFolder folder;
  ModelState model;
  KibbixRecord kibbix = TestKibbix("Kept", 10);
  AddToKennel(folder.data(), kibbix, {.owner = 2});
  // The raw bytes are kept because the test demands an unchanged file, which is stricter than
  // equal entries after a reload.
  const std::vector<std::uint8_t> kennel = folder.Read("Kennel.dat");
  folder.Write("Map/6.dat", {1});
  model.Careers[6] = Career("Rival", 5);

  ClearCareerSlot(model, folder.data(), 6);
  EXPECT_EQ(model.Careers[6], FreeCareer());
  EXPECT_EQ(folder.Read("Kennel.dat"), kennel);
  EXPECT_TRUE(folder.Has("Map/6.dat"));

  // Slot 6 was just cleared, so all four are filled again to make sure that each one has something
  // to lose.
  for (int slot = 5; slot <= 8; ++slot) model.Careers[slot] = Career("R", slot);
  ClearWorkingSlots(model);
  for (int slot = 5; slot <= 8; ++slot) EXPECT_EQ(model.Careers[slot], FreeCareer());
  // 0 and 9 are the nearest numbers outside the valid slots 1 to 8, and both must be refused.
  EXPECT_THROW(ClearCareerSlot(model, folder.data(), 0), GameError);
  EXPECT_THROW(ClearCareerSlot(model, folder.data(), 9), GameError);
}

// What a crash leaves is tidied only by the copy that holds the data
// folder's lock: without it the files may be another copy's save in
// progress.
TEST(Careers, StartClearsWhatACrashedSaveLeftBehindOnlyUnderTheLock) {
  SavedFolder folder;
  // Each name is a dot, the name of the file being saved, and a random-looking suffix; one lies in
  // the Map subfolder, so the clean-up has to look there too.
  const std::vector<std::string> abandoned = {".Career.dat.a1B2c3", ".Kennel.dat.Zz9yX8",
                                              "Map/.3.dat.Q1w2E3", ".Pending.commit.x1Y2z3"};
  for (const std::string& name : abandoned) folder.Write(name, {1, 2, 3});
  folder.Write("Notes.txt", {5});  // not the game's: left alone
  // A commit made but not carried out: its new kennel waits beside the old.
  folder.Write("Kennel.dat", {4});
  folder.Write(".Kennel.dat.R0ll4d", {7});
  // The middle line pairs the waiting file with the name it is to take, separated by tabs, and the
  // closing "end" line marks the record as complete.
  const std::string record = "kibbix-viduzir commit 1\nR\t.Kennel.dat.R0ll4d\tKennel.dat\nend\n";
  folder.Write("Pending.commit", {record.begin(), record.end()});

  FolderLock other_copy;
  ASSERT_EQ(other_copy.Acquire(folder.Gmdat()), FolderLock::Outcome::Held);
  FolderLock mine;
  EXPECT_EQ(mine.Acquire(folder.Gmdat()), FolderLock::Outcome::HeldByOther);
  FolderLock elsewhere;
  // This lock is really held, but on the saved-files folder instead of the data folder, so holding
  // it must not permit recovery.
  ASSERT_EQ(elsewhere.Acquire(folder.Sdf("")), FolderLock::Outcome::Held);
  // One lock was refused and the other covers the wrong folder. Either way recovery must answer
  // false and leave the abandoned files, the commit record and the old kennel as they are.
  for (const FolderLock* lock : {&mine, &elsewhere}) {
    EXPECT_FALSE(RecoverInterruptedSaves(folder.data(), *lock));
    for (const std::string& name : abandoned) EXPECT_TRUE(folder.Has(name)) << name;
    EXPECT_TRUE(folder.Has("Pending.commit"));
    EXPECT_EQ(folder.Read("Kennel.dat"), std::vector<std::uint8_t>{4});
  }

  // Assigning an empty lock releases the held one; without this the next Acquire would again
  // report HeldByOther.
  other_copy = FolderLock{};
  ASSERT_EQ(mine.Acquire(folder.Gmdat()), FolderLock::Outcome::Held);
  EXPECT_TRUE(RecoverInterruptedSaves(folder.data(), mine));
  for (const std::string& name : abandoned) EXPECT_FALSE(folder.Has(name)) << name;
  EXPECT_FALSE(folder.Has("Pending.commit"));
  EXPECT_FALSE(folder.Has(".Kennel.dat.R0ll4d"));
  // The recorded commit is carried through, not dropped: the waiting file's 7 has replaced the old
  // 4.
  EXPECT_EQ(folder.Read("Kennel.dat"), std::vector<std::uint8_t>{7});
  EXPECT_TRUE(folder.Has("Notes.txt"));
}

TEST(Careers, SavingMakesTheMissingSavedFolders) {
  SavedFolder folder;
  // With the whole folder gone, loading must still succeed and saving must create it again.
  std::filesystem::remove_all(folder.Sdf(""));
  ModelState model;
  LoadCareers(model, folder.data());
  SaveCareers(model, folder.data());
  EXPECT_EQ(folder.Read("Config.dat"), kSavedSettings);
  WriteSavedFile(folder.data(), SavedTownCopyPath(3), std::vector<std::uint8_t>{7});
  // The file is read back by a path with backslashes and different letter case, which must lead to
  // the file just written.
  EXPECT_EQ(ReadSavedFile(folder.data(), "gmdat\\SDF\\Map\\3.DAT"), std::vector<std::uint8_t>{7});
}

TEST(TaskList, NamesBetweenBracketsUpperCased) {
  struct Case {
    std::vector<std::string> lines;
    std::string list;
  };
  // These cases fix four rules: text outside brackets is dropped, a line gives at most its first
  // name, a bracket that never closes or closes before it opens gives none, and no names at all
  // still leave a single bar.
  const Case cases[] = {
      {{"[FIND_JASPER] Find Jasper in the woods", "[bring_ale]"}, "|FIND_JASPER|BRING_ALE|"},
      {{"no task here", "", "x [A] y [B]"}, "|A|"},
      {{"[UNCLOSED", "] [CLOSED]"}, "|CLOSED|"},
      {{}, "|"},
  };
  for (const Case& c : cases) EXPECT_EQ(TaskListFromLines(c.lines), c.list);
}

TEST(TaskList, IsReadFromTheDataFolder) {
  SavedFolder folder;
  ModelState model;
  // A missing task file is an error, unlike missing career or settings files, which fall back to
  // free slots and defaults.
  EXPECT_THROW(LoadTaskList(model, folder.data()), GameError);
  std::filesystem::create_directories(folder.Gmdat() / "str");
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // load. Its lines end in a carriage return and newline, neither of which may reach the list.
  std::ofstream(folder.Gmdat() / "str" / "Tasks.dat") << "[One] first\r\n[two]\r\n";
  LoadTaskList(model, folder.data());
  EXPECT_EQ(model.TaskList, "|ONE|TWO|");
}

}  // namespace
}  // namespace kv
