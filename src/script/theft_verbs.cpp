#include <string>
#include <vector>

#include "model/model_state.h"
#include "model/rules/item_lists.h"
#include "script/command_runner.h"
#include "script/possession_verbs.h"
#include "ui/game.h"
#include "util/bar_list.h"
#include "util/text_edit.h"
#include "util/text_file.h"

namespace kv {

namespace {

constexpr const char* kTheftList = "gmdat\\str\\theft.dat";

// The list's items: each non-blank line trimmed, without its first and last
// character.
std::vector<std::string> TheftItems(Game& game) {
  std::vector<std::string> items;
  for (const std::string& raw : ReadTextLines(game.data.Resolve(kTheftList))) {
    const std::string line = TrimBlanks(raw);
    if (line.empty()) continue;
    items.push_back(line.size() < 2 ? std::string() : line.substr(1, line.size() - 2));
  }
  return items;
}

}  // namespace

void RobChestVerb(Game& game, const CommandCall& call) {
  RunScriptCommand(game, "FLAG Undergoing_Looting", call.x, call.y);
  std::string& chest = call.breeder.ChestList;
  // Each unit leaves the chest before its float's line runs, and the chest
  // is read again for the next.
  for (std::vector<std::string> units = BarListEntries(chest); !units.empty();
       units = BarListEntries(chest)) {
    const std::string unit = UpperCase(units.front());
    units.erase(units.begin());
    chest = BarListText(units);
    RunScriptCommand(game, "?FLOAT " + unit, call.x, call.y);
  }
  RunScriptCommand(game, "UNFLAG Undergoing_Looting", call.x, call.y);
}

void TheftVerb(Game& game, const CommandCall& call) {
  ViduzirRecord& breeder = call.breeder;
  RunScriptCommand(game, "FLAG Undergoing_" + call.verb, call.x, call.y);
  breeder.Coins = 0;
  for (const std::string& item : TheftItems(game)) {
    const std::string upper = UpperCase(item);
    if (call.variant == VerbVariant::WornKept &&
        BarListHolds(UpperCase(breeder.Flags), "WEARING_" + upper))
      continue;
    // An item's removal script may put the item back when it sees the theft:
    // no more units are taken than were carried when the theft began. Units
    // are counted as REMOVEITEM matches them, so none is floated and kept.
    const int units = CountItem(breeder.InventoryList, upper);
    for (int taken = 0; taken < units && HoldsItem(breeder.InventoryList, upper); ++taken) {
      RunScriptCommand(game, "REMOVEITEM " + item, call.x, call.y);
      RunScriptCommand(game, "FLOAT? " + item, call.x, call.y);
    }
  }
  for (const char* verb : {"Robbery", "StickUp", "Looting"})
    RunScriptCommand(game, std::string("UNFLAG Undergoing_") + verb, call.x, call.y);
}

}  // namespace kv
