/*
 * Turns one line of script text into a call of a handler from the verb table, passing along the
 * table's variant.
 */
#include "script/command_runner.h"

#include "model/model_state.h"
#include "platform/program_end.h"
#include "script/command_line.h"
#include "script/placeholders.h"
#include "script/script_verbs.h"
#include "ui/game.h"

namespace kv {

CommandHandler FindCommandHandler(std::string_view verb) {
  const ScriptVerb* row = FindScriptVerb(verb);
  return row == nullptr ? nullptr : row->command;
}

void RunScriptCommand(Game& game, const std::string& line, int x, int y) {
  // Placeholders expand before the split, so an expanded value can supply the verb or its
  // arguments.
  const CommandLine split = SplitCommandLine(ExpandScriptText(game, TrimSpaces(line)));
  ViduzirRecord& breeder = BreederInPlay(game.model);
  const ScriptVerb* row = FindScriptVerb(split.verb);
  if (row == nullptr || row->command == nullptr) return;
  try {
    row->command(game, CommandCall{split.verb, split.arguments, x, y, breeder, row->variant});
  } catch (const QuitRequested&) {
    // Recorded before the rethrow, which lets the quit go on unwinding.
    NoteWindowClose(game.session, WindowCloseFound::kInScript);
    throw;
  }
}

}  // namespace kv
