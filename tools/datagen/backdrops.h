#pragma once

#include <vector>

#include "platform/surface.h"

namespace kv::datagen {

// The backgrounds of encounters and matches (pxl\bck\Default\<n>.dat):
// 320 x 169 views of the country a kibbix is met in. The numbers are those
// the zones' backdrop lists name, and 0, the view over open water that a
// kibbix landed by fishing is met against.
constexpr int kBackdropWidth = 320;
constexpr int kBackdropHeight = 169;

// Every backdrop number the data set draws, 0 first.
std::vector<int> BackdropNumbers();

// Throws std::logic_error for a number without a picture.
Surface DrawBackdrop(int number);

}  // namespace kv::datagen
