#pragma once

namespace kv::vk {

// The classic virtual-key codes the game reads from LastKey and IsKeyHeld,
// and that input scripts name by number. Mouse clicks reach LastKey as 1
// (left, or a click outside every region) and 27 (right, the same code as
// Escape).
inline constexpr int kLeftClick = 1;
inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kShift = 16;
inline constexpr int kControl = 17;
inline constexpr int kAlt = 18;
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
inline constexpr int kInsert = 45;
inline constexpr int kDelete = 46;
inline constexpr int kF1 = 112;

// The code of a digit or capital letter key is its character ("0".."9",
// "A".."Z").
constexpr int Letter(char upper) { return static_cast<int>(upper); }
constexpr int Digit(int d) { return '0' + d; }

}  // namespace kv::vk
