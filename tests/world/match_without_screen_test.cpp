/*
 * Checks the match decided by a single roll instead of being played. Field puts breeders and their
 * kibbix in the match, a forced die picks the winner, and DecideMatchWithoutScreen returns the
 * winner's slot. The die has as many sides as the fielded kibbix weigh together, and the slots
 * take their shares of it in ascending order.
 */
#include "world/match_without_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/encounter_fixture.h"

namespace kv::testing {
namespace {

// Kibbix slots count from 1, so prowess[0] lands in Kibbix[1]. Slots past the end of the list are
// left as they were.
void Field(ViduzirRecord& breeder, const std::string& name, std::vector<int> prowess) {
  breeder.Name = name;
  breeder.InMatch = kTrue;
  for (std::size_t i = 0; i < prowess.size(); ++i) {
    KibbixRecord& k = breeder.Kibbix[i + 1];
    k.Breed = 1;
    k.Prowess = static_cast<std::int16_t>(prowess[i]);
    k.InMatch = kTrue;
  }
}

TEST(MatchWithoutScreen, TheWinnerIsDrawnByFieldedProwessAndEveryoneLeavesTheMatch) {
  struct Case {
    int roll;
    int winner;
  };
  // Slot 1 fields 3 + 4, slot 5 fields 2 (its second kibbix stays out): 9 in all.
  for (const Case c : {Case{1, 1}, Case{7, 1}, Case{8, 5}, Case{9, 5}}) {
    SCOPED_TRACE(c.roll);
    EncounterFixture f;
    Field(f.Breeder(), "Ada", {3, 4});
    Field(f.game.model.Careers[5], "Bryn", {2, 9});
    // Its Prowess of 9 must not count: the die below has 3 + 4 + 2 = 9 sides, not 18. Rolls 1 to 7
    // fall to slot 1, 8 and 9 to slot 5.
    f.game.model.Careers[5].Kibbix[2].InMatch = kFalse;
    const ViduzirRecord ada = f.Breeder();
    f.game.dice.SetStrict(true);
    f.game.dice.ForceScript({D(9, c.roll)});
    EXPECT_EQ(DecideMatchWithoutScreen(f.game, {.arena = 22, .zone = 1}), c.winner);
    f.game.dice.SetStrict(false);
    const std::string winner = c.winner == 1 ? "Ada" : "Bryn";
    EXPECT_EQ(f.lines, std::vector<std::string>{"SIGN " + winner + " wins the match! @0,0"});
    for (int slot = 1; slot <= kBreederSlotCount; ++slot) {
      const ViduzirRecord& b = f.game.model.Careers[slot];
      EXPECT_EQ(b.InMatch, kFalse);
      EXPECT_EQ(b.Kibbix[1].InMatch, kFalse);
      EXPECT_EQ(b.Kibbix[2].InMatch, kFalse);
    }
    // Nothing else changes: no injury, reward or record.
    ViduzirRecord expected = ada;
    expected.InMatch = kFalse;
    expected.Kibbix[1].InMatch = kFalse;
    expected.Kibbix[2].InMatch = kFalse;
    EXPECT_EQ(f.Breeder(), expected);
  }
}

TEST(MatchWithoutScreen, AQuietMatchShowsNothing) {
  EncounterFixture f;
  Field(f.game.model.Careers[5], "Bryn", {2});
  Field(f.game.model.Careers[6], "Cass", {0});
  f.game.dice.ForceScript({D(3, 3)});  // a kibbix of Prowess 0 still weighs 1
  MatchReport report;
  // A mark left from before the call, which must be gone after it: the report is expected to hold
  // only this match's dead, and here no one dies.
  report.MarkDead(5, 1);
  EXPECT_EQ(DecideMatchWithoutScreen(f.game, {.quiet = true, .report = &report}), 6);
  EXPECT_TRUE(f.lines.empty());
  EXPECT_FALSE(report.Died(5, 1));
}

}  // namespace
}  // namespace kv::testing
