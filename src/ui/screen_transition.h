#pragma once

namespace kv {

struct Game;

// Blacks out the picture on show with one of eight animated wipes, drawn over
// GFXPage frame by frame at 0.03 s a frame, and returns when the whole screen
// is covered and presented (the growing discs of style 6 may leave corners).
// Styles: 1 closing frame, 2 random blocks, 3 curtains from the sides, 4 bars
// from top and bottom, 5 closing iris, 6 growing discs, 7 curtains, 8 spiral
// of blocks; 0, or any number outside 0 to 8, picks one of them at random.
// With sound the transition jingle plays once and the call returns after it
// has ended.
enum class TransitionSound { kSilent, kJingle };
void ScreenTransition(Game& game, int style, TransitionSound sound = TransitionSound::kSilent);

}  // namespace kv
