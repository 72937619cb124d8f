/*
 * Holds the shared steps of paid services: choosing the kibbix, offering the price and taking the
 * coins. OfferPaidService repeats OfferOnce for as long as the options ask for it. A CHARGE works
 * together with the service beside it through the call's service_gave and held_charge, which
 * ServiceGives sets and empties.
 */
#include "script/paid_service.h"

#include <algorithm>
#include <utility>

#include "model/files/media_paths.h"
#include "model/model_state.h"
#include "model/rules/kibbix_breed.h"
#include "model/rules/player_notices.h"
#include "script/command_line.h"
#include "script/command_runner.h"
#include "script/common_steps.h"
#include "script/file_runner.h"
#include "script/script_verbs.h"
#include "script/verb_kit.h"
#include "ui/dialogs.h"
#include "ui/game.h"
#include "ui/kibbix_choosers.h"
#include "ui/sound.h"
#include "util/number_text.h"

namespace kv {

namespace {

// A price below 1 skips the sign unless ask_when_free is set. The plural starts above 1, so a free
// service that asks reads "0 Coin".
ServiceOutcome OfferOnce(Game& game, std::int32_t price, const PaidServiceOptions& o) {
  if (price >= 1 || o.ask_when_free) {
    const std::string coins = NumberText(price) + " Coin" + (price > 1 ? "s" : "");
    if (!AskYes(game, [&] {
          RunScriptCommand(game, "SIGN " + o.offer_before + coins + o.offer_after, o.x, o.y);
        }))
      return ServiceOutcome::Declined;
  }
  return PayAgreedPrice(game, price) == Payment::Paid ? ServiceOutcome::Paid
                                                      : ServiceOutcome::Short;
}

}  // namespace

int ChooseCarriedKibbix(Game& game, const CarriedKibbixOptions& options) {
  const ViduzirRecord& breeder = BreederInPlay(game.model);
  // Hand 1 alone decides whether the breeder has a kibbix, so a lone kibbix must stand there.
  if (breeder.Kibbix[1].Breed == 0) {
    Refuse(game, "You do not have an kibbix!");
    return 0;
  }
  const int hand = breeder.Kibbix[2].Breed < 1 ? 1 : SelectKibbix(game, 1);
  if (hand == 0) return 0;
  if (options.refuse_chrysalis && IsChrysalis(BreederInPlay(game.model).Kibbix[hand])) {
    Refuse(game, options.chrysalis_text);
    return 0;
  }
  return hand;
}

ServiceOutcome OfferPaidService(Game& game, std::int32_t price, const PaidServiceOptions& options) {
  while (true) {
    const ServiceOutcome outcome = OfferOnce(game, price, options);
    // With retry_on_decline the loop never returns Declined, and with both retries only a payment
    // ends it.
    if (outcome == ServiceOutcome::Declined && options.retry_on_decline) continue;
    if (outcome == ServiceOutcome::Short && options.retry_on_shortage) continue;
    return outcome;
  }
}

bool NextLineIsService(const ScriptFileCall& call) {
  // call.next is the index of the line to run next; past the last line there is no service.
  if (call.next >= call.lines.size()) return false;
  const ScriptVerb* row = FindScriptVerb(SplitCommandLine(call.lines[call.next]).verb);
  return row != nullptr && row->rules.may_give_nothing &&
         FileHandlerActs(*row, call.IsTalk(), !call.item_name.empty());
}

void TakeAgreedCharge(Game& game, const ScriptFileCall& call, std::int16_t price, bool quiet) {
  // The sign turns around: a price of 50 runs "ADDCASH -50", a price of -30 runs "ADDCASH 30" and
  // tells of 30 Coins received. Quiet drops the words but keeps the sound of a payment.
  RunLine(game, call, "ADDCASH " + NumberText(-price));
  if (price < 0 && !quiet)
    Tell(game, "You receive " + Grouped(-price) + " Coin" + PluralS(-price) + "!");
  if (price > 0) {
    PlaySound(game, media::kCoinsSound);
    if (!quiet) Tell(game, "You pay " + Grouped(price) + " Coin" + PluralS(price) + "!");
  }
}

void ServiceGives(Game& game, ScriptFileCall& call) {
  call.service_gave = true;
  // The held charge is emptied as it is read, so a second call for the same service takes nothing
  // more.
  if (const std::optional<HeldCharge> held = std::exchange(call.held_charge, std::nullopt))
    TakeAgreedCharge(game, call, held->price, held->quiet);
}

}  // namespace kv
