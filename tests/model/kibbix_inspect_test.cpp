// kibbix-inspect on saved files: what it prints for damaged files and how
// it fails on files it cannot read.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "model/corpus_seeds.h"
#include "model/inspect_run.h"
#include "testing/careers_fixture.h"

namespace kv {
namespace {

using testing::CorpusSeed;
using testing::Inspect;
using testing::ToolRun;

// Each case runs the program on one seed file and looks for pieces of its output. They may stand
// anywhere, so neither their order nor the text between them is fixed here. Damage in a file is
// reported in words while the exit code stays 0.
TEST(KibbixInspect, PrintsSavedFilesAsTheGameReadsThem) {
  struct Case {
    std::string arguments;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"config " + CorpusSeed("settings/not_valid"),
       {"format version: 1", "the game runs with the defaults", "MusicVolume: 60"}},
      {"config " + CorpusSeed("settings/cut_short"), {"3 bytes", "ends early"}},
      {"career " + CorpusSeed("careers/exact_two_careers"),
       {"slot 1: free (\"(EMPTY)\")", "slot 2: \"Orla\"", "Breed: 28 (SHELLTOISE)",
        "Move 1: \"POUNCE\", Skill 45, Training 120, Locked -1, Talents \"|RESOLVE:12|\"",
        "BodyTable (damage/capacity; types not listed 0/0): 1 body 5/40, 3 leg 8/8, 6 head 0/12",
        "Kibbix 2: empty hand", "slot 4: \"Tam\""}},
      {"career " + CorpusSeed("careers/cut_in_second_slot"),
       {"ends inside the four records", "slot 3: free (no name: the game treats it as"}},
      {"kennel " + CorpusSeed("kennel/exact_damaged_entry_and_one_behind"),
       {"3 entries (owner 1: 2, owner 2: 1", "entry 3: owner 1, number 2 of its owner",
        "whose kibbix has Breed 0", "1053 bytes from there on are kept"}},
  };
  for (const Case& c : cases) {
    const ToolRun run = Inspect(c.arguments);
    EXPECT_EQ(run.exit_code, 0) << c.arguments << "\n" << run.output;
    for (const std::string& line : c.expected) {
      EXPECT_NE(run.output.find(line), std::string::npos) << c.arguments << ": no " << line;
    }
  }
}

// A deposited kibbix leaves its record in the hand with Breed 0: the hand
// prints as empty, with no name or moves that would read as a kibbix in it.
TEST(KibbixInspect, AHandWithBreedZeroPrintsAsEmptyWhateverItsRecordHolds) {
  const std::filesystem::path gmdat =
      std::filesystem::path(KV_TEST_OUTPUT_DIR) / "kibbix_inspect" / "gmdat";
  std::filesystem::create_directories(gmdat / "sdf");
  // Slot 1 gets no name and slot 2 becomes Ada; careers and hands are both indexed from 1.
  CareerRecords careers = testing::NamedCareers({"", "Ada"});
  careers[2].Kibbix[1] = testing::PreparedKibbix(4, "Pipkin", 2);
  // Cleared after the record is filled, so the name and moves are still there to be printed by
  // mistake.
  careers[2].Kibbix[1].Breed = 0;
  // A held kibbix for comparison: its name must appear, which shows that names do get printed for
  // this career.
  careers[2].Kibbix[2] = testing::PreparedKibbix(4, "Bramble", 3);
  testing::WriteCareers(gmdat, careers);
  const ToolRun run = Inspect("career " + (gmdat / "sdf" / "Career.dat").string());
  // Stops the test if the run failed, since output without any career would also lack "Pipkin" and
  // pass that check.
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_NE(run.output.find("Kibbix 1: empty hand (Breed 0"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("Pipkin"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Name: \"Bramble\""), std::string::npos) << run.output;
}

TEST(KibbixInspect, AFileThatCannotBeReadIsNamed) {
  // All three subjects must fail alike, with exit code 1 and the path in the message. Inspect
  // joins the error stream to the output, so the message is found whichever stream it went to.
  for (const char* subject : {"config", "career", "kennel"}) {
    const ToolRun run = Inspect(std::string(subject) + " /no/such/folder/Saved.dat");
    EXPECT_EQ(run.exit_code, 1) << subject;
    EXPECT_NE(run.output.find("/no/such/folder/Saved.dat"), std::string::npos) << run.output;
  }
  // A wrong number of arguments gives 2, which sets a faulty call apart from an unreadable file:
  // here the file is left out, and in the next line there is one too many.
  EXPECT_EQ(Inspect("career").exit_code, 2);
  EXPECT_EQ(Inspect("kennel a b").exit_code, 2);
}

}  // namespace
}  // namespace kv
