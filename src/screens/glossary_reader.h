#pragma once

#include <string>

namespace kv {

struct Game;

// A glossary page ("gmdat\str\gsy\<page>.dat") in a scrolling column on the
// right under the header "GLOSSARY" and "(" + caption + ")": held keys scroll
// it by pixels, the wheel 15 pixels a notch, the bar by dragging. Closes on
// Enter, Space, Escape, 6 and F6.
void ShowGlossary(Game& game, const std::string& page, const std::string& caption,
                  bool restore_background);

// The pixels the page scrolls: 15 a wrapped line beyond the 390 shown.
int GlossaryScrollRange(Game& game, const std::string& text);

}  // namespace kv
