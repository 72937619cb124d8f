#include <array>

#include "script/challenge_matches.h"
#include "script/file_runner.h"
#include "script/flow_control.h"
#include "script/random_matches.h"
#include "script/tourney_and_cards.h"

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
    {"IDENTIFY", FileVerbNotYetBuilt, VerbGate::Always, "identification, coatings and pills"},
    {"VENOMIZE", FileVerbNotYetBuilt, VerbGate::Always, "identification, coatings and pills"},
    {"GREASEUP", FileVerbNotYetBuilt, VerbGate::Always, "identification, coatings and pills"},
    {"PILL", FileVerbNotYetBuilt, VerbGate::Always, "identification, coatings and pills"},
    {"FILLER", FileVerbNotYetBuilt, VerbGate::Always, "identification, coatings and pills"},
    {"ARMOUR", FileVerbNotYetBuilt, VerbGate::Always, "barding and surgery"},
    {"REPAIRARMOUR", FileVerbNotYetBuilt, VerbGate::Always, "barding and surgery"},
    {"CASTRATE", FileVerbNotYetBuilt, VerbGate::Always, "barding and surgery"},
    {"FREECASTRATE", FileVerbNotYetBuilt, VerbGate::Always, "barding and surgery"},
    {"TRANSPLANT", FileVerbNotYetBuilt, VerbGate::Always, "barding and surgery"},
    {"FREETRANSPLANT", FileVerbNotYetBuilt, VerbGate::Always, "barding and surgery"},
    {"SETLIMB", FileVerbNotYetBuilt, VerbGate::Always, "barding and surgery"},
    {"FREESETLIMB", FileVerbNotYetBuilt, VerbGate::Always, "barding and surgery"},
    {"HEAL", FileVerbNotYetBuilt, VerbGate::Always, "healing"},
    {"SELFHEAL", FileVerbNotYetBuilt, VerbGate::Always, "healing"},
    {"FREEHEAL", FileVerbNotYetBuilt, VerbGate::Always, "healing"},
    {"FIXEDRATEHEAL", FileVerbNotYetBuilt, VerbGate::Always, "healing"},
    {"REWARDKIB", FileVerbNotYetBuilt, VerbGate::Always, "rewards, teaching and charges"},
    {"PREENHANCE", FileVerbNotYetBuilt, VerbGate::Always, "rewards, teaching and charges"},
    {"ENHANCE", FileVerbNotYetBuilt, VerbGate::Always, "attribute and stat rewards"},
    {"@ENHANCE", FileVerbNotYetBuilt, VerbGate::Always, "attribute and stat rewards"},
    {"TEACH", FileVerbNotYetBuilt, VerbGate::Always, "rewards, teaching and charges"},
    {"TEACHTALENT", FileVerbNotYetBuilt, VerbGate::Always, "rewards, teaching and charges"},
    {"IFHASCASH", CashTest, VerbGate::Always, "flow control"},
    {"@IFHASCASH", CashTest, VerbGate::Always, "flow control"},
    {"CHARGE", FileVerbNotYetBuilt, VerbGate::Always, "rewards, teaching and charges"},
    {"@CHARGE", FileVerbNotYetBuilt, VerbGate::Always, "rewards, teaching and charges"},
    {"EXIT", ExitVerb, VerbGate::Always, "flow control"},
    {"SHOWDASHSCORE", FileVerbNotYetBuilt, VerbGate::TalkOnly, "talk speech and item signs"},
    {"ITEMSIGN", FileVerbNotYetBuilt, VerbGate::ItemOnly, "talk speech and item signs"},
    {"SPEAK", FileVerbNotYetBuilt, VerbGate::TalkOnly, "talk speech and item signs"},
    {"RANDOM", FileVerbNotYetBuilt, VerbGate::TalkOnly, "talk speech and item signs"},
    {"SHITHEAD", ShitheadVerb, VerbGate::TalkOnly, "tourney entry and card-game stakes"},
    {"SHITHEAD+", ShitheadVerb, VerbGate::TalkOnly, "tourney entry and card-game stakes"},
    {"BUYITEMS", FileVerbNotYetBuilt, VerbGate::Always, "trading"},
    {"TRADE", FileVerbNotYetBuilt, VerbGate::TalkOnly, "trading"},
    {"BARTER", FileVerbNotYetBuilt, VerbGate::TalkOnly, "trading"},
    {"BUYGOODS", FileVerbNotYetBuilt, VerbGate::TalkOnly, "trading"},
    {"SELLGOODS", FileVerbNotYetBuilt, VerbGate::TalkOnly, "trading"},
    {"BUY", FileVerbNotYetBuilt, VerbGate::TalkOnly, "trading"},
    {"SELL", FileVerbNotYetBuilt, VerbGate::TalkOnly, "trading"},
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

std::span<const FileVerb> FileVerbs() {
  return kFileVerbs;
}

}  // namespace kv
