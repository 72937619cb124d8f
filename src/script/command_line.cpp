/*
 * Splits script lines into verb and arguments, and cuts the arguments into fields and numbers.
 * Nothing is kept between calls; PopToken alone changes its input, shortening the caller's string
 * so that repeated calls walk the fields from left to right. The number readers share one rounding
 * to 16 bits.
 */
#include "script/command_line.h"

#include "util/game_error.h"
#include "util/rounding.h"
#include "util/text_edit.h"

namespace kv {

std::string TrimSpaces(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

CommandLine SplitCommandLine(std::string_view line) {
  const std::string trimmed = TrimSpaces(line);
  const std::size_t blank = trimmed.find(' ');
  if (blank == std::string::npos) return {UpperCase(trimmed), {}};
  return {UpperCase(std::string_view(trimmed).substr(0, blank)),
          TrimSpaces(std::string_view(trimmed).substr(blank + 1))};
}

std::string PopToken(std::string& text, std::string_view separator) {
  // An empty separator would be found at position 0, so it is treated as missing.
  const std::size_t at = separator.empty() ? std::string::npos : text.find(separator);
  if (at == std::string::npos) {
    std::string whole = std::move(text);
    // A moved-from string has no guaranteed content, so it is emptied explicitly.
    text.clear();
    return whole;
  }
  std::string token = text.substr(0, at);
  // Drops the token and one character more: "3,1,50" returns "3" and leaves "1,50".
  text.erase(0, at + 1);
  return token;
}

std::string TextBefore(std::string_view text, std::string_view separator) {
  const std::size_t at = text.find(separator);
  if (at == std::string_view::npos) {
    throw GameError(
        Failure::InvalidCall,
        "no \"" + std::string(separator) + "\" in the script text \"" + std::string(text) + "\"");
  }
  return std::string(text.substr(0, at));
}

std::int16_t WholeNumber(std::string_view text) {
  return Round16(LeadingNumber(text));
}

std::int16_t WholeNumberAfter(std::string_view text, FieldSeparator separator) {
  return Round16(NumberAfter(text, separator));
}

int NumberAfterLast(std::string_view text, char separator) {
  const std::size_t at = text.rfind(separator);
  return WholeNumber(at == std::string_view::npos ? text : text.substr(at + 1));
}

}  // namespace kv
