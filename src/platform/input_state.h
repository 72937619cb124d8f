#pragma once

#include <array>
#include <cstdint>
#include <deque>

#include "platform/virtual_keys.h"

namespace kv {

// One clickable rectangle of the current screen. It covers the columns X to
// X + W - 1 and the rows Y to Y + H - 1.
struct HotRegion {
  int X = 0;
  int Y = 0;
  int W = 0;
  int H = 0;
  bool Enabled = false;
  bool Hover = false;
  bool Clicked = false;

  bool Contains(int x, int y) const { return x >= X && x <= X + W - 1 && y >= Y && y <= Y + H - 1; }
};

// The 53 regions, numbered 1 to 53 as the screens use them. A number outside
// that range is a failure (GameError), never a stray write.
class HotRegionTable {
 public:
  static constexpr int kCount = 53;

  HotRegion& operator[](int n);
  const HotRegion& operator[](int n) const;

  auto begin() { return regions_.begin(); }
  auto end() { return regions_.end(); }
  auto begin() const { return regions_.begin(); }
  auto end() const { return regions_.end(); }

 private:
  std::array<HotRegion, kCount> regions_{};
};

// The input values the running screen polls and clears. Events only set them.
struct InputState {
  // The virtual-key code of the last accepted press; vk::kLeftClick for a
  // click outside every region.
  std::int32_t LastKey = vk::kNone;
  std::uint32_t LastKeyTime = 0;  // tick count (ms) when LastKey was last set
  std::int32_t LastKeyChar = 0;   // the next typed character not yet consumed
  // Characters typed after LastKeyChar, oldest first: each moves up into
  // LastKeyChar when the one before is taken (TakeTypedChar).
  std::deque<std::int32_t> TypedAhead;
  int MouseX = 0;
  int MouseY = 0;
  bool CursorShown = false;
  HotRegionTable HotRegions;
  std::int32_t MouseWheel = 0;  // wheel movement since the last ReadMouseWheel, 120 a notch
};

}  // namespace kv
