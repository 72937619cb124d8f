/*
 * Checks how ApplyProgress turns an action into training points, Skill and talent levels, and
 * which breeder flags follow. Each test fills Rex's slot 1, applies its actions inside RunScripted
 * with the d100 results it expects, then reads the slot and Ann's flags back. An empty script
 * stands for actions that make no roll.
 */
#include <gtest/gtest.h>

#include "match/match_fixture.h"
#include "match/turn_result.h"
#include "model/moves/talent_string.h"
#include "model/rules/flag_strings.h"
#include "model/rules/levelling.h"

namespace kv::testing {
namespace {

// One table row: the state of Rex's slot and of Ann before the action, the forced d100, and the
// want_ values after it.
struct ProgressCase {
  const char* name;
  int skill;
  int training;
  std::string breeder_flags;
  int breeder_training;
  int roll;
  int want_skill;
  int want_training;
  bool want_completed;
};

// One action of BITE in slot 1 by Rex; the d100 is always rolled.
TEST(ApplyProgress, MovePointsRaiseTheSkillOncePerPassAndStopAtOneHundred) {
  // A pass adds one point; meeting the need raises Skill and restarts Training at 0. In the
  // teacher row the first pass takes 15 to 16, giving Skill 51, and the second leaves 1 point. In
  // the last row Ann holds MOVE_AVAILABLE:BITE beforehand, and reaching 100 then sets no
  // MOVE_COMPLETED:BITE.
  const ProgressCase cases[] = {
      {"one point at Skill 0 raises it", 0, 0, "", 0, 50, 1, 0, false},
      {"Skill 9 needs 3 points", 9, 1, "", 0, 50, 9, 2, false},
      {"Skill 50 needs 16", 50, 15, "", 0, 50, 51, 0, false},
      {"Skill 99 needs 30 and completes", 99, 29, "", 0, 50, 100, 0, true},
      {"a teacher with Training 100 makes two passes", 50, 15, "|MOVE_AVAILABLE:BITE|", 100, 100,
       51, 1, false},
      {"Training 0 never doubles", 50, 15, "|MOVE_AVAILABLE:BITE|", 0, 1, 51, 0, false},
      {"the second pass is not made past 100", 99, 29, "|MOVE_AVAILABLE:BITE|", 100, 1, 100, 0,
       false},
  };
  for (const ProgressCase& c : cases) {
    SCOPED_TRACE(c.name);
    MatchArena m;
    m.Rex().Moves[1] = Slot("BITE", c.skill);
    m.Rex().Moves[1].Training = c.training;
    m.Ann().Flags = c.breeder_flags;
    m.Ann().Training = static_cast<std::int16_t>(c.breeder_training);
    RunScripted(m.dice, {ForcedRoll::Of(100, c.roll)},
                [&] { ApplyProgress(m.slots, 1, 1, 1, 0, Turn("BITE"), m.dice); });
    EXPECT_EQ(m.Rex().Moves[1].Skill, c.want_skill);
    EXPECT_EQ(m.Rex().Moves[1].Training, c.want_training);
    EXPECT_EQ(HasFlag(m.Ann().Flags, "MOVE_COMPLETED:BITE"), c.want_completed);
  }
}

TEST(ApplyProgress, FailedActionsPrepareAndRecoverEarnNothingAndRollNothing) {
  MatchArena m;
  m.Rex().Moves[1] = Slot("BITE", 10);
  TurnRecord failed = Turn("BITE");
  failed.MoveFailed = kTrue;
  // The three actions share one empty script, so a roll by any of them would break it.
  RunScripted(m.dice, {}, [&] {
    ApplyProgress(m.slots, 1, 1, 1, 0, failed, m.dice);
    ApplyProgress(m.slots, 1, 1, kMatchPrepare, 0, Turn("PREPARE"), m.dice);
    ApplyProgress(m.slots, 1, 1, kMatchRecover, 0, Turn("RECOVER"), m.dice);
  });
  EXPECT_EQ(m.Rex().Moves[1].Training, 0);
}

TEST(ApplyProgress, TalentPointsFollowTheTalentCountAndTargettingTrainsOnlyWhenAimed) {
  // Talent needs: level 1 of one talent 2 points, level 50 31, level 99 60;
  // a third talent at 99 needs 120.
  EXPECT_EQ(MoveXpNeeded(1, 2), 2);
  // The second argument is one more than the talent count: 2 for one talent, 4 for three.
  EXPECT_EQ(MoveXpNeeded(50, 2), 31);
  EXPECT_EQ(MoveXpNeeded(99, 2), 60);
  EXPECT_EQ(MoveXpNeeded(99, 4), 120);

  MatchArena m;
  m.Rex().Moves[1] = Slot("BITE", 100, "|FORCE:99|");
  // One more point makes the 60 needed at level 99, so FORCE reaches 100.
  m.Rex().Moves[1].Training = 59;
  RunScripted(m.dice, {ForcedRoll::Of(100, 50)},
              [&] { ApplyProgress(m.slots, 1, 1, 1, 0, Turn("BITE"), m.dice); });
  EXPECT_EQ(LastTalentLevel(m.Rex(), 1), 100);
  EXPECT_TRUE(HasFlag(m.Ann().Flags, "TALENT_COMPLETED:FORCE"));

  m.Rex().Moves[1] = Slot("BITE", 100, "|TARGETTING:5|");
  RunScripted(m.dice, {}, [&] { ApplyProgress(m.slots, 1, 1, 1, 0, Turn("BITE"), m.dice); });
  EXPECT_EQ(m.Rex().Moves[1].Training, 0);
  // The same slot with part 6 aimed at instead of 0: now the roll is made and the point counts.
  RunScripted(m.dice, {ForcedRoll::Of(100, 50)},
              [&] { ApplyProgress(m.slots, 1, 1, 1, 6, Turn("BITE"), m.dice); });
  EXPECT_EQ(m.Rex().Moves[1].Training, 1);

  m.Rex().Moves[1] = Slot("BITE", 100);  // no talent: nothing, not even the roll
  RunScripted(m.dice, {}, [&] { ApplyProgress(m.slots, 1, 1, 1, 0, Turn("BITE"), m.dice); });
  EXPECT_EQ(m.Rex().Moves[1].Training, 0);
}

}  // namespace
}  // namespace kv::testing
