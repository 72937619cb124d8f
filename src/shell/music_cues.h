#pragma once

namespace kv {

struct Game;

// The sound cues the front-end screens share.

// Fades the music from the volume setting down to silence in steps of 5 and
// sets the volume back for the next track: every screen that changes the
// music does this first.
void FadeOutMusic(Game& game);

// The growl on dedicated channel 1 that greets the title and the main menu.
void PlayGrowl(Game& game);

}  // namespace kv
