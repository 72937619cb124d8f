// kibbix-inspect give-kibbix: a kibbix made as the character files make
// their rivals' is put into a hand of a saved career, and nothing is
// written when the arguments are wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "breeds/breed_names.h"
#include "model/files/careers_file.h"
#include "model/inspect_run.h"
#include "model/rules/kibbix_generation.h"
#include "testing/careers_fixture.h"
#include "util/atomic_file.h"
#include "util/dice.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing::Inspect;
using testing::ToolRun;

// Ada (slot 1) with a trained pair; Bo (slot 2) with empty hands.
struct GiveKibbix : ::testing::Test {
  GiveKibbix() {
    fs::create_directories(folder);
    CareerRecords careers = testing::NamedCareers({"Ada", "Bo"});
    careers[1].KnownBreeds = "|5|";
    careers[1].Kibbix[1] = testing::PreparedKibbix(4, "Pip", 9);
    careers[1].Kibbix[2] = testing::PreparedKibbix(5, "Bruise", 7);
    WriteFileAtomically(file, EncodeCareersFile(careers));
  }
  CareerRecords Saved() const { return DecodeCareersFile(ReadWholeFile(file)); }
  fs::path folder = fs::path(KV_TEST_OUTPUT_DIR) / "give_kibbix" /
                    ::testing::UnitTest::GetInstance()->current_test_info()->name();
  fs::path file = folder / "Career.dat";
};

TEST_F(GiveKibbix, TheHandHoldsTheGeneratorsKibbixAndItsBreedIsKnown) {
  const int breed = BreedIdByName("HEESQUEE");
  const ToolRun run =
      Inspect("give-kibbix " + file.string() + " --slot 1 --hand 2 --breed heesquee --level 18" +
              " --name Tansy --seed 9 --save " + file.string());
  ASSERT_EQ(run.exit_code, 0) << run.output;
  // The character files' generator, as it makes a rival's kibbix: natural
  // moves with their proficiencies, a level gain per level.
  Dice dice;
  dice.Seed(9);
  GenerateKibbixOptions options;
  options.breed = breed;
  options.extra_levels = 18;
  options.natural_moves = true;
  KibbixRecord expected = GenerateKibbix(DataFolder("."), options, dice);
  expected.Name = "Tansy";
  const CareerRecords saved = Saved();
  const ViduzirRecord& ada = saved[1];
  EXPECT_EQ(ada.Kibbix[2], expected);
  EXPECT_EQ(ada.Kibbix[2].Prowess, 18);
  EXPECT_NE(ada.Kibbix[2].Moves[1].Name, "NOTHING");
  EXPECT_GT(ada.Kibbix[2].Moves[1].Skill, 0);
  // Hand 1 and the other careers stay as they were; the breed it ended as
  // is identified once, beside those known before.
  EXPECT_EQ(ada.Kibbix[1].Name, "Pip");
  EXPECT_EQ(saved[2].Name, "Bo");
  EXPECT_EQ(ada.KnownBreeds, "|5|" + std::to_string(expected.Breed) + "|");
  EXPECT_NE(run.output.find("Prowess 18"), std::string::npos) << run.output;
}

TEST_F(GiveKibbix, AWrongArgumentIsNamedAndNothingIsWritten) {
  struct Case {
    std::string arguments;
    std::string named;
  };
  const Case cases[] = {
      {"--slot 1 --hand 3 --breed 4 --level 10", "--hand"},
      {"--slot 5 --hand 1 --breed 4 --level 10", "--slot"},
      {"--slot 1 --hand 1 --breed NOSUCHBREED --level 10", "no breed NOSUCHBREED"},
      {"--slot 1 --hand 1 --breed 262 --level 10", "no breed 262"},
      {"--slot 1 --hand 1 --breed 4 --level 201", "--level"},
      {"--slot 1 --hand 1 --breed 4 --level -1", "--level"},
      {"--slot 1 --hand 1 --breed 4", "--level"},
      {"--slot 2 --hand 2 --breed 4 --level 10", "hand 1 is empty"},
  };
  const std::vector<std::uint8_t> before = ReadWholeFile(file);
  for (const Case& c : cases) {
    const ToolRun run =
        Inspect("give-kibbix " + file.string() + " " + c.arguments + " --save " + file.string());
    EXPECT_EQ(run.exit_code, 2) << c.arguments << "\n" << run.output;
    EXPECT_NE(run.output.find(c.named), std::string::npos) << c.arguments << "\n" << run.output;
    EXPECT_EQ(ReadWholeFile(file), before) << c.arguments;
  }
  const ToolRun missing = Inspect("give-kibbix " + (folder / "None.dat").string() +
                                  " --slot 1 --hand 1 --breed 4 --level 1");
  EXPECT_EQ(missing.exit_code, 1);
  EXPECT_NE(missing.output.find("None.dat"), std::string::npos) << missing.output;
}

}  // namespace
}  // namespace kv
