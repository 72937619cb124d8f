#pragma once

namespace kv {

struct Game;

struct EncounterCall {
  int zone = 0;
  int backdrop = 0;  // 0: the zone's own
  bool forced = false;
  bool on_world = true;
};

// One encounter in the zone: wild kibbix, a fellow breeder or a special
// encounter, with its screens. It may end in the breeder's death. It first
// notes "RUNENCOUNTER <zone> <backdrop> <forced 0|1> <on_world 0|1>" in the
// transcript.
void RunEncounter(Game& game, const EncounterCall& call);

}  // namespace kv
