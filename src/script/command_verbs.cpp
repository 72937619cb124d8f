/*
 * Binds the spellings of script command verbs to the functions that carry them out. The bindings
 * sit in one constant table, handed out whole by CommandVerbs, and each row pairs a spelling with
 * a handler and the name of its verb group. Several spellings may share a handler, as STICKUP,
 * ROBBERY and LOOTING do with TheftVerb. Handlers take the game and a CommandCall, so the code
 * that calls them needs no knowledge of the single verb. SCRIPT and TALK are bound to a local
 * function that passes them on to the file runner.
 */
#include <array>

#include "script/activity_verbs.h"
#include "script/breeder_state_verbs.h"
#include "script/command_runner.h"
#include "script/file_runner.h"
#include "script/map_edit_verbs.h"
#include "script/possession_verbs.h"
#include "script/presentation_verbs.h"
#include "script/sign.h"
#include "script/travel_verbs.h"

namespace kv {

namespace {

// Puts the line together again, because RunScriptFile takes the verb and its arguments as one
// text: verb TALK with arguments "4,7" goes on as "TALK 4,7". Keeping the verb in front lets one
// function serve both SCRIPT and TALK, since the file runner still receives the word that was
// used. With empty arguments the text ends in the joining space. The trigger cell goes along
// unchanged, while the breeder and the variant of the call are not passed on. A further verb can
// share this function if RunScriptFile can tell it by its first word.
void RunFileVerb(Game& game, const CommandCall& call) {
  RunScriptFile(game, call.verb + " " + call.arguments, call.x, call.y);
}

// The command runner's spellings; aliases of one verb stand next to each
// other. Verbs whose group has not been built yet run VerbNotYetBuilt.
constexpr std::array<CommandVerb, 94> kCommandVerbs = {{
    {"CHECKPOSTMATCHGAINS", CheckPostMatchGainsVerb, "activity verbs"},
    {"GOFISH", GoFishVerb, "activity verbs"},
    {"SHOWKIB", ShowKibVerb, "presentation and sound verbs"},
    {"SHOWBREED", ShowBreedVerb, "presentation and sound verbs"},
    {"PERSIST", PersistVerb, "presentation and sound verbs"},
    {"ENVIRONMENT", EnvironmentVerb, "travel and facing verbs"},
    {"STARTSIGN", StartSignVerb, "presentation and sound verbs"},
    {"STORM", StormVerb, "travel and facing verbs"},
    {"TAX", TaxVerb, "breeder state verbs"},
    {"DRINK", DrinkVerb, "breeder state verbs"},
    {"SOBERUP", SoberUpVerb, "breeder state verbs"},
    {"SLEEP", SleepVerb, "activity verbs"},
    {"BOOST", BoostVerb, "breeder state verbs"},
    {"ACCESSSTASH", AccessStashVerb, "possession, service and theft verbs"},
    {"KARMA", KarmaVerb, "breeder state verbs"},
    {"GIVEHORSE", GiveHorseVerb, "possession, service and theft verbs"},
    {"TAKEHORSE", TakeHorseVerb, "possession, service and theft verbs"},
    {"DOCK", DockVerb, "possession, service and theft verbs"},
    {"GIVESHIP", GiveShipVerb, "possession, service and theft verbs"},
    {"TAKESHIP", TakeShipVerb, "possession, service and theft verbs"},
    {"BOARDSHIP", BoardShipVerb, "possession, service and theft verbs"},
    {"HATCHEGG", HatchEggVerb, "possession, service and theft verbs"},
    {"BANK", BankVerb, "possession, service and theft verbs"},
    {"VAVUDODDASH", VavudodDashVerb, "activity verbs"},
    {"READ", ReadVerb, "presentation and sound verbs"},
    {"ROBCHEST", RobChestVerb, "possession, service and theft verbs"},
    {"STICKUP", TheftVerb, "possession, service and theft verbs"},
    {"ROBBERY", TheftVerb, "possession, service and theft verbs"},
    {"LOOTING", TheftVerb, "possession, service and theft verbs"},
    {"ADDCASH", AddCashVerb, "breeder state verbs"},
    {"ADDITEM", AddItemVerb, "breeder state verbs"},
    {"ADD", AddItemVerb, "breeder state verbs"},
    {"ADDITEMS", AddItemsVerb, "breeder state verbs"},
    {"REMOVEITEM", RemoveItemVerb, "breeder state verbs"},
    {"REMOVE", RemoveItemVerb, "breeder state verbs"},
    {"REMOVEITEMS", RemoveItemsVerb, "breeder state verbs"},
    {"REMOVEALL", RemoveAllVerb, "breeder state verbs"},
    {"REPLACEALL", ReplaceAllVerb, "breeder state verbs"},
    {"FLOATITEM", FloatVerb, "breeder state verbs"},
    {"FLOAT", FloatVerb, "breeder state verbs"},
    {"?FLOAT", FloatVerb, "breeder state verbs"},
    {"FLOAT?", FloatVerb, "breeder state verbs"},
    {"FLOATITEM?", FloatVerb, "breeder state verbs"},
    {"?FLOATITEM", FloatVerb, "breeder state verbs"},
    {"STASHITEM", StashVerb, "breeder state verbs"},
    {"STASH", StashVerb, "breeder state verbs"},
    {"STOREITEM", StashVerb, "breeder state verbs"},
    {"STORE", StashVerb, "breeder state verbs"},
    {"REMOVESELF", RemoveSelfVerb, "breeder state verbs"},
    {"FLAG", FlagVerb, "breeder state verbs"},
    {"UNFLAG", UnflagVerb, "breeder state verbs"},
    {"SETRELPOS", SetRelPosVerb, "travel and facing verbs"},
    {"SETPOS", SetPosVerb, "travel and facing verbs"},
    {"SETWORLDPOS", SetWorldPosVerb, "travel and facing verbs"},
    {"SETBGM", SetBgmVerb, "presentation and sound verbs"},
    {"PLAYBGM", PlayBgmVerb, "presentation and sound verbs"},
    {"BGM", PlayBgmVerb, "presentation and sound verbs"},
    {"FADEBGM", FadeBgmVerb, "presentation and sound verbs"},
    {"KENNELS", KennelsVerb, "possession, service and theft verbs"},
    {"INFO", InfoVerb, "presentation and sound verbs"},
    {"INFOBOX", InfoVerb, "presentation and sound verbs"},
    {"PAUSE", PauseVerb, "presentation and sound verbs"},
    {"TOWN", TownVerb, "travel and facing verbs"},
    {"STEPS", StepsVerb, "travel and facing verbs"},
    {"LEAVETOWN", LeaveTownVerb, "travel and facing verbs"},
    {"TURN", TurnVerb, "travel and facing verbs"},
    {"FACE", TurnVerb, "travel and facing verbs"},
    {"KIBBIX", WildEncounterVerb, "activity verbs"},
    {"ENCOUNTER", WildEncounterVerb, "activity verbs"},
    {"CARTOGRAPHY", CartographyVerb, "travel and facing verbs"},
    {"VOICE", VoiceVerb, "presentation and sound verbs"},
    {"BLACKOUT", BlackoutVerb, "presentation and sound verbs"},
    {"FLASH", FlashVerb, "presentation and sound verbs"},
    {"CHANGE", ChangeVerb, "town map editing verbs"},
    {"UPDATE", ChangeVerb, "town map editing verbs"},
    {"CHANGESELF", ChangeSelfVerb, "town map editing verbs"},
    {"BULKCHANGE", BulkChangeVerb, "town map editing verbs"},
    {"BULKUPDATE", BulkChangeVerb, "town map editing verbs"},
    {"TOGGLE", ToggleVerb, "town map editing verbs"},
    {"DOOR", DoorVerb, "town map editing verbs"},
    {"UPDATEEFFECT", UpdateEffectVerb, "town map editing verbs"},
    {"UPDATENPC", UpdateNpcVerb, "town map editing verbs"},
    {"UPDATESELFEFFECT", UpdateSelfEffectVerb, "town map editing verbs"},
    {"BULKUPDATEEFFECT", BulkUpdateEffectVerb, "town map editing verbs"},
    {"UPDATEMAPNAME", UpdateMapNameVerb, "town map editing verbs"},
    {"REDRAW", RedrawVerb, "town map editing verbs"},
    {"@REDRAW", RedrawVerb, "town map editing verbs"},
    {"SCRIPT", RunFileVerb, "script files"},
    {"TALK", RunFileVerb, "script files"},
    {"SIGN", SignVerb, "presentation and sound verbs"},
    {"SHOWITEMSIGN", ShowItemSignVerb, "presentation and sound verbs"},
    {"SOUND", SoundVerb, "presentation and sound verbs"},
    {"WATCH", WatchVerb, "activity verbs"},
    {"WATCHRANDOM", WatchRandomVerb, "activity verbs"},
}};

}  // namespace

// Gives a view of the table, not a copy. The table is a constexpr array at namespace scope, so the
// span stays valid for the whole run and its rows can't be changed through it. Adding a verb means
// adding a row and raising the array's size from 94: more rows than that do not compile, while a
// size above the number of rows leaves empty rows at the end that the span would also hand out. An
// alias is a further row with the same handler, spelled in upper case because verbs are looked up
// that way.
std::span<const CommandVerb> CommandVerbs() {
  return kCommandVerbs;
}

}  // namespace kv
