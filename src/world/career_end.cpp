#include "world/career_end.h"

#include <string>

#include "model/files/careers.h"
#include "model/files/careers_file.h"
#include "model/model_state.h"
#include "ui/game.h"

namespace kv {

void EndCareerByDeath(Game& game) {
  const int slot = game.model.CurrentSlot;
  game.session.QuitRequest = true;
  // Only careers own kennel entries and town copies; the breeders of a
  // match do not, and are never saved.
  if (slot >= 1 && slot <= kCareerSlotCount)
    EndCareerInSlot(game.model, game.data, slot);
  else
    BreederInSlot(game.model, slot).Name = std::string(kFreeSlotName);
}

}  // namespace kv
