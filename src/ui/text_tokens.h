#pragma once

#include <string>
#include <string_view>

namespace kv {

struct Game;

// The text with its "&NAME&" placeholders replaced, through the script
// layer's expander (game.seams.expand_text_tokens). Without one, only
// "&NEWLINE&" is replaced, by a carriage return.
std::string ExpandTextTokens(Game& game, std::string_view text);

}  // namespace kv
