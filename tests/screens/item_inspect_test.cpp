// kibbix-inspect items: a breeder's inventory, chest and trader stock
// grouped as the item screens group them, each group with its texts, value
// and list marks, an item without its text lines flagged; and the whole
// item table of the data set, compared with its reviewed dump.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/files/careers_file.h"
#include "model/inspect_run.h"
#include "testing/careers_fixture.h"
#include "testing/golden_file.h"
#include "util/atomic_file.h"
#include "util/temp_folder.h"

namespace kv {
namespace {

using testing::Inspect;
using testing::ToolRun;

// Runs the item inspection tool over a small made-up data folder and a careers file, then over the
// real data set. The fixture writes both into one temporary folder, and its text files leave gaps
// on purpose so that the flags for missing lines and pictures show up. The first test compares the
// exit code and the whole output of each run, then tries argument lists that must be refused. The
// second compares the real item table with a stored dump.
struct ItemFiles {
  ItemFiles() {
    temp.Write("gmdat/str/Inventory.dat",
               "[ROPE] a coil of rope\r\n[LAMP] a brass lamp\r\n[NET] a net\r\n");
    // NET has no line here or in Value.dat, so its group reads NO LINE IN Multi.dat and value 0.
    temp.Write("gmdat/str/Multi.dat", "[ROPE] coils of rope\r\n[LAMP] brass lamps\r\n");
    temp.Write("gmdat/str/Value.dat", "[ROPE] 12\r\n[LAMP] 40 coins\r\n");
    temp.Write("gmdat/str/Keeps.dat", "LAMP\r\n");
    temp.Write("gmdat/str/Perishable.dat", "");
    temp.Write("gmdat/str/floatable.dat", "|ROPE|\r\n");
    // Only ROPE gets a picture file, so LAMP, NET and GHOST print NO PICTURE. The bytes are no
    // real image, yet ROPE goes unflagged.
    temp.Write("gmdat/pxl/itm/Default/ROPE.dat", "picture");
    CareerRecords careers = testing::NamedCareers({"Ada", "Bo"});
    // Slots count from 1, so index 2 is Bo. The two ROPE units are apart and still form one group,
    // giving 3 groups from 4 units.
    careers[2].InventoryList = "|ROPE|LAMP|ROPE|GHOST|";
    careers[2].ChestList = "|rope|lamp|Rope|";
    // A lone bar is a list without units: 0 groups, 0 units.
    careers[2].TraderStock.assign(1, '|');
    WriteFileAtomically(temp.path() / "Career.dat", EncodeCareersFile(careers));
  }
  ToolRun Run(const std::string& arguments) const {
    return Inspect("items " + arguments + " --data " + (temp.path() / "gmdat").string());
  }
  std::string Careers() const { return (temp.path() / "Career.dat").string(); }
  testing::TempFolder temp;
};

TEST(KibbixInspectItems, PrintsTheGroupsAsTheScreensBuildThem) {
  const ItemFiles f;
  struct Case {
    std::string arguments;
    std::string output;
  };
  const Case cases[] = {
      {f.Careers() + " --slot 2",
       "inventory of slot 2 (\"Bo\"): \"|ROPE|LAMP|ROPE|GHOST|\"\n"
       "3 groups, 4 units\n"
       "  1 ROPE x2: \"a coil of rope\" / \"coils of rope\", value 12, floatable\n"
       "  2 LAMP x1: \"a brass lamp\" / \"brass lamps\", value 40, kept, NO PICTURE\n"
       "  3 GHOST x1: NO LINE IN Inventory.dat / NO LINE IN Multi.dat, value 0, NO PICTURE\n"},
      // The chest is upper-cased before grouping, so "Rope" joins ROPE.
      {f.Careers() + " --slot 2 --chest",
       "chest of slot 2 (\"Bo\"): \"|rope|lamp|Rope|\"\n"
       "2 groups, 3 units\n"
       "  1 ROPE x2: \"a coil of rope\" / \"coils of rope\", value 12, floatable\n"
       "  2 LAMP x1: \"a brass lamp\" / \"brass lamps\", value 40, kept, NO PICTURE\n"},
      {f.Careers() + " --slot 2 --stock",
       "trader stock of slot 2 (\"Bo\"): \"|\"\n0 groups, 0 units\n"},
      {"",
       "items of gmdat\\str\\Inventory.dat\n"
       "3 groups, 3 units\n"
       "  1 ROPE x1: \"a coil of rope\" / \"coils of rope\", value 12, floatable\n"
       "  2 LAMP x1: \"a brass lamp\" / \"brass lamps\", value 40, kept, NO PICTURE\n"
       "  3 NET x1: \"a net\" / NO LINE IN Multi.dat, value 0, NO PICTURE\n"},
  };
  for (const Case& c : cases) {
    const ToolRun run = f.Run(c.arguments);
    // Missing lines and pictures are findings in the output, not failures, so the exit code stays
    // 0.
    EXPECT_EQ(run.exit_code, 0) << c.arguments << "\n" << run.output;
    EXPECT_EQ(run.output, c.output) << c.arguments;
  }
  // The last entry needs its std::string, since a braced list in a range-for must hold a single
  // type.
  for (const std::string& bad : {f.Careers() + " --slot 5", f.Careers(), std::string("--chest")})
    EXPECT_EQ(f.Run(bad).exit_code, 2) << bad;
}

TEST(KibbixInspectItems, TheDataSetsItemTableIsUnchanged) {
  const ToolRun run = Inspect(std::string("items --data ") + KV_DATA_DIR);
  // Stops here on failure, so an error text never reaches the golden file step.
  ASSERT_EQ(run.exit_code, 0) << run.output;
  // One search covers both NO LINE IN and NO PICTURE.
  EXPECT_EQ(run.output.find("NO "), std::string::npos) << "every item has its lines and picture";
  testing::ExpectMatchesGoldenFile(run.output,
                                   std::filesystem::path(KV_SCREENS_GOLDEN_DIR) / "items.txt");
  if (testing::UpdatingGoldenFiles()) GTEST_SKIP() << "rewrote the golden dump";
}

}  // namespace
}  // namespace kv
