#pragma once

#include <cstdint>

namespace kv {

// The classic virtual-key code the game uses for an SDL key code (layout
// aware: the key that types "a" is 65 on any layout), or 0 for keys the game
// has no code for.
int VirtualKeyFromSdlKeycode(std::int32_t keycode);

}  // namespace kv
