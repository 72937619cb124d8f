#pragma once

#include <cstdint>

#include "platform/input_event.h"
#include "platform/input_state.h"

namespace kv {

struct Platform;

// What the window's key and mouse events do to the polled input state. They
// take the tick count (ms) so that they can be driven from tests.

// Records a key press, unless it comes less than 15 ms after the last one
// accepted (a press after the tick count wrapped is always accepted).
void OnKeyDown(InputState& input, int key, std::uint32_t tick);
// Records a typed character: in LastKeyChar when none is waiting there,
// otherwise queued behind it, so that brisk typing loses nothing. (A queue
// far longer than anyone types ahead drops the newest.)
void OnKeyPress(InputState& input, int character);
// Takes LastKeyChar (0 when nothing was typed) and moves the next queued
// character into it.
std::int32_t TakeTypedChar(InputState& input);
// Forgets every typed character not yet taken.
void ClearTypedChars(InputState& input);
// Left: the highest-numbered enabled region under the pointer is clicked,
// elsewhere the click arrives as key 1; right arrives as key 27 (Escape);
// middle does nothing.
void OnMouseDown(InputState& input, MouseButton button, int x, int y, std::uint32_t tick);
// Records the pointer position and hovers the highest-numbered enabled region.
void OnMouseMove(InputState& input, int x, int y);

// Defines region n (1 to 53) and enables it; its Hover and Clicked flags keep
// their values. Another n is a failure.
void SetHotRegion(InputState& input, int n, int x, int y, int w, int h);
// Disables all 53 regions and clears their Hover and Clicked flags.
void ClearHotRegions(InputState& input);
// The wheel movement since the previous read, 120 a notch.
std::int32_t ReadMouseWheel(InputState& input);

// The key (or mouse button 1, 2, 4) is down and the window is in front.
bool IsKeyHeld(Platform& p, int virtual_key);
// Shows or hides the pointer and records it in CursorShown.
void ShowMouseCursor(Platform& p, bool show);

}  // namespace kv
