/*
 * Puts each combination of held and empty hands through CloseUpHands, where Breed 0 marks an empty
 * hand, then checks the returned flag and what both hands hold.
 */
#include <gtest/gtest.h>

#include "model/rules/hands.h"

namespace kv {
namespace {

TEST(CloseUpHands, ALoneKibbixEndsInHandOne) {
  struct Case {
    const char* what;
    int breed1, breed2;
    const char* name1;  // who is in hand 1 afterwards
    int after1, after2;
    bool moved;
  };
  const Case cases[] = {
      {"hand 1 emptied, hand 2 held", 0, 7, "Second", 7, 0, true},
      {"both held", 5, 7, "First", 5, 7, false},
      {"hand 2 emptied", 5, 0, "First", 5, 0, false},
      {"both empty", 0, 0, "First", 0, 0, false},
  };
  for (const Case& c : cases) {
    OneBased<KibbixRecord, kHandCount> hands;
    hands[1].Name = "First";
    hands[1].Breed = static_cast<std::int16_t>(c.breed1);
    hands[2].Name = "Second";
    hands[2].Breed = static_cast<std::int16_t>(c.breed2);
    // Only the first case moves anything: breeds 0 and 7 become 7 and 0, and the name goes along
    // with the breed.
    EXPECT_EQ(CloseUpHands(hands), c.moved) << c.what;
    EXPECT_EQ(hands[1].Name, c.name1) << c.what;
    EXPECT_EQ(hands[1].Breed, c.after1) << c.what;
    EXPECT_EQ(hands[2].Breed, c.after2) << c.what;
  }
}

}  // namespace
}  // namespace kv
