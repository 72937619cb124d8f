// Learning a move and a talent: the checks before the chooser, the chooser's
// keys, the forget questions and what is written into the slot.

#include "screens/learn_move.h"

#include <gtest/gtest.h>

#include "breeds/skill_of_move.h"
#include "model/moves/move_eligibility.h"
#include "model/moves/move_prerequisites.h"
#include "platform/virtual_keys.h"
#include "screens/screens_fixture.h"
#include "ui/widget_sound.h"

namespace kv {
namespace {

using testing::ScreensFixture;

// Checks how a kibbix learns a move or a talent, from the refusal text through the slot chooser to
// the slot that is written. The fixture starts with BITE at 100 in slot 1, so the tests have one
// filled slot to work from. Key presses and pointer moves are scripted by frame number before
// LearnMove or LearnTalent is called, since the call itself runs the chooser to its end.
// Afterwards the tests compare the return value, the slot, the sounds played and the sign commands
// the base fixture recorded.
struct LearnFixture : ScreensFixture {
  LearnFixture() { Set(1, "BITE", 100); }
  // Overwrites name, skill and talents only; Training and Locked keep their values, so a test that
  // needs them sets them itself. Leaving out the last argument clears the talents.
  void Set(int slot, const char* name, int skill, const char* talents = "") {
    Kibbix().Moves[slot].Name = name;
    Kibbix().Moves[slot].Skill = static_cast<std::int16_t>(skill);
    Kibbix().Moves[slot].Talents = talents;
  }
};

// A move the kibbix may learn that needs no other move first.
std::string Learnable(const KibbixRecord& k) {
  // The first fitting row of the table wins, so the result depends on table order. BITE is left
  // out because the fixture already teaches it, and a known move would be refused.
  for (const MoveSkill& m : SkillOfMoveTable()) {
    const std::string move(m.move);
    if (move != "BITE" && PrerequisiteMove(move) == "NOTHING" && MayLearnMoves(k, move))
      return move;
  }
  return "";
}

TEST(LearnMove, FirstSkillFromThePrerequisitesAndTheDie) {
  struct Case {
    int proficiency, roll, skill;
  };
  // The results fit three points for each point of proficiency above 90, plus the roll: 92 with a
  // roll of 1 gives 3 x 2 + 1 = 7, and 100 with 30 gives 30 + 30 = 60.
  for (const Case c : {Case{100, 1, 31}, Case{100, 30, 60}, Case{90, 1, 1}, Case{90, 30, 30},
                       Case{92, 1, 7}, Case{92, 30, 36}})
    EXPECT_EQ(FirstMoveSkill(c.proficiency, c.roll), c.skill);
}

TEST(LearnMove, ChecksInTheirOrder) {
  LearnFixture f;
  KibbixRecord& k = f.Kibbix();
  EXPECT_EQ(LearnMoveRefusal(k, "BITE"), "Biter already knows this move!");
  EXPECT_EQ(LearnMoveRefusal(k, "bite"), "") << "an exact comparison";
  // A move with a prerequisite: at 89 refused, at 90 passes.
  std::string move;
  std::string prerequisite;
  for (const MovePrerequisite& p : PrerequisiteTable()) {
    // A needs text holding a bar is passed over, because the whole text is written below as the
    // name of one move in slot 2.
    if (std::string(p.needs).find('|') == std::string::npos && MayLearnMoves(k, p.move)) {
      move = p.move;
      prerequisite = p.needs;
      break;
    }
  }
  ASSERT_FALSE(move.empty());
  f.Set(2, prerequisite.c_str(), 89);
  // rfind from position 0 can match only at the start, so this is a test of the prefix. The name
  // of the move to train stands between the two checked pieces and is not compared.
  EXPECT_EQ(LearnMoveRefusal(k, move).rfind("Your kibbix must train in ", 0), 0u);
  EXPECT_NE(LearnMoveRefusal(k, move).find(
                " to a skill level of at least 90% before it can learn " + move + "!"),
            std::string::npos);
  f.Set(2, prerequisite.c_str(), 90);
  EXPECT_EQ(LearnMoveRefusal(k, move), "");
}

TEST(LearnMove, AnEmptySlotTakesTheMoveWithoutAQuestion) {
  LearnFixture f;
  f.Key(2, vk::kDown);  // slot 2, empty
  f.Key(3, vk::kEnter);
  const std::string move = Learnable(f.Kibbix());
  ASSERT_FALSE(move.empty());
  EXPECT_TRUE(LearnMove(f.game, move, 1));
  const MoveSlot& m = f.Kibbix().Moves[2];
  EXPECT_EQ(m.Name, move);
  // The die is not fixed here, so only the range is checked: 31 to 60 is what FirstMoveSkill gives
  // at proficiency 100 for rolls of 1 to 30.
  EXPECT_GE(m.Skill, 31);
  EXPECT_LE(m.Skill, 60);
  EXPECT_EQ(m.Training, 0);
  // Comparing the whole list also proves that no forget question came before the success sign.
  EXPECT_EQ(f.commands,
            std::vector<std::string>{"SIGN Biter has successfully learned " + move + "! @12,34"});
}

TEST(LearnMove, LockedSlotsRefuseAndNoThenEscapeLeavesEverySlot) {
  LearnFixture f;
  f.Kibbix().Moves[1].Locked = kTrue;
  f.Set(5, "HEADBUTT", 40, "|SPEED:3|");
  // Copied after the setup, so that the comparison at the end covers the complete record and not
  // just the slots visited.
  const KibbixRecord before = f.Kibbix();
  f.Key(2, vk::kEnter);  // slot 1: locked
  f.Key(4, vk::kEnter);  // the refusal's message
  f.Key(6, vk::kUp);     // wraps to slot 5
  f.Key(7, vk::kEnter);
  f.Key(9, vk::kEnter);  // NO (the default)
  f.Key(11, vk::kEscape);
  const std::string move = Learnable(f.Kibbix());
  EXPECT_FALSE(LearnMove(f.game, move, 1));
  EXPECT_EQ(f.Kibbix(), before);
  // The locked slot's refusal leaves no sign command; only the question for slot 5 is recorded,
  // and no success sign follows it.
  EXPECT_EQ(f.commands, std::vector<std::string>{"SIGN Forget HEADBUTT in order to learn " + move +
                                                 "? @12,34"});
  // The one refusal sound belongs to the locked slot. NO and Escape together give a single back
  // sound.
  EXPECT_EQ(f.CountSounds(ui_sound::kNoWay), 1);
  EXPECT_EQ(f.CountSounds(ui_sound::kBack), 1);
}

TEST(LearnMove, AFilledSlotIsReplacedWholeOnYes) {
  LearnFixture f;
  // Training and talents are filled so that leftovers of the old move would show if only the name
  // and skill were replaced.
  f.Kibbix().Moves[1].Training = 33;
  f.Kibbix().Moves[1].Talents = "|SPEED:100|";
  f.Key(2, vk::kEnter);
  // The question opens on NO, so Left is needed to reach YES before Enter.
  f.Key(4, vk::kLeft);
  f.Key(5, vk::kEnter);
  int frame = 0;
  f.device.SetFrameHook([&](HeadlessBackend&) {
    if (++frame == 1) f.SaveFrame("learn_move_chooser");
  });
  const std::string move = Learnable(f.Kibbix());
  EXPECT_TRUE(LearnMove(f.game, move, 1));
  const MoveSlot& m = f.Kibbix().Moves[1];
  EXPECT_EQ(m.Name, move);
  EXPECT_EQ(m.Training, 0);
  EXPECT_EQ(m.Talents, "");
  EXPECT_EQ(m.Locked, kFalse);
}

// The pointer resting on a row selects it with one move sound, however long
// it stays; Enter then acts on that row. Learning a talent gives an empty row
// no region, so the pointer on it selects nothing.
TEST(LearnMoveAndTalent, APointerOnARowSelectsItWithOneSound) {
  constexpr int kX = 300;
  // The middle area of a row, at 35 pixels a row: slot 2 gives 256 + 70 + 15 = 341 and slot 3
  // gives 376.
  const auto row_y = [](int slot) { return 256 + 35 * slot + 15; };
  for (const bool talent : {false, true}) {
    LearnFixture f;
    if (talent) f.Set(3, "BITE", 100, "|TARGETTING:100|");
    f.Move(1, kX, row_y(2));  // empty: selected only by the move chooser
    // The pointer stays here from frame 3 until Enter at frame 7, long enough for a sound repeated
    // per frame to spoil the count.
    f.Move(3, kX, row_y(3));
    f.Key(7, vk::kEnter);
    const std::string move = Learnable(f.Kibbix());
    ASSERT_FALSE(move.empty());
    EXPECT_TRUE(talent ? LearnTalent(f.game, "ACCURACY", 1) : LearnMove(f.game, move, 1)) << talent;
    EXPECT_EQ(f.CountSounds(ui_sound::kMove), talent ? 1 : 2) << talent;
    EXPECT_EQ(talent ? f.Kibbix().Moves[3].Talents : f.Kibbix().Moves[3].Name,
              talent ? "|TARGETTING:100|ACCURACY:1|" : move);
  }
}

TEST(LearnTalent, StringEdits) {
  EXPECT_EQ(AppendTalent("", "SPEED"), "|SPEED:1|");
  EXPECT_EQ(AppendTalent("|TARGETTING:100|", "ACCURACY"), "|TARGETTING:100|ACCURACY:1|");
  // The closing bar is supplied when the list lacks one, and a talent already in the list is not
  // looked for, so SPEED appears twice.
  EXPECT_EQ(AppendTalent("|SPEED:100", "SPEED"), "|SPEED:100|SPEED:1|");
  EXPECT_EQ(DropLastTalent("|TARGETTING:100|FEROCITY:12|"), "|TARGETTING:100|");
  // Dropping the only talent leaves a single bar, not an empty text.
  EXPECT_EQ(DropLastTalent("|FEROCITY:12|"), "|");
}

TEST(LearnTalent, NoMoveAtAllIsRefusedWithoutAChooser) {
  // The plain base fixture is used because LearnFixture would put BITE into slot 1.
  ScreensFixture f;
  f.Key(2, vk::kEnter);
  EXPECT_FALSE(LearnTalent(f.game, "SPEED", 1));
  EXPECT_EQ(f.CountSounds(ui_sound::kNoWay), 1);
  EXPECT_LT(f.Frames(), 5);
}

TEST(LearnTalent, UpAndDownSkipEmptySlotsAndTheForgetQuestionDropsTheLast) {
  LearnFixture f;
  // A slot named NOTHING counts as empty, just like one never filled.
  f.Kibbix().Moves[1].Name = "NOTHING";
  f.Set(3, "BITE", 100, "|TARGETTING:100|FEROCITY:12|");
  f.Set(5, "HEADBUTT", 100, "|SPEED:40|");
  f.Key(2, vk::kUp);     // from the empty slot 1, over to 5
  f.Key(3, vk::kEnter);  // SPEED is already being learned there
  f.Key(5, vk::kEnter);
  f.Key(7, vk::kDown);  // wraps over 1 and 2 to 3
  f.Key(8, vk::kEnter);
  f.Key(10, vk::kLeft);  // YES: forget FEROCITY
  f.Key(11, vk::kEnter);
  int frame = 0;
  f.device.SetFrameHook([&](HeadlessBackend&) {
    if (++frame == 2) f.SaveFrame("learn_talent_chooser");
  });
  EXPECT_TRUE(LearnTalent(f.game, "ACCURACY", 1)) << f.commands.size();
  // The finished TARGETTING survives: FEROCITY is dropped from the end first, then ACCURACY is
  // appended at 1.
  EXPECT_EQ(f.Kibbix().Moves[3].Talents, "|TARGETTING:100|ACCURACY:1|");
  // Stops the test before the list is indexed below.
  ASSERT_EQ(f.commands.size(), 2u);
  EXPECT_EQ(f.commands[0],
            "SIGN Only one talent can be learned at a time. Forget FEROCITY in order to learn "
            "ACCURACY for this move? @12,34");
}

TEST(LearnMoveAndTalent, ImpairmentThirtyPassesAndThirtyOneIsRefused) {
  for (const int impairment : {30, 31}) {
    LearnFixture f;
    // The fixture's Learnable would not do here: this search also requires that body damage can
    // impair the move's skill.
    const std::string move = testing::LearnableMove(f.Kibbix());
    ASSERT_FALSE(move.empty());
    ASSERT_TRUE(testing::ImpairExactly(f.Kibbix(), SkillOfMove(move), impairment)) << move;
    EXPECT_EQ(
        LearnMoveRefusal(f.Kibbix(), move),
        impairment == 30 ? "" : "Biter is unable to train in this move with her current injuries!")
        << impairment;
  }
  // A talent for BITE at 100, whose skill is impaired: slot 1 takes it at 30
  // and refuses it at 31 (then Enter on the refusal and Escape).
  for (const int impairment : {30, 31}) {
    LearnFixture f;
    f.Kibbix().Moves[1].Talents = "|TARGETTING:100|";
    ASSERT_TRUE(testing::ImpairExactly(f.Kibbix(), SkillOfMove("BITE"), impairment));
    f.Key(2, vk::kEnter);
    f.Key(4, vk::kEnter);
    f.Key(6, vk::kEscape);
    EXPECT_EQ(LearnTalent(f.game, "ACCURACY", 1), impairment == 30) << impairment;
    EXPECT_EQ(f.Kibbix().Moves[1].Talents,
              impairment == 30 ? "|TARGETTING:100|ACCURACY:1|" : "|TARGETTING:100|");
    EXPECT_EQ(f.CountSounds(ui_sound::kNoWay), impairment == 30 ? 0 : 1);
  }
}

TEST(LearnTalent, AFinishedTalentIsAppendedOnceMoreAndOneInTrainingRefused) {
  struct Case {
    const char* talents;
    int skill;
    bool learned;
    const char* after;
  };
  // The cases part the two conditions: at skill 100 a talent at 100 allows another while one at 40
  // does not, and at skill 99 even a slot without talents is refused.
  for (const Case c : {Case{"|SPEED:100|", 100, true, "|SPEED:100|SPEED:1|"},
                       Case{"|SPEED:40|", 100, false, "|SPEED:40|"}, Case{"", 99, false, ""}}) {
    LearnFixture f;
    f.Set(1, "BITE", c.skill, c.talents);
    f.Key(2, vk::kEnter);
    f.Key(4, vk::kEnter);  // a refusal's message
    f.Key(6, vk::kEscape);
    EXPECT_EQ(LearnTalent(f.game, "SPEED", 1), c.learned) << c.talents << " " << c.skill;
    EXPECT_EQ(f.Kibbix().Moves[1].Talents, c.after);
  }
}

}  // namespace
}  // namespace kv
