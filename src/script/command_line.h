#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "util/leading_number.h"

namespace kv {

// A script line split into its verb (upper case) and its argument text
// (case kept).
struct CommandLine {
  std::string verb;
  std::string arguments;
};

// The text without spaces at either end; unlike TrimBlanks, tabs stay, so a
// tab after a verb keeps it one word with what follows.
std::string TrimSpaces(std::string_view text);

// Splits at the first space: the verb is the text before it, upper-cased,
// the argument text the rest trimmed of spaces. A line without a space is
// all verb. The line is trimmed of spaces first.
CommandLine SplitCommandLine(std::string_view line);

// Cuts the text in front of the first exact occurrence of the separator off
// `text` and returns it; the separator goes too. Without the separator the
// whole text is returned and `text` is left empty.
std::string PopToken(std::string& text, std::string_view separator);

// What stands before the first occurrence of the separator. A missing
// separator is the script error GameError(InvalidCall) naming the text.
std::string TextBefore(std::string_view text, std::string_view separator);

// A whole number read from the start of the text with the game's leading-
// number rule, halves to even; beyond 16 bits it is GameError(Overflow).
std::int16_t WholeNumber(std::string_view text);
// The same for the field after a separator (the whole text without it).
std::int16_t WholeNumberAfter(std::string_view text, FieldSeparator separator);
// The same for the field after the last occurrence of the separator.
int NumberAfterLast(std::string_view text, char separator);

}  // namespace kv
