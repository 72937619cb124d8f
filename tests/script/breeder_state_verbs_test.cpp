#include <filesystem>

#include "model/rules/flag_strings.h"
#include "script_fixture.h"
#include "util/lost_bars.h"

namespace kv::testing {
namespace {

TEST(ItemVerbs, KeepTheNewestUnitFirstAndTakeTheOldest) {
  ScriptFixture f;
  f.Breeder().InventoryList = "";
  f.Run("ADDITEM rope");
  EXPECT_EQ(f.Breeder().InventoryList, "|ROPE|");
  f.Run("ADD Lamp");
  EXPECT_EQ(f.Breeder().InventoryList, "|LAMP|ROPE|");
  f.Run("ADDITEMS Bread,2");
  EXPECT_EQ(f.Breeder().InventoryList, "|BREAD|BREAD|LAMP|ROPE|");

  // A, then B, then A again: the last A goes, after its removal script,
  // which still sees it carried.
  f.Breeder().InventoryList = "|A|B|A|";
  f.Script("itm/rmv/A.dat", "IFNOTHAS A,1\r\nINFO carried\r\nINFO gone\r\n");
  f.Run("REMOVEITEM a");
  EXPECT_EQ(f.Breeder().InventoryList, "|A|B|");
  EXPECT_EQ(f.Marks(), (Marks{"carried", "gone"}));

  // An item not carried runs no removal script.
  f.game.transcript.lines.clear();
  f.Run("REMOVE C");
  f.Script("itm/rmv/C.dat", "INFO never\r\n");
  f.Run("REMOVE C");
  EXPECT_TRUE(f.Marks().empty());
  EXPECT_EQ(f.Breeder().InventoryList, "|A|B|");

  // An unclosed list is closed before anything is put in.
  f.Breeder().FloatingItems = "GEM";
  f.Run("FLOAT pearl");
  EXPECT_EQ(f.Breeder().FloatingItems, "|GEM|PEARL|");
  f.Breeder().ChestList = "";
  f.Run("STASHITEM Rope");
  f.Run("STORE lamp");
  EXPECT_EQ(f.Breeder().ChestList, "|ROPE|LAMP|");
  f.Run("REMOVEITEMS B,3");
  EXPECT_EQ(f.Breeder().InventoryList, "|A|");
}

TEST(ItemVerbs, FloatOnlyFloatableGoodsWithAQuestionMark) {
  ScriptFixture f;
  f.Breeder().FloatingItems = "";
  f.Run("FLOAT? Elixir_Power");
  f.Run("?FLOATITEM Rope");
  f.Run("FLOATITEM? elixir_stamina");
  EXPECT_EQ(f.Breeder().FloatingItems, "|ELIXIR_POWER|ELIXIR_STAMINA|");
  // An empty list of goods floats nothing and is no error.
  f.WriteText("str/floatable.dat", "");
  f.Run("?FLOAT Elixir_Power");
  EXPECT_EQ(f.Breeder().FloatingItems, "|ELIXIR_POWER|ELIXIR_STAMINA|");
  std::filesystem::remove(f.Gmdat() / "str" / "floatable.dat");
  EXPECT_EQ(ErrorOf([&] { f.Run("FLOAT? Rope"); }).failure(), Failure::FileNotFound);
}

TEST(ItemVerbs, RemoveAllAndReplaceAllEndWhenTheItemComesBack) {
  ScriptFixture f;
  f.Breeder().InventoryList = "|EGG|ROPE|EGG|";
  // The removal script gives the egg back: bounded by the two units there were.
  f.Script("itm/rmv/EGG.dat", "INFO hatch\r\nADDITEM Egg\r\n");
  f.Run("REMOVEALL Egg");
  EXPECT_EQ(f.Marks(), (Marks{"hatch", "hatch"}));
  f.Run("REPLACEALL rope , rope");
  EXPECT_NE(f.Breeder().InventoryList.find("|ROPE|"), std::string::npos);
  f.Breeder().InventoryList = "|ROPE|ROPE|";
  f.Run("REPLACEALL Rope, Cord");
  EXPECT_EQ(f.Breeder().InventoryList, "|CORD|CORD|");
  EXPECT_EQ(ErrorOf([&] { f.Run("ADDITEMS Rope"); }).failure(), Failure::InvalidCall);
  EXPECT_EQ(ErrorOf([&] { f.Run("REMOVEITEMS Rope"); }).failure(), Failure::InvalidCall);
}

TEST(FlagVerbs, NoteANewTaskAndReadTheTaskFileOnlyForANewFlag) {
  ScriptFixture f;
  f.Breeder().Flags = "|MET_HEDGER|";
  f.Run("FLAG Lost_Lantern");
  EXPECT_TRUE(f.game.session.NewTaskNotice);
  EXPECT_EQ(f.Breeder().Flags, "|MET_HEDGER|LOST_LANTERN|");
  f.game.session.NewTaskNotice = false;
  f.Run("FLAG Dash_Score=12");
  EXPECT_FALSE(f.game.session.NewTaskNotice);
  EXPECT_TRUE(HasFlag(f.Breeder().Flags, "DASH_SCORE=12"));

  // Without the task file, a flag already present reads nothing; a new one fails.
  std::filesystem::remove(f.Gmdat() / "str" / "tasks.dat");
  f.Run("FLAG lost_lantern");
  EXPECT_EQ(ErrorOf([&] { f.Run("FLAG Brand_New"); }).failure(), Failure::FileNotFound);
  // An empty task file matches nothing.
  f.WriteText("str/Tasks.dat", "");
  f.Run("FLAG Another");
  EXPECT_FALSE(f.game.session.NewTaskNotice);
}

TEST(FlagVerbs, UnflagCutsTheTasksNotes) {
  ScriptFixture f;
  f.game.model.TaskList = "|LOST_LANTERN|BRIDGE_TOLL|";
  f.Breeder().Flags = "|LOST_LANTERN|BRIDGE_TOLL|";
  f.Breeder().TaskNotes = "|[LOST_LANTERN]by the well|[BRIDGE_TOLL]ten coins|";
  f.Run("UNFLAG lost_lantern");
  EXPECT_EQ(f.Breeder().Flags, "|BRIDGE_TOLL|");
  EXPECT_EQ(f.Breeder().TaskNotes, "|[BRIDGE_TOLL]ten coins|");
  // A flag not set leaves the notes alone.
  f.Run("UNFLAG Lost_Lantern");
  f.Breeder().TaskNotes += "[LOST_LANTERN]again|";
  f.Run("UNFLAG LOST_LANTERN");
  EXPECT_EQ(f.Breeder().TaskNotes, "|[BRIDGE_TOLL]ten coins|[LOST_LANTERN]again|");
}

// A task flag a saved file holds in lower or mixed case, or in two
// spellings at once, is the flag the verbs name, as IF reads it: IF and
// IFNOT see it, FLAG adds no second one (and tells of no new task), UNFLAG
// takes every spelling of it and its notes, whatever the case of their key.
TEST(FlagVerbs, ReadTheFlagsWhateverTheirLetterCase) {
  struct Case {
    const char* line;
    const char* flags_after;  // "" for the flags as held
    Marks marks;
  };
  const Case cases[] = {
      {"IF See_the_mayor,2", "", {"3"}},
      {"IFNOT SEE_THE_MAYOR,2", "", {"1", "2", "3"}},
      {"FLAG SEE_THE_MAYOR", "", {"1", "2", "3"}},
      {"UNFLAG see_the_Mayor", "|", {"1", "2", "3"}},
  };
  struct Held {
    const char* flags;
    const char* notes;
  };
  const Held spellings[] = {
      {"|SEE_THE_MAYOR|", "|[SEE_THE_MAYOR]ask at the hall|"},
      {"|see_the_mayor|", "|[see_the_mayor]ask at the hall|"},
      {"|See_The_Mayor|", "|[SEE_THE_MAYOR]ask at the hall|"},
      {"|See_The_Mayor|SEE_THE_MAYOR|", "|[See_The_Mayor]ask at the hall|"},
  };
  for (const Held& held : spellings) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(held.flags) + " " + held.notes + " " + c.line);
      ScriptFixture f;
      f.game.model.TaskList = "|SEE_THE_MAYOR|";
      f.Breeder().Flags = held.flags;
      f.Breeder().TaskNotes = held.notes;
      f.Script("msc/Case.dat", std::string(c.line) + "\r\nINFO 1\r\nINFO 2\r\nINFO 3\r\n");
      f.Run("SCRIPT Case");
      EXPECT_EQ(f.Marks(), c.marks);
      EXPECT_EQ(f.Breeder().Flags, *c.flags_after != 0 ? c.flags_after : held.flags);
      EXPECT_EQ(f.Breeder().TaskNotes, *c.flags_after != 0 ? "|" : held.notes);
      EXPECT_FALSE(f.game.session.NewTaskNotice);
    }
  }
}

// Flags and notes that lost a bar: the task's flag and its notes go all the
// same, and what is left is written sound.
TEST(FlagVerbs, UnflagCutsTheTasksNotesInEveryShape) {
  for (const std::string& flags : EveryShape("|LOST_LANTERN|BRIDGE_TOLL|")) {
    for (const std::string& notes :
         EveryShape("|[LOST_LANTERN]by the well|[BRIDGE_TOLL]ten coins|")) {
      SCOPED_TRACE(flags + " / " + notes);
      ScriptFixture f;
      f.game.model.TaskList = "|LOST_LANTERN|BRIDGE_TOLL|";
      f.Breeder().Flags = flags;
      f.Breeder().TaskNotes = notes;
      f.Run("UNFLAG lost_lantern");
      EXPECT_EQ(f.Breeder().Flags, "|BRIDGE_TOLL|");
      EXPECT_EQ(f.Breeder().TaskNotes, "|[BRIDGE_TOLL]ten coins|");
      f.Run("UNFLAG BRIDGE_TOLL");
      EXPECT_EQ(f.Breeder().Flags, "|");
      EXPECT_EQ(f.Breeder().TaskNotes, "|");
    }
  }
}

TEST(CoinVerbs, NeverGoBelowZeroAndTaxInThirtyTwoBits) {
  ScriptFixture f;
  f.Breeder().Coins = 40;
  f.Run("ADDCASH -100");
  EXPECT_EQ(f.Breeder().Coins, 0);
  EXPECT_TRUE(f.Lines("SOUND gmdat\\sfx\\msc\\coins").empty());
  f.Run("ADDCASH 25");
  EXPECT_EQ(f.Breeder().Coins, 25);
  EXPECT_EQ(f.Lines("SOUND gmdat\\sfx\\msc\\coins").size(), 1u);

  // A rich breeder's tax is far beyond 16 bits: taken, not a failure.
  f.Breeder().Coins = 5'000'001;
  f.Run("TAX 10");
  EXPECT_EQ(f.Lines("SIGN "), (std::vector<std::string>{"You are taxed 500,001 Coins."}));
  EXPECT_EQ(f.Breeder().Coins, 4'500'000);
}

TEST(KarmaAndBoost, BuyLuckAtARisingPriceAndLimitBravado) {
  ScriptFixture f;
  f.Breeder().Karma = 10;
  f.Breeder().Luck = 1;
  f.Run("KARMA");
  EXPECT_EQ(f.Breeder().Luck, 3);
  EXPECT_EQ(f.Breeder().Karma, 3);
  EXPECT_EQ(ViduzirFlagValue(f.game.model, 1, "Karma_Cost"), "5");
  EXPECT_EQ(f.Lines("MESSAGE "), (std::vector<std::string>{"Your LUCK increases by 2!"}));
  f.Run("KARMA");  // 3 is below the price of 5 now
  EXPECT_EQ(f.Breeder().Luck, 3);

  f.Breeder().Bravado = 80;
  f.Run("BOOST bravado 50");
  EXPECT_EQ(f.Breeder().Bravado, 100);
  f.Run("BOOST BRAVADO -300");
  EXPECT_EQ(f.Breeder().Bravado, 0);
  f.Run("BOOST LUCK 5");
  EXPECT_EQ(f.Breeder().Luck, 3);
  EXPECT_EQ(ErrorOf([&] { f.Run("BOOST BRAVADO"); }).failure(), Failure::InvalidCall);
}

TEST(DrinkModel, DrunkAboveTheToleranceParalyticAtTwiceIt) {
  ScriptFixture f;
  f.Breeder().Flags = "|ALCOHOL_TOLERANCE:2|";
  f.Breeder().Bravado = 31;
  struct Step {
    const char* line;
    const char* flags;
    int bravado;
  };
  for (const Step& s : {
           Step{"DRINK", "|ALCOHOL_TOLERANCE:2|ALCOHOL:1|", 31},
           Step{"DRINK", "|ALCOHOL_TOLERANCE:2|ALCOHOL:2|", 31},
           Step{"DRINK", "|ALCOHOL_TOLERANCE:2|ALCOHOL:3|DRUNK|", 10},
           Step{"DRINK", "|DRUNK|ALCOHOL:4|PARALYTIC|ALCOHOL_TOLERANCE:3|", 0},
           // Level 3 is below 2 x 3 and not above 3: both go.
           Step{"SOBERUP", "|ALCOHOL_TOLERANCE:3|ALCOHOL:3|", 0},
           Step{"BLACKOUT 1", "|ALCOHOL_TOLERANCE:3|ALCOHOL:2|", 0},
       }) {
    f.Run(s.line);
    EXPECT_EQ(f.Breeder().Flags, s.flags) << s.line;
    EXPECT_EQ(f.Breeder().Bravado, s.bravado) << s.line;
  }
  EXPECT_EQ(f.Lines("SIGN "),
            (std::vector<std::string>{
                "You are feeling a little the worse for wear after that drink...",
                "You have definitely had far too much to drink now, and can barely walk."}));
}

TEST(DrinkModel, SoberingUpFromDrugsMayLeaveAnAddiction) {
  for (const int roll : {5, 6}) {
    ScriptFixture f;
    f.Breeder().Flags = "|DRUGGED|DRUG_BLIND|";
    f.game.dice.Force({roll});
    f.Run("SOBERUP");
    EXPECT_EQ(f.Breeder().Flags, roll <= 5 ? "|DRUG_ADDICTION|" : "|") << roll;
  }
}

TEST(StateVerbs, RemoveSelfAsksTheRunningScreen) {
  ScriptFixture f;
  f.Run("REMOVESELF");
  EXPECT_TRUE(f.game.session.RemoveSelfRequest);
}

}  // namespace
}  // namespace kv::testing
