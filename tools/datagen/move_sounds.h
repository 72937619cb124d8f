#pragma once

#include <vector>

#include "sound_effects.h"

namespace kv::datagen {

// The move sounds of the match screen that the first sound set left out
// ("sfx\mov\<name>.dat"): the numbered hits, gnashes, whips and snips, each
// louder and longer from 1 to 4, and one sound for each other name the
// combat engine and the move catalogue write.
std::vector<SoundEffect> MakeMoveSounds();

}  // namespace kv::datagen
