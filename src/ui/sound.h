#pragma once

#include <string>

namespace kv {

struct Game;

struct SoundOptions {
  bool dedicated = false;  // the 13 addressable channels instead of the round robin
  int channel = 0;         // 0: the next round-robin channel
  bool loop = false;
  int pan = 0;
};

// Plays a sound effect file ("gmdat\sfx\mnu\move.dat") as every screen does.
void PlaySound(Game& game, const std::string& path, const SoundOptions& options = {});

}  // namespace kv
