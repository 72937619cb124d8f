#pragma once

#include "ui/game_seams.h"

namespace kv {

struct Game;

// The INJURIES grid of a carried kibbix: a cell for each damaged part it may
// show, with its name and a bar of what is left. Returns the entry picked
// with Enter, Space or a click (a body-part type 1..60, 0 for the barding),
// or -1 for Escape (and F3 or "3" when allowed). An initial selection that
// has no cell highlights the first cell instead, so the pick is always one
// the grid offered; an empty grid returns -1.
int ShowInjuryList(Game& game, const InjuryListRequest& request);

}  // namespace kv
