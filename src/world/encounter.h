#pragma once

namespace kv {

struct Game;

struct EncounterCall {
  int zone = 0;
  int backdrop = 0;  // 0: the zone's own
  bool forced = false;
  bool on_world = true;
};

// Meets what the zone holds. For now a stand-in: it notes
// "RUNENCOUNTER <zone> <backdrop> <forced 0|1> <on_world 0|1>" in the
// transcript and meets nothing.
void RunEncounter(Game& game, const EncounterCall& call);

}  // namespace kv
