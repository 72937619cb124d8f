/*
 * Ties an encounter to the breeder in play, whose record is looked up at each call, so script
 * lines run with that breeder's current town or world cell. Hands are used directly as the index
 * into Kibbix.
 */
#include "world/encounter_context.h"

#include <algorithm>

#include "breeds/breed_names.h"
#include "ui/game.h"

namespace kv {

ViduzirRecord& EncounterContext::Breeder() const {
  return BreederInPlay(game.model);
}

KibbixRecord& EncounterContext::Hand(int hand) const {
  return Breeder().Kibbix[hand];
}

std::string EncounterContext::WildName() const {
  return DisplayBreedName(wild.Breed, wild.Omega != kFalse, false, &Breeder());
}

void EncounterContext::Command(const std::string& line) const {
  game.seams.run_script_command(game, line, Breeder().TownX, Breeder().TownY);
}

void EncounterContext::WorldCommand(const std::string& line) const {
  game.seams.run_script_command(game, line, Breeder().WorldX, Breeder().WorldY);
}

void ChangeBravado(ViduzirRecord& breeder, int delta) {
  // The sum is an int, clamped before it is narrowed: Bravado 98 with delta 5 ends at 100.
  breeder.Bravado = static_cast<std::int16_t>(std::clamp(breeder.Bravado + delta, 0, 100));
}

}  // namespace kv
