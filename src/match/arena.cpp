/*
 * Singles out one arena number for spectators and ambient sound.
 */
#include "match/arena.h"

namespace kv {

bool IsCrowdArena(int arena) {
  return arena == kCrowdArena;
}

std::string ArenaAmbientSound(int arena) {
  return arena == kCrowdArena ? "1" : "";
}

}  // namespace kv
