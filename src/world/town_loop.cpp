#include "world/town_loop.h"

#include "ui/game.h"

namespace kv {

// STAND-IN until the town loop is built: returns at once, as if the
// breeder had left the town.
void RunTownLoop(Game& game) {
  game.transcript.Add("RUNTOWNLOOP");
}

}  // namespace kv
