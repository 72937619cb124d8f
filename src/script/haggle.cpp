/*
 * Settles a price by one question and one roll against Bravado; each way out before a won roll
 * gives the price back unchanged, so a caller can use the result as it comes.
 */
#include "script/haggle.h"

#include <algorithm>
#include <cstdlib>

#include "model/model_state.h"
#include "model/rules/flag_strings.h"
#include "model/rules/player_notices.h"
#include "script/command_runner.h"
#include "script/common_steps.h"
#include "ui/dialogs.h"
#include "ui/game.h"
#include "ui/sound.h"
#include "util/number_text.h"
#include "util/rounding.h"

namespace kv {

namespace {

// A price of 100 with d = 30 becomes 90, and -100 becomes -110, so 110 Coins are received. A small
// win is widened to a full Coin: 100 with d = 1 gives 99.67, cut to 99.
double BetterPrice(double price, int d) {
  if (price > 0) {
    const double v = price / 100 * (100 - d / 3.0);
    return std::min(std::max(v, 1.0), price - 1);
  }
  return std::min(price / 100 * (100 + d / 3.0), price - 1);
}

}  // namespace

std::int32_t HaggleOverPrice(Game& game, std::int32_t price) {
  const ViduzirRecord& breeder = BreederInPlay(game.model);
  if (!HasFlag(breeder.Flags, "CAN_HAGGLE") || price == 0 || price == 1) return price;
  if (!AskYes(game, [&] {
        RunScriptCommand(game, "SIGN Haggle over the price?", breeder.WorldX, breeder.WorldY);
      }))
    return price;
  const int roll = game.dice.RollDice(120, 1);
  // A roll equal to Bravado fails, so d is at least 1 below.
  if (roll >= breeder.Bravado) {
    Refuse(game, "You fail to negotiate a new price.");
    return price;
  }
  const std::int32_t agreed = Round32(BetterPrice(price, breeder.Bravado - roll));
  const double shown = std::abs(static_cast<double>(agreed));
  PlaySound(game, kFanfareSound);
  Tell(game, "You manage to negotiate the price to " + NumberText(shown, {.thousands = true}) +
                 " Coin" + (shown > 1 ? "s" : "") + "!");
  return agreed;
}

}  // namespace kv
