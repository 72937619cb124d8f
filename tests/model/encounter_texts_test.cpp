/*
 * Pins down how two kinds of text file are read. ReadSpecialEncounters turns lines of the form
 * "[key] description" into entries, and SpecialEncounterAvailable then weighs an entry's condition
 * against a flags string. FindDeathText searches a whole text for a bracketed name and gives the
 * trimmed rest of that line, or nullopt.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/encounter_texts/death_texts.h"
#include "model/encounter_texts/special_encounter_file.h"

namespace kv {
namespace {

// One line and the entry it must give. A condition of 0 means that the key sets none. The
// condition_name is in capitals and keeps the "!", while command keeps its letter case and drops
// it.
struct KeyCase {
  const char* line;
  char condition;
  const char* condition_name;
  bool unspottable;
  const char* command;
  const char* description;
};

TEST(SpecialEncounterFile, TheKeyGrammar) {
  const KeyCase cases[] = {
      {"[=SIGN Hello] \ta pedlar\t ", 0, "SIGN HELLO", false, "SIGN Hello", "a pedlar"},
      // The first character is dropped whatever it is; "!" after it marks the unspottable.
      {"[!SIGN Hello] x", 0, "SIGN HELLO", false, "SIGN Hello", "x"},
      {"[=!SIGN Hello] x", 0, "!SIGN HELLO", true, "SIGN Hello", "x"},
      {"[+!SIGN Hello] x", '+', "!SIGN HELLO", true, "SIGN Hello", "x"},
      {"[-FLAG x] y", '-', "FLAG X", false, "FLAG x", "y"},
      {"ignored [=SIGN a]b]c", 0, "SIGN A", false, "SIGN a", "b]c"},
      {"no brackets at all", 0, "", false, "", ""},
      {"[] empty key", 0, "", false, "", "empty key"},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.line);
    const std::vector<SpecialEncounter> read = ReadSpecialEncounters(c.line);
    // Even a line without brackets, or with an empty key, makes an entry; its command is then
    // empty.
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].condition, c.condition);
    EXPECT_EQ(read[0].condition_name, c.condition_name);
    EXPECT_EQ(read[0].unspottable, c.unspottable);
    EXPECT_EQ(read[0].command, c.command);
    EXPECT_EQ(read[0].description, c.description);
  }
}

TEST(SpecialEncounterFile, BlankLinesDoNotCountAndConditionsReadTheFlags) {
  const std::vector<SpecialEncounter> read =
      ReadSpecialEncounters("\r\n[=A] a\r\n   \r\n\t\r\n[+B] b\r\n\r\n[-C] c");
  // Seven lines go in, and the four that are empty or hold only blanks make no entry.
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read[2].command, "C");
  // An entry without a condition is available whatever the flags say. The "+" entry is accepted on
  // "[+B]" and refused on "[-B]"; the "-" entry is refused on an empty list and accepted once
  // "[+C]" stands in it.
  EXPECT_TRUE(SpecialEncounterAvailable(read[0], "|[-A]|"));
  EXPECT_TRUE(SpecialEncounterAvailable(read[1], "|[+B]|"));
  EXPECT_FALSE(SpecialEncounterAvailable(read[1], "|[-B]|"));
  EXPECT_FALSE(SpecialEncounterAvailable(read[2], ""));
  EXPECT_TRUE(SpecialEncounterAvailable(read[2], "|X|[+C]|"));
  EXPECT_EQ(SpecialEncounterPath(17), "gmdat\\str\\spx\\17.dat");
}

TEST(DeathTexts, TheFirstLineHoldingTheBracketedName) {
  const std::string file =
      "[LUPI*] The Omega one.\r\n"
      "noise [LUPI]\t The plain one. \r\n"
      "[LUPI] A later line.\r\n";
  // The closing bracket is part of the match, so "[LUPI*]" does not answer for "LUPI". The second
  // line does, despite the text before its bracket, and the third is never the answer.
  EXPECT_EQ(FindDeathText(file, "LUPI"), "The plain one.");
  EXPECT_EQ(FindDeathText(file, "LUPI*"), "The Omega one.");
  EXPECT_EQ(FindDeathText(file, "LUP"), std::nullopt);
  EXPECT_EQ(FindDeathText("", "LUPI"), std::nullopt);
}

}  // namespace
}  // namespace kv
