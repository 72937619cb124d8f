#include "shell/script_stand_ins.h"

#include <array>
#include <utility>

#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "ui/game.h"
#include "ui/sign_panel.h"
#include "ui/sound.h"
#include "util/text_edit.h"

namespace kv {

namespace {

constexpr const char* kSpeakSound = "gmdat\\sfx\\msc\\speak.dat";
// A text that puts a placeholder back each time it is expanded must not
// expand for ever.
constexpr int kMostExpansionPasses = 64;

void ShowSign(Game& game, const std::string& text) {
  Platform& p = game.platform;
  ClearHotRegions(p.Input);
  const bool cursor_shown = p.Input.CursorShown;
  ShowMouseCursor(p, false);
  PlaySound(game, kSpeakSound);
  DrawSignPanel(game, text, kSignAlongTheBottom, {.bold = true});
  WaitForKeys(p);
  PlaySound(game, kSpeakSound);
  ShowMouseCursor(p, cursor_shown);
}

}  // namespace

void RunScriptCommandStandIn(Game& game, const std::string& line, int /*x*/, int /*y*/) {
  const std::string trimmed = TrimBlanks(line);
  const std::size_t space = trimmed.find(' ');
  const std::string verb = UpperCase(trimmed.substr(0, space));
  const std::string rest = space == std::string::npos ? "" : TrimBlanks(trimmed.substr(space + 1));
  if (verb == "SIGN") {
    ShowSign(game, rest);
  } else if (verb == "SCRIPT") {
    // Resolve names the missing file in its GameError.
    game.data.Resolve("gmdat\\esc\\" + rest + ".dat");
  }
}

std::string ExpandTextTokensStandIn(Game& game, const std::string& text) {
  const ViduzirRecord* breeder = nullptr;
  const int slot = game.model.CurrentSlot;
  if (slot >= 1 && slot <= kBreederSlotCount) breeder = &BreederInSlot(game.model, slot);
  const bool female = breeder != nullptr && breeder->Portrait % 2 == 1;
  const std::array<std::pair<std::string, std::string>, 4> tokens = {{
      {"&PLAYERNAME&", breeder != nullptr ? breeder->Name : ""},
      {"&HEORSHE&", female ? "she" : "he"},
      {"&HERORHIS&", female ? "her" : "his"},
      {"&NEWLINE&", "\r"},
  }};
  std::string out = text;
  for (int pass = 0; pass < kMostExpansionPasses; ++pass) {
    bool replaced = false;
    for (const auto& [token, value] : tokens) {
      const std::size_t at = out.find(token);
      if (at == std::string::npos) continue;
      out.replace(at, token.size(), value);
      replaced = true;
    }
    if (!replaced) break;
  }
  return out;
}

void InstallScriptStandIns(Game& game) {
  if (!game.seams.run_script_command) game.seams.run_script_command = RunScriptCommandStandIn;
  if (!game.seams.expand_text_tokens) game.seams.expand_text_tokens = ExpandTextTokensStandIn;
}

}  // namespace kv
