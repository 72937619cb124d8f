#pragma once

#include <string>
#include <string_view>

#include "records/viduzir_record.h"
#include "script/verb_variant.h"

namespace kv {

struct Game;

// One command line as a verb handler receives it: the verb (upper case), its
// argument text (case kept), the trigger cell, the breeder in play, and the
// variant the verb table gives the spelling.
struct CommandCall {
  const std::string& verb;
  const std::string& arguments;
  int x = 0;
  int y = 0;
  ViduzirRecord& breeder;
  VerbVariant variant = VerbVariant::Plain;
};

using CommandHandler = void (*)(Game&, const CommandCall&);

// The command runner's handler of an upper-case verb; nullptr for a verb
// it does not run.
CommandHandler FindCommandHandler(std::string_view verb);

// Runs one script command line for the breeder in play with (x, y) as the
// trigger cell: trimmed of spaces, its placeholders expanded, split into
// verb and argument text, and handed to the verb's handler; an unknown verb
// does nothing. A CurrentSlot outside 1..8 is GameError(OutOfRange). The
// runner keeps nothing between calls and may be re-entered by its verbs.
void RunScriptCommand(Game& game, const std::string& line, int x, int y);

}  // namespace kv
