/*
 * Runs the verbs that steer a script file by deciding how many of its next lines are passed over.
 * A typical test copies the argument text, pops its operands from the left, pops two counts with
 * PopCounts and lets SkipOn pass one of them to ScriptSkip. The pops have to follow the order of
 * the fields, since each one shortens the text that the next one reads. Handlers return GoesOn
 * even after a skip; only ExitVerb returns Ends. The tests look up the breeder in play on each
 * call, and LuckVerb and CashTest may also change it.
 */
#include "script/flow_control.h"

#include <algorithm>
#include <string>

#include "breeds/breed_names.h"
#include "model/model_state.h"
#include "model/rules/flag_strings.h"
#include "model/rules/kibbix_breed.h"
#include "model/rules/player_notices.h"
#include "script/command_line.h"
#include "script/command_runner.h"
#include "script/common_steps.h"
#include "ui/dialogs.h"
#include "ui/game.h"
#include "ui/menus.h"
#include "ui/sound.h"
#include "util/bar_list.h"
#include "util/concat.h"
#include "util/dice.h"
#include "util/number_text.h"
#include "util/text_edit.h"
#include "world/career_end.h"

namespace kv {

namespace {

// The skip counts of a two-way test: a when it holds, b when not.
struct Counts {
  int a = 0;
  int b = 0;
};

// "a<sep>b": numbers taken apart from the left, a missing one reading 0.
Counts PopCounts(std::string& rest, std::string_view separator) {
  Counts counts;
  counts.a = WholeNumber(PopToken(rest, separator));
  counts.b = WholeNumber(PopToken(rest, separator));
  return counts;
}

// Hands exactly one of the two counts to ScriptSkip and leaves the file running: with counts 0 and
// 2, a test that fails asks for a skip of 2.
FileFlow SkipOn(ScriptFileCall& call, bool holds, Counts counts) {
  ScriptSkip(call, holds ? counts.a : counts.b);
  return FileFlow::GoesOn;
}

// A variant not compared here reads Catching, so a new skill verb needs its own line or it would
// roll against that skill.
int SkillOfVerb(const ViduzirRecord& breeder, VerbVariant variant) {
  if (variant == VerbVariant::Bravado) return breeder.Bravado;
  if (variant == VerbVariant::Tracking) return breeder.Tracking;
  if (variant == VerbVariant::Taming) return breeder.Taming;
  if (variant == VerbVariant::Seafaring) return breeder.Seafaring;
  if (variant == VerbVariant::FirstAid) return breeder.FirstAid;
  if (variant == VerbVariant::Fishing) return breeder.Fishing;
  return breeder.Catching;
}

// `what` has to arrive in upper case: it is compared with ANY and DANGEROUS as they stand, and is
// otherwise searched as a bar list for the upper-cased name in the carried record. One matching
// hand is enough.
bool CarriesBreed(const ScriptFileCall& call, const ViduzirRecord& breeder,
                  const std::string& what) {
  for (int hand = 1; hand <= kHandCount; ++hand) {
    const KibbixRecord& kibbix = breeder.Kibbix[hand];
    // An empty hand and a chrysalis count for nothing, not even for ANY.
    if (kibbix.Breed < 1 || IsChrysalis(kibbix)) continue;
    if (what == "ANY") return true;
    // ANY needs no record and is answered before this; the other tests read it, so a hand without
    // one is passed over.
    const auto& record = call.carried[hand];
    if (!record) continue;
    if (what == "DANGEROUS") {
      if (record->Dangerous) return true;
    } else if (BarListHolds(what, UpperCase(record->Name))) {
      return true;
    }
  }
  return false;
}

}  // namespace

FileFlow SkipVerb(Game& /*game*/, ScriptFileCall& call) {
  ScriptSkip(call, WholeNumber(call.arguments));
  return FileFlow::GoesOn;
}

FileFlow DecideVerb(Game& game, ScriptFileCall& call) {
  const bool yes = AskYes(game);
  // With the arguments "0/3", YES gives 0 and NO gives 3.
  ScriptSkip(call, yes ? WholeNumber(call.arguments)
                       : WholeNumberAfter(call.arguments, FieldSeparator::FirstSlash));
  return FileFlow::GoesOn;
}

FileFlow ChooseVerb(Game& game, ScriptFileCall& call) {
  const std::string options = Concat({";", TextBefore(call.arguments, ":")});
  // `options` gained one leading semicolon, so its size is also the index just past the colon.
  // "Yes;No:0;2" gives ";Yes;No", 7 characters long, and ";0;2".
  const std::string skips = Concat({";", std::string_view(call.arguments).substr(options.size())});
  // Thanks to the leading semicolon there are as many semicolons as options: 2 in ";Yes;No".
  const int count = static_cast<int>(std::count(options.begin(), options.end(), ';'));
  // Checked before the first write, since the loop below fills the menu entries 1 to `count`.
  if (count > MenuList::kEntries) {
    throw GameError(Failure::OutOfRange, "CHOOSE with " + std::to_string(count) +
                                             " options, more than " +
                                             std::to_string(MenuList::kEntries));
  }
  MenuList& menu = game.ui.Menu;
  std::size_t option_at = 0;
  for (int k = 1; k <= count; ++k) {
    const std::size_t from = option_at + 1;
    // After the last option the search finds nothing, and the substring then runs to the end of
    // the text.
    option_at = options.find(';', from);
    menu.MenuText[static_cast<std::size_t>(k)] = options.substr(from, option_at - from);
    const int skip_at = FindNth(skips, ";", k);
    // The skip count travels with its option as help text and is read back only after the menu and
    // the second REDRAW, so nothing in between may overwrite MenuHelp.
    menu.MenuHelp[static_cast<std::size_t>(k)] = NumberText(WholeNumber(DropLeft(skips, skip_at)));
  }
  RunScriptCommand(game, "REDRAW", call.trigger_x, call.trigger_y);
  // Cancelling is off because the result is used as an index into the skip counts, and no count
  // belongs to a cancelled menu.
  const int chosen = ShowListMenu(game, count, 1, {.title = "CHOOSE", .cancel_disabled = true});
  game.session.LastMenuResult = static_cast<std::int16_t>(chosen);
  RunScriptCommand(game, "REDRAW", call.trigger_x, call.trigger_y);
  ScriptSkip(call, WholeNumber(menu.MenuHelp[static_cast<std::size_t>(chosen)]));
  return FileFlow::GoesOn;
}

FileFlow FlagOrItemTest(Game& game, ScriptFileCall& call) {
  const ViduzirRecord& breeder = BreederInPlay(game.model);
  const std::string name = UpperCase(TextBefore(call.arguments, ","));
  const int n = WholeNumberAfter(call.arguments, FieldSeparator::FirstComma);
  const VerbVariant v = call.variant;
  const bool of_items = v == VerbVariant::OfItems || v == VerbVariant::NegatedOfItems;
  const bool found = of_items ? BarListHolds(UpperCase(breeder.InventoryList), name)
                              : HasFlag(breeder.Flags, name);
  // The negated variants want the name to be absent: for IFNOT and a flag the breeder lacks,
  // `found` and `wanted` are both false, so they agree and the skip is made. There is only one
  // count; when the two differ, the file goes on without a skip.
  const bool wanted = v == VerbVariant::Plain || v == VerbVariant::OfItems;
  if (found == wanted) ScriptSkip(call, n);
  return FileFlow::GoesOn;
}

FileFlow HasItemsTest(Game& game, ScriptFileCall& call) {
  std::string rest = call.arguments;
  const std::string item = PopToken(rest, ",");
  const int wanted = WholeNumber(PopToken(rest, ","));
  const Counts counts = PopCounts(rest, ",");
  const int units =
      CountBarListEntry(UpperCase(BreederInPlay(game.model).InventoryList), UpperCase(item));
  // With "rope,3,0,2" and 2 units held the test fails, and the skip is 2.
  return SkipOn(call, units >= wanted, counts);
}

FileFlow HasKibbixTest(Game& game, ScriptFileCall& call) {
  std::string rest = call.arguments;
  const std::string what = UpperCase(PopToken(rest, ","));
  const Counts counts = PopCounts(rest, ",");
  return SkipOn(call, CarriesBreed(call, BreederInPlay(game.model), what), counts);
}

FileFlow TwoWayTest(Game& game, ScriptFileCall& call) {
  const ViduzirRecord& breeder = BreederInPlay(game.model);
  std::string rest = call.arguments;
  const Counts counts = PopCounts(rest, ",");
  const VerbVariant v = call.variant;
  bool holds = false;
  if (v == VerbVariant::HasHorse) holds = breeder.HasHorse != 0;
  if (v == VerbVariant::HasShip) holds = breeder.HasShip != 0;
  if (v == VerbVariant::OnShip) holds = breeder.OnShip != 0;
  if (v == VerbVariant::SpottedEncounter) holds = game.session.EncounterSpotted;
  // The sex is read from the parity of Portrait: even, 0 included, is male and odd is female.
  if (v == VerbVariant::Male) holds = breeder.Portrait % 2 == 0;
  if (v == VerbVariant::Female) holds = breeder.Portrait % 2 != 0;
  return SkipOn(call, holds, counts);
}

FileFlow EnvironmentTest(Game& game, ScriptFileCall& call) {
  const ViduzirRecord& breeder = BreederInPlay(game.model);
  std::string rest = call.arguments;
  const int zone = WholeNumber(PopToken(rest, ","));
  const Counts counts = PopCounts(rest, ",");
  // The zone as stored: a cell storing 0 matches only zone 0.
  const int stored = game.world.WorldGrid.At(breeder.WorldX, breeder.WorldY).Zone();
  return SkipOn(call, stored == zone, counts);
}

FileFlow MapTest(Game& game, ScriptFileCall& call) {
  std::string rest = call.arguments;
  const std::string name = PopToken(rest, ",");
  const Counts counts = PopCounts(rest, ",");
  return SkipOn(call, UpperCase(BreederInPlay(game.model).MapName) == UpperCase(name), counts);
}

FileFlow ChanceTest(Game& game, ScriptFileCall& call) {
  std::string rest = call.arguments;
  const int chance = WholeNumber(PopToken(rest, ","));
  const Counts counts = PopCounts(rest, ",");
  // A chance of 25 holds on rolls 1 to 25; 0 or less never holds, and 100 or more always does.
  return SkipOn(call, game.dice.RollDice(100, 1) <= chance, counts);
}

FileFlow SkillRoll(Game& game, ScriptFileCall& call) {
  std::string rest = call.arguments;
  const Counts counts = PopCounts(rest, "/");
  const int value = SkillOfVerb(BreederInPlay(game.model), call.variant);
  // The die has 120 sides, so a skill of 100 still fails on 101 to 120, one time in six.
  return SkipOn(call, game.dice.RollDice(120, 1) <= value, counts);
}

FileFlow RenownTest(Game& game, ScriptFileCall& call) {
  std::string rest = call.arguments;
  const int renown = WholeNumber(PopToken(rest, ","));
  const Counts counts = PopCounts(rest, ",");
  return SkipOn(call, BreederInPlay(game.model).Renown >= renown, counts);
}

FileFlow LuckVerb(Game& game, ScriptFileCall& call) {
  ViduzirRecord& breeder = BreederInPlay(game.model);
  std::string rest = call.arguments;
  const Counts counts = PopCounts(rest, "/");
  // The guard keeps the 16-bit value from wrapping round to a large positive Luck. The point is
  // spent before the test: Luck 1 becomes 0 and the breeder survives, Luck 0 becomes -1 and the
  // career ends.
  if (breeder.Luck > INT16_MIN) --breeder.Luck;
  if (breeder.Luck >= 0) {
    ScriptSkip(call, counts.a);
    return FileFlow::GoesOn;
  }
  EndCareerByDeath(game);
  RunScriptCommand(game, "FLAG Dead", call.trigger_x, call.trigger_y);
  ScriptSkip(call, counts.b);
  return FileFlow::GoesOn;
}

FileFlow FailVerb(Game& game, ScriptFileCall& /*call*/) {
  EndCareerByDeath(game);
  return FileFlow::GoesOn;
}

FileFlow KnownBreedTest(Game& game, ScriptFileCall& call) {
  const ViduzirRecord& breeder = BreederInPlay(game.model);
  std::string rest = call.arguments;
  const std::string what = UpperCase(PopToken(rest, ","));
  const Counts counts = PopCounts(rest, ",");
  bool holds = true;
  if (what == "ALL") {
    // The scan stops at the first breed that is not known.
    for (int id = 1; id <= kBreedCount && holds; ++id) holds = KnowsBreed(breeder, id);
  } else {
    holds = KnowsBreed(breeder, BreedIdByName(what));
  }
  return SkipOn(call, holds, counts);
}

FileFlow CashTest(Game& game, ScriptFileCall& call) {
  ViduzirRecord& breeder = BreederInPlay(game.model);
  const int amount = WholeNumber(call.arguments);
  // The counts are found by the first and the last comma instead of being popped: "500,0,2" gives
  // 0 and 2, while "500,3" has a single comma and gives 3 either way.
  const Counts counts{WholeNumberAfter(call.arguments, FieldSeparator::FirstComma),
                      WholeNumberAfter(call.arguments, FieldSeparator::LastComma)};
  // Holding exactly the amount is enough, and the test itself takes no Coins.
  if (amount <= breeder.Coins) return SkipOn(call, true, counts);
  if (call.variant != VerbVariant::Quiet) {
    Refuse(game, "You don't have " + NumberText(amount, {.thousands = true}) + " Coins!");
    // The refusal costs a point of Bravado, held within 0 to 100, so 0 stays 0. The Quiet variant
    // is spared both the notice and the loss.
    breeder.Bravado = static_cast<std::int16_t>(std::clamp(breeder.Bravado - 1, 0, 100));
  }
  return SkipOn(call, false, counts);
}

FileFlow ExitVerb(Game& /*game*/, ScriptFileCall& /*call*/) {
  return FileFlow::Ends;
}

}  // namespace kv
