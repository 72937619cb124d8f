// Every reader and writer of the career's bar lists, on each list in the
// shapes a lost bar leaves: each reads the entries of the sound list and
// writes the sound form back.

#include <gtest/gtest.h>

#include <string>

#include "breeds/breed_names.h"
#include "model/rules/first_aid.h"
#include "model/rules/flag_strings.h"
#include "model/rules/item_list_order.h"
#include "model/rules/item_lists.h"
#include "model/rules/kibbix_breed.h"
#include "model/rules/task_note_entries.h"
#include "model/rules/viduzir_progress.h"
#include "model/world_tables/trader_stock.h"
#include "model/world_tables/zones.h"
#include "util/dice.h"
#include "util/lost_bars.h"
#include "util/temp_folder.h"

namespace kv {
namespace {

using testing::EveryShape;

// The first and the last token are the ones a lost bar hides from a search
// for "|" + token + "|".
constexpr const char* kFlags = "|HORSENAME:DOBBIN|GOT_MAP_1|ALCOHOL:3|";

TEST(LostBars, FlagsReadAndWriteAlikeInEveryShape) {
  for (const std::string& flags : EveryShape(kFlags)) {
    SCOPED_TRACE(flags);
    EXPECT_TRUE(HasFlag(flags, "horsename:dobbin"));
    EXPECT_TRUE(HasFlag(flags, "ALCOHOL:3"));
    EXPECT_TRUE(HasFlag(flags, "GOT_MAP_1"));
    EXPECT_FALSE(HasFlag(flags, "MAP_1"));
    EXPECT_FALSE(HasFlag(flags, "ALCOHOL"));
    EXPECT_EQ(FlagValue(flags, "HorseName"), "DOBBIN");
    EXPECT_EQ(FlagValue(flags, "ALCOHOL"), "3");
    EXPECT_EQ(FlagValue(flags, "NAME"), "");

    std::string added = flags;
    AddFlag(added, "horsename:dobbin");
    EXPECT_EQ(added, kFlags);
    AddFlag(added, "Drunk");
    EXPECT_EQ(added, "|HORSENAME:DOBBIN|GOT_MAP_1|ALCOHOL:3|DRUNK|");

    std::string first_gone = flags;
    RemoveFlag(first_gone, "HORSENAME:DOBBIN");
    EXPECT_EQ(first_gone, "|GOT_MAP_1|ALCOHOL:3|");
    std::string last_gone = flags;
    RemoveFlag(last_gone, "alcohol:3");
    EXPECT_EQ(last_gone, "|HORSENAME:DOBBIN|GOT_MAP_1|");
    std::string first_key_gone = flags;
    RemoveKeyedFlag(first_key_gone, "horsename");
    EXPECT_EQ(first_key_gone, "|GOT_MAP_1|ALCOHOL:3|");
    std::string last_key_gone = flags;
    RemoveKeyedFlag(last_key_gone, "ALCOHOL");
    EXPECT_EQ(last_key_gone, "|HORSENAME:DOBBIN|GOT_MAP_1|");
    std::string absent = flags;
    RemoveFlag(absent, "DRUNK");
    RemoveKeyedFlag(absent, "GOT_MAP_1");
    EXPECT_EQ(absent, flags);  // nothing to remove: not even a bar is added
  }
}

// The notes the player wrote stay theirs whichever bar the notes lost: the
// editor opens on them, and a second opening finds the entry the first
// wrote back.
TEST(LostBars, TaskNotesReadAndWriteAlikeInEveryShape) {
  for (const std::string& notes : EveryShape("|[SEE_THE_MAYOR]old|[BRIDGE_TOLL]ten coins|")) {
    SCOPED_TRACE(notes);
    std::string edited = notes;
    EXPECT_EQ(TakeTaskNotes(edited, "SEE_THE_MAYOR"), "old");
    EXPECT_EQ(edited, "|[BRIDGE_TOLL]ten coins|");
    PutTaskNotes(edited, "SEE_THE_MAYOR", "oldNew");
    EXPECT_EQ(edited, "|[BRIDGE_TOLL]ten coins|[SEE_THE_MAYOR]oldNew|");
    EXPECT_EQ(TakeTaskNotes(edited, "SEE_THE_MAYOR"), "oldNew");

    std::string last = notes;
    EXPECT_EQ(TakeTaskNotes(last, "BRIDGE_TOLL"), "ten coins");
    EXPECT_EQ(last, "|[SEE_THE_MAYOR]old|");

    std::string untouched = notes;
    EXPECT_EQ(CutTaskNotes(untouched, "LOST_LANTERN"), std::nullopt);
    EXPECT_EQ(untouched, notes);
  }
  // The case the player met: one entry that lost its closing bar, edited
  // twice.
  std::string notes = "|[SEE_THE_MAYOR]old";
  PutTaskNotes(notes, "SEE_THE_MAYOR", TakeTaskNotes(notes, "SEE_THE_MAYOR") + "New");
  EXPECT_EQ(notes, "|[SEE_THE_MAYOR]oldNew|");
  EXPECT_EQ(TakeTaskNotes(notes, "SEE_THE_MAYOR"), "oldNew");
  EXPECT_EQ(notes, "|");
}

// The rules that look for one entry of a list see it as HasFlag does,
// whichever bar the list lost. Each list holds the entry alone, so a search
// for "|" + entry + "|" misses it in every damaged shape.
struct RuleReadCase {
  const char* rule;
  const char* sound;
  const char* entry;
  bool (*sees)(const std::string& list);  // whether the rule acts on the entry
};

ViduzirRecord WithFlags(const std::string& flags) {
  ViduzirRecord breeder;
  breeder.Flags = flags;
  breeder.Tracking = 50;
  return breeder;
}

KibbixRecord KibbixWithFlags(const std::string& flags) {
  KibbixRecord kibbix;
  kibbix.Breed = 1;
  kibbix.Flags = flags;
  return kibbix;
}

const RuleReadCase kRuleReads[] = {
    {"a storm-damaged ship sails slower", "|STORM_DAMAGE|", "STORM_DAMAGE",
     [](const std::string& flags) {
       ViduzirRecord breeder = WithFlags(flags);
       breeder.OnShip = kTrue;
       return TravelTimeFactor(breeder, 0) == 1.0f;
     }},
    {"an injured breeder walks slower", "|INJURED|", "INJURED",
     [](const std::string& flags) {
       return TravelTimeFactor(WithFlags(flags), 1) < TravelTimeFactor(WithFlags("|"), 1);
     }},
    {"the ring sharpens tracking", "|WEARING_THEONERING|", "WEARING_THEONERING",
     [](const std::string& flags) {
       return EffectiveTracking(WithFlags(flags), true, true) == 51;
     }},
    {"binoculars sharpen tracking", "|BINOCULARS|", "BINOCULARS",
     [](const std::string& items) {
       ViduzirRecord breeder = WithFlags("|");
       breeder.InventoryList = items;
       return EffectiveTracking(breeder, true, true) == 56;
     }},
    {"a chrysalis is one", "|CHRYSALIS:1,30|", "CHRYSALIS:1,30",
     [](const std::string& flags) { return IsChrysalis(KibbixWithFlags(flags)); }},
    {"a treated part is not treated again", "|HAD_FIRST_AID:3|", "HAD_FIRST_AID:3",
     [](const std::string& flags) { return HadFirstAid(KibbixWithFlags(flags), 3); }},
    {"a known breed is named", "|12|", "12",
     [](const std::string& known) {
       ViduzirRecord breeder;
       breeder.KnownBreeds = known;
       return KnowsBreed(breeder, 12);
     }},
    {"a prowess increase rolls for a training bonus", "|HAD_PROWESS_INCREASE|",
     "HAD_PROWESS_INCREASE",
     [](const std::string& flags) {
       ViduzirRecord breeder = WithFlags(flags);
       Dice dice;
       dice.Force({1});  // no bonus this time
       CheckTrainingBonus(breeder, true, dice);
       return dice.ForcedLeft() == 0;
     }},
};

TEST(LostBars, RulesSeeAnEntryAsHasFlagDoesInEveryShape) {
  for (const RuleReadCase& c : kRuleReads) {
    SCOPED_TRACE(c.rule);
    EXPECT_FALSE(c.sees("|NOT_IT|"));
    for (const std::string& list : EveryShape(c.sound)) {
      SCOPED_TRACE(list);
      EXPECT_TRUE(HasFlag(list, c.entry));
      EXPECT_TRUE(c.sees(list));
    }
  }
}

TEST(LostBars, ItemListsReadAndWriteAlikeInEveryShape) {
  for (const std::string& list : EveryShape("|ROPE|NET_REGULAR|FISH|ROPE|")) {
    SCOPED_TRACE(list);
    EXPECT_TRUE(HoldsItem(list, "ROPE"));
    EXPECT_TRUE(HoldsItem(list, "FISH"));
    EXPECT_FALSE(HoldsItem(list, "NET"));
    EXPECT_EQ(CountItem(list, "ROPE"), 2);
    EXPECT_EQ(CountItem(list, "NET_REGULAR"), 1);

    std::string taken = list;
    EXPECT_TRUE(TakeLastItem(taken, "ROPE"));
    EXPECT_EQ(taken, "|ROPE|NET_REGULAR|FISH|");
    EXPECT_TRUE(TakeLastItem(taken, "ROPE"));
    EXPECT_EQ(taken, "|NET_REGULAR|FISH|");

    std::string front = list;
    PutItemInFront(front, "shell");
    EXPECT_EQ(front, "|SHELL|ROPE|NET_REGULAR|FISH|ROPE|");
    std::string back = list;
    AppendItem(back, "shell");
    EXPECT_EQ(back, "|ROPE|NET_REGULAR|FISH|ROPE|SHELL|");
    std::string floated = list;
    FloatItem(floated, "shell");
    EXPECT_EQ(floated, "|ROPE|NET_REGULAR|FISH|ROPE|SHELL|");

    std::string right = list;
    MoveListEntryRight(right, "ROPE", 1);
    EXPECT_EQ(right, "|NET_REGULAR|ROPE|FISH|ROPE|");
    std::string left = list;
    MoveListEntryLeft(left, "FISH", 2);
    EXPECT_EQ(left, "|FISH|ROPE|NET_REGULAR|ROPE|");
  }
}

// The travelling goods a trader draws from: the unit taken is the one the
// dice name, counted from the first, and the goods left are written sound.
TEST(LostBars, TheTravellingGoodsAreDrawnAlikeInEveryShape) {
  testing::TempFolder temp;
  temp.Write("gmdat/str/trd/Two.dat", "|A|\n|B|\n");
  const DataFolder data(temp.path() / "gmdat");
  for (const std::string& pool : EveryShape("|P|Q|R|")) {
    SCOPED_TRACE(pool);
    ViduzirRecord breeder;
    breeder.FloatingItems = pool;
    Dice dice;
    dice.Force({1, 1, 1, 1, 3, 1, 3});  // goods A A A; the pool's one-in-three; unit 1; place 3
    StockTrader(data, breeder, "Two", dice);
    EXPECT_EQ(dice.ForcedLeft(), 0u);
    EXPECT_EQ(breeder.PendingFloat, "P");
    EXPECT_EQ(breeder.FloatingItems, "|Q|R|");
    EXPECT_EQ(breeder.TraderStock, "|A|A|P|");
  }
}

}  // namespace
}  // namespace kv
