#pragma once

#include <string>
#include <vector>

namespace kv::datagen {

constexpr int kSoundRate = 22050;

struct SoundEffect {
  std::string path;  // under gmdat, "sfx\mnu\move.dat"
  std::vector<float> samples;
};

// Every sound effect of the data set, synthesized.
std::vector<SoundEffect> MakeSoundEffects();

}  // namespace kv::datagen
