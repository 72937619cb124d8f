// Operations that change several saved files, killed at every step of their
// commit (a forked child that SIGKILLs itself just before the chosen
// file-system call) and at random moments. After each kill the files are
// read as the game reads them at start, and what must hold across them is
// checked: no kibbix lost or doubled, a career on file has its kennelled
// kibbix and the town copy of the town it names, a deleted or dead career
// has neither, and no kennel rested for a time away that its career has
// still to spend (the next visit would rest it again).
//
// A long random run by hand:
//   KV_CRASH_KILLS=1000 test_model --gtest_filter='MultiFileCrash.Random*'
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "model/files/careers.h"
#include "model/files/careers_file.h"
#include "model/files/kennel.h"
#include "model/files/kennel_moves.h"
#include "model/files/loaded_career_mending.h"
#include "model/files/save_recovery.h"
#include "model/files/saved_files.h"
#include "model/files/saved_files_commit.h"
#include "model/files/settings_file.h"
#include "saved_folder.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing::SavedFolder;
using testing::TestKibbix;

// Every career owns this many kibbix, in its hands or in the kennel.
constexpr int kKibbixPerCareer = 3;

// The towns a career walks between; its copy names the career and the town,
// so a copy of another career or another town is told apart.
constexpr const char* kTown = "JASPER";
constexpr const char* kInn = "JASPERINN";

std::vector<std::uint8_t> TownCopyOf(const ViduzirRecord& breeder) {
  const std::string text = breeder.Name + " in " + breeder.MapName;
  return {text.begin(), text.end()};
}

// A new career: two kibbix in hand, one kennelled, and its town copy, made
// together as the other multi-file operations are.
void StartCareer(ModelState& model, const DataFolder& data, int slot, int generation) {
  ViduzirRecord& breeder = model.Careers[slot];
  breeder = ViduzirRecord{};
  breeder.Name = "Career " + std::to_string(slot) + "." + std::to_string(generation);
  breeder.MapName = kTown;
  for (int hand = 1; hand <= kHandCount; ++hand) {
    breeder.Kibbix[hand] = TestKibbix(breeder.Name + " hand " + std::to_string(hand), 5);
  }
  SavedFilesCommit commit(data);
  KennelContents kennel = LoadKennel(data);
  kennel.entries.push_back(
      {static_cast<std::int16_t>(slot), TestKibbix(breeder.Name + " kennelled", 7)});
  commit.Replace(kKennelFilePath, EncodeKennelFile(kennel));
  commit.Replace(SavedTownCopyPath(slot), TownCopyOf(breeder));
  AddCareersToCommit(commit, model);
  commit.Run();
}

ModelState StartAllCareers(const DataFolder& data) {
  ModelState model;
  model.GameConfig = DefaultConfig();
  for (int slot = 1; slot <= kCareerSlotCount; ++slot) StartCareer(model, data, slot, 0);
  return model;
}

// Starts as the game starts: the lock, the tidying, then the careers.
ModelState StartAsTheGame(const SavedFolder& folder) {
  FolderLock lock;
  EXPECT_EQ(lock.Acquire(folder.Gmdat()), FolderLock::Outcome::Held);
  EXPECT_TRUE(RecoverInterruptedSaves(folder.data(), lock));
  ModelState model;
  LoadCareers(model, folder.data());
  return model;
}

struct CrossFileFaults {
  int kibbix_lost = 0;
  int kibbix_doubled = 0;
  int careers_without_kennel_kibbix = 0;  // fewer kibbix than the career owns
  int careers_without_town_copy = 0;
  int careers_with_another_town = 0;       // the copy is of another town or career
  int deleted_careers_with_leftovers = 0;  // kennel entries or a town copy
  int files_left_behind = 0;               // temporary files or a commit record
  int double_rests = 0;  // kennelled kibbix rested, their career's GameTime still owed

  int Total() const {
    return kibbix_lost + kibbix_doubled + careers_without_kennel_kibbix +
           careers_without_town_copy + careers_with_another_town + deleted_careers_with_leftovers +
           files_left_behind + double_rests;
  }
  CrossFileFaults& operator+=(const CrossFileFaults& o) {
    kibbix_lost += o.kibbix_lost;
    kibbix_doubled += o.kibbix_doubled;
    careers_without_kennel_kibbix += o.careers_without_kennel_kibbix;
    careers_without_town_copy += o.careers_without_town_copy;
    careers_with_another_town += o.careers_with_another_town;
    deleted_careers_with_leftovers += o.deleted_careers_with_leftovers;
    files_left_behind += o.files_left_behind;
    double_rests += o.double_rests;
    return *this;
  }
};

std::ostream& operator<<(std::ostream& out, const CrossFileFaults& f) {
  return out << f.kibbix_lost << " kibbix lost, " << f.kibbix_doubled << " doubled, "
             << f.careers_without_kennel_kibbix << " careers short of kennelled kibbix, "
             << f.careers_without_town_copy << " without their town copy, "
             << f.careers_with_another_town << " with another town's copy, "
             << f.deleted_careers_with_leftovers << " deleted careers with leftovers, "
             << f.files_left_behind << " files left behind, " << f.double_rests << " double rests";
}

int CountLeftBehind(const SavedFolder& folder) {
  int count = 0;
  for (const fs::path& dir : {folder.Sdf(""), folder.Sdf("Map")}) {
    for (const auto& entry : fs::directory_iterator(dir)) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with(".") || name == kCommitRecordName) ++count;
    }
  }
  return count;
}

// What the files say after a start, whatever operation was cut short.
CrossFileFaults CheckAcrossFiles(const SavedFolder& folder, const ModelState& model) {
  CrossFileFaults faults;
  faults.files_left_behind = CountLeftBehind(folder);
  const KennelContents kennel = LoadKennel(folder.data());
  std::map<std::string, int> seen;
  for (int slot = 1; slot <= kCareerSlotCount; ++slot) {
    const ViduzirRecord& breeder = model.Careers[slot];
    int owned = CountKennelEntries(kennel, slot);
    for (const KennelEntry& entry : kennel.entries) {
      if (entry.owner != slot) continue;
      ++seen[entry.kibbix.Name];
      // Every kibbix here starts at Endurance 0: above it, it has rested.
      if (breeder.GameTime > 0 && entry.kibbix.Endurance > 0) ++faults.double_rests;
    }
    for (int hand = 1; hand <= kHandCount; ++hand) {
      if (breeder.Kibbix[hand].Breed <= 0) continue;
      ++owned;
      ++seen[breeder.Kibbix[hand].Name];
    }
    const std::string town_copy = "Map/" + std::to_string(slot) + ".dat";
    const bool has_town = folder.Has(town_copy);
    if (IsFreeCareer(breeder)) {
      if (owned > 0 || has_town) ++faults.deleted_careers_with_leftovers;
      continue;
    }
    if (!has_town)
      ++faults.careers_without_town_copy;
    else if (folder.Read(town_copy) != TownCopyOf(breeder))
      ++faults.careers_with_another_town;
    if (owned < kKibbixPerCareer) {
      ++faults.careers_without_kennel_kibbix;
      faults.kibbix_lost += kKibbixPerCareer - owned;
    }
    if (owned > kKibbixPerCareer) faults.kibbix_doubled += owned - kKibbixPerCareer;
  }
  for (const auto& [name, count] : seen) {
    if (count > 1) faults.kibbix_doubled += count - 1;
  }
  return faults;
}

// The saved files as a whole, to tell the old state from the new.
struct SavedBytesAndTowns {
  std::vector<std::uint8_t> settings, careers, kennel;
  std::vector<std::vector<std::uint8_t>> town_copies;  // empty when missing
  friend bool operator==(const SavedBytesAndTowns&, const SavedBytesAndTowns&) = default;
};

SavedBytesAndTowns ReadState(const SavedFolder& folder) {
  SavedBytesAndTowns state{
      folder.Read("Config.dat"), folder.Read("Career.dat"), folder.Read("Kennel.dat"), {}};
  for (int slot = 1; slot <= kCareerSlotCount; ++slot) {
    state.town_copies.push_back(folder.Read("Map/" + std::to_string(slot) + ".dat"));
  }
  return state;
}

// The autosave of a career that walked into the other town (or out of it).
void AutosaveAfterTownChange(ModelState& model, const DataFolder& data, int slot,
                             const FileCommitHook& hook) {
  ViduzirRecord& breeder = model.Careers[slot];
  breeder.MapName = breeder.MapName == kTown ? kInn : kTown;
  breeder.Coins = static_cast<std::int32_t>(breeder.Coins + 1);
  SaveCareersAndTownCopy(model, data, slot, TownCopyOf(breeder), hook);
}

using Operation = std::function<void(ModelState&, const DataFolder&, const FileCommitHook&)>;

struct OperationCase {
  const char* name;
  Operation run;
};

const OperationCase kOperations[] = {
    {"delete career 2", [](ModelState& model, const DataFolder& data,
                           const FileCommitHook& hook) { ClearCareerSlot(model, data, 2, hook); }},
    {"deposit from hand 1 of career 1",
     [](ModelState& model, const DataFolder& data, const FileCommitHook& hook) {
       ASSERT_TRUE(DepositKibbix(model, data, {.slot = 1, .hand = 1}, hook));
     }},
    {"deposit from hand 1 of career 2 at the kennel club desk, hand 2 moving up",
     [](ModelState& model, const DataFolder& data, const FileCommitHook& hook) {
       ASSERT_GT(model.Careers[2].Kibbix[2].Breed, 0);
       ASSERT_TRUE(DepositKibbix(model, data, {.slot = 2, .hand = 1, .close_ranks = true}, hook));
       ASSERT_EQ(model.Careers[2].Kibbix[2].Breed, 0);
     }},
    {"withdraw into hand 2 of career 3",
     [](ModelState& model, const DataFolder& data, const FileCommitHook& hook) {
       ASSERT_EQ(WithdrawKibbix(model, data, {.slot = 3, .n = 2, .hand = 2}, hook),
                 WithdrawalResult::Done);
     }},
    {"withdraw at the kennel club, paying the charge",
     [](ModelState& model, const DataFolder& data, const FileCommitHook& hook) {
       ASSERT_EQ(model.Careers[3].Coins, 30);
       ASSERT_EQ(WithdrawKibbix(model, data, {.slot = 3, .n = 1, .hand = 2, .charge = 30}, hook),
                 WithdrawalResult::Done);
       ASSERT_EQ(model.Careers[3].Coins, 0);
     }},
    {"save the careers",
     [](ModelState& model, const DataFolder& data, const FileCommitHook& hook) {
       model.Careers[4].Coins = 99;
       SaveCareers(model, data, hook);
     }},
    {"autosave of career 1 gone into the inn, with its town copy",
     [](ModelState& model, const DataFolder& data, const FileCommitHook& hook) {
       AutosaveAfterTownChange(model, data, 1, hook);
     }},
    {"autosave of career 4 come out of the inn, with its town copy",
     [](ModelState& model, const DataFolder& data, const FileCommitHook& hook) {
       ASSERT_EQ(model.Careers[4].MapName, kInn);
       AutosaveAfterTownChange(model, data, 4, hook);
     }},
    {"the kennel club's desk of career 1: the kennel rests for the time away",
     [](ModelState& model, const DataFolder& data, const FileCommitHook& hook) {
       ASSERT_GT(model.Careers[1].GameTime, 0);
       Dice dice(1);
       SavedFilesCommit commit(data);
       AddKennelRestToCommit(commit, model, data, 1, dice);
       AddCareersToCommit(commit, model);
       commit.Run(hook);
     }},
    {"career 2 told of its mends: the career and its kennelled kibbix saved mended",
     [](ModelState& model, const DataFolder& data, const FileCommitHook& hook) {
       ASSERT_EQ(LoadKennel(data).entries.at(1).owner, 2);
       ASSERT_TRUE(LoadKennel(data).entries.at(1).as_read);
       // As if read damaged: the file holds the career as read.
       model.CareersAsRead[2] = model.Careers[2];
       model.Careers[2].Coins = 2;
       MarkMendedValuesTold(model, data, 2, hook);
     }},
    {"death of career 3, two of whose kibbix are kennelled",
     [](ModelState& model, const DataFolder& data, const FileCommitHook& hook) {
       EndCareerInSlot(model, data, 3, hook);
     }},
};

// Every career started; career 3's second hand already in the kennel, so it
// can be taken out again, and coins for the kennel club's charge; career 4 in
// the inn; career 1 back from three hours away, its kennelled kibbix tired.
ModelState PrepareFolder(const SavedFolder& folder) {
  ModelState model = StartAllCareers(folder.data());
  UpdateKennelEntries(folder.data(), 1, [](KibbixRecord& kibbix) { kibbix.EnduranceBase = 1000; });
  // Career 2's kennelled kibbix is of a breed past the catalogue, mended
  // as it is read.
  UpdateKennelEntries(folder.data(), 2, [](KibbixRecord& kibbix) { kibbix.Breed = 32767; });
  model.Careers[1].GameTime = 3;
  model.Careers[3].Coins = 30;
  EXPECT_TRUE(DepositKibbix(model, folder.data(), {.slot = 3, .hand = 2}));
  AutosaveAfterTownChange(model, folder.data(), 4, nullptr);
  return model;
}

// The prepared files, made once and copied into a fresh folder for every
// run (copying needs none of the flushes that making them takes).
class PreparedFiles {
 public:
  PreparedFiles() : model_(PrepareFolder(template_)) {}

  ModelState CopyInto(const SavedFolder& folder) const {
    fs::copy(template_.Sdf(""), folder.Sdf(""),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return model_;
  }

 private:
  SavedFolder template_;
  ModelState model_;
};

int CountSteps(const OperationCase& operation, const PreparedFiles& prepared) {
  SavedFolder folder;
  ModelState model = prepared.CopyInto(folder);
  int steps = 0;
  operation.run(model, folder.data(), [&](int) { ++steps; });
  return steps;
}

TEST(MultiFileCrash, KilledAtEveryStepLeavesTheOldOrTheNewStateOfEveryFile) {
  const PreparedFiles prepared;
  for (const OperationCase& operation : kOperations) {
    const int steps = CountSteps(operation, prepared);
    ASSERT_GT(steps, 5) << operation.name;
    SavedBytesAndTowns before, after;
    {
      SavedFolder folder;
      ModelState model = prepared.CopyInto(folder);
      before = ReadState(folder);
      operation.run(model, folder.data(), nullptr);
      after = ReadState(folder);
      ASSERT_NE(before, after) << operation.name;
    }
    int old_states = 0;
    int new_states = 0;
    // Step `steps` is past the last call: the operation runs to its end.
    for (int kill_at = 0; kill_at <= steps; ++kill_at) {
      SavedFolder folder;
      ModelState model = prepared.CopyInto(folder);
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        operation.run(model, folder.data(), [kill_at](int step) {
          if (step == kill_at) raise(SIGKILL);
        });
        _exit(0);
      }
      int status = 0;
      waitpid(child, &status, 0);
      EXPECT_EQ(WIFSIGNALED(status), kill_at < steps) << operation.name << " step " << kill_at;

      const ModelState loaded = StartAsTheGame(folder);
      const CrossFileFaults faults = CheckAcrossFiles(folder, loaded);
      EXPECT_EQ(faults.Total(), 0)
          << operation.name << ", killed at step " << kill_at << ": " << faults;
      const SavedBytesAndTowns state = ReadState(folder);
      EXPECT_TRUE(state == before || state == after)
          << operation.name << ", killed at step " << kill_at;
      old_states += state == before ? 1 : 0;
      new_states += state == after ? 1 : 0;
    }
    // The commit's point of no return lies between the first and the last
    // step.
    EXPECT_GT(old_states, 0) << operation.name;
    EXPECT_GT(new_states, 1) << operation.name;
  }
}

// One step of a game-like sequence: kibbix go in and out of the kennel,
// careers autosave as they walk in and out of the inn, now and then a career
// dies or is deleted, and a new one is started in a free slot.
void RunRandomStep(ModelState& model, const DataFolder& data, int step) {
  const int slot = step % kCareerSlotCount + 1;
  ViduzirRecord& breeder = model.Careers[slot];
  const int kind = (step / kCareerSlotCount) % 11;
  if (kind == 6 || IsFreeCareer(breeder)) {
    ClearCareerSlot(model, data, slot);
    StartCareer(model, data, slot, step);
    return;
  }
  if (kind == 7 || kind == 8) {
    AutosaveAfterTownChange(model, data, slot, nullptr);
    return;
  }
  if (kind == 9) {
    EndCareerInSlot(model, data, slot);
    return;
  }
  const int hand = kind % kHandCount + 1;
  if (breeder.Kibbix[hand].Breed > 0) {
    DepositKibbix(model, data, {.slot = slot, .hand = hand});
  } else {
    WithdrawKibbix(model, data, {.slot = slot, .n = 1, .hand = hand});
  }
}

using testing::EnvNumber;

TEST(MultiFileCrash, RandomKillsOfGameLikeSequencesLoseAndDoubleNothing) {
  const int kills = EnvNumber("KV_CRASH_KILLS", 30);
  const unsigned seed = static_cast<unsigned>(EnvNumber("KV_CRASH_SEED", 20261212));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delay_us(0, 20000);
  std::uniform_int_distribution<int> first_step(0, 1000);

  SavedFolder folder;
  StartAllCareers(folder.data());
  CrossFileFaults total;
  int stopped_by_itself = 0;
  int commits_finished = 0;  // killed after the record: finished at start
  int commits_dropped = 0;   // killed before it: its temporary files removed
  for (int kill_number = 0; kill_number < kills; ++kill_number) {
    const int first = first_step(random);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      try {
        ModelState model;
        LoadCareers(model, folder.data());
        for (int step = first;; ++step) RunRandomStep(model, folder.data(), step);
      } catch (...) {
        _exit(2);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFSIGNALED(status)) ++stopped_by_itself;
    if (folder.Has(std::string(kCommitRecordName))) {
      ++commits_finished;
    } else if (CountLeftBehind(folder) > 0) {
      ++commits_dropped;
    }

    const ModelState loaded = StartAsTheGame(folder);
    total += CheckAcrossFiles(folder, loaded);
  }
  EXPECT_EQ(stopped_by_itself, 0);
  EXPECT_EQ(total.Total(), 0) << total;
  std::cout << "multi-file crash safety: " << kills << " kills (seed " << seed << "), "
            << commits_finished << " commits finished at start, " << commits_dropped
            << " dropped: " << total << '\n';
  RecordProperty("kills", kills);
  RecordProperty("kibbix_lost", total.kibbix_lost);
  RecordProperty("kibbix_doubled", total.kibbix_doubled);
}

}  // namespace
}  // namespace kv
