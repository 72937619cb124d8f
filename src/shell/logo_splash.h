#pragma once

namespace kv {

struct Game;

// The maker's logo: a fade from black, the eleven letters revealed one by one
// in a random order with a blip each, then the claw scratches with a howl and
// a slash, and a curtain wipe. Enter, Space or a click skips it at once,
// without the wipe. Loads the title picture into Screens; returns with
// LastKey cleared.
void ShowLogoSplash(Game& game);

// Frames the splash shows when nobody skips it, before its wipe.
inline constexpr int kLogoSplashFrames = 219;

}  // namespace kv
