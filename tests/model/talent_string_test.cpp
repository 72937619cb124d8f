/*
 * Checks the text form in which a move slot keeps its talents: a bar, then NAME:LEVEL and a bar
 * for each, oldest first. The reading functions find a level by name or look at the last entry,
 * which is the one in training. The changing functions add, raise or cut out an entry and must
 * leave the bars whole, since later reads depend on them.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/moves/talent_string.h"

namespace kv {
namespace {

KibbixRecord WithTalents(const std::string& talents, int slot = 1) {
  KibbixRecord kibbix;
  kibbix.Moves[slot].Name = "KICK";
  kibbix.Moves[slot].Talents = talents;
  return kibbix;
}

TEST(TalentStringTest, ReadsLevelsNamesAndCounts) {
  const KibbixRecord kibbix = WithTalents("|SEVERITY:100|FORCE:37|");
  EXPECT_EQ(TalentCount(kibbix, 1), 2);
  // The last argument asks for a talent still in training. FORCE at 37 is unfinished, so both
  // forms name it.
  EXPECT_EQ(TalentName(kibbix, 1, false), "FORCE");
  EXPECT_EQ(TalentName(kibbix, 1, true), "FORCE");
  EXPECT_EQ(LastTalentLevel(kibbix, 1), 37);
  EXPECT_EQ(TalentLevel(kibbix, 1, "force"), 37);
  EXPECT_EQ(TalentLevel(kibbix, 1, "SEVERITY"), 100);
  EXPECT_EQ(TalentLevel(kibbix, 1, "FEROCITY"), 0);
  // Only a whole name counts: FORCE is not found inside another name.
  EXPECT_EQ(TalentLevelIn("|FORCEFUL:5|", "FORCE"), 0);
  // Levels are read leniently: no digits give 0, reading stops at the first character that is not
  // a digit, and a number too large is held at 32767.
  EXPECT_EQ(TalentLevelIn("|SPEED:|", "SPEED"), 0);
  EXPECT_EQ(TalentLevelIn("|SPEED:12x|", "SPEED"), 12);
  EXPECT_EQ(TalentLevelIn("|SPEED:99999999999|", "SPEED"), 32767);
}

// Level 100 is complete. Asked for a talent in training the answer is empty, but the plain
// question still names the last entry.
TEST(TalentStringTest, ACompleteLastTalentIsNoTalentInTraining) {
  const KibbixRecord kibbix = WithTalents("|SEVERITY:100|");
  EXPECT_EQ(TalentName(kibbix, 1, true), "");
  EXPECT_EQ(TalentName(kibbix, 1, false), "SEVERITY");
}

TEST(TalentStringTest, EmptySlotsAndABareBarHoldNothing) {
  for (const char* talents : {"", "|"}) {
    KibbixRecord kibbix = WithTalents(talents);
    EXPECT_EQ(TalentCount(kibbix, 1), 0);
    EXPECT_EQ(TalentName(kibbix, 1, false), "");
    EXPECT_EQ(LastTalentLevel(kibbix, 1), 0);
    // With no entry to raise, the string must come back exactly as it was, without a bar added to
    // the empty one.
    RaiseLastTalent(kibbix, 1);
    EXPECT_EQ(kibbix.Moves[1].Talents, talents);
  }
}

TEST(TalentStringTest, RaisingChangesOnlyTheLastLevel) {
  KibbixRecord kibbix = WithTalents("|SEVERITY:100|FORCE:99|", 3);
  RaiseLastTalent(kibbix, 3);
  EXPECT_EQ(kibbix.Moves[3].Talents, "|SEVERITY:100|FORCE:100|");
  RaiseLastTalent(kibbix, 3);  // the caller stops at 100; the string does not
  EXPECT_EQ(kibbix.Moves[3].Talents, "|SEVERITY:100|FORCE:101|");
  // Slot 6 lies past the move slots and is refused with an error.
  EXPECT_THROW(RaiseLastTalent(kibbix, 6), GameError);
}

// A new talent starts at level 1 in capitals, and a second copy is refused whatever its case.
// Neighbours share a bar, so cutting FORCE out of the middle must take one bar with it and leave
// the other. Removing the last entry leaves a single bar, which the next addition reuses.
TEST(TalentStringTest, ATalentIsAddedOncePerSlotAndCutOutWhole) {
  std::string talents;
  EXPECT_TRUE(AddTalentIn(talents, "severity"));
  EXPECT_EQ(talents, "|SEVERITY:1|");
  EXPECT_FALSE(AddTalentIn(talents, "SEVERITY"));
  EXPECT_TRUE(AddTalentIn(talents, "FORCE"));
  EXPECT_TRUE(AddTalentIn(talents, "LEAP"));
  EXPECT_EQ(talents, "|SEVERITY:1|FORCE:1|LEAP:1|");

  EXPECT_TRUE(RemoveTalentIn(talents, "FORCE"));
  EXPECT_EQ(talents, "|SEVERITY:1|LEAP:1|");
  EXPECT_TRUE(RemoveTalentIn(talents, "LEAP"));
  EXPECT_TRUE(RemoveTalentIn(talents, "SEVERITY"));
  EXPECT_EQ(talents, "|");
  EXPECT_FALSE(RemoveTalentIn(talents, "SEVERITY"));
  EXPECT_TRUE(AddTalentIn(talents, "SPEED"));
  EXPECT_EQ(talents, "|SPEED:1|");
}

// Identifiers have gaps, so they cannot be used as a dense index. Case does not matter, and a name
// that is no talent gives 0.
TEST(TalentStringTest, IdentifiersSkipFifteenAndEighteen) {
  struct Case {
    const char* name;
    int id;
  };
  for (const Case& c :
       {Case{"TARGETTING", 1}, Case{"tenacity", 14}, Case{"DIGNITY", 16}, Case{"FEROCITY", 17},
        Case{"FURY", 19}, Case{"IGNITION", 25}, Case{"GORE", 0}, Case{"", 0}}) {
    EXPECT_EQ(TalentId(c.name), c.id) << c.name;
  }
}

}  // namespace
}  // namespace kv
