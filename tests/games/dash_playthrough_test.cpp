// Hoarby's burrow field played in the real program from the main menu, as
// a new player would: tests/data/tries/hoarby_dash.txt continues Bo's
// career in the burrow field with nets and a kibbix in hand 1, walks until
// a wild vavudod comes and catches it; the game menu's Quit saves. The
// course run after the catch (Hesk Vallow's Ruderav Edur and "My best
// time") is not played from here yet.

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kv::testing
