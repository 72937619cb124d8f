#pragma once

#include <span>
#include <string>
#include <string_view>

#include "records/viduzir_record.h"

namespace kv {

struct Game;

// One command line as a verb handler receives it: the verb (upper case), its
// argument text (case kept), the trigger cell, and the breeder in play.
struct CommandCall {
  const std::string& verb;
  const std::string& arguments;
  int x = 0;
  int y = 0;
  ViduzirRecord& breeder;
};

using CommandHandler = void (*)(Game&, const CommandCall&);

// One spelling of the command runner's table and what runs it.
struct CommandVerb {
  std::string_view spelling;
  CommandHandler handler;
  std::string_view group;  // which verb group the spelling belongs to
};

// Every spelling the command runner knows, each once.
std::span<const CommandVerb> CommandVerbs();
// The handler of an upper-case verb; nullptr for a verb no table holds.
CommandHandler FindCommandHandler(std::string_view verb);

// Runs one script command line for the breeder in play with (x, y) as the
// trigger cell: trimmed of spaces, its placeholders expanded, split into
// verb and argument text, and handed to the verb's handler; an unknown verb
// does nothing. A CurrentSlot outside 1..8 is GameError(OutOfRange). The
// runner keeps nothing between calls and may be re-entered by its verbs.
void RunScriptCommand(Game& game, const std::string& line, int x, int y);

// The handler of the verbs whose own work has not been built yet: it notes
// "UNBUILT <verb> <arguments> @x,y" in the transcript and does nothing else.
void VerbNotYetBuilt(Game& game, const CommandCall& call);

}  // namespace kv
