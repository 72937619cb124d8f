#include "ui/game_seams.h"

#include <string_view>

#include "ui/dialogs.h"
#include "ui/game.h"

namespace kv {

void KeepScriptCommandUnrun(Game& game, const std::string& line, int x, int y) {
  game.transcript.Add("UNRUN " + line + " @" + std::to_string(x) + "," + std::to_string(y));
}

std::string ExpandNewLinesOnly(Game& /*game*/, const std::string& text) {
  static constexpr std::string_view kNewLine = "&NEWLINE&";
  std::string out;
  out.reserve(text.size());
  std::size_t from = 0;
  // "A&NEWLINE&B" becomes A, a carriage return, B. The search resumes after each token, and the
  // tail is added last.
  for (std::size_t at = text.find(kNewLine); at != std::string::npos;
       at = text.find(kNewLine, from)) {
    out.append(text, from, at - from);
    out += '\r';
    from = at + kNewLine.size();
  }
  out.append(text, from);
  return out;
}

void ShowScreenNotBuiltYet(Game& game, const std::string& name, const std::string& detail) {
  // Noted first, because the message waits for the player.
  game.transcript.Add("SCREEN " + name + (detail.empty() ? "" : " " + detail));
  ShowMessage(game, "This screen (" + name + ") is not built yet.");
}

}  // namespace kv
