#pragma once

#include <string_view>

namespace kv {

// The game's general reading of a number from the start of a text. Blanks
// (spaces, tabs, line feeds) are skipped everywhere, also between digits;
// then an optional sign, digits with an optional decimal point and an
// optional exponent ("E" or "D", an optional sign, digits), or a hexadecimal
// number after "&H" or an octal one after "&O". Reading stops at the first
// character that fits none of these; a text without a number reads 0.
// So "12,5" reads 12, "3 4" reads 34 and "x1" reads 0.
double LeadingNumber(std::string_view text);

// Where a field starts: the number read after the separator. When the text
// does not hold the separator, the whole text is read.
enum class FieldSeparator {
  FirstComma,
  LastComma,
  FirstColon,
  FirstSemicolon,
  FirstSlash,
  LastSlash,
};

double NumberAfter(std::string_view text, FieldSeparator separator);

}  // namespace kv
