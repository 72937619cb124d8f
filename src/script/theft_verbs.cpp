#include <string>
#include <vector>

#include "model/model_state.h"
#include "script/command_runner.h"
#include "script/possession_verbs.h"
#include "ui/game.h"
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

// How many units of the item the bar-separated list holds.
int UnitsOf(const std::string& list, const std::string& upper_item) {
  const std::string upper = UpperCase(list);
  int units = 0;
  std::size_t at = 0;
  while ((at = upper.find('|', at)) != std::string::npos) {
    const std::size_t end = upper.find('|', at + 1);
    if (end == std::string::npos) break;
    if (upper.compare(at + 1, end - at - 1, upper_item) == 0) ++units;
    at = end;
  }
  return units;
}

bool Carries(const std::string& list, const std::string& upper_item) {
  return UpperCase(list).find("|" + upper_item + "|") != std::string::npos;
}

}  // namespace

void RobChestVerb(Game& game, const CommandCall& call) {
  RunScriptCommand(game, "FLAG Undergoing_Looting", call.x, call.y);
  std::string& chest = call.breeder.ChestList;
  while (CountOccurrences(chest, "|") > 1) {
    const std::size_t second = chest.find('|', chest.find('|') + 1);
    const std::string entry = chest.substr(chest.find('|') + 1, second - chest.find('|') - 1);
    chest = chest.substr(second);
    RunScriptCommand(game, "?FLOAT " + UpperCase(entry), call.x, call.y);
  }
  RunScriptCommand(game, "UNFLAG Undergoing_Looting", call.x, call.y);
}

void TheftVerb(Game& game, const CommandCall& call) {
  ViduzirRecord& breeder = call.breeder;
  RunScriptCommand(game, "FLAG Undergoing_" + call.verb, call.x, call.y);
  breeder.Coins = 0;
  for (const std::string& item : TheftItems(game)) {
    const std::string upper = UpperCase(item);
    if (call.verb == "ROBBERY" &&
        UpperCase(breeder.Flags).find("|WEARING_" + upper + "|") != std::string::npos)
      continue;
    // An item's removal script may put the item back when it sees the theft:
    // no more units are taken than were carried when the theft began.
    const int units = UnitsOf(breeder.InventoryList, upper);
    for (int taken = 0; taken < units && Carries(breeder.InventoryList, upper); ++taken) {
      RunScriptCommand(game, "REMOVEITEM " + item, call.x, call.y);
      RunScriptCommand(game, "FLOAT? " + item, call.x, call.y);
    }
  }
  for (const char* verb : {"Robbery", "StickUp", "Looting"})
    RunScriptCommand(game, std::string("UNFLAG Undergoing_") + verb, call.x, call.y);
}

}  // namespace kv
