#include "match_fixture.h"

namespace kv::testing {
namespace {

// A removal script that sees the theft by its Undergoing_ flag and puts the
// item back: the theft takes no more than was carried and ends. Units in a
// case REMOVEITEM does not match stay, and none is floated while kept.
TEST(Theft, EndsWhenARemovalScriptPutsTheItemBackAndKeepsWhatItCannotTake) {
  struct Case {
    const char* inventory;
    const char* left;
    const char* floated;
    int removal_runs;
  };
  for (const Case& c : {
           Case{"|TELESCOPE|TELESCOPE|SHELL|", "|TELESCOPE|TELESCOPE|SHELL|",
                "|TELESCOPE|TELESCOPE|", 2},
           Case{"|telescope|SHELL|", "|telescope|SHELL|", "", 0},
           Case{"|Telescope|TELESCOPE|", "|TELESCOPE|Telescope|", "|TELESCOPE|", 1},
       }) {
    SCOPED_TRACE(c.inventory);
    MatchFixture f;
    f.Script("itm/rmv/TELESCOPE.dat",
             "SOUND a\r\nIFNOT UNDERGOING_STICKUP,1\r\nADDITEM TELESCOPE\r\n");
    f.Breeder().InventoryList = c.inventory;
    f.Breeder().FloatingItems = "";
    f.Run("STICKUP");
    EXPECT_EQ(f.Breeder().InventoryList, c.left);
    EXPECT_EQ(f.Breeder().FloatingItems, c.floated);
    EXPECT_EQ(f.Marks().size(), static_cast<std::size_t>(c.removal_runs));
    EXPECT_EQ(f.Breeder().Coins, 0);
    EXPECT_EQ(f.Breeder().Flags.find("UNDERGOING"), std::string::npos);
  }
}

// Outside a theft the same script lets the item go.
TEST(Theft, TheRemovalScriptTellsATheftFromAUse) {
  MatchFixture f;
  f.Script("itm/rmv/TELESCOPE.dat", "IFNOT UNDERGOING_STICKUP,1\r\nADDITEM TELESCOPE\r\n");
  f.Breeder().InventoryList = "|TELESCOPE|SHELL|";
  f.Run("REMOVEITEM Telescope");
  EXPECT_EQ(f.Breeder().InventoryList, "|SHELL|");
}

}  // namespace
}  // namespace kv::testing
