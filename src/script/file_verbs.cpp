/*
 * Holds the table that ties each verb a script line may open with to the function that runs it,
 * the kind of script it may run in and the name of its group. The functions come from the headers
 * included here; this code only lists them and hands the table out through FileVerbs. Lines are
 * compared with the rows in order, so a row's place counts as well as its content. Several rows
 * may share one function: IF, IFNOT, IFHAS and IFNOTHAS all run FlagOrItemTest, which tells them
 * apart by the call's variant. The rows carry no variant, so a new spelling for a shared function
 * takes more than a new row.
 */
#include <array>

#include "script/attribute_rewards_verbs.h"
#include "script/barding_surgery_verbs.h"
#include "script/challenge_matches.h"
#include "script/file_runner.h"
#include "script/flow_control.h"
#include "script/healing_verbs.h"
#include "script/identification_verbs.h"
#include "script/random_matches.h"
#include "script/rewards_teaching_verbs.h"
#include "script/talk_speech.h"
#include "script/tourney_and_cards.h"
#include "script/trading_verbs.h"

namespace kv {

namespace {

// In the order lines are compared with them; a verb gated to talks or item
// scripts is passed over elsewhere, and its line goes on down the table and
// then to the command runner. Verbs whose group has not been built yet run
// FileVerbNotYetBuilt.
constexpr std::array<FileVerb, 78> kFileVerbs = {{
    {"CHOOSE", ChooseVerb, VerbGate::Always, "flow control"},
    {"DECIDE", DecideVerb, VerbGate::Always, "flow control"},
    {"SKIP", SkipVerb, VerbGate::Always, "flow control"},
    {"IF", FlagOrItemTest, VerbGate::Always, "flow control"},
    {"IFNOT", FlagOrItemTest, VerbGate::Always, "flow control"},
    {"IFHAS", FlagOrItemTest, VerbGate::Always, "flow control"},
    {"IFNOTHAS", FlagOrItemTest, VerbGate::Always, "flow control"},
    {"IFHASITEMS", HasItemsTest, VerbGate::Always, "flow control"},
    {"IFHASKIB", HasKibbixTest, VerbGate::Always, "flow control"},
    {"IFHASHORSE", TwoWayTest, VerbGate::Always, "flow control"},
    {"IFHASSHIP", TwoWayTest, VerbGate::Always, "flow control"},
    {"IFONSHIP", TwoWayTest, VerbGate::Always, "flow control"},
    {"IFSPOTTEDENCOUNTER", TwoWayTest, VerbGate::Always, "flow control"},
    {"IFMALE", TwoWayTest, VerbGate::Always, "flow control"},
    {"IFFEMALE", TwoWayTest, VerbGate::Always, "flow control"},
    {"IFENVIRONMENT", EnvironmentTest, VerbGate::Always, "flow control"},
    {"IFMAP", MapTest, VerbGate::Always, "flow control"},
    {"CHANCE", ChanceTest, VerbGate::Always, "flow control"},
    {"BRAVADO", SkillRoll, VerbGate::Always, "flow control"},
    {"TRACKING", SkillRoll, VerbGate::Always, "flow control"},
    {"TAMING", SkillRoll, VerbGate::Always, "flow control"},
    {"SEAFARING", SkillRoll, VerbGate::Always, "flow control"},
    {"FIRSTAID", SkillRoll, VerbGate::Always, "flow control"},
    {"FISHING", SkillRoll, VerbGate::Always, "flow control"},
    {"CATCHING", SkillRoll, VerbGate::Always, "flow control"},
    {"RENOWN", RenownTest, VerbGate::Always, "flow control"},
    {"LUCK", LuckVerb, VerbGate::Always, "flow control"},
    {"FAIL", FailVerb, VerbGate::Always, "flow control"},
    {"IFHASID", KnownBreedTest, VerbGate::Always, "flow control"},
    {"IDENTIFY", IdentifyVerb, VerbGate::Always, "identification, coatings and pills"},
    {"VENOMIZE", CoatingVerb, VerbGate::Always, "identification, coatings and pills"},
    {"GREASEUP", CoatingVerb, VerbGate::Always, "identification, coatings and pills"},
    {"PILL", PillVerb, VerbGate::Always, "identification, coatings and pills"},
    {"FILLER", FillerVerb, VerbGate::Always, "identification, coatings and pills"},
    {"ARMOUR", ArmourVerb, VerbGate::Always, "barding and surgery"},
    {"REPAIRARMOUR", RepairArmourVerb, VerbGate::Always, "barding and surgery"},
    {"CASTRATE", CastrateVerb, VerbGate::Always, "barding and surgery"},
    {"FREECASTRATE", CastrateVerb, VerbGate::Always, "barding and surgery"},
    {"TRANSPLANT", TransplantVerb, VerbGate::Always, "barding and surgery"},
    {"FREETRANSPLANT", TransplantVerb, VerbGate::Always, "barding and surgery"},
    {"SETLIMB", SetLimbVerb, VerbGate::Always, "barding and surgery"},
    {"FREESETLIMB", SetLimbVerb, VerbGate::Always, "barding and surgery"},
    {"HEAL", HealVerb, VerbGate::Always, "healing"},
    {"SELFHEAL", HealVerb, VerbGate::Always, "healing"},
    {"FREEHEAL", HealVerb, VerbGate::Always, "healing"},
    {"FIXEDRATEHEAL", HealVerb, VerbGate::Always, "healing"},
    {"REWARDKIB", RewardKibbixVerb, VerbGate::Always, "rewards, teaching and charges"},
    {"PREENHANCE", PreenhanceVerb, VerbGate::Always, "rewards, teaching and charges"},
    {"ENHANCE", EnhanceVerb, VerbGate::Always, "attribute and stat rewards"},
    {"@ENHANCE", EnhanceVerb, VerbGate::Always, "attribute and stat rewards"},
    {"TEACH", TeachVerb, VerbGate::Always, "rewards, teaching and charges"},
    {"TEACHTALENT", TeachVerb, VerbGate::Always, "rewards, teaching and charges"},
    {"IFHASCASH", CashTest, VerbGate::Always, "flow control"},
    {"@IFHASCASH", CashTest, VerbGate::Always, "flow control"},
    {"CHARGE", ChargeVerb, VerbGate::Always, "rewards, teaching and charges"},
    {"@CHARGE", ChargeVerb, VerbGate::Always, "rewards, teaching and charges"},
    {"EXIT", ExitVerb, VerbGate::Always, "flow control"},
    {"SHOWDASHSCORE", ShowDashScoreVerb, VerbGate::TalkOnly, "talk speech and item signs"},
    {"ITEMSIGN", ItemSignVerb, VerbGate::ItemOnly, "talk speech and item signs"},
    {"SPEAK", SpeakVerb, VerbGate::TalkOnly, "talk speech and item signs"},
    {"RANDOM", RandomVerb, VerbGate::TalkOnly, "talk speech and item signs"},
    {"SHITHEAD", ShitheadVerb, VerbGate::TalkOnly, "tourney entry and card-game stakes"},
    {"SHITHEAD+", ShitheadVerb, VerbGate::TalkOnly, "tourney entry and card-game stakes"},
    {"BUYITEMS", BuyItemsVerb, VerbGate::Always, "trading"},
    {"TRADE", TradeVerb, VerbGate::TalkOnly, "trading"},
    {"BARTER", TradeVerb, VerbGate::TalkOnly, "trading"},
    {"BUYGOODS", GoodsVerb, VerbGate::TalkOnly, "trading"},
    {"SELLGOODS", GoodsVerb, VerbGate::TalkOnly, "trading"},
    {"BUY", BuyKibbixVerb, VerbGate::TalkOnly, "trading"},
    {"SELL", SellKibbixVerb, VerbGate::TalkOnly, "trading"},
    {"FIGHT", FightVerb, VerbGate::TalkOnly, "challenge matches"},
    {"!FIGHT", FightVerb, VerbGate::TalkOnly, "challenge matches"},
    {"FIGHT1", FightVerb, VerbGate::TalkOnly, "challenge matches"},
    {"FIGHT2", FightVerb, VerbGate::TalkOnly, "challenge matches"},
    {"MATCH", MatchVerb, VerbGate::TalkOnly, "challenge matches"},
    {"TOURNEY", TourneyVerb, VerbGate::TalkOnly, "tourney entry and card-game stakes"},
    {"RANDOMMATCH", RandomMatchVerb, VerbGate::Always, "random and bet matches"},
    {"BETMATCH", BetMatchVerb, VerbGate::Always, "random and bet matches"},
}};

}  // namespace

// The count 78 in the array's type is written by hand and has to move with the rows. One row too
// many does not compile, but a count larger than the rows does, and the span would then also hand
// out entries that no row describes. Some spellings begin others, and not in one fixed order: IF
// stands before IFNOT and TEACH before TEACHTALENT, yet BUYITEMS and BUYGOODS stand before BUY. A
// comparison that took a mere prefix for a match would therefore give a TEACHTALENT line to the
// TEACH row.
std::span<const FileVerb> FileVerbs() {
  // The array converts to a span of its 78 rows without copying them. It is a constant with static
  // storage, so the span stays valid for as long as the program runs and a caller may keep it. The
  // rows are const through the span too, so a gate or a function can only be changed in the table
  // itself. The gate is plain data that nothing here checks: whoever walks the span has to compare
  // it with the kind of script running before calling the function, or a TalkOnly verb such as
  // TRADE would run in an item script.
  return kFileVerbs;
}

}  // namespace kv
