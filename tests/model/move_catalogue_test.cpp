/*
 * Checks how a move name becomes a MoveRecord and how the catalogue's text notation is parsed.
 * GetMoveRecord takes a name and a Dice: it finds the block of that name, falls back to the
 * any-other-move block, and for a block with a one-in part rolls to choose between the fixed and
 * the chance record. The first tests read the built-in catalogue; the MoveNotation tests parse
 * short texts with MoveCatalogue::FromText, which throws GameError on a faulty one. Dice::Force
 * queues rolls and ForcedLeft counts those still unused, which shows when a lookup rolls.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/moves/move_catalogue.h"
#include "util/dice.h"
#include "util/game_error.h"

namespace kv {
namespace {

TEST(GetMoveRecordTest, FindsNamesInAnyCaseAndKeepsTheCallersText) {
  Dice dice;
  const MoveRecord kick = GetMoveRecord("kick", dice);
  EXPECT_EQ(kick.MoveName, "kick");
  EXPECT_EQ(kick.VerbText, "kicks");
  EXPECT_EQ(kick.StrikingPart, 23);
  EXPECT_EQ(kick.AttackerWeights.Strength, 3);
  EXPECT_EQ(kick.AttackSpeed, 4);
  EXPECT_EQ(kick.Accuracy, 3);
  EXPECT_EQ(kick.KickBlow, kTrue);
  // The lookup ignores case, while MoveName above stays "kick" as the caller wrote it and is not
  // replaced by the catalogue's spelling.
  EXPECT_EQ(GetMoveRecord("Kick", dice).VerbText, "kicks");
}

TEST(GetMoveRecordTest, UnknownNamesGetTheMoveThatDoesNothing) {
  Dice dice;
  // Names are not trimmed, so a space before or after KICK makes it unknown. The empty name falls
  // back in the same way instead of failing.
  for (const char* name : {"NOTHING", " KICK", "KICK ", "", "GORE", "HOVER"}) {
    SCOPED_TRACE(name);
    const MoveRecord record = GetMoveRecord(name, dice);
    EXPECT_EQ(record.MoveName, name);
    EXPECT_EQ(record.VerbText, "does nothing");
    EXPECT_EQ(record.Untargeted, kTrue);
    EXPECT_EQ(record.CannotFail, kTrue);
    EXPECT_EQ(record.TargetShakes, kFalse);
    EXPECT_EQ(record.AttackSpeed, 5);
    EXPECT_EQ(record.AttackerMotion, "NONE");
    // Texts are compared with their case: this fallback has sounds "none", while DODGE further
    // down has "NONE".
    EXPECT_EQ(record.AttackSounds, "none");
    EXPECT_EQ(record.HitSounds, "none");
    EXPECT_EQ(record.Kind, 1);
  }
}

TEST(GetMoveRecordTest, FireBallIsFireballUnderItsOwnName) {
  Dice dice;
  MoveRecord alias = GetMoveRecord("FIRE BALL", dice);
  const MoveRecord fireball = GetMoveRecord("FIREBALL", dice);
  EXPECT_EQ(alias.MoveName, "FIRE BALL");
  EXPECT_EQ(alias.IgniteChance, 18);
  // MoveName is the one field allowed to differ. With it made equal, comparing whole records
  // covers the remaining fields, so a value added to one name but not the other would show here.
  alias.MoveName = fireball.MoveName;
  EXPECT_EQ(alias, fireball);
}

// AttackerLeaves follows from the move's motion. A catalogue block may not write it, as the
// refused texts below show, so a new motion that moves the attacker has to be known to
// MotionLeavesPlace.
TEST(GetMoveRecordTest, MotionsThatLeaveTheirPlaceMarkTheAttacker) {
  Dice dice;
  for (const char* name : {"AERIAL DROP", "TACKLE", "BURROW", "PSIONIC DETONATION", "PIN DOWN",
                           "VANISH", "HIBERNATE", "SWALLOW WHOLE", "SPEAR"}) {
    EXPECT_EQ(GetMoveRecord(name, dice).AttackerLeaves, kTrue) << name;
  }
  for (const char* name : {"KICK", "FORCE CAGE", "NOTHING", "STAR SHIELD"}) {
    EXPECT_EQ(GetMoveRecord(name, dice).AttackerLeaves, kFalse) << name;
  }
  // The whole motion text counts, not its beginning: "withdraw_down" leaves the place and
  // "withdraw" does not. Lower case is accepted.
  EXPECT_TRUE(MotionLeavesPlace("withdraw_down"));
  EXPECT_FALSE(MotionLeavesPlace("withdraw"));
}

TEST(GetMoveRecordTest, HibernateIsAnAreaMoveOnARollOfOneInNine) {
  Dice dice;
  // One roll for each of the three lookups: 1 picks the chance record, 2 and 9 keep the fixed one.
  // Trying 9 as well as 2 covers the far end of the nine sides.
  dice.Force({1, 2, 9});
  const MoveRecord lucky = GetMoveRecord("HIBERNATE", dice);
  EXPECT_EQ(lucky.AreaEffect, kTrue);
  EXPECT_EQ(lucky.HitSounds, "homerun");
  EXPECT_EQ(lucky.TargetWeights.Stamina, 12);
  EXPECT_EQ(lucky.SleepsSelf, kTrue);
  for (int roll = 2; roll <= 3; ++roll) {
    const MoveRecord plain = GetMoveRecord("HIBERNATE", dice);
    EXPECT_EQ(plain.AreaEffect, kFalse);
    EXPECT_EQ(plain.HitSounds, "none");
    EXPECT_EQ(plain.TargetWeights.Stamina, 0);
  }
  // Nothing left means that each lookup took exactly one roll. A second roll inside a lookup would
  // shift the later results.
  EXPECT_EQ(dice.ForcedLeft(), 0u);

  // Other moves and the definition never roll.
  dice.Force({1});
  GetMoveRecord("KICK", dice);
  // GetMoveDefinition takes no dice and gives the fixed values, so AreaEffect is false here
  // although a 1 is waiting in the queue.
  EXPECT_EQ(GetMoveDefinition("HIBERNATE").AreaEffect, kFalse);
  EXPECT_EQ(dice.ForcedLeft(), 1u);
}

TEST(GetMoveRecordTest, HibernateComesUpAsAnAreaMoveAboutOneTimeInNine) {
  Dice dice(20240611);
  int area = 0;
  constexpr int kTries = 9000;
  for (int i = 0; i < kTries; ++i) area += GetMoveRecord("HIBERNATE", dice).AreaEffect != 0;
  // About 1000 hits are expected from 9000 tries. The standard deviation is near 30 (the root of
  // 9000 x 1/9 x 8/9), so 120 allows about four of them.
  EXPECT_NEAR(area, kTries / 9, 120);
}

TEST(GetMoveRecordTest, FieldsNoValueTouchesAreEmpty) {
  Dice dice;
  const MoveRecord dodge = GetMoveRecord("DODGE", dice);
  // Starts from a default record and sets just what DODGE writes. The comparison then fails if a
  // field not named here gets a value.
  MoveRecord expected;
  expected.MoveName = "DODGE";
  expected.VerbText = "prepares to dodge";
  expected.AttackerMotion = "NONE";
  expected.AttackSounds = "NONE";
  expected.HitSounds = "NONE";
  expected.Untargeted = kTrue;
  expected.AttackSpeed = 1;
  expected.DodgeStance = kTrue;
  EXPECT_EQ(dodge, expected);
}

// A small text with each form the parser test needs: comments, statements parted by semicolons,
// several stats in one weight statement, an alias, a negated flag, a chance part and the fallback
// block.
constexpr const char* kSmallCatalogue =
    "# a comment line\n"
    "move \"JAB\" \"jabs\"   # a comment after the head\n"
    "  AttackSpeed 5; Accuracy 3\n"
    "  AttackerWeights Agility 1, Strength 2; KnockWeights Endurance -1\n"
    "\n"
    "move \"SNOOZE\" \"snoozes\"\n"
    "  also \"NAP\"\n"
    "  not TargetShakes; HitSounds \"a;b#c\"; AttackSpeed 1\n"
    "  one-in 4: AreaEffect; HitSounds \"yawn\"\n"
    "any-other-move \"idles\"\n"
    "  AttackSpeed 5\n";

TEST(MoveNotationTest, ReadsBlocksAliasesAndChanceParts) {
  const MoveCatalogue catalogue = MoveCatalogue::FromText("test.txt", kSmallCatalogue);
  // Two, because the alias NAP is no move of its own and the any-other-move block is kept out of
  // the list.
  ASSERT_EQ(catalogue.Moves().size(), 2u);
  const CataloguedMove* jab = catalogue.Find("JAB");
  ASSERT_NE(jab, nullptr);
  EXPECT_EQ(jab->record.AttackerWeights.Agility, 1);
  EXPECT_EQ(jab->record.AttackerWeights.Strength, 2);
  EXPECT_EQ(jab->record.KnockWeights.Endurance, -1);
  EXPECT_EQ(jab->line, 2);

  const CataloguedMove* nap = catalogue.Find("NAP");
  ASSERT_NE(nap, nullptr);
  EXPECT_EQ(nap->name, "SNOOZE");
  EXPECT_EQ(nap->record.TargetShakes, kFalse);
  // Inside quotes a semicolon does not end the statement and # does not begin a comment.
  EXPECT_EQ(nap->record.HitSounds, "a;b#c");
  EXPECT_EQ(nap->chance_sides, 4);
  EXPECT_EQ(nap->chance_record.HitSounds, "yawn");
  EXPECT_EQ(nap->chance_record.AreaEffect, kTrue);
  // The chance record holds the block's fixed values with the one-in changes laid over them.
  // TargetShakes is negated outside the one-in part and is false here too.
  EXPECT_EQ(nap->chance_record.TargetShakes, kFalse);
  // Find compares names exactly. Ignoring case is the work of GetMoveRecord, which finds the same
  // alias from "nap" below.
  EXPECT_EQ(catalogue.Find("nap"), nullptr);

  Dice dice;
  dice.Force({1});
  EXPECT_EQ(GetMoveRecord(catalogue, "nap", dice).HitSounds, "yawn");
  // "jabs" is the verb of JAB and not a name, so the fallback block answers with "idles".
  EXPECT_EQ(GetMoveRecord(catalogue, "jabs", dice).VerbText, "idles");
}

TEST(MoveNotationTest, RefusesFaultyTextsNamingTheLine) {
  // Added to each faulty text so that the missing fallback block is not a second fault that could
  // hide the one under test.
  const std::string tail = "any-other-move \"idles\"\n  AttackSpeed 5\n";
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"move \"A\" \"x\"\n  AttackSpead 3\n", "t.txt:2: unknown field 'AttackSpead'"},
      {"move \"A\" \"x\"\n  AttackSpeed 3; AttackSpeed 4\n",
       "t.txt:2: AttackSpeed is written twice"},
      {"move \"A\" \"x\"\n  Kind 2\n", "t.txt:1: the block has no AttackSpeed"},
      {"move \"a\" \"x\"\n  AttackSpeed 3\n", "t.txt:1: move names are upper case"},
      {"move \"A \" \"x\"\n  AttackSpeed 3\n", "t.txt:1: move names are upper case"},
      {"move \"A\" \"x\"\n  AttackSpeed 3\nmove \"B\" \"y\"\n  also \"A\"\n",
       "t.txt:4: the name A is given twice"},
      {"move \"A\" \"x\"\n  AttackSpeed 6\n", "t.txt:2: AttackSpeed 6 is outside 1 to 5"},
      {"move \"A\" \"x\"\n  AttackSpeed 3; Strikes 70000\n", "does not fit 16 bits"},
      {"move \"A\" \"x\"\n  AttackSpeed 3; not Strikes\n", "t.txt:2: 'not' before Strikes"},
      {"move \"A\" \"x\"\n  AttackSpeed 3; KickBlow 1\n", "t.txt:2: KickBlow takes no value"},
      {"move \"A\" \"x\"\n  AttackSpeed 3; HitSounds grip\n", "a quoted text was expected"},
      {"move \"A\" \"x\"\n  AttackSpeed 3; AttackerWeights Luck 2\n",
       "t.txt:2: unknown stat 'Luck' of AttackerWeights"},
      {"move \"A\" \"x\"\n  AttackSpeed 3; AttackerLeaves\n",
       "t.txt:2: AttackerLeaves is not written by the catalogue"},
      {"move \"A\" \"x\"\n\tAttackSpeed 3\n", "t.txt:2: tab character"},
      {"  AttackSpeed 3\n", "t.txt:1: a statement outside any move block"},
      {"moves \"A\" \"x\"\n", "t.txt:1: unknown statement 'moves'"},
      {"move \"A\" \"x\"\n  AttackSpeed 3\n  one-in 1: AreaEffect\n", "one-in needs a number"},
      {"move \"A\" \"x\"\n  AttackSpeed 3\n  also \"A\"\n", "t.txt:3: the name A is given twice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      MoveCatalogue::FromText("t.txt", std::string(c.text) + tail);
      ADD_FAILURE() << "accepted";
    } catch (const GameError& error) {
      EXPECT_EQ(error.failure(), Failure::BadFileFormat);
      // Looks for a part of the message, as some cases above give the wording without file and
      // line.
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
  // The fallback block must be there exactly once: the first text has none, the second has two.
  EXPECT_THROW(MoveCatalogue::FromText("t.txt", "move \"A\" \"x\"\n  AttackSpeed 3\n"), GameError);
  EXPECT_THROW(MoveCatalogue::FromText("t.txt", tail + tail), GameError);
}

}  // namespace
}  // namespace kv
