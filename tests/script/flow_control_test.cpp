/*
 * Checks the verbs that steer a script: plain skips, tests, menus, and those that can end a
 * career. MarksAfter puts the tested line before five numbered INFO lines, so the marks that come
 * out show how far it skipped: 3, 4, 5 means two lines. Each case starts from a new fixture,
 * because the verbs change Luck, Bravado, the career and the kennel as they run.
 */
#include "model/files/kennel.h"
#include "platform/virtual_keys.h"
#include "script_fixture.h"
#include "util/lost_bars.h"

namespace kv::testing {
namespace {

// Runs the test line, then marks 1 to 5, as a file.
Marks MarksAfter(ScriptFixture& f, const std::string& test_line) {
  f.Script("msc/Flow.dat", test_line + "\r\nINFO 1\r\nINFO 2\r\nINFO 3\r\nINFO 4\r\nINFO 5\r\n");
  f.Run("SCRIPT Flow");
  return f.Marks();
}

TEST(FlowControl, SkipsAsTheTestsDecide) {
  struct Case {
    const char* line;
    Marks marks;
    // Dice values forced for the verbs that draw; the other cases leave this empty.
    std::vector<int> rolls{};
  };
  // Where a line has two counts, the first is skipped on yes and the second on no. With Taming 40,
  // TAMING 1/2 passes on a roll of 40 and skips one line, while 41 fails and skips two. Halves go
  // to the even number, so 2.5 skips two lines and 3.5 skips four; a negative count skips none.
  // RENOWN 12 fails against the 11 set below.
  const std::vector<Case> cases = {
      {"SKIP 0", {"1", "2", "3", "4", "5"}},
      {"SKIP -2", {"1", "2", "3", "4", "5"}},
      {"SKIP 2.5", {"3", "4", "5"}},
      {"SKIP 3.5", {"5"}},
      {"DECIDE 3", {"4", "5"}},  // NO, but without "/" a is taken
      {"DECIDE 1/2", {"3", "4", "5"}},
      {"IF got_map,2", {"3", "4", "5"}},
      {"IFNOT GOT_MAP,2", {"1", "2", "3", "4", "5"}},
      {"IF GOT_MAP:2,2", {"1", "2", "3", "4", "5"}},
      {"IFHAS rope,1", {"2", "3", "4", "5"}},
      {"IFHASITEMS ROPE,2,1,0", {"1", "2", "3", "4", "5"}},
      {"IFHASITEMS NET,2,1,0", {"2", "3", "4", "5"}},
      {"IFHASKIB ANY,1,2", {"3", "4", "5"}},  // only a chrysalis is carried
      {"IFMALE 1,2", {"2", "3", "4", "5"}},
      {"IFFEMALE 1,2", {"3", "4", "5"}},
      {"IFMAP testTOWN,1,2", {"2", "3", "4", "5"}},
      {"IFMAP testtown ,1,2", {"3", "4", "5"}},  // names are not trimmed
      {"CHANCE 100,1,2", {"2", "3", "4", "5"}, {100}},
      {"CHANCE 0,1,2", {"3", "4", "5"}, {1}},
      {"TAMING 1/2", {"2", "3", "4", "5"}, {40}},
      {"TAMING 1/2", {"3", "4", "5"}, {41}},
      {"RENOWN 12,1,2", {"3", "4", "5"}},
      {"IFHASID ALL,1,2", {"3", "4", "5"}},
      {"IFHASCASH 1500,0,1", {"2", "3", "4", "5"}},
      {"@IFHASCASH 50,1,2", {"2", "3", "4", "5"}},
      {"EXIT", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ScriptFixture f;
    ViduzirRecord& b = f.Breeder();
    // GOT_MAP:1 is there so that the test for GOT_MAP:2 must compare the whole entry, not just its
    // beginning.
    b.Flags = "|GOT_MAP|GOT_MAP:1|";
    // One ROPE and two NETs, so asking for two of each fails for the first and passes for the
    // second.
    b.InventoryList = "|ROPE|NET|NET|";
    b.Taming = 40;
    b.Renown = 11;
    b.Coins = 60;
    b.Bravado = 0;
    b.Kibbix[1].Breed = 4;
    b.Kibbix[1].Flags = "|CHRYSALIS:3|";
    f.game.dice.Force(c.rolls);
    EXPECT_EQ(MarksAfter(f, c.line), c.marks);
    // A roll left over would mean that the verb decided without drawing.
    EXPECT_EQ(f.game.dice.ForcedLeft(), 0u);
  }
}

// The flag and item tests find the first and the last entry of a list that
// lost a bar, as of a sound one.
TEST(FlowControl, TheTestsReadListsThatLostABar) {
  struct Case {
    const char* line;
    Marks marks;
  };
  // GOT_MAP and DRUNK stand at the two ends of the flag list, where a lost bar does harm. ROPE
  // stands at both ends of the item list: asking for 2 must pass, so neither end is missed, and
  // asking for 3 must fail, so none is counted twice.
  const Case cases[] = {
      {"IF got_map,2", {"3", "4", "5"}},
      {"IF DRUNK,2", {"3", "4", "5"}},
      {"IFNOT GOT_MAP,2", {"1", "2", "3", "4", "5"}},
      {"IFHAS rope,1", {"2", "3", "4", "5"}},
      {"IFHAS NET,2", {"3", "4", "5"}},
      {"IFHASITEMS ROPE,2,1,0", {"2", "3", "4", "5"}},
      {"IFHASITEMS rope,3,1,0", {"1", "2", "3", "4", "5"}},
  };
  // Each shape of the flag list is paired with each shape of the item list, and every pair runs
  // all the cases.
  for (const std::string& flags : EveryShape("|GOT_MAP|ALCOHOL:1|DRUNK|")) {
    for (const std::string& items : EveryShape("|ROPE|NET|ROPE|")) {
      for (const Case& c : cases) {
        SCOPED_TRACE(flags + " / " + items + " / " + c.line);
        ScriptFixture f;
        f.Breeder().Flags = flags;
        f.Breeder().InventoryList = items;
        EXPECT_EQ(MarksAfter(f, c.line), c.marks);
      }
    }
  }
}

TEST(FlowControl, IfHasCashRefusesWithTheAmountShown) {
  ScriptFixture f;
  f.Breeder().Coins = 49;
  f.Breeder().Bravado = 5;
  EXPECT_EQ(MarksAfter(f, "IFHASCASH 1500,0,1"), (Marks{"2", "3", "4", "5"}));
  EXPECT_EQ(f.Lines("MESSAGE ").front(), "You don't have 1,500 Coins!");
  // A refusal costs one point of Bravado, here from 5 to 4.
  EXPECT_EQ(f.Breeder().Bravado, 4);
}

TEST(FlowControl, ChooseOffersItsOptionsAndSkipsByTheChoice) {
  ScriptFixture f;
  f.keys = {0, vk::kEscape, vk::kDown, vk::kDown,
            vk::kEnter};  // the REDRAW's frame; Escape does nothing
  // Two Downs choose the third option, but only two counts follow the colon. An option without a
  // count skips nothing, so all five marks appear.
  EXPECT_EQ(MarksAfter(f, "CHOOSE Yes;No;Maybe:0;2"), (Marks{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(f.game.session.LastMenuResult, 3);
  EXPECT_EQ(f.Lines("MENU "), (std::vector<std::string>{"CHOOSE: Yes | No | Maybe -> 3"}));
  EXPECT_EQ(f.Lines("REDRAW").size(), 2u);

  ScriptFixture second;
  // One Down chooses the second option, whose count is 2.
  second.keys = {0, vk::kDown, vk::kEnter};
  EXPECT_EQ(MarksAfter(second, "CHOOSE Yes;No:0;2"), (Marks{"3", "4", "5"}));
  EXPECT_EQ(second.game.session.LastMenuResult, 2);

  ScriptFixture bad;
  EXPECT_EQ(ErrorOf([&] { MarksAfter(bad, "CHOOSE Yes;No"); }).failure(), Failure::InvalidCall);
  // Twenty semicolons make 21 empty options, more than a menu takes; the line before fails
  // earlier, for want of the colon and counts.
  EXPECT_EQ(ErrorOf([&] { MarksAfter(bad, "CHOOSE " + std::string(20, ';') + ":1"); }).failure(),
            Failure::OutOfRange);
}

TEST(FlowControl, LuckAndFailEndTheCareerAndEmptyItsKennel) {
  for (const char* line : {"LUCK 1/2", "FAIL"}) {
    SCOPED_TRACE(line);
    ScriptFixture f;
    // With no Luck left, LUCK takes its second count and ends the career just as FAIL does.
    f.Breeder().Luck = 0;
    KibbixRecord kept;
    kept.Breed = 4;
    kept.Name = "Kept";
    AddToKennel(f.game.data, kept, {.owner = 1});
    KibbixRecord other;
    other.Breed = 4;
    // Belongs to another career, to show that only the kennel of the one that ended is emptied.
    AddToKennel(f.game.data, other, {.owner = 2});
    const Marks marks = MarksAfter(f, line);
    // The script itself runs on to its last line after the career has ended: FAIL skips nothing,
    // and the failed LUCK 1/2 skips two.
    const Marks expected =
        std::string(line) == "FAIL" ? Marks{"1", "2", "3", "4", "5"} : Marks{"3", "4", "5"};
    EXPECT_EQ(marks, expected);
    EXPECT_EQ(f.Breeder().Name, "(EMPTY)");
    EXPECT_TRUE(f.game.session.QuitRequest);
    // Breed 0 means that no kibbix was found in that place.
    EXPECT_EQ(TakeFromKennel(f.game.data, 1, 1, KennelTake::Read).Breed, 0);
    EXPECT_EQ(TakeFromKennel(f.game.data, 2, 1, KennelTake::Read).Breed, 4);
  }
  ScriptFixture lucky;
  // One point is enough: LUCK spends it, takes the first count, and the career keeps its name.
  lucky.Breeder().Luck = 1;
  EXPECT_EQ(MarksAfter(lucky, "LUCK 1/2"), (Marks{"2", "3", "4", "5"}));
  EXPECT_EQ(lucky.Breeder().Luck, 0);
  EXPECT_EQ(lucky.Breeder().Name, "Ada");
}

}  // namespace
}  // namespace kv::testing
