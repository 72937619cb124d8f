#pragma once

#include <cstdint>

#include "platform/virtual_keys.h"

namespace kv {

// Mouse buttons, numbered like the classic button masks the screens know.
enum class MouseButton : int { Left = 1, Right = 2, Middle = 4 };

// One thing that happened to the window, as a backend reports it.
struct InputEvent {
  enum class Kind {
    KeyDown,      // key: virtual-key code
    KeyChar,      // key: character code (ASCII)
    MouseMove,    // x, y in 640 x 480 screen pixels
    MouseDown,    // button, x, y
    Wheel,        // amount: 120 per notch, positive away from the player
    KeyHold,      // key: held down from now on (scripted input only)
    KeyRelease,   // key: let go (scripted input only)
    Minimised,    // the window was minimised
    Restored,     // the window came back from being minimised
    FocusLost,    // another window took the foreground
    FocusGained,  // the window is in front again
    Quit,         // the window was closed
  };

  Kind kind = Kind::KeyDown;
  int key = vk::kNone;  // a virtual-key code, or a typed character
  int x = 0;
  int y = 0;
  MouseButton button = MouseButton::Left;
  int amount = 0;
};

}  // namespace kv
