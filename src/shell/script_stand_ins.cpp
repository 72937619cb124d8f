/*
 * Gives a game simple versions of two script seams, the command runner and the text token
 * expander. The command version shows signs and checks that a named script file can be resolved,
 * without running it. Both go in only while the seams still hold the functions a new Game starts
 * with, so whatever was installed earlier stays.
 */
#include "shell/script_stand_ins.h"

#include <array>
#include <functional>
#include <utility>

#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "ui/game.h"
#include "ui/sound.h"
#include "ui/text_panel.h"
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
  // Remembered so that a sign shown while the cursor is hidden does not bring it up afterwards.
  const bool cursor_shown = p.Input.CursorShown;
  ShowMouseCursor(p, false);
  PlaySound(game, kSpeakSound);
  DrawTextPanel(game, text, 2, 358, 635, 119,
                {.fill = Rgb(85, 0, 102),
                 .border = Rgb(255, 255, 255),
                 .bold = true,
                 .mask_op = rop::kSrcPaint,
                 .glyph_op = 0,
                 .centre = true});
  WaitForKeys(p);
  PlaySound(game, kSpeakSound);
  ShowMouseCursor(p, cursor_shown);
}

}  // namespace

void RunScriptCommandStandIn(Game& game, const std::string& line, int /*x*/, int /*y*/) {
  const std::string trimmed = TrimBlanks(line);
  const std::size_t space = trimmed.find(' ');
  // Without a space, find gives npos and substr takes the whole line, so a bare "sign" becomes the
  // verb SIGN with an empty text.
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
  // With no career in play, as with slot 0, breeder stays null: the name expands to nothing and
  // the pronouns to "he" and "his".
  if (slot >= 1 && slot <= kBreederSlotCount) breeder = &BreederInSlot(game.model, slot);
  // Odd portrait numbers are female: 3 gives "she", 4 gives "he".
  const bool female = breeder != nullptr && breeder->Portrait % 2 == 1;
  const std::array<std::pair<std::string, std::string>, 4> tokens = {{
      {"&PLAYERNAME&", breeder != nullptr ? breeder->Name : ""},
      {"&HEORSHE&", female ? "she" : "he"},
      {"&HERORHIS&", female ? "her" : "his"},
      {"&NEWLINE&", "\r"},
  }};
  std::string out = text;
  // A pass replaces at most one occurrence of each token, so three &NEWLINE& take three passes and
  // a fourth that finds nothing. Inserted values are searched as well; at the limit, tokens still
  // left stay in the text.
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

namespace {

// Whether the seam still holds the plain function a new Game starts with.
template <typename Signature>
bool HoldsGameStandIn(const std::function<Signature>& seam, Signature* stand_in) {
  // target gives null when the seam is empty or holds something other than a plain function
  // pointer, so a lambda counts as already replaced.
  Signature* const* held = seam.template target<Signature*>();
  return held != nullptr && *held == stand_in;
}

}  // namespace

void InstallScriptStandIns(Game& game) {
  GameSeams& seams = game.seams;
  if (HoldsGameStandIn(seams.run_script_command, &KeepScriptCommandUnrun)) {
    seams.run_script_command = RunScriptCommandStandIn;
  }
  if (HoldsGameStandIn(seams.expand_text_tokens, &ExpandNewLinesOnly)) {
    seams.expand_text_tokens = ExpandTextTokensStandIn;
  }
}

}  // namespace kv
