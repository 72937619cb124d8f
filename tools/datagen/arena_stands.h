#pragma once

#include "paint_canvas.h"

namespace kv::datagen {

// The crowd arena's stands: rising tiers full of spectators from top down to
// the arena wall, whose foot is at bottom, across the whole canvas.
void PaintCrowdStands(Canvas& canvas, float top, float bottom, unsigned seed);

// Two banner poles at the arena's near corners, left and right of the floor
// where the fighters stand.
void PaintArenaBanners(Canvas& canvas, float foot_y, unsigned seed);

}  // namespace kv::datagen
