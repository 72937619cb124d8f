#pragma once

#include "platform/surface.h"

namespace kv::datagen {

// The playing cards, 662 x 354, on a grid of 51 x 71 pixels with 50 x 70
// cards: faces in columns 0 to 12 (ace to king) and rows 0 to 3 (suits 1 to
// 4: suns, leaves, moons, flames); row 4 holds the mask in column 0 (the
// card black on white) and four card backs in columns 1 to 4. Faces and
// backs are black outside the card's rounded corners, so the game copies
// the mask with AND and then the face or back with OR.
Surface DrawCardSheet();

}  // namespace kv::datagen
