#pragma once

#include <string>

#include "platform/virtual_keys.h"
#include "ui/scroll_bar.h"

namespace kv {

struct Game;

// The key that opens the glossary from a screen and closes it again.
inline constexpr int kGlossaryKey = vk::FunctionKey(6);

// A glossary page ("gmdat\str\gsy\<page>.dat") in a scrolling column on the
// right under the header "GLOSSARY" and "(" + caption + ")": held keys scroll
// it by pixels, the wheel 15 pixels a notch, the bar by dragging. Closes on
// Enter, Space, Escape, 6 and F6.
void ShowGlossary(Game& game, const std::string& page, const std::string& caption,
                  bool restore_background);

// The pixels the page scrolls: 15 a wrapped line beyond the 390 shown.
int GlossaryScrollRange(Game& game, const std::string& text);
// The page's text as the reader shows it.
std::string ReadGlossaryPage(Game& game, const std::string& page);
// One frame of the page (of the scroll range GlossaryScrollRange gives)
// scrolled down by offset pixels, not presented.
void DrawGlossaryFrame(Game& game, const std::string& text, const std::string& caption, int range,
                       int offset);
// The bar's thumb and step for the scroll range.
ScrollGeometry GlossaryScrollGeometry(int range);

}  // namespace kv
