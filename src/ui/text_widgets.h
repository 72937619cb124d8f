#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/surface.h"

namespace kv {

struct Game;

// How a speech box looks. The defaults are the style every caller uses:
// light bold text on dark blue with a white border.
struct SpeechBoxOptions {
  std::string speaker{};  // name shown in a tag above the box; empty for none
  int portrait = 0;       // 1 and up: a portrait of game.ui.NPCPortraits; 0 for none
  Colour fill = Rgb(0, 51, 153);
  Colour border = Rgb(255, 255, 255);
  bool bold = true;
  bool centred = false;
  std::uint32_t mask_op = rop::kSrcPaint;
  std::uint32_t glyph_op = 0;
};

// What a character says, in a box at (x, y) of width x height: the text (its
// placeholders expanded) types itself out two characters a frame with a
// babble; Enter, Space or a click first completes it, then closes the box.
// The box stays drawn on GFXPage.
void ShowSpeechBox(Game& game, std::string_view text, int x, int y, int width, int height,
                   const SpeechBoxOptions& options = {});

// Which characters a text entry accepts, and how it looks.
struct TextEntryOptions {
  std::string title{};  // panel title; empty for none
  Colour fill = Rgb(240, 240, 208);
  Colour border = Rgb(170, 0, 0);
  int max_length = 0;  // most characters; 0 = (width - 30) \ 10
  std::string initial_text{};
  // The initial text only holds the place: the first character typed, or a
  // Backspace, replaces it whole, and Enter with nothing typed returns it.
  bool initial_holds_place = false;
  // Letters, space, '"', '&' and '\'' are accepted unless letters are refused;
  // digits when allowed; the other printable punctuation only when allowed.
  bool allow_digits = true;
  bool refuse_letters = false;
  bool allow_punctuation = false;
  bool group_digits = false;  // with letters refused: shown as a number with "," groups
  std::string unit_text{};    // shown after the entry ("Coins"); empty for none
  bool bold_entry = false;
  bool allow_empty = false;     // Enter accepted on an empty entry
  bool restore_screen = false;  // put the screen found at entry back
};

// The Escape character (27) that InputTextBox returns when cancelled.
inline constexpr char kEntryCancelled = 27;

// Asks for one line of text in a panel at (x, y) with the prompt word-wrapped
// in it. Returns the entry trimmed of spaces after Enter, or a text of the
// single character 27 after Escape or a right click.
std::string InputTextBox(Game& game, std::string_view prompt, int x, int y, int width,
                         const TextEntryOptions& options = {});

}  // namespace kv
