/*
 * Checks the script verb table, the runner for single command lines, the argument readers and
 * placeholder expansion. A line passes through these in turn: its placeholders are expanded, its
 * verb is looked up in the table, and the handler reads its arguments and changes the fixture's
 * game. The tests watch signs, flags and coins for the result, and compare thrown failures by
 * kind. Each test builds its own fixture, so game state never carries over.
 */
#include <set>
#include <vector>

#include "script/command_line.h"
#include "script/command_runner.h"
#include "script/file_runner.h"
#include "script/placeholders.h"
#include "script/script_verbs.h"
#include "script_fixture.h"

namespace kv::testing {
namespace {

TEST(VerbTables, HoldEverySpellingOnceAndSendItToItsHandler) {
  std::set<std::string_view> spellings;
  std::vector<std::string_view> file_verbs;
  int commands = 0;
  int talk_only = 0;
  int item_only = 0;
  for (const ScriptVerb& v : ScriptVerbs()) {
    spellings.insert(v.spelling);
    EXPECT_NE(v.file == nullptr, v.command == nullptr) << v.spelling;  // one runner each
    commands += v.command != nullptr;
    if (v.file != nullptr) file_verbs.push_back(v.spelling);
    talk_only += v.gate == VerbGate::TalkOnly;
    item_only += v.gate == VerbGate::ItemOnly;
  }
  // The set drops duplicates, so equal sizes prove that no spelling occurs twice. Since each entry
  // has exactly one runner, the next two counts split the table into 94 commands and 78 file
  // verbs.
  EXPECT_EQ(spellings.size(), ScriptVerbs().size());
  EXPECT_EQ(commands, 94);
  EXPECT_EQ(file_verbs.size(), 78u);
  EXPECT_EQ(talk_only, 17);
  EXPECT_EQ(item_only, 1);
  // The file runner's spellings in the order lines are compared with them.
  EXPECT_EQ(file_verbs.front(), "CHOOSE");
  EXPECT_EQ(file_verbs.back(), "BETMATCH");
  EXPECT_NE(FindCommandHandler("SIGN"), nullptr);
  EXPECT_EQ(FindCommandHandler("sign"), nullptr);  // callers upper-case first
  EXPECT_EQ(FindCommandHandler("IF"), nullptr);    // a file verb only
  EXPECT_EQ(FindScriptVerb("UNKNOWN"), nullptr);
}

TEST(CommandRunner, PreparesTheLineThenRunsItsVerb) {
  struct Case {
    const char* line;
    std::vector<std::string> signs;
    std::string flags;
    int coins = 0;
  };
  const std::vector<Case> cases = {
      {"   sign   Two words  ", {"Two words"}, {}},
      {"SiGn", {""}, {}},
      {"SIGN&NEWLINE&word", {}, {}},  // no blank once expanded: one unknown verb
      {"SIGN\tword", {}, {}},         // a tab belongs to the verb
      {"", {}, {}},
      {"// a note", {}, {}},
      {"TRIGGER KIBBIX 3", {}, {}},
      {"flag  Got_Map ", {}, "|GOT_MAP|"},
      {"&KIBNAME1& 12,5", {}, "", 12},  // a placeholder makes the verb
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ScriptFixture f;
    f.Breeder().Kibbix[1].Name = "addcash";
    f.Run(c.line);
    EXPECT_EQ(f.Lines("SIGN "), c.signs);
    EXPECT_EQ(f.Breeder().Flags, c.flags);
    EXPECT_EQ(f.Breeder().Coins, c.coins);
  }
}

TEST(CommandRunner, NeedsABreederInPlay) {
  ScriptFixture f;
  f.game.model.CurrentSlot = 9;
  EXPECT_EQ(ErrorOf([&] { f.Run("SIGN hi"); }).failure(), Failure::OutOfRange);
}

TEST(ArgumentReaders, CutAndReadAsTheVerbsDo) {
  std::string text = "12,5,7";
  EXPECT_EQ(PopToken(text, ","), "12");
  EXPECT_EQ(text, "5,7");
  // Without a separator the whole text is the token and nothing remains, so a loop that pops
  // tokens can end on empty text.
  text = "12";
  EXPECT_EQ(PopToken(text, ","), "12");
  EXPECT_EQ(text, "");
  EXPECT_EQ(WholeNumber("12,5"), 12);
  // Blanks between digits are skipped, so 3 and 4 join to 34.
  EXPECT_EQ(WholeNumber("3 4"), 34);
  EXPECT_EQ(WholeNumber("word 3"), 0);
  // Halves round to the even neighbour: 2.5 gives 2, while 3.5 gives 4.
  EXPECT_EQ(WholeNumber("2.5"), 2);
  EXPECT_EQ(WholeNumber("3.5"), 4);
  EXPECT_EQ(WholeNumberAfter("1/7", FieldSeparator::FirstSlash), 7);
  EXPECT_EQ(WholeNumberAfter("9", FieldSeparator::FirstSlash), 9);
  // The largest value that fits 16 signed bits is 32767, so this is the first to overflow.
  EXPECT_EQ(ErrorOf([] { WholeNumber("32768"); }).failure(), Failure::Overflow);
  EXPECT_EQ(TextBefore("GOT,3", ","), "GOT");
  // Unlike PopToken, a missing separator is an error here.
  EXPECT_EQ(ErrorOf([] { TextBefore("GOT 3", ","); }).failure(), Failure::InvalidCall);
}

TEST(Placeholders, ExpandForTheBreederInPlay) {
  ScriptFixture f;
  ViduzirRecord& b = f.Breeder();
  b.Kibbix[1].Name = "Nib";
  b.Kibbix[2].Name = "Tok";
  // Only breed 4 is known, so breed 001 below shows as unknown while 004 gets its real name.
  b.KnownBreeds = "|4|";
  b.Renown = 0;
  f.game.session.NpcProwessSum = 30;
  struct Case {
    const char* text;
    const char* shown;
  };
  for (const Case c : {
           Case{"no placeholder", "no placeholder"},
           Case{"&PLAYERNAME& and &PLAYERNAME&", "Ada and Ada"},
           Case{"&playername&", "&playername&"},
           Case{"&KIBNAME1&/&KIBNAME2&", "Nib/Tok"},
           Case{"&BREEDNAME001&", "UNKNOWN KIBBIX"},
           Case{"&HORSENAME&, &SHIPNAME&, &COTTAGENAME&", "your horse, your ship, Ada's Cottage"},
           Case{"&NEWLINE&&NEWLINE&", "\r\r"},
           Case{"&ANTE2&", "20"},
           Case{"&UNKNOWN&", "&UNKNOWN&"},
       }) {
    EXPECT_EQ(ExpandScriptText(f.game, c.text), c.shown) << c.text;
  }
  EXPECT_EQ(ExpandScriptText(f.game, "&ABREEDNAME004&"),
            "a " + ExpandScriptText(f.game, "&BREEDNAME004&"));
  EXPECT_NE(ExpandScriptText(f.game, "&BREEDNAME004&"), "UNKNOWN KIBBIX");
  // Flag values come in title case, so a placeholder in one stays.
  b.Flags = "|HORSENAME:OLD BESS|SHIPNAME:SEA &PLAYERNAME&|";
  EXPECT_EQ(ExpandScriptText(f.game, "&HORSENAME& &SHIPNAME&"), "Old Bess Sea &Playername&");
  for (int portrait = 2; portrait <= 6; ++portrait) {
    b.Portrait = static_cast<std::int16_t>(portrait);
    EXPECT_EQ(ExpandScriptText(f.game, "&HEORSHE&/&HERORHIS&"),
              portrait % 2 ? "she/her" : "he/his");
  }
  EXPECT_EQ(ErrorOf([&] { ExpandScriptText(f.game, "&BREEDNAME99999&"); }).failure(),
            Failure::Overflow);
}

TEST(Placeholders, EndForASelfNamedBreederAndWithNoBreederInPlay) {
  ScriptFixture f;
  f.Breeder().Name = "&PLAYERNAME&";
  EXPECT_EQ(ExpandScriptText(f.game, "Hi &PLAYERNAME&"), "Hi &PLAYERNAME&");
  f.Breeder().Name = "&PLAYERNAME&&PLAYERNAME&";
  // Each replacement swaps 12 characters for 24, so expansion would never end by itself. The bound
  // allows 4096 characters plus one more inserted name.
  EXPECT_LE(ExpandScriptText(f.game, "&PLAYERNAME&").size(), 4096u + 24u);
  // With no breeder in play the name becomes empty and the pronoun falls back to "he", where
  // running a command would throw.
  f.game.model.CurrentSlot = 0;
  EXPECT_EQ(ExpandScriptText(f.game, "[&PLAYERNAME&] &HEORSHE&&NEWLINE&"), "[] he\r");
}

}  // namespace
}  // namespace kv::testing
