#include "world/career_end.h"

#include "model/files/kennel.h"
#include "model/model_state.h"
#include "ui/game.h"

namespace kv {

void EndCareerByDeath(Game& game) {
  const int slot = game.model.CurrentSlot;
  BreederInSlot(game.model, slot).Name = "(EMPTY)";
  game.session.QuitRequest = true;
  // Only careers own kennel entries; the breeders of a match do not.
  if (slot <= kCareerSlotCount) RemoveKennelEntriesOf(game.data, slot);
}

}  // namespace kv
