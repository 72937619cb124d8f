// Hoarby's burrow field played in the real program from the main menu, as
// a new player would: tests/data/tries/hoarby_dash.txt continues Bo's
// career in the burrow field with nets and a kibbix in hand 1, walks until
// a wild vavudod comes and catches it; the game menu's Quit saves. Then
// tests/data/tries/hoarby_course.txt continues a career beside Hesk Vallow
// with a vavudod in hand 1, runs his course three times steering with held
// arrow keys (the last run ending in the runner's own train) and asks for
// "My best time".

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "breeds/breed_names.h"
#include "script/tour_installation.h"
#include "testing/careers_fixture.h"

namespace kv::testing {
namespace {

namespace fs = std::filesystem;

// Bo in slot 1, in the middle of Hoarby's burrow field.
CareerRecords HoarbyDashCareers() {
  CareerRecords careers = NamedCareers({"Bo"});
  ViduzirRecord& bo = careers[1];
  bo.Portrait = 1;
  bo.MapName = "Hoarby";
  bo.TownX = 37;
  bo.TownY = 40;
  bo.MapLevel = 6;
  bo.Catching = 100;
  bo.InventoryList = "|NET_REGULAR|NET_REGULAR|NET_REGULAR|";
  bo.Kibbix[1] = PreparedKibbix(4, "Pip", 20);
  return careers;
}

TEST(DashPlaythrough, AVavudodIsCaughtInHoarbysBurrowField) {
  const TourInstallation game(fs::path(KV_TEST_OUTPUT_DIR) / "hoarby_dash");
  WriteCareers(game.Gmdat(), HoarbyDashCareers());
  WriteFileAtomically(fs::path(KV_TEST_OUTPUT_DIR) / "hoarby_dash-start.dat",
                      EncodeCareersFile(HoarbyDashCareers()));
  std::string errors;
  ASSERT_EQ(game.Play(fs::path(KV_TRIES_DIR) / "hoarby_dash.txt", 4, "dash", errors), 0) << errors;
}

// Bo in slot 1, south of Hesk Vallow by the burrow field, a vavudod in hand 1.
CareerRecords HeskCourseCareers() {
  CareerRecords careers = HoarbyDashCareers();
  ViduzirRecord& bo = careers[1];
  bo.TownX = 28;
  bo.TownY = 34;
  bo.Kibbix[1] = PreparedKibbix(BreedIdByName("VAVUDOD"), "Scurry", 12);
  return careers;
}

TEST(DashPlaythrough, HesksCourseRunThreeTimesKeepsTheBest) {
  const TourInstallation game(fs::path(KV_TEST_OUTPUT_DIR) / "hoarby_course");
  WriteCareers(game.Gmdat(), HeskCourseCareers());
  WriteFileAtomically(fs::path(KV_TEST_OUTPUT_DIR) / "hoarby_course-start.dat",
                      EncodeCareersFile(HeskCourseCareers()));
  std::string errors;
  ASSERT_EQ(game.Play(fs::path(KV_TRIES_DIR) / "hoarby_course.txt", 4, "course", errors), 0)
      << errors;
  // The first run turns right one cell up and collects the vavudod in
  // that row (2 points, stored as the first best); the second, Right held
  // from the start, crashes into the fence with 1; the third collects four
  // vavudods and turns into its own train of five (c_train.png): 5, a new
  // best, which replaces the old one.
  const std::string flags = game.Saved()[1].Flags;
  EXPECT_NE(flags.find("|HEARD_DASH_INTRO|"), std::string::npos) << flags;
  EXPECT_NE(flags.find("|DASH_SCORE=5|"), std::string::npos) << flags;
  EXPECT_EQ(flags.find("DASH_SCORE=2"), std::string::npos) << flags;
  EXPECT_EQ(flags.find("DASH_SCORE=1"), std::string::npos) << flags;
  for (const char* shot : {"rules.png", "a_score.png", "b_score.png", "c_train.png", "best.png"})
    EXPECT_TRUE(fs::exists(game.Root() / "course" / shot)) << shot;
}

// The tries that start from these careers (tourney_and_dash.sh in
// tests/data/tries) run this with KV_TRY_STARTS naming a folder of their
// own: the careers are written there and nothing is played. Without it
// there is nothing to do. Disabled, so that a test run does not list it.
TEST(DashPlaythrough, DISABLED_WritesTheStartingCareersOfTheTries) {
  const char* folder = std::getenv("KV_TRY_STARTS");
  if (folder == nullptr) GTEST_SKIP() << "KV_TRY_STARTS names no folder";
  WriteFileAtomically(fs::path(folder) / "hoarby_course-start.dat",
                      EncodeCareersFile(HeskCourseCareers()));
}

}  // namespace
}  // namespace kv::testing
