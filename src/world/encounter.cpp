#include "world/encounter.h"

#include <string>

#include "ui/game.h"

namespace kv {

void RunEncounter(Game& game, const EncounterCall& call) {
  game.transcript.Add("RUNENCOUNTER " + std::to_string(call.zone) + " " +
                      std::to_string(call.backdrop) + " " + (call.forced ? "1" : "0") + " " +
                      (call.on_world ? "1" : "0"));
}

}  // namespace kv
