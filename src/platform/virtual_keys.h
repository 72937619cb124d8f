#pragma once

#include <initializer_list>
#include <string>

namespace kv::vk {

// The classic virtual-key codes the game reads from LastKey and IsKeyHeld,
// and that input scripts name by number. Mouse clicks reach LastKey as 1
// (left, or a click outside every region) and 27 (right, the same code as
// Escape).
inline constexpr int kNone = 0;  // LastKey when nothing is waiting
inline constexpr int kLeftClick = 1;
inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kShift = 16;
inline constexpr int kControl = 17;
inline constexpr int kAlt = 18;
inline constexpr int kPause = 19;
inline constexpr int kCapsLock = 20;
inline constexpr int kEscape = 27;
inline constexpr int kRightClick = 27;
inline constexpr int kSpace = 32;
inline constexpr int kPageUp = 33;
inline constexpr int kPageDown = 34;
inline constexpr int kEnd = 35;
inline constexpr int kHome = 36;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kPrintScreen = 44;
inline constexpr int kInsert = 45;
inline constexpr int kDelete = 46;
inline constexpr int kLeftWindows = 91;
inline constexpr int kRightWindows = 92;
inline constexpr int kApplications = 93;
inline constexpr int kNumpad0 = 96;
inline constexpr int kNumpad1 = 97;
inline constexpr int kNumpadMultiply = 106;
inline constexpr int kNumpadPlus = 107;
inline constexpr int kNumpadMinus = 109;
inline constexpr int kNumpadPeriod = 110;
inline constexpr int kNumpadDivide = 111;
inline constexpr int kF1 = 112;
inline constexpr int kF13 = 124;
inline constexpr int kNumLock = 144;
inline constexpr int kScrollLock = 145;
inline constexpr int kSemicolon = 186;
inline constexpr int kEquals = 187;  // "=" and "+"
inline constexpr int kComma = 188;
inline constexpr int kMinus = 189;
inline constexpr int kPeriod = 190;
inline constexpr int kSlash = 191;
inline constexpr int kBackquote = 192;
inline constexpr int kLeftBracket = 219;
inline constexpr int kBackslash = 220;
inline constexpr int kRightBracket = 221;
inline constexpr int kQuote = 222;

// IsKeyHeld and the hold/release script commands name the mouse buttons by
// these codes (LastKey never holds 2 or 4).
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;

// The code of a digit or capital letter key is its character ("0".."9",
// "A".."Z").
constexpr int Letter(char upper) {
  return static_cast<int>(upper);
}
constexpr int Digit(int d) {
  return '0' + d;
}
// Function key Fn, n from 1: the keys of numbered entries.
constexpr int FunctionKey(int n) {
  return kF1 + n - 1;
}

// A list of key codes as the game writes it in texts: "|13|32|1|".
inline std::string KeyList(std::initializer_list<int> keys) {
  std::string list = "|";
  for (const int key : keys) list += std::to_string(key) + "|";
  return list;
}

}  // namespace kv::vk
