/*
 * Runs a text box that holds control until the player confirms or cancels, then returns the
 * trimmed entry or the kEntryCancelled character as a string. Waiting keys are cleared before the
 * loop; each pass redraws the panel over the restored screen, ends the frame and then handles one
 * typed character. Classify and Accepts decide what may enter the text, while Enter, Backspace and
 * Escape are handled by their codes 13, 8 and 27.
 */
#include <string>

#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "platform/virtual_keys.h"
#include "ui/game.h"
#include "ui/screen_stack.h"
#include "ui/text_layout.h"
#include "ui/text_markup.h"
#include "ui/text_panel.h"
#include "ui/text_widgets.h"
#include "ui/widget_sound.h"
#include "util/leading_number.h"
#include "util/number_text.h"
#include "util/rounding.h"
#include "util/text_edit.h"

namespace kv {
namespace {

enum class CharClass { kLetterLike, kDigit, kPunctuation, kOther };

// Letters and the few characters that go with them in names; punctuation the
// fonts can draw that is not markup ("{", "}") and not "@", which the text
// renderer shows as a blank.
CharClass Classify(int c) {
  // Tested before the punctuation range, which also covers the double quote, ampersand and
  // apostrophe (34, 38, 39); these three therefore follow the rule for letters.
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ' ' || c == '"' || c == '&' ||
      c == '\'')
    return CharClass::kLetterLike;
  if (c >= '0' && c <= '9') return CharClass::kDigit;
  if ((c >= 33 && c <= 47) || (c >= 58 && c <= 63) || (c >= 91 && c <= 96))
    return CharClass::kPunctuation;
  // Control codes such as 8, 13 and 27 end up here, and Accepts refuses this class whatever the
  // options say.
  return CharClass::kOther;
}

bool Accepts(const TextEntryOptions& o, CharClass c) {
  switch (c) {
    case CharClass::kLetterLike:
      return !o.refuse_letters;
    case CharClass::kDigit:
      return o.allow_digits;
    case CharClass::kPunctuation:
      return o.allow_punctuation;
    default:
      return false;
  }
}

}  // namespace

std::string InputTextBox(Game& game, std::string_view prompt, int x, int y, int width,
                         const TextEntryOptions& o) {
  Platform& p = game.platform;
  InputState& in = p.Input;
  // Without a set limit the length follows from the box: a width of 230 allows 20 characters.
  const int max_length = o.max_length != 0 ? o.max_length : (width - 30) / 10;
  ClearHotRegions(in);
  const bool cursor_shown = in.CursorShown;
  ShowMouseCursor(p, false);
  ClearTypedChars(in);
  in.LastKey = vk::kNone;
  std::string entry = TrimBlanks(o.initial_text);
  // While this is set, the first accepted character replaces the initial text and Backspace clears
  // it whole; Enter returns it as it stands, and refused keys leave it alone.
  bool holding_place = o.initial_holds_place && !entry.empty();

  // The panel is as high as the prompt's lines need.
  const int lines =
      DrawTextBlock(game, prompt, x + 10, y + 40, width - 22, {.centre = true, .spacing = 1.5f});
  // Two prompt lines under a title make 30 + 35 + 30 = 95 pixels.
  const int height = 15 * lines + 35 + (o.title.empty() ? 0 : 30);

  StartFrame(p);
  BorrowedScreen under(game);
  std::string result;
  while (true) {
    under.Restore();
    DrawTextPanel(game, prompt, x, y, width, height,
                  {.title = o.title,
                   .fill = o.fill,
                   .border = o.border,
                   .mask_op = rop::kSrcPaint,
                   .centre = true});
    std::string shown = entry;
    // Grouping touches only the shown copy; the entry and the result keep the digits as typed.
    if (o.refuse_letters && o.group_digits)
      shown = NumberText(LeadingNumber(entry), {.thousands = true});
    if (!o.unit_text.empty()) shown += " " + o.unit_text;
    // The entry sits between outward-facing brackets.
    DrawTextCentred(game, ")" + shown + "(", y + height - 19, x, x + width,
                    {.glyph_op = rop::kSrcAnd, .bold = o.bold_entry});
    EndFrame(p, kMenuFrameTime);

    const int typed = TakeTypedChar(in);
    // An accepted character goes on to be appended below to the emptied entry. Backspace finds
    // nothing left to remove there, so its sound is played here.
    if (holding_place && (typed == 8 || Accepts(o, Classify(typed)))) {
      holding_place = false;
      entry.clear();
      if (typed == 8) PlayWidgetSound(game, WriteSoundPath(game.cosmetic_dice.RollDice(3, 1)));
    }
    // Worked out after the placeholder is cleared, so one that fills the box does not block the
    // character replacing it.
    const bool room = static_cast<int>(entry.size()) < max_length;
    if (typed == 13) {
      if (!entry.empty() || o.allow_empty) {
        result = TrimBlanks(entry);
        break;
      }
    } else if (typed == 8) {
      if (!entry.empty()) {
        entry.pop_back();
        PlayWidgetSound(game, WriteSoundPath(game.cosmetic_dice.RollDice(3, 1)));
      }
    } else if (typed == 27) {
      // Passed on as a key so that a typed Escape leaves by the same exit as a pressed one.
      in.LastKey = vk::kEscape;
    } else if (room && Accepts(o, Classify(typed))) {
      entry += static_cast<char>(typed);
      PlayWidgetSound(game, WriteSoundPath(game.cosmetic_dice.RollDice(3, 1)));
    }
    if (in.LastKey == vk::kEscape) {  // Escape typed, pressed or a right click
      ClearTypedChars(in);
      in.LastKey = vk::kNone;
      PlayWidgetSound(game, ui_sound::kBack);
      result = std::string(1, kEntryCancelled);
      break;
    }
  }
  // Keeps the key that ended the entry from reaching whatever reads LastKey next.
  in.LastKey = vk::kNone;
  ShowMouseCursor(p, cursor_shown);
  if (o.restore_screen) under.Restore();
  game.transcript.Add(
      "TYPED " + (result == std::string(1, kEntryCancelled) ? std::string("(Escape)") : result));
  return result;
}

}  // namespace kv
