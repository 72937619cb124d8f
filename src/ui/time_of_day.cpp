/*
 * Chooses between two clocks afresh on each call.
 */
#include "ui/time_of_day.h"

#include "ui/game.h"

namespace kv {

double TimeOfDay(Game& game) {
  if (game.session.SecondsOfDay) return game.session.SecondsOfDay();
  return game.platform.Device->SecondsOfDay();
}

}  // namespace kv
