#pragma once

#include <string>

namespace kv {

struct Game;

// "SIGN <text>": the text (placeholders and markup allowed) in the sign
// panel along the bottom of the screen, with the speaking sound before and
// after, until Enter, Space or a click. A sign that puts a question
// (PuttingQuestion) is drawn and does not wait: its answers follow at once.
void ShowSign(Game& game, const std::string& text);

}  // namespace kv
