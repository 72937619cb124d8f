#include <gtest/gtest.h>

#include <vector>

#include "match/computer_opponent.h"
#include "match/match_fixture.h"

namespace kv::testing {
namespace {

ForcedRoll Any(int value) {
  return {value, 0, ForcedRoll::Face::kValue};
}
ForcedRoll D100(int value) {
  return ForcedRoll::Of(100, value);
}

// The rolls of the rules up to the attack when none of them fires: the
// carelessness roll, then rule 1, rule 2's five, rules 3 to 6, rule 8 and
// rules 9 to 12 (rule 7 rolls nothing without a partner).
std::vector<ForcedRoll> QuietRules() {
  std::vector<ForcedRoll> rolls{D100(100)};                // not careless
  rolls.push_back(D100(100));                              // 1
  for (int i = 0; i < 3; ++i) rolls.push_back(D100(100));  // 2: bleeding, burning, blind
  rolls.push_back(Any(1));                                 // 2: the Stamina die
  rolls.push_back(D100(100));                              // 2: its percentage
  for (int rule = 3; rule <= 12; ++rule)
    if (rule != 7) rolls.push_back(D100(100));
  return rolls;
}

void AddEveryPair(std::vector<ForcedRoll>& rolls) {
  for (int b = 1; b <= kBreederSlotCount; ++b)
    for (int k = 1; k <= kHandCount; ++k) {
      rolls.push_back(ForcedRoll::Of(kBreederSlotCount, b));
      rolls.push_back(ForcedRoll::Of(kHandCount, k));
    }
}

TEST(ChooseComputerAction, AFighterWithNothingToUseOnlyPreparesOrRecovers) {
  MatchArena m;
  std::vector<ForcedRoll> rolls = QuietRules();
  AddEveryPair(rolls);  // every pair is rejected: no slot reaches anybody
  ComputerChoice choice =
      RunScripted(m.dice, rolls, [&] { return ChooseComputerAction(m.slots, 1, 1, 1, m.dice); });
  EXPECT_EQ(choice, (ComputerChoice{kMatchPrepare, 1, 1}));

  m.Rex().Endurance = 5;  // below MaxEndurance \ 5
  choice =
      RunScripted(m.dice, rolls, [&] { return ChooseComputerAction(m.slots, 1, 1, 1, m.dice); });
  EXPECT_EQ(choice.Action, kMatchRecover);
}

TEST(ChooseComputerAction, AProneFighterRecoversAfterEveryRollOfTheRecoveryRule) {
  MatchArena m;
  m.Rex().ConditionFlags[kProne] = kTrue;
  const std::vector<ForcedRoll> rolls{D100(100), D100(100), D100(100), D100(100),
                                      D100(100), Any(1),    D100(100)};
  const ComputerChoice choice =
      RunScripted(m.dice, rolls, [&] { return ChooseComputerAction(m.slots, 1, 1, 1, m.dice); });
  EXPECT_EQ(choice, (ComputerChoice{kMatchRecover, 1, 1}));
}

TEST(ChooseComputerAction, AttacksTheDrawnEnemyWithTheFirstFittingSlot) {
  MatchArena m;
  m.Rex().Moves[3] = Slot("CLUB", 60);
  std::vector<ForcedRoll> rolls = QuietRules();
  rolls.push_back(ForcedRoll::Of(8, 1));  // itself: rejected
  rolls.push_back(ForcedRoll::Of(2, 1));
  rolls.push_back(ForcedRoll::Of(8, 2));  // Spot
  rolls.push_back(ForcedRoll::Of(2, 1));
  rolls.push_back(ForcedRoll::Of(5, 1));  // NOTHING: rejected
  rolls.push_back(ForcedRoll::Of(5, 1));  // tried already: drawn again, not counted
  rolls.push_back(ForcedRoll::Of(5, 3));
  const ComputerChoice choice =
      RunScripted(m.dice, rolls, [&] { return ChooseComputerAction(m.slots, 1, 1, 1, m.dice); });
  EXPECT_EQ(choice, (ComputerChoice{3, 2, 1}));
}

TEST(ChooseComputerAction, UnderDisobedienceThePartnerMayBeAttackedButNeverItself) {
  MatchArena m;
  m.Rex().Moves[1] = Slot("CLUB", 60);
  m.Fighter(1, 2) = MakeFighter("Pup");
  m.Rex().ConditionFlags[kComputerConfused] = kTrue;
  for (int partner_roll : {1, 2}) {
    SCOPED_TRACE(partner_roll);
    std::vector<ForcedRoll> rolls{D100(100)};  // careless anyway under disobedience
    rolls.push_back(D100(100));
    for (int i = 0; i < 3; ++i) rolls.push_back(D100(100));
    rolls.push_back(Any(1));
    rolls.push_back(D100(100));
    for (int rule = 3; rule <= 6; ++rule) rolls.push_back(D100(100));
    // rule 7 has no self-destructor: no roll; rules 8 to 12
    for (int rule = 8; rule <= 12; ++rule) rolls.push_back(D100(100));
    rolls.push_back(ForcedRoll::Of(8, 1));
    rolls.push_back(ForcedRoll::Of(2, partner_roll));
    if (partner_roll == 1) {  // itself: drawn again
      rolls.push_back(ForcedRoll::Of(8, 1));
      rolls.push_back(ForcedRoll::Of(2, 2));
    }
    rolls.push_back(ForcedRoll::Of(5, 1));
    const ComputerChoice choice =
        RunScripted(m.dice, rolls, [&] { return ChooseComputerAction(m.slots, 1, 1, 1, m.dice); });
    EXPECT_EQ(choice, (ComputerChoice{1, 1, 2}));
  }
}

}  // namespace
}  // namespace kv::testing
