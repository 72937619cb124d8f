#pragma once

#include "platform/input_events.h"
#include "platform/virtual_keys.h"

namespace kv {

// The first frames of a menu that opens while the player may still be
// pressing keys for what came before it (the command menu after the bars and
// the clock, the fielding menu after a message) take no key and no click: a
// player needs about a quarter of a second to see a menu that has just opened
// (a quick reaction to a sight takes a fifth to a quarter of one), so what
// reaches it sooner was pressed for what came before, and would choose from a
// menu never seen. Eight frames of a menu's 0.03 s, counted as they are
// shown: 0.24 s.
inline constexpr int kUnseenMenuFrames = 8;

// Drops a key or click that came before the menu could be seen; the
// pointer's place, which only moves the highlight, stays.
inline void DropUnseenInput(InputState& in) {
  in.LastKey = vk::kNone;
  ClearTypedChars(in);
  for (HotRegion& r : in.HotRegions) r.Clicked = false;
}

}  // namespace kv
