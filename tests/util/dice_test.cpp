#include "util/dice.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "util/game_error.h"

namespace kv {
namespace {

TEST(Dice, ZeroSidesOrCountDrawNothing) {
  Dice dice;
  dice.Force({4});
  EXPECT_EQ(dice.RollDice(6, 0), 0);
  EXPECT_EQ(dice.RollDice(0, 3), 0);
  EXPECT_EQ(dice.ForcedLeft(), 1u);

  // Nor from the generator: the next roll matches a fresh one.
  Dice a(7), b(7);
  a.RollDice(0, 5);
  a.RollDice(9, 0);
  EXPECT_EQ(a.RollDice(1000, 1), b.RollDice(1000, 1));
}

TEST(Dice, OneSidedAndNegativeCounts) {
  Dice dice(1);
  EXPECT_EQ(dice.RollDice(1, 5), 5);
  EXPECT_EQ(dice.RollDice(1, -5), -5);
}

TEST(Dice, SumsStayInRange) {
  Dice dice(99);
  for (int i = 0; i < 2000; ++i) {
    const int two = dice.RollDice(6, 2);
    EXPECT_GE(two, 2);
    EXPECT_LE(two, 12);
    const int minus_two = dice.RollDice(6, -2);
    EXPECT_GE(minus_two, -12);
    EXPECT_LE(minus_two, -2);
    const int percent = dice.RollDice(100, 1);
    EXPECT_GE(percent, 1);
    EXPECT_LE(percent, 100);
  }
}

// A single die drawn plainly skips the checks a logged die goes through;
// both give the same faces from the same seed, on dice of every size.
TEST(Dice, PlainAndLoggedSingleDiceAgree) {
  Dice plain(2026), logged(2026);
  logged.SetLogging(true);
  for (int round = 0; round < 50; ++round) {
    for (const int sides : {1, 2, 3, 6, 55, 200, 1000, 65536, 536870911, 536870912, 2147483647}) {
      ASSERT_EQ(plain.RollDice(sides, 1), logged.RollDice(sides, 1)) << sides;
    }
  }
  EXPECT_EQ(plain.Draws(), logged.Draws());
}

// A batch of single dice gives what rolling them one by one gives and
// leaves the dice as that would: plainly drawn, or past forced results, a
// log, strict mode or a draw limit (reached inside the batch or not).
TEST(Dice, ABatchOfSingleDiceRollsAsOneByOne) {
  struct Case {
    const char* name;
    std::function<void(Dice&)> set_up;
    std::vector<int> sides;
    std::size_t count;
  };
  const std::vector<Case> cases = {
      {"plain", [](Dice&) {}, {55, 200}, 720},
      {"blocks of words and refills", [](Dice&) {}, {2, 3, 1000}, 2000},
      {"small dice over blocks", [](Dice&) {}, {256, 1, 7}, 1000},
      {"small dice not filling a block", [](Dice&) {}, {1, 2, 3, 4, 5, 6, 7}, 1000},
      {"every size", [](Dice&) {}, {1, 6, 536870911, 536870912, 2147483647}, 50},
      {"no sides", [](Dice&) {}, {}, 4},
      {"a die of no sides", [](Dice&) {}, {6, 0}, 6},
      {"forced first",
       [](Dice& d) {
         d.Force({3, 150});
       },
       {55, 200},
       10},
      {"logged", [](Dice& d) { d.SetLogging(true); }, {55, 200}, 10},
      {"strict with a script",
       [](Dice& d) {
         d.ForceScript({ForcedRoll::Of(4, 2), ForcedRoll::Max()});
         d.SetStrict(true);
       },
       {4, 9},
       2},
      {"limited with room", [](Dice& d) { d.LimitDraws(10); }, {20}, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Dice batch(2026), single(2026);
    c.set_up(batch);
    c.set_up(single);
    std::vector<int> faces(c.count, -1), expected(c.count, -1);
    batch.RollSingleDice(c.sides, faces);
    for (std::size_t i = 0; i < c.count && !c.sides.empty(); ++i)
      expected[i] = single.RollDice(c.sides[i % c.sides.size()], 1);
    EXPECT_EQ(faces, expected);
    EXPECT_EQ(batch.Draws(), single.Draws());
    EXPECT_EQ(batch.ForcedLeft(), single.ForcedLeft());
    EXPECT_EQ(batch.DrawLog(), single.DrawLog());
    batch.SetStrict(false);
    single.SetStrict(false);
    batch.LimitDraws(5);
    single.LimitDraws(5);
    for (int n = 0; n < 5; ++n) ASSERT_EQ(batch.RollDice(1000, 1), single.RollDice(1000, 1));
  }

  // A limit reached inside the batch stops it where one by one would stop.
  Dice limited(7);
  limited.LimitDraws(3);
  std::vector<int> faces(5, 0);
  EXPECT_THROW(limited.RollSingleDice(std::vector<int>{6}, faces), GameError);
  EXPECT_EQ(limited.Draws(), 3u);
  EXPECT_NE(faces[2], 0);
  EXPECT_EQ(faces[3], 0);
}

TEST(Dice, ForcedResultsComeFirstInOrder) {
  Dice dice(5);
  dice.Force({3, 1, 6});
  dice.Force({2});
  EXPECT_EQ(dice.RollDice(6, 2), 4);  // 3 + 1
  EXPECT_EQ(dice.RollDice(6, -1), -6);
  EXPECT_EQ(dice.RollDice(8, 1), 2);
  EXPECT_EQ(dice.ForcedLeft(), 0u);
  Dice fresh(5);
  EXPECT_EQ(dice.RollDice(100, 1), fresh.RollDice(100, 1));  // back on the generator
}

TEST(Dice, ForcedValueThatCannotComeFromTheDieIsRefused) {
  Dice dice;
  dice.Force({7});
  EXPECT_THROW(dice.RollDice(6, 1), GameError);
}

TEST(Dice, SameSeedSameRolls) {
  Dice a, b;
  a.Seed(2024);
  b.Seed(2024);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.RollDice(20, 3), b.RollDice(20, 3));
}

// One seed repeats both generators; rolls for looks in between never move
// the rules' rolls, and the two do not run in step.
TEST(Dice, RunDiceRepeatFromOneSeedAndKeepApart) {
  Dice rules_a, looks_a, rules_b, looks_b;
  SeedRunDice(rules_a, looks_a, 20240601);
  SeedRunDice(rules_b, looks_b, 20240601);
  std::array<int, 20> a{}, b{}, looks{};
  for (int i = 0; i < 20; ++i) {
    a[i] = rules_a.RollDice(1000, 1);
    looks[i] = looks_a.RollDice(1000, 1);
    looks_b.RollDice(6, 3);
    b[i] = rules_b.RollDice(1000, 1);
  }
  EXPECT_EQ(a, b);
  EXPECT_NE(a, looks);
}

// Draws are counted, forced results not; past the limit a roll throws.
TEST(Dice, DrawsAreCountedAndCanBeLimited) {
  Dice dice(3);
  dice.Force({2});
  dice.RollDice(6, 1);
  EXPECT_EQ(dice.Draws(), 0u);
  dice.RollDice(6, 4);
  EXPECT_EQ(dice.Draws(), 4u);
  dice.LimitDraws(2);
  dice.RollDice(6, 2);
  EXPECT_THROW(dice.RollDice(6, 1), GameError);
  EXPECT_EQ(dice.Draws(), 6u);
}

TEST(Dice, FacesAreEvenlyLikely) {
  Dice dice(42);
  std::array<int, 6> counts{};
  const int kRolls = 60000;
  for (int i = 0; i < kRolls; ++i) ++counts[static_cast<std::size_t>(dice.RollDice(6, 1) - 1)];
  // Chi-square with 5 degrees of freedom; 20.5 is far beyond the 0.1 % tail.
  double chi_square = 0;
  for (int c : counts) chi_square += (c - kRolls / 6.0) * (c - kRolls / 6.0) / (kRolls / 6.0);
  EXPECT_LT(chi_square, 20.5);
}

TEST(Dice, OverflowingSumThrows) {
  Dice dice;
  dice.Force({std::numeric_limits<int>::max(), 1});
  try {
    dice.RollDice(std::numeric_limits<int>::max(), 2);
    FAIL();
  } catch (const GameError& e) {
    EXPECT_EQ(e.failure(), Failure::Overflow);
  }
  Dice negative;
  negative.Force({std::numeric_limits<int>::max(), 2});
  EXPECT_THROW(negative.RollDice(std::numeric_limits<int>::max(), -2), GameError);
  Dice just_fits;
  just_fits.Force({std::numeric_limits<int>::max(), 1});
  EXPECT_EQ(just_fits.RollDice(std::numeric_limits<int>::max(), -2),
            std::numeric_limits<int>::min());
}

TEST(Dice, ScriptedEntriesNameTheirDieAndFace) {
  Dice dice(3);
  dice.ForceScript(
      {ForcedRoll::Of(6, 4), ForcedRoll::Min(100), ForcedRoll::Max(), ForcedRoll::Max(20)});
  EXPECT_EQ(dice.RollDice(6, 1), 4);
  EXPECT_EQ(dice.RollDice(100, 1), 1);
  EXPECT_EQ(dice.RollDice(10000, 1), 10000);      // any die, its top face
  EXPECT_THROW(dice.RollDice(12, 1), GameError);  // scripted for a d20
}

TEST(Dice, StrictModeRefusesDrawsBeyondTheScript) {
  Dice dice(3);
  dice.SetStrict(true);
  dice.ForceScript({ForcedRoll::Of(6, 2)});
  EXPECT_EQ(dice.RollDice(6, 1), 2);
  try {
    dice.RollDice(100, 1);
    FAIL() << "a draw beyond the script was allowed";
  } catch (const GameError& error) {
    EXPECT_EQ(error.failure(), Failure::InvalidCall);
    EXPECT_NE(std::string(error.what()).find("draw 2"), std::string::npos) << error.what();
  }
  dice.SetStrict(false);
  EXPECT_GE(dice.RollDice(100, 1), 1);  // the generator again
}

TEST(Dice, TheLogKeepsEveryDrawInOrder) {
  Dice logged(11);
  logged.SetLogging(true);
  logged.Force({5});
  const int forced = logged.RollDice(8, 1);
  const int sum = logged.RollDice(6, 2);
  ASSERT_EQ(logged.DrawLog().size(), 3u);
  EXPECT_EQ(logged.DrawLog()[0], (DiceDraw{8, 5, true}));
  EXPECT_EQ(logged.DrawLog()[1].sides, 6);
  EXPECT_EQ(logged.DrawLog()[1].face + logged.DrawLog()[2].face, sum);
  EXPECT_EQ(forced, 5);
  EXPECT_FALSE(logged.DrawLog()[1].forced);
}

}  // namespace
}  // namespace kv
