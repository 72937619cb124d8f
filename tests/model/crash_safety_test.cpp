// A saver killed at random moments: a child process saves the careers and
// changes the kennel in a loop until the test kills it (SIGKILL, so nothing
// of the child's gets to tidy up). After every kill the next start must
// find each saved file in the state before the interrupted step or the
// state after it, and no career lost.
//
// CI runs a few tens of kills. A long run:
//   KV_CRASH_KILLS=1000 test_model --gtest_filter='CrashSafety*'
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "model/files/careers.h"
#include "model/files/careers_file.h"
#include "model/files/kennel.h"
#include "model/files/save_recovery.h"
#include "model/files/settings_file.h"
#include "saved_folder.h"
#include "util/concat.h"

namespace kv {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Step s of the saver's loop: steps 1, 4, 7 ... save the careers of
// generation (s + 2) / 3; steps 2, 5 ... lodge a kibbix; steps 3, 6 ... take
// the first kibbix of another owner out. The owners take turns, so the
// kennel neither empties nor grows without end.
enum class StepKind { SaveCareers, Deposit, TakeOut };

StepKind KindOf(int step) {
  switch (step % 3) {
    case 1:
      return StepKind::SaveCareers;
    case 2:
      return StepKind::Deposit;
    default:
      return StepKind::TakeOut;
  }
}

int GenerationAt(int step) {
  return (step + 2) / 3;
}

ModelState CareersOf(int generation) {
  ModelState model;
  model.GameConfig = DefaultConfig();
  model.GameConfig.MusicVolume = static_cast<std::int16_t>(generation % 101);
  for (int slot = 1; slot <= kCareerSlotCount; ++slot) {
    ViduzirRecord& breeder = model.Careers[slot];
    breeder.Name = "Career " + std::to_string(slot);
    breeder.Coins = generation * 10 + slot;
    breeder.PlayTime = generation;
    // Sizes change from save to save, so a file cut short shows.
    const auto flag_length = static_cast<std::size_t>((generation * 53 + slot * 11) % 3000);
    breeder.Flags = Concat({"|", std::string(flag_length, 'F'), "|"});
    breeder.Kibbix[1].Name = "Hand of " + std::to_string(slot);
    breeder.Kibbix[1].Breed = static_cast<std::int16_t>(slot);
    breeder.Kibbix[1].Kills = generation;
  }
  return model;
}

KibbixRecord DepositOf(int step) {
  KibbixRecord kibbix;
  kibbix.Name = "Lodged at " + std::to_string(step);
  kibbix.Breed = static_cast<std::int16_t>(1 + step % 261);
  kibbix.Flags = std::string(static_cast<std::size_t>(step % 700), 'K');
  return kibbix;
}

int DepositOwner(int step) {
  return (step / 3) % 4 + 1;
}

int TakeOutOwner(int step) {
  return (step / 3 + 1) % 4 + 1;
}

void RunStep(const DataFolder& data, int step) {
  switch (KindOf(step)) {
    case StepKind::SaveCareers:
      SaveCareers(CareersOf(GenerationAt(step)), data);
      break;
    case StepKind::Deposit: {
      KibbixRecord kibbix = DepositOf(step);
      AddToKennel(data, kibbix, {.owner = DepositOwner(step)});
      break;
    }
    case StepKind::TakeOut:
      TakeFromKennel(data, TakeOutOwner(step), 1, KennelTake::Remove);
      break;
  }
}

// The bytes each saved file must hold after step s, worked out in memory.
struct SavedBytes {
  Bytes settings;
  Bytes careers;
  Bytes kennel;
  friend bool operator==(const SavedBytes&, const SavedBytes&) = default;
};

class ExpectedStates {
 public:
  const SavedBytes& At(int step) {
    while (last_step_ < step) Advance();
    return states_.at(step);
  }
  void ForgetBefore(int step) { states_.erase(states_.begin(), states_.lower_bound(step)); }

 private:
  void Advance() {
    const int step = ++last_step_;
    if (KindOf(step) == StepKind::Deposit) {
      kennel_.entries.push_back({static_cast<std::int16_t>(DepositOwner(step)), DepositOf(step)});
    } else if (KindOf(step) == StepKind::TakeOut) {
      if (const auto index = FindKennelEntry(kennel_, TakeOutOwner(step), 1)) {
        kennel_.entries.erase(kennel_.entries.begin() + static_cast<std::ptrdiff_t>(*index));
      }
    }
    const ModelState careers = CareersOf(GenerationAt(step));
    CareerRecords records;
    for (int slot = 1; slot <= kCareerSlotCount; ++slot) records[slot] = careers.Careers[slot];
    states_[step] = SavedBytes{EncodeSettingsFile({kSettingsFormatVersion, careers.GameConfig}),
                               EncodeCareersFile(records), EncodeKennelFile(kennel_)};
  }

  int last_step_ = 0;
  KennelContents kennel_;
  std::map<int, SavedBytes> states_;
};

// Forks a saver that runs steps first, first + 1, ... and reports each
// step it has finished on the pipe.
pid_t StartSaver(const DataFolder& data, int first, int report_fd) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  try {
    for (int step = first;; ++step) {
      RunStep(data, step);
      if (write(report_fd, &step, sizeof step) != sizeof step) _exit(3);
    }
  } catch (...) {
    _exit(2);
  }
}

int LastReportedStep(int read_fd, int fallback) {
  int last = fallback;
  int step = 0;
  while (read(read_fd, &step, sizeof step) == sizeof step) last = step;
  return last;
}

using testing::EnvNumber;

int CountAbandonedSaves(const std::filesystem::path& sdf) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(sdf)) {
    if (entry.path().filename().string().starts_with(".")) ++count;
  }
  return count;
}

TEST(CrashSafety, AKilledSaverLeavesTheOldOrTheNewStateAndNoCareerLost) {
  const int kills = EnvNumber("KV_CRASH_KILLS", 40);
  const unsigned seed = static_cast<unsigned>(EnvNumber("KV_CRASH_SEED", 20240611));
  std::mt19937 random(seed);
  // Most kills fall within a few steps of the start; some right away.
  std::uniform_int_distribution<int> delay_us(0, 40000);

  testing::SavedFolder folder;
  ExpectedStates expected;
  int done = 0;  // the step the files hold
  auto on_disk = [&] {
    return SavedBytes{folder.Read("Config.dat"), folder.Read("Career.dat"),
                      folder.Read("Kennel.dat")};
  };
  RunStep(folder.data(), 1);
  done = 1;
  ASSERT_EQ(on_disk(), expected.At(1));

  int careers_lost = 0;
  int wrong_states = 0;
  int new_states = 0;
  int interrupted_writes = 0;
  for (int kill_number = 0; kill_number < kills; ++kill_number) {
    int pipe_fds[2];
    ASSERT_EQ(pipe(pipe_fds), 0);
    const pid_t saver = StartSaver(folder.data(), done + 1, pipe_fds[1]);
    ASSERT_GT(saver, 0);
    close(pipe_fds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
    kill(saver, SIGKILL);
    int status = 0;
    waitpid(saver, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself, status " << status;
    const int reported = LastReportedStep(pipe_fds[0], done);
    close(pipe_fds[0]);

    // The files as the next start finds them, once it has finished or
    // dropped the save the kill cut short: each one old or new.
    interrupted_writes += CountAbandonedSaves(folder.Sdf(""));
    FolderLock lock;
    ASSERT_EQ(lock.Acquire(folder.Gmdat()), FolderLock::Outcome::Held);
    RecoverInterruptedSaves(folder.data(), lock);
    const SavedBytes files = on_disk();
    const SavedBytes& before = expected.At(reported);
    const SavedBytes& after = expected.At(reported + 1);
    const bool settings_ok = files.settings == before.settings || files.settings == after.settings;
    const bool careers_ok = files.careers == before.careers || files.careers == after.careers;
    const bool kennel_ok = files.kennel == before.kennel || files.kennel == after.kennel;
    if (!settings_ok || !careers_ok || !kennel_ok) ++wrong_states;
    EXPECT_TRUE(settings_ok && careers_ok && kennel_ok)
        << "kill " << kill_number << " after step " << reported;

    // Every career loads as saved.
    ModelState loaded;
    LoadCareers(loaded, folder.data());
    const ModelState& saved_careers =
        CareersOf(GenerationAt(files.careers == after.careers ? reported + 1 : reported));
    for (int slot = 1; slot <= kCareerSlotCount; ++slot) {
      if (loaded.Careers[slot] != saved_careers.Careers[slot]) ++careers_lost;
    }
    EXPECT_EQ(CountAbandonedSaves(folder.Sdf("")), 0) << "loading left a crashed save's file";

    done = files == after ? reported + 1 : reported;
    if (files == after) ++new_states;
    expected.ForgetBefore(done);
    if (::testing::Test::HasFailure()) break;
  }
  EXPECT_EQ(careers_lost, 0);
  std::cout << "crash safety: " << kills << " kills (seed " << seed << "), " << done
            << " steps saved, " << new_states << " kills after a finished unreported step, "
            << interrupted_writes << " writes cut short, " << wrong_states
            << " files in neither state, " << careers_lost << " careers lost\n";
  RecordProperty("kills", kills);
  RecordProperty("careers_lost", careers_lost);
}

}  // namespace
}  // namespace kv
