#pragma once

#include "ui/sound.h"  // FadeOutMusic, which the script verbs share

namespace kv {

struct Game;

// The sound cues the front-end screens share.

// The growl on dedicated channel 1 that greets the title and the main menu.
void PlayGrowl(Game& game);

}  // namespace kv
