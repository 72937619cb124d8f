#pragma once

#include <string>
#include <vector>

namespace kv {

struct Game;

// The credits text as the screen scrolls it: every line followed by a
// carriage return; a line starting with "[" is a heading, shown trimmed,
// without its brackets, bold and 20 pixels a letter.
std::string CreditsText(const std::vector<std::string>& lines);

// Scrolls the credits of gmdat\str\Credits.dat up over one of the two
// credits backgrounds, at a pixel a frame, over the credits music, until the
// text has gone or Enter, Space, Escape or a click ends it; then a wipe and
// the music fades out.
void ShowCredits(Game& game);

}  // namespace kv
