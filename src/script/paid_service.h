#pragma once

#include <cstdint>
#include <string>

namespace kv {

struct Game;
struct ScriptFileCall;

// The routines the care, healing and reward verbs share.

// How a verb departs from the common choice of a carried kibbix.
struct CarriedKibbixOptions {
  bool refuse_chrysalis = true;
  std::string chrysalis_text;  // the verb's own refusal of a chrysalis
};

// The hand (1 or 2) of the kibbix the verb acts on: hand 1 without asking
// when hand 2 is empty, else the player's pick in SelectKibbix. Returns 0
// when the file ends: no kibbix at all ("You do not have an kibbix!"), Back
// or Escape (no message), or a refused chrysalis.
int ChooseCarriedKibbix(Game& game, const CarriedKibbixOptions& options = {});

// How a verb departs from the common offer of a paid service.
struct PaidServiceOptions {
  // The sign reads offer_before + price + " Coin(s)" + offer_after.
  std::string offer_before;
  std::string offer_after;
  bool ask_when_free = false;      // a price below 1 still asks
  bool retry_on_decline = false;   // NO asks again
  bool retry_on_shortage = false;  // too few coins asks again
  int x = 0;                       // trigger cell of the sign
  int y = 0;
};

enum class ServiceOutcome {
  Paid,      // the coins are taken (none for a free service)
  Declined,  // the player said NO
  Short,     // too few coins: sorry, message, one Bravado lost
};

// Offers the service at `price`: the sign and YES/NO, haggling, the coins
// check and the payment.
ServiceOutcome OfferPaidService(Game& game, std::int32_t price, const PaidServiceOptions& options);

// A CHARGE line pays for a service next to it (a verb whose row says it may
// find nothing to do), and a player never pays for a service that gives
// nothing.

// Whether the line after the one running is such a service.
bool NextLineIsService(const ScriptFileCall& call);

// Takes an agreed price (a negative one is paid to the breeder) with the
// coins' sound and, unless quiet, its words.
void TakeAgreedCharge(Game& game, const ScriptFileCall& call, std::int16_t price, bool quiet);

// Said by a service as it begins to give, before its words: a price held
// for it by the CHARGE before it is taken now, and a CHARGE after it is
// taken.
void ServiceGives(Game& game, ScriptFileCall& call);

}  // namespace kv
