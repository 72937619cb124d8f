#include <array>

#include "script/activity_verbs.h"
#include "script/command_runner.h"
#include "script/file_runner.h"
#include "script/possession_verbs.h"
#include "script/sign.h"

namespace kv {

namespace {

void RunFileVerb(Game& game, const CommandCall& call) {
  RunScriptFile(game, call.verb + " " + call.arguments, call.x, call.y);
}

void SignVerb(Game& game, const CommandCall& call) {
  ShowSign(game, call.arguments);
}

// The command runner's spellings; aliases of one verb stand next to each
// other. Verbs whose group has not been built yet run VerbNotYetBuilt.
constexpr std::array<CommandVerb, 94> kCommandVerbs = {{
    {"CHECKPOSTMATCHGAINS", CheckPostMatchGainsVerb, "activity verbs"},
    {"GOFISH", GoFishVerb, "activity verbs"},
    {"SHOWKIB", VerbNotYetBuilt, "presentation and sound verbs"},
    {"SHOWBREED", VerbNotYetBuilt, "presentation and sound verbs"},
    {"PERSIST", VerbNotYetBuilt, "presentation and sound verbs"},
    {"ENVIRONMENT", VerbNotYetBuilt, "travel and facing verbs"},
    {"STARTSIGN", VerbNotYetBuilt, "presentation and sound verbs"},
    {"STORM", VerbNotYetBuilt, "travel and facing verbs"},
    {"TAX", VerbNotYetBuilt, "breeder state verbs"},
    {"DRINK", VerbNotYetBuilt, "breeder state verbs"},
    {"SOBERUP", VerbNotYetBuilt, "breeder state verbs"},
    {"SLEEP", SleepVerb, "activity verbs"},
    {"BOOST", VerbNotYetBuilt, "breeder state verbs"},
    {"ACCESSSTASH", AccessStashVerb, "possession, service and theft verbs"},
    {"KARMA", VerbNotYetBuilt, "breeder state verbs"},
    {"GIVEHORSE", GiveHorseVerb, "possession, service and theft verbs"},
    {"TAKEHORSE", TakeHorseVerb, "possession, service and theft verbs"},
    {"DOCK", DockVerb, "possession, service and theft verbs"},
    {"GIVESHIP", GiveShipVerb, "possession, service and theft verbs"},
    {"TAKESHIP", TakeShipVerb, "possession, service and theft verbs"},
    {"BOARDSHIP", BoardShipVerb, "possession, service and theft verbs"},
    {"HATCHEGG", HatchEggVerb, "possession, service and theft verbs"},
    {"BANK", BankVerb, "possession, service and theft verbs"},
    {"VAVUDODDASH", VavudodDashVerb, "activity verbs"},
    {"READ", VerbNotYetBuilt, "presentation and sound verbs"},
    {"ROBCHEST", RobChestVerb, "possession, service and theft verbs"},
    {"STICKUP", TheftVerb, "possession, service and theft verbs"},
    {"ROBBERY", TheftVerb, "possession, service and theft verbs"},
    {"LOOTING", TheftVerb, "possession, service and theft verbs"},
    {"ADDCASH", VerbNotYetBuilt, "breeder state verbs"},
    {"ADDITEM", VerbNotYetBuilt, "breeder state verbs"},
    {"ADD", VerbNotYetBuilt, "breeder state verbs"},
    {"ADDITEMS", VerbNotYetBuilt, "breeder state verbs"},
    {"REMOVEITEM", VerbNotYetBuilt, "breeder state verbs"},
    {"REMOVE", VerbNotYetBuilt, "breeder state verbs"},
    {"REMOVEITEMS", VerbNotYetBuilt, "breeder state verbs"},
    {"REMOVEALL", VerbNotYetBuilt, "breeder state verbs"},
    {"REPLACEALL", VerbNotYetBuilt, "breeder state verbs"},
    {"FLOATITEM", VerbNotYetBuilt, "breeder state verbs"},
    {"FLOAT", VerbNotYetBuilt, "breeder state verbs"},
    {"?FLOAT", VerbNotYetBuilt, "breeder state verbs"},
    {"FLOAT?", VerbNotYetBuilt, "breeder state verbs"},
    {"FLOATITEM?", VerbNotYetBuilt, "breeder state verbs"},
    {"?FLOATITEM", VerbNotYetBuilt, "breeder state verbs"},
    {"STASHITEM", VerbNotYetBuilt, "breeder state verbs"},
    {"STASH", VerbNotYetBuilt, "breeder state verbs"},
    {"STOREITEM", VerbNotYetBuilt, "breeder state verbs"},
    {"STORE", VerbNotYetBuilt, "breeder state verbs"},
    {"REMOVESELF", VerbNotYetBuilt, "breeder state verbs"},
    {"FLAG", VerbNotYetBuilt, "breeder state verbs"},
    {"UNFLAG", VerbNotYetBuilt, "breeder state verbs"},
    {"SETRELPOS", VerbNotYetBuilt, "travel and facing verbs"},
    {"SETPOS", VerbNotYetBuilt, "travel and facing verbs"},
    {"SETWORLDPOS", VerbNotYetBuilt, "travel and facing verbs"},
    {"SETBGM", VerbNotYetBuilt, "presentation and sound verbs"},
    {"PLAYBGM", VerbNotYetBuilt, "presentation and sound verbs"},
    {"BGM", VerbNotYetBuilt, "presentation and sound verbs"},
    {"FADEBGM", VerbNotYetBuilt, "presentation and sound verbs"},
    {"KENNELS", KennelsVerb, "possession, service and theft verbs"},
    {"INFO", VerbNotYetBuilt, "presentation and sound verbs"},
    {"INFOBOX", VerbNotYetBuilt, "presentation and sound verbs"},
    {"PAUSE", VerbNotYetBuilt, "presentation and sound verbs"},
    {"TOWN", VerbNotYetBuilt, "travel and facing verbs"},
    {"STEPS", VerbNotYetBuilt, "travel and facing verbs"},
    {"LEAVETOWN", VerbNotYetBuilt, "travel and facing verbs"},
    {"TURN", VerbNotYetBuilt, "travel and facing verbs"},
    {"FACE", VerbNotYetBuilt, "travel and facing verbs"},
    {"KIBBIX", WildEncounterVerb, "activity verbs"},
    {"ENCOUNTER", WildEncounterVerb, "activity verbs"},
    {"CARTOGRAPHY", VerbNotYetBuilt, "travel and facing verbs"},
    {"VOICE", VerbNotYetBuilt, "presentation and sound verbs"},
    {"BLACKOUT", VerbNotYetBuilt, "presentation and sound verbs"},
    {"FLASH", VerbNotYetBuilt, "presentation and sound verbs"},
    {"CHANGE", VerbNotYetBuilt, "town map editing verbs"},
    {"UPDATE", VerbNotYetBuilt, "town map editing verbs"},
    {"CHANGESELF", VerbNotYetBuilt, "town map editing verbs"},
    {"BULKCHANGE", VerbNotYetBuilt, "town map editing verbs"},
    {"BULKUPDATE", VerbNotYetBuilt, "town map editing verbs"},
    {"TOGGLE", VerbNotYetBuilt, "town map editing verbs"},
    {"DOOR", VerbNotYetBuilt, "town map editing verbs"},
    {"UPDATEEFFECT", VerbNotYetBuilt, "town map editing verbs"},
    {"UPDATENPC", VerbNotYetBuilt, "town map editing verbs"},
    {"UPDATESELFEFFECT", VerbNotYetBuilt, "town map editing verbs"},
    {"BULKUPDATEEFFECT", VerbNotYetBuilt, "town map editing verbs"},
    {"UPDATEMAPNAME", VerbNotYetBuilt, "town map editing verbs"},
    {"REDRAW", VerbNotYetBuilt, "town map editing verbs"},
    {"@REDRAW", VerbNotYetBuilt, "town map editing verbs"},
    {"SCRIPT", RunFileVerb, "script files"},
    {"TALK", RunFileVerb, "script files"},
    {"SIGN", SignVerb, "presentation and sound verbs"},
    {"SHOWITEMSIGN", VerbNotYetBuilt, "presentation and sound verbs"},
    {"SOUND", VerbNotYetBuilt, "presentation and sound verbs"},
    {"WATCH", WatchVerb, "activity verbs"},
    {"WATCHRANDOM", WatchRandomVerb, "activity verbs"},
}};

}  // namespace

std::span<const CommandVerb> CommandVerbs() {
  return kCommandVerbs;
}

}  // namespace kv
