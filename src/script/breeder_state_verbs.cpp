/*
 * Carries out the script commands that change the breeder: flags, Coins, items, karma, bravado and
 * drink. Most verbs are thin, and the side effects sit in shared functions: setting a flag may
 * announce a task, clearing one may cut its notes, and removing an item may run a script. Numbers
 * such as the drink level are kept as flags of the form KEY:number, so changing one means removing
 * the old text and adding the new. DrinkVerb raises that level and SoberUpOneLevel lowers it, both
 * measured against the same tolerance.
 */
#include "script/breeder_state_verbs.h"

#include <algorithm>
#include <cmath>

#include "model/files/media_paths.h"
#include "model/model_state.h"
#include "model/rules/flag_strings.h"
#include "model/rules/item_lists.h"
#include "model/rules/player_notices.h"
#include "model/rules/saturating.h"
#include "model/rules/task_note_entries.h"
#include "script/command_line.h"
#include "script/sign.h"
#include "ui/dialogs.h"
#include "ui/game.h"
#include "ui/sound.h"
#include "util/bar_list.h"
#include "util/number_text.h"
#include "util/rounding.h"
#include "util/text_edit.h"
#include "util/text_file.h"

namespace kv {

namespace {

constexpr std::string_view kTaskTitlesFile = "gmdat\\str\\Tasks.dat";
constexpr std::string_view kFloatableFile = "gmdat\\str\\floatable.dat";
constexpr int kStartingKarmaCost = 3;
constexpr int kHighestTolerance = 6;
constexpr int kDrugAddictionChance = 5;  // in 100

// The flag may not be set, and callers count on a low number then: DrinkVerb takes anything below
// 1 as sober, and KarmaVerb lifts it to the starting cost.
int FlagNumber(const Game& game, std::string_view key) {
  return WholeNumber(ViduzirFlagValue(game.model, game.model.CurrentSlot, key));
}

// An empty file has no line to match; a missing one is an error naming it.
std::vector<std::string> FileLines(const Game& game, std::string_view path) {
  return ReadTextLines(game.data.Resolve(path));
}

// The brackets make the match exact, so a flag MINE is not found inside [GOLDMINE].
bool TaskFileNames(const Game& game, const std::string& upper_name) {
  const std::string wanted = "[" + upper_name + "]";
  for (const std::string& line : FileLines(game, kTaskTitlesFile))
    if (UpperCase(line).find(wanted) != std::string::npos) return true;
  return false;
}

bool IsFloatable(const Game& game, std::string_view item) {
  const std::string wanted = UpperCase(item);
  for (const std::string& line : FileLines(game, kFloatableFile)) {
    const std::string trimmed = TrimBlanks(line);
    // The comparison below drops the first and last characters of the line, so "[ROPE]" matches
    // ROPE. An empty line has to be skipped, since substr(1) would throw on it.
    if (trimmed.size() < 2) continue;
    if (UpperCase(trimmed.substr(1, trimmed.size() - 2)) == wanted) return true;
  }
  return false;
}

// The amount may be negative, in which case Coins are taken and no sound is played.
void AddCoins(Game& game, std::int64_t amount) {
  AddCoinsSaturating(BreederInPlay(game.model).Coins, amount);
  if (amount > 0) PlaySound(game, media::kCoinsSound);
}

// from must be the number the flag now holds, or the old flag stays beside the new one. This goes
// straight to the model, so the task file is not read.
void ReplaceFlagNumber(Game& game, std::string_view key, int from, int to) {
  const int slot = game.model.CurrentSlot;
  RemoveViduzirFlag(game.model, slot, std::string(key) + ":" + std::to_string(from));
  AddViduzirFlag(game.model, slot, std::string(key) + ":" + std::to_string(to));
}

}  // namespace

void SetBreederFlag(Game& game, std::string_view name) {
  const std::string upper = UpperCase(name);
  // A flag already set is no news: the task file is not read again.
  if (HasFlag(BreederInPlay(game.model).Flags, upper)) return;
  AddViduzirFlag(game.model, game.model.CurrentSlot, upper);
  // A flag named in the task titles file stands for a task, so setting it for the first time
  // raises the notice.
  if (TaskFileNames(game, upper)) game.session.NewTaskNotice = true;
}

void ClearBreederFlag(Game& game, std::string_view name) {
  const std::string upper = UpperCase(name);
  ViduzirRecord& breeder = BreederInPlay(game.model);
  if (!HasFlag(breeder.Flags, upper)) return;
  // A damaged file may hold the flag twice, in two spellings: one left
  // behind would keep its task open with its notes gone.
  while (HasFlag(breeder.Flags, upper))
    RemoveViduzirFlag(game.model, game.model.CurrentSlot, upper);
  // Notes are cut only for a flag that is in the task list; clearing any other flag leaves them
  // alone.
  if (BarListHolds(game.model.TaskList, upper)) CutTaskNotes(breeder.TaskNotes, upper);
}

// An item that is not carried ends this at once, before its removal script could run.
void RemoveOneItem(Game& game, std::string_view item, int x, int y) {
  const std::string upper = UpperCase(item);
  if (!HoldsItem(BreederInPlay(game.model).InventoryList, upper)) return;
  // The removal script still sees the item carried.
  if (game.data.Exists("gmdat\\esc\\itm\\rmv\\" + upper + ".dat"))
    RunScriptCommand(game, "SCRIPT itm\\rmv\\" + upper, x, y);
  // The inventory is fetched again because the script may have changed it.
  TakeLastItem(BreederInPlay(game.model).InventoryList, upper);
}

// The addiction roll must come first, since it counts only while the DRUGGED flag is set and that
// flag is cleared right after.
void SoberUpOneLevel(Game& game) {
  if (HasFlag(BreederInPlay(game.model).Flags, "DRUGGED") &&
      game.dice.RollDice(100, 1) <= kDrugAddictionChance)
    AddViduzirFlag(game.model, game.model.CurrentSlot, "Drug_Addiction");
  ClearBreederFlag(game, "Drugged");
  ClearBreederFlag(game, "Drug_Blind");
  const int tolerance = FlagNumber(game, "Alcohol_Tolerance");
  int level = FlagNumber(game, "Alcohol");
  // Level 3 becomes 2 by clearing Alcohol:3 and setting Alcohol:2. From level 1 no flag is set
  // again, so a sober breeder has none.
  if (level > 0) {
    ClearBreederFlag(game, "Alcohol:" + std::to_string(level));
    --level;
    if (level > 0) SetBreederFlag(game, "Alcohol:" + std::to_string(level));
  }
  // These limits mirror those in DrinkVerb. With a tolerance of 3, Paralytic goes at level 5 or
  // below and Drunk at 3 or below, while drinking sets them at 6 and at 4.
  if (level < 2 * tolerance) ClearBreederFlag(game, "Paralytic");
  if (level <= tolerance) ClearBreederFlag(game, "Drunk");
}

void FlagVerb(Game& game, const CommandCall& call) {
  SetBreederFlag(game, call.arguments);
}

void UnflagVerb(Game& game, const CommandCall& call) {
  ClearBreederFlag(game, call.arguments);
}

void AddCashVerb(Game& game, const CommandCall& call) {
  AddCoins(game, WholeNumber(call.arguments));
}

void TaxVerb(Game& game, const CommandCall& call) {
  // Figured in 32 bits: a rich breeder's tax is no overflow.
  const double share =
      static_cast<double>(call.breeder.Coins) / 100.0 * WholeNumber(call.arguments);
  // A part of a Coin is rounded up: 7 per cent of 50 is 3.5, so 4 Coins are taken.
  const std::int32_t tax = Round32(std::ceil(share));
  ShowSign(game, "You are taxed " + NumberText(tax, {.thousands = true}) + " Coins.");
  call.breeder.Coins = Round32(static_cast<double>(call.breeder.Coins) - tax);
}

void AddItemVerb(Game& /*game*/, const CommandCall& call) {
  PutItemInFront(call.breeder.InventoryList, call.arguments);
}

void AddItemsVerb(Game& /*game*/, const CommandCall& call) {
  const std::string item = TextBefore(call.arguments, ",");
  const int count = WholeNumberAfter(call.arguments, FieldSeparator::FirstComma);
  for (int i = 0; i < count; ++i) PutItemInFront(call.breeder.InventoryList, item);
}

void RemoveItemVerb(Game& game, const CommandCall& call) {
  RemoveOneItem(game, call.arguments, call.x, call.y);
}

void RemoveItemsVerb(Game& game, const CommandCall& call) {
  const std::string item = TextBefore(call.arguments, ",");
  const int count = WholeNumberAfter(call.arguments, FieldSeparator::FirstComma);
  // If the count is higher than the units carried, the extra rounds do nothing, because
  // RemoveOneItem returns early.
  for (int i = 0; i < count; ++i) RemoveOneItem(game, item, call.x, call.y);
}

void RemoveAllVerb(Game& game, const CommandCall& call) {
  const std::string item = UpperCase(call.arguments);
  // A removal script that gives the item back must not keep this going.
  const int units = CountItem(call.breeder.InventoryList, item);
  RemoveOneItem(game, item, call.x, call.y);
  // Five units carried at the start mean five removals at most. The second test stops sooner if a
  // removal script takes some units itself.
  for (int i = 1; i < units && HoldsItem(call.breeder.InventoryList, item); ++i)
    RemoveOneItem(game, item, call.x, call.y);
}

void ReplaceAllVerb(Game& game, const CommandCall& call) {
  const std::string old_item = UpperCase(TrimBlanks(TextBefore(call.arguments, ",")));
  const std::string new_item = TrimBlanks(call.arguments.substr(call.arguments.find(',') + 1));
  // The same item on both sides would be found again for ever.
  const int units = CountItem(call.breeder.InventoryList, old_item);
  for (int i = 0; i < units && HoldsItem(call.breeder.InventoryList, old_item); ++i) {
    RemoveOneItem(game, old_item, call.x, call.y);
    PutItemInFront(call.breeder.InventoryList, new_item);
  }
}

// The plain form floats whatever item it is given; only the FloatableOnly form looks the item up
// in the list.
void FloatVerb(Game& game, const CommandCall& call) {
  const bool only_floatable = call.variant == VerbVariant::FloatableOnly;
  if (only_floatable && !IsFloatable(game, call.arguments)) return;
  AppendItem(call.breeder.FloatingItems, call.arguments);
}

void StashVerb(Game& /*game*/, const CommandCall& call) {
  AppendItem(call.breeder.ChestList, call.arguments);
}

void RemoveSelfVerb(Game& game, const CommandCall& /*call*/) {
  game.session.RemoveSelfRequest = true;
}

// Trades karma for luck a point at a time. The price starts at 3, rises by 1 with each point and
// is kept in a flag between calls. With 12 karma and no flag, 3, 4 and 5 are paid: luck rises by
// 3, karma falls to 0 and the flag becomes Karma_Cost:6.
void KarmaVerb(Game& game, const CommandCall& call) {
  int gained = 0;
  for (;;) {
    const int cost = std::max(kStartingKarmaCost, FlagNumber(game, "Karma_Cost"));
    if (call.breeder.Karma < cost) break;
    call.breeder.Karma = Round16(call.breeder.Karma - cost);
    AddSaturating(call.breeder.Luck, 1);
    ++gained;
    ReplaceFlagNumber(game, "Karma_Cost", cost, cost + 1);
  }
  if (gained == 0) return;
  PlaySound(game, kFanfareSound);
  ShowMessage(game, "Your LUCK increases by " + std::to_string(gained) + "!");
}

// BRAVADO is the only word that has an effect. The result is held to 0..100, so 95 raised by 10
// gives 100.
void BoostVerb(Game& /*game*/, const CommandCall& call) {
  const std::string attribute = UpperCase(TextBefore(call.arguments, " "));
  const int amount = WholeNumber(TrimBlanks(call.arguments.substr(call.arguments.find(' ') + 1)));
  if (attribute != "BRAVADO") return;
  call.breeder.Bravado =
      static_cast<std::int16_t>(std::clamp<int>(Round16(call.breeder.Bravado + amount), 0, 100));
}

void DrinkVerb(Game& game, const CommandCall& call) {
  const int tolerance = FlagNumber(game, "Alcohol_Tolerance");
  int level = FlagNumber(game, "Alcohol");
  if (level < 1) {
    level = 1;
  } else {
    // The old level's flag has to go before the next one is set, or two Alcohol flags would stand
    // at once.
    ClearBreederFlag(game, "Alcohol:" + std::to_string(level));
    ++level;
  }
  SetBreederFlag(game, "Alcohol:" + std::to_string(level));
  // The heavier state is tested first, so one drink never brings both messages. With a tolerance
  // of 2, the third drink from sober sets Drunk and the fourth Paralytic.
  if (!HasFlag(call.breeder.Flags, "PARALYTIC") && level >= 2 * tolerance) {
    ShowSign(game, "You have definitely had far too much to drink now, and can barely walk.");
    SetBreederFlag(game, "Paralytic");
    call.breeder.Bravado = 0;
    // Reaching this state raises the tolerance by 1, up to 6, so the next time it takes two more
    // drinks.
    if (tolerance < kHighestTolerance)
      ReplaceFlagNumber(game, "Alcohol_Tolerance", tolerance, tolerance + 1);
  } else if (!HasFlag(call.breeder.Flags, "DRUNK") && level > tolerance) {
    SetBreederFlag(game, "Drunk");
    ShowSign(game, "You are feeling a little the worse for wear after that drink...");
    // Whole-number division drops the remainder: a bravado of 50 becomes 16.
    call.breeder.Bravado = static_cast<std::int16_t>(call.breeder.Bravado / 3);
  }
}

void SoberUpVerb(Game& game, const CommandCall& /*call*/) {
  SoberUpOneLevel(game);
}

}  // namespace kv
