#include "script/command_runner.h"

#include "model/model_state.h"
#include "platform/program_end.h"
#include "script/command_line.h"
#include "script/placeholders.h"
#include "ui/game.h"

namespace kv {

CommandHandler FindCommandHandler(std::string_view verb) {
  for (const CommandVerb& entry : CommandVerbs())
    if (entry.spelling == verb) return entry.handler;
  return nullptr;
}

void RunScriptCommand(Game& game, const std::string& line, int x, int y) {
  const CommandLine split = SplitCommandLine(ExpandScriptText(game, TrimSpaces(line)));
  ViduzirRecord& breeder = BreederInSlot(game.model, game.model.CurrentSlot);
  const CommandHandler handler = FindCommandHandler(split.verb);
  if (handler == nullptr) return;
  try {
    handler(game, CommandCall{split.verb, split.arguments, x, y, breeder});
  } catch (const QuitRequested&) {
    NoteWindowClose(game.session, WindowCloseFound::kInScript);
    throw;
  }
}

void VerbNotYetBuilt(Game& game, const CommandCall& call) {
  if (!game.transcript.on) return;
  game.transcript.Add("UNBUILT " + call.verb + (call.arguments.empty() ? "" : " ") +
                      call.arguments + " @" + std::to_string(call.x) + "," +
                      std::to_string(call.y));
}

}  // namespace kv
