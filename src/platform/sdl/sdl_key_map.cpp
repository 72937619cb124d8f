/*
 * Turns SDL key codes into the classic virtual key codes that the window backend works with. The
 * backend calls it both for key-down events and when it scans SDL's keyboard state for a held key,
 * so one change here alters both paths. It keeps no state, and its input follows the keyboard
 * layout, since SDL key codes name what a key yields rather than where it sits.
 */
#include "platform/sdl/sdl_key_map.h"

#include <SDL.h>

#include "platform/virtual_keys.h"

namespace kv {

// Runs of consecutive codes are mapped by their offset from the first, which needs both numberings
// to rise in step; the switch takes single keys.
int VirtualKeyFromSdlKeycode(std::int32_t keycode) {
  // SDL names letter keys by their lower-case character: SDLK_c is 2 past SDLK_a, giving
  // Letter('A') + 2.
  if (keycode >= SDLK_a && keycode <= SDLK_z) return vk::Letter('A') + (keycode - SDLK_a);
  if (keycode >= SDLK_0 && keycode <= SDLK_9) return vk::Digit(0) + (keycode - SDLK_0);
  if (keycode >= SDLK_F1 && keycode <= SDLK_F12) return vk::FunctionKey(keycode - SDLK_F1 + 1);
  // Separate from F1 to F12 because SDL's codes have a gap after F12, where Print Screen, Insert
  // and the arrows lie.
  if (keycode >= SDLK_F13 && keycode <= SDLK_F24) return vk::kF13 + (keycode - SDLK_F13);
  if (keycode >= SDLK_KP_1 && keycode <= SDLK_KP_9) return vk::kNumpad1 + (keycode - SDLK_KP_1);
  switch (keycode) {
    case SDLK_BACKSPACE:
      return vk::kBackspace;
    case SDLK_TAB:
      return vk::kTab;
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER:
      return vk::kEnter;
    // Left and right merge, so a held-key query for kShift succeeds with either one down.
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return vk::kShift;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return vk::kControl;
    case SDLK_LALT:
    case SDLK_RALT:
      return vk::kAlt;
    case SDLK_PAUSE:
      return vk::kPause;
    case SDLK_CAPSLOCK:
      return vk::kCapsLock;
    case SDLK_ESCAPE:
      return vk::kEscape;
    case SDLK_SPACE:
      return vk::kSpace;
    case SDLK_PAGEUP:
      return vk::kPageUp;
    case SDLK_PAGEDOWN:
      return vk::kPageDown;
    case SDLK_END:
      return vk::kEnd;
    case SDLK_HOME:
      return vk::kHome;
    case SDLK_LEFT:
      return vk::kLeft;
    case SDLK_UP:
      return vk::kUp;
    case SDLK_RIGHT:
      return vk::kRight;
    case SDLK_DOWN:
      return vk::kDown;
    case SDLK_PRINTSCREEN:
      return vk::kPrintScreen;
    case SDLK_INSERT:
      return vk::kInsert;
    case SDLK_DELETE:
      return vk::kDelete;
    case SDLK_LGUI:
      return vk::kLeftWindows;
    case SDLK_RGUI:
      return vk::kRightWindows;
    case SDLK_APPLICATION:
      return vk::kApplications;
    // SDL numbers keypad 0 after keypad 9, so it cannot join the range above.
    case SDLK_KP_0:
      return vk::kNumpad0;
    case SDLK_KP_MULTIPLY:
      return vk::kNumpadMultiply;
    case SDLK_KP_PLUS:
      return vk::kNumpadPlus;
    case SDLK_KP_MINUS:
      return vk::kNumpadMinus;
    case SDLK_KP_PERIOD:
      return vk::kNumpadPeriod;
    case SDLK_KP_DIVIDE:
      return vk::kNumpadDivide;
    case SDLK_NUMLOCKCLEAR:
      return vk::kNumLock;
    case SDLK_SCROLLLOCK:
      return vk::kScrollLock;
    case SDLK_SEMICOLON:
      return vk::kSemicolon;
    case SDLK_EQUALS:
    case SDLK_PLUS:
      return vk::kEquals;
    case SDLK_COMMA:
      return vk::kComma;
    case SDLK_MINUS:
      return vk::kMinus;
    case SDLK_PERIOD:
      return vk::kPeriod;
    case SDLK_SLASH:
      return vk::kSlash;
    case SDLK_BACKQUOTE:
      return vk::kBackquote;
    case SDLK_LEFTBRACKET:
      return vk::kLeftBracket;
    case SDLK_BACKSLASH:
      return vk::kBackslash;
    case SDLK_RIGHTBRACKET:
      return vk::kRightBracket;
    case SDLK_QUOTE:
      return vk::kQuote;
    default:
      // The backend drops a key-down that maps to kNone.
      return vk::kNone;
  }
}

}  // namespace kv
