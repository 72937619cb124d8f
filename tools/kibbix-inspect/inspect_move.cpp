// kibbix-inspect move <NAME>: every field of the record the catalogue gives
// for that name (the words after "move" make the name, so "move fire ball"
// works unquoted), and the values a move with a chance part may add.
// kibbix-inspect moves: every catalogued move, one block each.

#include <cstdio>
#include <string>

#include "inspect_commands.h"
#include "model/moves/move_catalogue.h"
#include "model/moves/move_printer.h"
#include "util/text_edit.h"

namespace kv::inspect {

int InspectMove(std::span<char* const> args) {
  if (args.empty()) return Usage("move needs a move name");
  std::string name;
  for (const char* word : args) name.append(name.empty() ? "" : " ").append(word);
  std::string text = PrintMoveRecord(GetMoveDefinition(name));
  const CataloguedMove* move = BuiltInMoves().Find(UpperCase(name));
  if (move == nullptr) {
    text += "(not catalogued: the move for any other name)\n";
  } else if (move->chance_sides > 0) {
    const std::string prefix = "one-in " + std::to_string(move->chance_sides) + ": ";
    for (const std::string& line : ChanceChangedLines(*move)) text += prefix + line + "\n";
  }
  std::fputs(text.c_str(), stdout);
  return 0;
}

int InspectMoves(std::span<char* const> args) {
  if (!args.empty()) return Usage("moves takes no arguments");
  std::fputs(DumpMoves(BuiltInMoves()).c_str(), stdout);
  return 0;
}

}  // namespace kv::inspect
