#pragma once

#include <string>

namespace kv {

// The crowd arena, backdrop 1, is the only one with spectators: they cheer
// and boo, and their murmur loops as its ambient sound.
inline constexpr int kCrowdArena = 1;

bool IsCrowdArena(int arena);
// The name of the arena's looping ambient sound (gmdat\sfx\amb\<name>.dat);
// empty for an arena without one.
std::string ArenaAmbientSound(int arena);

}  // namespace kv
