/*
 * Calls the steps that end a match, MatchRewards, HumanDefeat and MatchClosing, directly on
 * hand-built records, without playing a match. Settle and MatchArena provide the slots and the
 * context; a test sets the winner, the knock-outs, the kills or a fighter's state there, runs a
 * step and reads both what it returns and what it changed in the shared slots. Rewards must come
 * before HumanDefeat, because the Bravado lost by the defeat is part of what that reports.
 * MatchClosing is tested on its own, with the moving up of a second kibbix and the flags for the
 * last result.
 */
#include <gtest/gtest.h>

#include <string>

#include "breeds/part_types.h"
#include "match/match_end.h"
#include "match/match_fixture.h"
#include "model/rules/flag_strings.h"

namespace kv::testing {
namespace {

// Ann (slot 1, human) wins against the breeders given by their fielded
// Prowess; each breeder fields one kibbix unless said otherwise.
struct Settle : MatchArena {
  // Losers fill the slots from 2 upwards, so {10, 20, 30} lands in slots 2, 3 and 4 and replaces
  // Spot of the arena. An empty list leaves Bob and Spot as the arena made them.
  explicit Settle(std::initializer_list<int> defeated_prowess, int winner_prowess = 20) {
    Ann().ComputerControlled = kFalse;
    Ann().Bravado = 50;
    Rex().Prowess = static_cast<std::int16_t>(winner_prowess);
    // Far above the gains expected here, the largest being 52.
    Rex().TrainingNeeded = 100000;
    int b = 2;
    for (int prowess : defeated_prowess) {
      ViduzirRecord& loser = slots[b];
      loser.InMatch = kTrue;
      loser.Bravado = 50;
      loser.ComputerControlled = kTrue;
      loser.Kibbix[1] = MakeFighter("Foe");
      loser.Kibbix[1].Prowess = static_cast<std::int16_t>(prowess);
      ++b;
    }
    context.match_winner = 1;
  }
};

TEST(MatchRewards, ThreeBreedersBeatenGiveRatioOneAndThirtyTraining) {
  // The losers' Prowess adds up to 60, a mean of 20, equal to the winner's 20.
  Settle s({10, 20, 30});
  s.Ann().Training = 50;
  const auto summary = MatchRewards(s.context);
  ASSERT_TRUE(summary);
  EXPECT_EQ(summary->training_gain[1], 30);
  EXPECT_EQ(s.Rex().Training, 30);
  for (int b = 2; b <= 4; ++b) {
    EXPECT_EQ(s.slots[b].Bravado, 48);
    EXPECT_EQ(s.slots[b].Defeats, 1);
  }
  EXPECT_EQ(s.Ann().Bravado, 51);
  EXPECT_EQ(s.Ann().Victories, 1);
  EXPECT_EQ(summary->experience, 3);  // 30 x 0.1
  EXPECT_EQ(s.Ann().Experience, 3);
}

TEST(MatchRewards, BothFieldedKibbixShareTheBaseByWholeDivision) {
  Settle s({7}, 7);
  s.Fighter(1, 2) = MakeFighter("Pup");
  s.Fighter(1, 2).Prowess = 0;  // the pair still sums to 7: R = 1, B = 7
  s.Fighter(1, 2).TrainingNeeded = 100000;
  const auto summary = MatchRewards(s.context);
  // 7 / 2 gives 3 to both, and the odd point goes to neither.
  EXPECT_EQ(summary->training_gain[1], 3);
  EXPECT_EQ(summary->training_gain[2], 3);
}

TEST(MatchRewards, KnockOutsAndKillsRaiseTheGainAndOmegaTrainingGoesToTheBreeder) {
  Settle s({40}, 40);
  MatchContext::At(s.context.match_kos, 1, 1) = 2;
  MatchContext::At(s.context.match_kills, 1, 1) = 1;
  auto summary = MatchRewards(s.context);
  // Two knock-outs and a kill add 12 to the base of 40, three tenths of it.
  EXPECT_EQ(summary->training_gain[1], 52);
  EXPECT_EQ(summary->experience, 6);  // 5.2 rounded up

  Settle omega({40}, 40);
  omega.Rex().Omega = kTrue;
  omega.Rex().Training = 77;
  MatchContext::At(omega.context.match_kos, 1, 1) = 2;
  MatchContext::At(omega.context.match_kills, 1, 1) = 1;
  summary = MatchRewards(omega.context);
  // The same 52 counts at 0.2 here rather than 0.1, which makes 10.4, while the kibbix's own
  // Training stays at 77.
  EXPECT_EQ(summary->experience, 11);  // 10.4 rounded up
  EXPECT_EQ(omega.Rex().Training, 77);
}

TEST(MatchRewards, TheSixHundredthVictoryRaisesRenownAndAKnockedOutKibbixEarnsNothing) {
  Settle s({10}, 10);
  s.Ann().Victories = 599;
  s.Rex().ConditionFlags[kUnconscious] = kTrue;
  const auto summary = MatchRewards(s.context);
  EXPECT_EQ(s.Ann().Renown, 1);
  EXPECT_EQ(summary->training_gain[1], 0);
  EXPECT_EQ(s.Rex().Training, 0);
}

TEST(MatchRewards, AProwessZeroWinnerIsRewardedWithoutAFault) {
  Settle s({3}, 0);
  const auto summary = MatchRewards(s.context);
  ASSERT_TRUE(summary);
  EXPECT_EQ(summary->training_gain[1], 9);  // R = 3 / 1, B = 3 x 3
}

TEST(MatchRewards, AComputerWinnerChangesOnlyTheLosers) {
  Settle s({10}, 10);
  s.Ann().ComputerControlled = kTrue;
  // Copied after the switch to computer control, so the comparison below covers the whole record
  // of the winner.
  const ViduzirRecord before = s.Ann();
  EXPECT_FALSE(MatchRewards(s.context));
  EXPECT_EQ(s.Ann(), before);
  EXPECT_EQ(s.Bob().Defeats, 1);
}

TEST(MatchRewards, NobodyDefeatedIsAnError) {
  // With no losers listed, Bob and Spot still stand from the arena and have to be taken out by
  // hand.
  Settle s({});
  s.Bob().InMatch = kFalse;
  s.Spot().InMatch = kFalse;
  EXPECT_THROW(MatchRewards(s.context), GameError);
}

// Who the result screen tells of a lost match, after the rewards: the human
// breeder a computer's beat, with the Bravado the whole match cost.
TEST(HumanDefeat, TheHumanBeatenByAComputerWithWhatTheMatchCost) {
  struct Case {
    const char* name;
    bool ann_human, bob_human, ann_surrendered;
    int winner;
    int loser;  // 0: no result screen for a defeat
    int bravado_change;
  };
  // The defeat itself costs 2 Bravado. After a surrender Ann already stands at 44 instead of 50,
  // so the two together give 42 - 50 = -8.
  const Case cases[] = {
      {"human beaten by a computer", true, false, false, 2, 1, -2},
      {"human surrendered: the surrender's cost counts too", true, false, true, 2, 1, -8},
      {"the human won", true, false, false, 1, 0, 0},
      {"two computers", false, false, false, 2, 0, 0},
      {"the human beat a human", true, true, false, 2, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settle s({10}, 10);
    s.Ann().ComputerControlled = c.ann_human ? kFalse : kTrue;
    s.Bob().ComputerControlled = c.bob_human ? kFalse : kTrue;
    s.context.start_bravado[1] = 50;
    s.context.start_bravado[2] = 50;
    if (c.ann_surrendered) {
      s.Ann().InMatch = kFalse;
      s.Ann().Bravado = 44;
    }
    MatchContext::At(s.context.match_kos, 1, 1) = 1;
    s.context.match_winner = c.winner;
    // Must run before HumanDefeat: it takes the 2 Bravado that the reported change includes.
    MatchRewards(s.context);
    const std::optional<DefeatSummary> defeat = HumanDefeat(s.context);
    if (c.loser == 0) {
      EXPECT_FALSE(defeat);
      continue;
    }
    ASSERT_TRUE(defeat);
    EXPECT_EQ(defeat->loser, c.loser);
    EXPECT_EQ(defeat->winner, c.winner);
    EXPECT_EQ(defeat->surrendered, c.ann_surrendered);
    EXPECT_EQ(defeat->bravado_change, c.bravado_change);
    EXPECT_EQ(defeat->knock_outs[1], 1);
  }
}

TEST(MatchClosing, ADeadFirstKibbixIsReportedUnderHandOneWhileTheSecondMovesUp) {
  MatchArena m;
  m.Fighter(2, 2) = MakeFighter("Dot");
  // Damage equal to the body's capacity is what makes Spot count as dead.
  m.Spot().BodyTable[part::kBody].Damage = m.Spot().BodyTable[part::kBody].Capacity;
  m.Fighter(2, 2).Endurance = 0;
  m.Fighter(2, 2).Burning = 4;
  m.Fighter(2, 2).Poison = 3;
  m.Fighter(2, 2).ConditionFlags[kStunned] = kTrue;
  AddKibbixFlag(m.Fighter(2, 2), "Dodge");
  m.context.match_winner = 1;
  MatchContext::At(m.context.match_kills, 1, 1) = 1;
  MatchReport report;
  MatchClosing(m.context, &report);
  // The report keeps the numbering of the match, so the death stays under hand one although Dot
  // stands there by now.
  EXPECT_TRUE(report.Died(2, 1));
  EXPECT_FALSE(report.Died(2, 2));
  EXPECT_EQ(report.Kills(1, 1), 1);
  const KibbixRecord& moved = m.Fighter(2, 1);
  EXPECT_EQ(moved.Name, "Dot");
  EXPECT_EQ(m.Fighter(2, 2).Breed, 0);
  // Endurance of 0 is lifted to 1, and burning and stun end with the match, but Poison is carried
  // over.
  EXPECT_EQ(moved.Endurance, 1);
  EXPECT_EQ(moved.Burning, 0);
  EXPECT_EQ(moved.Poison, 3);
  EXPECT_EQ(moved.ConditionFlags[kStunned], kFalse);
  EXPECT_EQ(moved.InMatch, kFalse);
  EXPECT_FALSE(HasFlag(moved.Flags, "DODGE"));
  EXPECT_TRUE(HasFlag(moved.Flags, "LOST_LAST_MATCH"));
  EXPECT_TRUE(HasFlag(m.Rex().Flags, "WON_LAST_MATCH"));
  EXPECT_EQ(m.Bob().InMatch, kFalse);
}

// A kibbix holds the result of its last match alone, whatever the match
// before left on it and however this one ended for it.
TEST(MatchClosing, TheLastMatchsResultTakesThePlaceOfTheOneBefore) {
  struct Case {
    const char* name;
    const char* flags_before;
    int winner;  // 0: nobody stood at the end
    bool knocked_out;
    bool withdrew;
    bool won;
  };
  // Rex counts as having won just where slot 1 wins and Rex is still conscious; the other cases,
  // winner 0 included, give the lost flag.
  const Case cases[] = {
      {"won, then lost", "|WON_LAST_MATCH|", 2, false, false, false},
      {"lost, then won", "|LOST_LAST_MATCH|", 1, false, false, true},
      {"won, then withdrew", "|WON_LAST_MATCH|", 2, false, true, false},
      {"won, then knocked out as its breeder won", "|WON_LAST_MATCH|", 1, true, false, false},
      {"won, then nobody stood", "|WON_LAST_MATCH|", 0, true, false, false},
      {"won twice, among other flags", "|KEPT|WON_LAST_MATCH|", 1, false, false, true},
      {"lost twice, among other flags", "|LOST_LAST_MATCH|KEPT|", 2, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MatchArena m;
    m.Ann().InMatch = c.withdrew ? kFalse : kTrue;
    m.Rex().Flags = c.flags_before;
    m.Rex().ConditionFlags[kUnconscious] = c.knocked_out ? kTrue : kFalse;
    m.context.match_winner = c.winner;
    // MatchClosing is given no report here, which it has to accept.
    MatchClosing(m.context, nullptr);
    const std::string& flags = m.Rex().Flags;
    EXPECT_EQ(HasFlag(flags, "WON_LAST_MATCH"), c.won) << flags;
    // With the line above, exactly one of the two flags must be left.
    EXPECT_EQ(HasFlag(flags, "LOST_LAST_MATCH"), !c.won) << flags;
    EXPECT_EQ(HasFlag(flags, "KEPT"), std::string(c.flags_before).find("KEPT") != std::string::npos)
        << flags;
  }
}

}  // namespace
}  // namespace kv::testing
