#include <filesystem>

#include "match_fixture.h"

namespace kv::testing {
namespace {

// With the name lists empty every draw comes back empty: the draws for a
// name no other seat bears are bounded, the last (empty) name is kept, and
// the match goes on with the generated breeders.
TEST(RandomMatch, EmptyNameListsEndTheDrawsAndKeepTheLastName) {
  MatchFixture f;
  f.Hand(1, 4, 10, "Pip");
  for (const char* list : {"Masculine", "Feminine", "Kibbix"})
    f.WriteText(std::string("str/nme/") + list + ".dat", "");
  f.keys = {0, vk::kLeft, vk::kEnter};
  f.start_coins = f.Breeder().Coins;
  f.Script("msc/Pit.dat", "RANDOMMATCH GENERAL,3,30,1,1,50,0,0,0,,0\r\nSOUND after\r\n");
  f.Run("SCRIPT Pit");
  EXPECT_EQ(f.matches, 1);
  int generated = 0;
  for (int slot = 5; slot <= 8; ++slot) {
    const ViduzirRecord& seat = f.game.model.Careers[slot];
    if (seat.InMatch == 0) continue;
    ++generated;
    EXPECT_EQ(seat.Name, "");
    for (const KibbixRecord& k : seat.Kibbix) {
      if (k.Breed > 0) {
        EXPECT_EQ(k.Name, "");
      }
    }
  }
  EXPECT_GE(generated, 1);
  EXPECT_EQ(f.Lines("MESSAGE "), (Lines{"You won 50 Coins!"}));
}

}  // namespace
}  // namespace kv::testing
