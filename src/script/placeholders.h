#pragma once

#include <string>
#include <string_view>

namespace kv {

struct Game;

// The script interpreter's expander of "&NAME&" placeholders for the breeder
// in play (game.model.CurrentSlot); the game reaches it through ui's
// ExpandTextTokens. With no breeder in play the breeder's placeholders read
// as for a blank breeder. A breed number beyond 16 bits is
// GameError(Overflow).
std::string ExpandScriptText(Game& game, std::string_view text);

}  // namespace kv
