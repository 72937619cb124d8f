#pragma once

#include <functional>

#include "model/rules/kibbix_generation.h"
#include "records/kibbix_record.h"

namespace kv {

struct Game;

struct EncounterCall {
  int zone = 0;
  int backdrop = 0;      // 0: one of the zone's backdrops
  bool forced = false;   // roll again until something is met
  bool on_world = true;  // special encounters may be met
};

// Where the resolver's kibbix come from. The game generates them; a test
// hands in its own, so that forced dice cover only the encounter's rolls.
struct EncounterSources {
  std::function<KibbixRecord(Game&, const WildKibbixOptions&)> wild_kibbix;
  std::function<KibbixRecord(Game&, const GenerateKibbixOptions&)> fellow_kibbix;
};

// The generators of the game: GenerateWildKibbix and GenerateKibbix on the rules' dice.
EncounterSources GeneratedEncounterSources();

// Meets what the zone holds: a wild kibbix to catch, a fellow breeder's
// challenge, an ambush or a special encounter, each of which the breeder may
// spot and decline. Every change lands in the breeder record at once; after
// a death the slot reads "(EMPTY)" and QuitRequest is set. The encounter
// screen stays on the back buffer for the caller to redraw over. Notes
// "RUNENCOUNTER <zone> <backdrop> <forced 0|1> <on_world 0|1>" first.
void RunEncounter(Game& game, const EncounterCall& call);
void RunEncounter(Game& game, const EncounterCall& call, const EncounterSources& sources);

}  // namespace kv
