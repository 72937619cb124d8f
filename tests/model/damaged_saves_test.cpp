/*
 * Checks what loading does with saved files that do not decode whole. The helpers encode whole
 * files, and the cases spoil those bytes, so the damage follows the encoders' own layout. A test
 * writes files into a SavedFolder, calls LoadCareers, and then compares the model's KeptAside list
 * with the ".damaged-" copies found on disk. Later saves and loads run in the same folder to show
 * that a copy, once made, keeps its bytes. The last test runs RecoverInterruptedSaves under a held
 * FolderLock before it loads.
 */
#include "model/files/damaged_saves.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/files/careers.h"
#include "model/files/careers_file.h"
#include "model/files/kennel.h"
#include "model/files/save_recovery.h"
#include "model/files/saved_files.h"
#include "model/files/settings_file.h"
#include "saved_folder.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using testing::SavedFolder;
using testing::TestKibbix;

// Slots count from 1 while the names count from 0, hence slot - 1: slot 3 is "Cy" with 300 coins.
Bytes WholeCareers() {
  CareerRecords careers;
  const char* names[] = {"Ada", "Bo", "Cy", "Di"};
  for (int slot = 1; slot <= 4; ++slot) {
    careers[slot].Name = names[slot - 1];
    careers[slot].Coins = slot * 100;
  }
  return EncodeCareersFile(careers);
}

Bytes WholeKennel() {
  KennelContents kennel;
  kennel.entries.push_back({1, TestKibbix("Rex", 12)});
  kennel.entries.push_back({2, TestKibbix("Tib", 30)});
  return EncodeKennelFile(kennel);
}

Bytes WholeSettings() {
  return EncodeSettingsFile({kSettingsFormatVersion, DefaultConfig()});
}

// The files beside the named one that are its kept copies.
std::vector<std::string> CopiesOf(const SavedFolder& folder, const std::string& name) {
  std::vector<std::string> copies;
  for (const auto& entry : fs::directory_iterator(folder.Sdf(""))) {
    const std::string file = entry.path().filename().string();
    if (file.starts_with(name + ".damaged-")) copies.push_back(file);
  }
  return copies;
}

// One spoiled file: bytes replace the whole content of file, and what labels a failing case.
struct DamageCase {
  const char* what;
  const char* file;
  Bytes bytes;
};

std::vector<DamageCase> DamageCases() {
  Bytes swallowing = WholeCareers();
  swallowing[0] = 0xFF;  // the first name's length reads 0x0FFF: careers 2 to 4
  swallowing[1] = 0x0F;  // would be read as part of it
  Bytes careers_cut = WholeCareers();
  // Multiplied before dividing, to stay in whole numbers. Five eighths of four records is two and
  // a half, so with records of about equal size the cut falls inside the third.
  careers_cut.resize(careers_cut.size() * 5 / 8);
  Bytes careers_long = WholeCareers();
  careers_long.push_back(0x05);
  Bytes kennel_cut = WholeKennel();
  // Taken off the end, so the second entry loses its tail while the first stays whole.
  kennel_cut.resize(kennel_cut.size() - 9);
  Bytes settings_cut = WholeSettings();
  settings_cut.resize(7);
  return {
      {"a name length running past the careers", "Career.dat", swallowing},
      {"careers cut inside a record", "Career.dat", careers_cut},
      {"careers longer than four records", "Career.dat", careers_long},
      {"kennel cut inside an entry", "Kennel.dat", kennel_cut},
      {"settings cut short", "Config.dat", settings_cut},
  };
}

TEST(DamagedSaves, ADamagedFileIsKeptAsideBeforeTheFirstSaveAndTold) {
  for (const DamageCase& c : DamageCases()) {
    // A new folder for each case, so the counts of copies below start from none.
    SavedFolder folder;
    folder.Write("Career.dat", WholeCareers());
    folder.Write("Kennel.dat", WholeKennel());
    folder.Write("Config.dat", WholeSettings());
    // Replaces one of the three whole files just written. The other two stay whole, which is why
    // exactly one entry is expected in KeptAside.
    folder.Write(c.file, c.bytes);

    ModelState model;
    LoadCareers(model, folder.data());
    // An ASSERT, since the lines below index element 0 and would read past an empty list.
    ASSERT_EQ(model.KeptAside.size(), 1U) << c.what;
    EXPECT_EQ(model.KeptAside[0].file, std::string("gmdat\\sdf\\") + c.file) << c.what;
    const std::vector<std::string> copies = CopiesOf(folder, c.file);
    ASSERT_EQ(copies.size(), 1U) << c.what;
    // KeptAside holds paths from the game's folder with backslashes, while CopiesOf gives bare
    // file names, so the folder part is put in front before comparing.
    EXPECT_EQ(model.KeptAside[0].kept_as, "gmdat\\sdf\\" + copies[0]) << c.what;
    const std::string message = KeptAsideMessage(model.KeptAside);
    EXPECT_NE(message.find(model.KeptAside[0].kept_as), std::string::npos) << message;

    // A save and a kennel deposit after the load may rewrite the damaged file, so from here on the
    // copy has to hold the damaged bytes by itself.
    SaveCareers(model, folder.data());
    KibbixRecord kibbix = TestKibbix("New", 5);
    AddToKennel(folder.data(), kibbix, {.owner = 3});
    EXPECT_EQ(folder.Read(copies[0]), c.bytes) << c.what;

    // The same damage found again later keeps another copy, never over
    // the first.
    folder.Write(c.file, c.bytes);
    // The model is used a second time, so this step counts the copies on disk and not the entries
    // of KeptAside.
    LoadCareers(model, folder.data());
    EXPECT_EQ(CopiesOf(folder, c.file).size(), 2U) << c.what;
    EXPECT_EQ(folder.Read(copies[0]), c.bytes) << c.what;
  }
}

TEST(DamagedSaves, WholeFilesAndFilesNotYetWrittenAreLeftAlone) {
  SavedFolder folder;
  ModelState model;
  // Nothing has been written to the folder yet: absent files are not damage.
  LoadCareers(model, folder.data());
  EXPECT_TRUE(model.KeptAside.empty());
  // A settings file of no bytes counts as not yet written, unlike the one cut to 7 bytes above.
  folder.Write("Config.dat", {});
  folder.Write("Career.dat", WholeCareers());
  // Bytes after the last entry that no deposit makes: every save keeps
  // them, so nothing of them is lost.
  Bytes kennel_stray = WholeKennel();
  kennel_stray.insert(kennel_stray.end(), {9, 0, 1, 0});
  folder.Write("Kennel.dat", kennel_stray);
  LoadCareers(model, folder.data());
  EXPECT_TRUE(model.KeptAside.empty());
  // What the save writes must itself load as whole, so a save followed by a load adds no copy.
  SaveCareers(model, folder.data());
  LoadCareers(model, folder.data());
  EXPECT_TRUE(model.KeptAside.empty());
  EXPECT_TRUE(CopiesOf(folder, "Career.dat").empty());
}

// An older version's kennel rewrite becomes the kennel only when it reads
// back as a whole kennel file: entries only, none cut. Anything else is kept
// aside, not adopted.
TEST(DamagedSaves, AKennelRewriteIsAdoptedOnlyWhole) {
  Bytes cut = WholeKennel();
  cut.resize(cut.size() - 3);
  const Bytes garbage = {0x41, 0x42, 0x43, 0x44, 0x45, 0x46};  // owner 0x4241: no entry at all
  for (const Bytes& rewrite : {WholeKennel(), cut, garbage}) {
    // Tells the three rewrites apart by content: the first equals a whole kennel, the other two do
    // not.
    const bool whole = rewrite == WholeKennel();
    SavedFolder folder;
    folder.Write("Temp.dat", rewrite);
    // Declared after folder, so it is destroyed first and the lock is let go before the folder
    // object goes. It stays held through the recovery, which takes it as an argument, and through
    // the load.
    FolderLock lock;
    ASSERT_EQ(lock.Acquire(folder.Gmdat()), FolderLock::Outcome::Held);
    RecoverInterruptedSaves(folder.data(), lock);
    // Made after the recovery, so news of a rewrite kept aside can reach KeptAside only through
    // LoadCareers.
    ModelState model;
    LoadCareers(model, folder.data());
    EXPECT_FALSE(folder.Has("Temp.dat")) << whole;
    if (whole) {
      EXPECT_EQ(folder.Read("Kennel.dat"), WholeKennel());
      EXPECT_TRUE(model.KeptAside.empty());
      continue;
    }
    // A rewrite that fails leaves no kennel at all, not one holding the entries that could be
    // read.
    EXPECT_FALSE(folder.Has("Kennel.dat"));
    ASSERT_EQ(model.KeptAside.size(), 1U);
    EXPECT_EQ(model.KeptAside[0].file, "gmdat\\sdf\\Temp.dat");
    ASSERT_EQ(CopiesOf(folder, "Temp.dat").size(), 1U);
    EXPECT_EQ(folder.Read(CopiesOf(folder, "Temp.dat")[0]), rewrite);
  }
}

}  // namespace
}  // namespace kv
