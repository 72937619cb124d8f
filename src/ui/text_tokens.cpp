/*
 * Copies the text in one left-to-right pass, run by run between placeholders, unless an installed
 * expander takes over the whole job.
 */
#include "ui/text_tokens.h"

#include "ui/game.h"

namespace kv {

std::string ExpandTextTokens(Game& game, std::string_view text) {
  if (game.seams.expand_text_tokens) return game.seams.expand_text_tokens(game, std::string(text));
  static constexpr std::string_view kNewLine = "&NEWLINE&";
  std::string out;
  out.reserve(text.size());
  std::size_t from = 0;
  for (std::size_t at = text.find(kNewLine); at != std::string_view::npos;
       at = text.find(kNewLine, from)) {
    out.append(text, from, at - from);
    out += '\r';
    from = at + kNewLine.size();
  }
  // With no placeholder found, from is still 0 and this copies everything.
  out.append(text, from);
  return out;
}

}  // namespace kv
