#pragma once

#include "platform/input_state.h"

namespace kv {

// The widgets mark their clickable parts in the hot regions with sizes of
// their own; a watcher of the frames (a test, the content run, the
// autoplayer) tells from those regions which widget waits for the player,
// as the player tells it from the screen.

// The YES and NO buttons of a yes/no question (regions 1 and 2).
inline constexpr int kYesNoButtonWidth = 33;
inline constexpr int kYesNoButtonHeight = 16;
// An entry of a list menu, and of a title menu (the main menu, the slots).
inline constexpr int kListMenuEntryHeight = 14;
inline constexpr int kTitleMenuEntryHeight = 20;
// A wait for a key takes a click anywhere on the screen as its region 1.
inline constexpr int kWholeScreenWidth = 640;
inline constexpr int kWholeScreenHeight = 480;

// A yes/no question waits for its answer (NO is chosen when it opens).
bool YesNoShowing(const InputState& input);
// A sign or another wait for a key that a click anywhere also ends.
bool SignShowing(const InputState& input);
// The entries of the list menu on show; 0 when none shows.
int ListMenuEntries(const InputState& input);
// The entries of the title menu on show; 0 when none shows.
int TitleMenuEntries(const InputState& input);

}  // namespace kv
