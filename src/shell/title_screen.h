#pragma once

namespace kv {

struct Game;
struct FrontEnd;

// The title screen: the title picture with blinking eyes and "- PRESS START -"
// blinking in odd seconds over the title music. Enter, Space or a click opens
// the main menu; when the title music has ended by itself the credits run.
// Either way it starts afresh afterwards. It never returns: the run ends
// from the main menu's Quit or by closing the window.
[[noreturn]] void ShowTitleScreen(Game& game, FrontEnd& front);

}  // namespace kv
