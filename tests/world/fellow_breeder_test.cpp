/*
 * Plays a challenge from a fellow breeder on forced dice and checks what it leaves behind.
 * Challenge builds the rolls, an EncounterFixture holds the breeder's kibbix, coins and prepared
 * answers, and Run or RunLoose plays the encounter. The tests then read the arenas of the matches
 * fought, the script lines, Bravado and the InMatch marks. The breeder is slot 1 and the fellow is
 * written to slot 5, which is also how a match names its winner.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/rules/fielding_fitness.h"
#include "model/rules/levelling.h"
#include "world/encounter_fixture.h"

namespace kv::testing {
namespace {

// A fellow breeder met unspotted on the world map in zone 1: a man, with
// one kibbix (count roll 1) or two (3).
std::vector<ForcedRoll> Challenge(int count_roll) {
  std::vector<ForcedRoll> rolls = {D(30, 19), D(120, 120),       D(2, 1),
                                   D(10, 2),  ForcedRoll::Min(), D(3, count_roll)};
  const int count = count_roll == 3 ? 2 : 1;
  for (int i = 1; i <= count; ++i) {
    rolls.push_back(ForcedRoll::Min());                               // the breed
    rolls.push_back(ForcedRoll::Min());                               // the level
    // Min and then Max give two kibbix different names at once. A second Min would repeat the
    // first name and call for one more roll, putting the mirrored rolls out of step.
    rolls.push_back(i == 1 ? ForcedRoll::Min() : ForcedRoll::Max());  // the name
  }
  // These follow once both kibbix are complete, not inside each one's three rolls: count roll 1
  // makes 6 + 3 + 1 = 10 rolls, count roll 3 makes 6 + 6 + 2 = 14.
  for (int i = 1; i <= count; ++i) rolls.push_back(D(2, 1));  // mirrored
  return rolls;
}

// bravado_change counts from a starting Bravado of 50. coins is both the purse set before the run
// and the one expected after it, as a refusal moves no money.
struct RefusalCase {
  const char* what;
  int hand1_prowess;  // 0: no kibbix
  int hand2_prowess;
  int coins;
  int bravado_change;
};

// Lacking a kibbix or the ante costs one Bravado, while having only kibbix that are too powerful
// costs none.
TEST(FellowBreeders, ChallengesTheBreederCannotTakeUp) {
  const RefusalCase cases[] = {
      {"without a kibbix", 0, 0, 500, -1},
      {"without the ante", 3, 0, 0, -1},
      {"kibbix too powerful", 60, 0, 500, 0},
      {"both too powerful", 60, 70, 500, 0},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.what);
    EncounterFixture f;
    if (c.hand1_prowess > 0) f.GiveHand(1, 2, c.hand1_prowess, "Pip");
    if (c.hand2_prowess > 0) f.GiveHand(2, 3, c.hand2_prowess, "Moss");
    f.Breeder().Coins = c.coins;
    f.Run(Challenge(1));
    EXPECT_EQ(f.Breeder().Bravado, 50 + c.bravado_change);
    EXPECT_TRUE(f.lines.empty());
    EXPECT_TRUE(f.match_arenas.empty());
    EXPECT_EQ(f.Breeder().Coins, c.coins);
  }
}

// A kibbix knocked out in an earlier match (Endurance 1, as the match left
// it), or come to but without half its Endurance back, is not
// fielded: alone it makes the challenge one the breeder cannot take up, and
// says so; beside an awake partner, the partner fights alone.
TEST(FellowBreeders, AKibbixStillOutColdIsNotFielded) {
  for (const int weak : {1, 2}) {
    SCOPED_TRACE(weak);
    EncounterFixture alone;
    alone.GiveHand(1, 2, 3, "Pip");
    KibbixRecord& pip = alone.Breeder().Kibbix[1];
    pip.Endurance = static_cast<std::int16_t>(weak);
    // Checks the premise: were FieldingEndurance 2 or less, Pip could fight at 2 and the
    // expectations below would not apply.
    ASSERT_LT(weak, FieldingEndurance(pip));
    const std::string why = ", but Pip is still recovering and cannot fight yet (Endurance " +
                            std::to_string(weak) + " of the " +
                            std::to_string(FieldingEndurance(pip)) + " needed).";
    alone.Run(Challenge(1));
    EXPECT_TRUE(alone.match_arenas.empty());
    // A breeder with no kibbix at all would drop to 49 here; one whose kibbix is recovering keeps
    // the 50.
    EXPECT_EQ(alone.Breeder().Bravado, 50);
    std::vector<std::string> panels;
    for (const std::string& line : alone.game.transcript.lines)
      if (line.rfind("PANEL ", 0) == 0) panels.push_back(line);
    // Must be an ASSERT, since back() on an empty vector is undefined.
    ASSERT_FALSE(panels.empty());
    EXPECT_NE(panels.back().find(why), std::string::npos) << panels.back();
  }

  EncounterFixture pair;
  pair.GiveHand(1, 2, 3, "Pip");
  pair.Breeder().Kibbix[1].Endurance = 1;
  pair.GiveHand(2, 3, 4, "Moss");
  pair.answers = {true};
  pair.RunLoose(Challenge(1));
  EXPECT_EQ(pair.match_arenas, std::vector<int>{22});
  // The marks still stand after the run, so they tell who was fielded: hand 2 alone.
  EXPECT_EQ(pair.Breeder().Kibbix[1].InMatch, kFalse);
  EXPECT_NE(pair.Breeder().Kibbix[2].InMatch, kFalse);
}

// A chrysalis is passed over like a kibbix out cold, and the search goes on to the next hand
// instead of refusing the match.
TEST(FellowBreeders, AChrysalisInHandOneLeavesHandTwoToField) {
  EncounterFixture f;
  f.GiveHand(1, 2, 3, "Pip");
  f.Breeder().Kibbix[1].Flags = "|CHRYSALIS:5|";
  f.GiveHand(2, 3, 4, "Moss");
  f.answers = {true};
  f.RunLoose(Challenge(1));
  EXPECT_EQ(f.match_arenas, std::vector<int>{22});
  EXPECT_EQ(f.Breeder().Kibbix[1].InMatch, kFalse);
  EXPECT_NE(f.Breeder().Kibbix[2].InMatch, kFalse);
}

TEST(FellowBreeders, WinAndLossMoveTheAnteThroughTheMatchSeam) {
  // Taken from the reward rule rather than written as a number, so the expected cash lines follow
  // that rule if it changes.
  const int ante = RewardAmount(4, 1, 0);
  ASSERT_GE(ante, 5);
  for (const int winner : {1, 5}) {
    SCOPED_TRACE(winner);
    EncounterFixture f;
    f.GiveHand(1, 2, 3, "Pip");
    f.answers = {true};
    f.match_winner = winner;
    f.RunLoose(Challenge(1));
    EXPECT_EQ(f.match_arenas, std::vector<int>{22});
    EXPECT_EQ(f.game.session.LastMenuResult, winner);
    // The sign is the whole difference between the outcomes: an ante of 12 would give "ADDCASH 12
    // @3,4" for winner 1 and "ADDCASH -12 @3,4" for winner 5. The list is compared whole, so the
    // redraw must come first.
    const std::string cash = winner == 1 ? "ADDCASH " : "ADDCASH -";
    EXPECT_EQ(f.lines,
              (std::vector<std::string>{"REDRAW @3,4", cash + std::to_string(ante) + " @3,4"}));
    const ViduzirRecord& fellow = f.game.model.Careers[5];
    EXPECT_FALSE(fellow.Name.empty());
    EXPECT_NE(fellow.ComputerControlled, kFalse);
    EXPECT_NE(fellow.Kibbix[1].InMatch, kFalse);
    EXPECT_NE(f.Breeder().InMatch, kFalse);
    EXPECT_NE(f.Breeder().Kibbix[1].InMatch, kFalse);
    EXPECT_EQ(f.Breeder().Bravado, 50);
  }
}

TEST(FellowBreeders, TwoKibbixBearDifferentNames) {
  EncounterFixture f;
  f.GiveHand(1, 2, 3, "Pip");
  f.answers = {true};
  // After D(3, 3) come six of these, breed, level and name for each kibbix. The sixth repeats the
  // first name, so Max answers the redraw, and the two D(2, ...) rolls mirror the pair.
  const ForcedRoll first = ForcedRoll::Min();
  // A woman with two kibbix; the second name comes up the same and is drawn again.
  f.RunLoose({D(30, 19), D(120, 120), D(2, 1), D(10, 7), first, D(3, 3), first, first, first, first,
              first, first, ForcedRoll::Max(), D(2, 1), D(2, 2)});
  const ViduzirRecord& fellow = f.game.model.Careers[5];
  EXPECT_FALSE(fellow.Kibbix[1].Name.empty());
  EXPECT_FALSE(fellow.Kibbix[2].Name.empty());
  EXPECT_NE(fellow.Kibbix[1].Name, fellow.Kibbix[2].Name);
  EXPECT_EQ(fellow.Kibbix[2].Prowess, 4);
}

TEST(FellowBreeders, DecliningInTheMenuCostsNothing) {
  EncounterFixture f;
  f.GiveHand(1, 2, 3, "Pip");
  f.answers = {true};
  // The challenge itself is accepted by the answer above; Escape then backs out at the later menu,
  // before any ante moves.
  f.menu_keys = {vk::kEscape};
  f.RunLoose(Challenge(1));
  EXPECT_EQ(f.lines, std::vector<std::string>{"SIGN You decline the match. @3,4"});
  EXPECT_TRUE(f.match_arenas.empty());
  EXPECT_EQ(f.Breeder().Bravado, 50);
}

TEST(FellowBreeders, TheGameGeneratesTheFellowsKibbix) {
  EncounterFixture f;
  f.sources = GeneratedEncounterSources();
  f.GiveHand(1, 2, 3, "Pip");
  f.answers = {true};
  // The script ends at the count roll, leaving breed, level and name unforced, so the checks below
  // are on bounds and not on exact values.
  f.RunLoose({D(30, 19), D(120, 120), D(2, 1), D(10, 2), ForcedRoll::Min(), D(3, 3)});
  ASSERT_EQ(f.match_arenas.size(), 1u);
  const ViduzirRecord& fellow = f.game.model.Careers[5];
  for (int i = 1; i <= 2; ++i) {
    EXPECT_GT(fellow.Kibbix[i].Breed, 0);
    EXPECT_GE(fellow.Kibbix[i].Prowess, 1);
    EXPECT_NE(fellow.Kibbix[i].Name, "UNNAMED");
  }
  EXPECT_NE(fellow.Kibbix[1].Name, fellow.Kibbix[2].Name);
}

}  // namespace
}  // namespace kv::testing
