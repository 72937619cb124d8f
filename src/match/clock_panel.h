#pragma once

#include "match/match_view.h"

namespace kv {

struct Game;

// One frame of the turn clock between two turns, drawn over the report box:
// per breeder in the match a name and a bar for each of its fighters that
// may act, two columns 300 pixels apart, rows 57 apart. The fighter due
// flashes as the frame says (phase 0 a white box, phase 1 a full bar). Draws
// only.
void DrawClockPanel(Game& game, const MatchContext& context, const ClockFrame& frame);

// Seconds one clock frame lasts: shorter while the clock runs than while the
// due fighter flashes.
float ClockFrameSeconds(const ClockFrame& frame);

}  // namespace kv
