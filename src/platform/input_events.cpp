/*
 * Turns window events into the state that the screens poll. Key presses go to LastKey, typed
 * characters to LastKeyChar with a queue behind it, and the pointer to hot regions. A click or
 * move looks up the region under it through RegionAt; a left click that hits none becomes a key
 * press, under the same 15 ms rule as the keyboard.
 */
#include "platform/input_events.h"

#include <string>
#include <utility>

#include "platform/platform.h"
#include "platform/virtual_keys.h"
#include "util/game_error.h"

namespace kv {

HotRegion& HotRegionTable::operator[](int n) {
  // Shares the range check of the const version; the cast is sound because this table is not
  // const.
  return const_cast<HotRegion&>(std::as_const(*this)[n]);
}

const HotRegion& HotRegionTable::operator[](int n) const {
  if (n < 1 || n > kCount) {
    throw GameError(Failure::OutOfRange, "Hot region " + std::to_string(n) + " out of range");
  }
  return regions_[static_cast<std::size_t>(n - 1)];
}

void OnKeyDown(InputState& input, int key, std::uint32_t tick) {
  // The sum is taken in 64 bits: near the top of the tick range it must not
  // wrap into a small number that every later tick would pass.
  const bool waited =
      static_cast<std::uint64_t>(tick) >= static_cast<std::uint64_t>(input.LastKeyTime) + 15;
  // After a press at 100, one at 114 is dropped and one at 115 taken. A dropped press leaves
  // LastKeyTime alone, so it does not prolong the gap.
  const bool wrapped = tick < input.LastKeyTime;
  if (!waited && !wrapped) return;
  input.LastKey = key;
  input.LastKeyTime = tick;
}

void OnKeyPress(InputState& input, int character) {
  constexpr std::size_t kMostTypedAhead = 256;
  // The queue is tested too, so that a new character cannot overtake those waiting when
  // LastKeyChar was emptied elsewhere.
  if (input.LastKeyChar == 0 && input.TypedAhead.empty())
    input.LastKeyChar = character;
  else if (input.TypedAhead.size() < kMostTypedAhead)
    input.TypedAhead.push_back(character);
}

std::int32_t TakeTypedChar(InputState& input) {
  const std::int32_t taken = input.LastKeyChar;
  input.LastKeyChar = 0;
  // With a waiting and b, c queued, this returns a, leaves b in LastKeyChar and c in the queue.
  if (!input.TypedAhead.empty()) {
    input.LastKeyChar = input.TypedAhead.front();
    input.TypedAhead.pop_front();
  }
  return taken;
}

void ClearTypedChars(InputState& input) {
  input.LastKeyChar = 0;
  input.TypedAhead.clear();
}

namespace {

// The highest-numbered enabled region containing the point, or 0.
int RegionAt(const InputState& input, int x, int y) {
  // Counting down settles overlaps: a region laid over another needs the higher number to win.
  for (int n = HotRegionTable::kCount; n >= 1; --n) {
    const HotRegion& r = input.HotRegions[n];
    if (r.Enabled && r.Contains(x, y)) return n;
  }
  return 0;
}

}  // namespace

void OnMouseDown(InputState& input, MouseButton button, int x, int y, std::uint32_t tick) {
  switch (button) {
    case MouseButton::Left: {
      const int n = RegionAt(input, x, y);
      if (n == 0) {
        OnKeyDown(input, vk::kLeftClick, tick);
        return;
      }
      // Leaves one region clicked at most. The flag stays set until another region is clicked or
      // the flags are cleared.
      for (HotRegion& r : input.HotRegions) r.Clicked = false;
      input.HotRegions[n].Clicked = true;
      return;
    }
    case MouseButton::Right:
      OnKeyDown(input, vk::kRightClick, tick);
      return;
    case MouseButton::Middle:
      return;
  }
}

void OnMouseMove(InputState& input, int x, int y) {
  input.MouseX = x;
  input.MouseY = y;
  for (HotRegion& r : input.HotRegions) r.Hover = false;
  // RegionAt gives 0 for no region, which the table would refuse as an index.
  if (const int n = RegionAt(input, x, y)) input.HotRegions[n].Hover = true;
}

void SetHotRegion(InputState& input, int n, int x, int y, int w, int h) {
  HotRegion& r = input.HotRegions[n];
  r.X = x;
  r.Y = y;
  r.W = w;
  r.H = h;
  r.Enabled = true;
}

void ClearHotRegions(InputState& input) {
  for (HotRegion& r : input.HotRegions) {
    // The rectangles stay, but RegionAt passes over disabled regions.
    r.Enabled = false;
    r.Clicked = false;
    r.Hover = false;
  }
}

std::int32_t ReadMouseWheel(InputState& input) {
  const std::int32_t moved = input.MouseWheel;
  // Two notches between reads give 240, and the next read 0.
  input.MouseWheel = 0;
  return moved;
}

bool IsKeyHeld(Platform& p, int virtual_key) {
  return p.Device->IsKeyDown(virtual_key) && p.Device->IsForeground();
}

void ShowMouseCursor(Platform& p, bool show) {
  p.Device->ShowPointer(show);
  p.Input.CursorShown = show;
}

}  // namespace kv
