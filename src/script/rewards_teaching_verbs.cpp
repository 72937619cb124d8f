/*
 * Changes a kibbix's Training, flags and lessons, and takes Coins for services, on behalf of
 * script lines. The kibbix verbs first let the player choose a hand, and a choice of 0 ends the
 * script before anything is changed. Rewarding can fill Training far enough to pass control to
 * SpendTrainingOnLevels. Charging works together with neighbouring service lines through
 * service_gave and held_charge in the ScriptFileCall.
 */
#include "script/rewards_teaching_verbs.h"

#include <cstdlib>

#include "model/rules/flag_strings.h"
#include "model/rules/kibbix_breed.h"
#include "model/rules/kibbix_flags.h"
#include "model/rules/levelling.h"
#include "model/rules/saturating.h"
#include "script/command_line.h"
#include "script/common_steps.h"
#include "script/haggle.h"
#include "script/paid_service.h"
#include "script/verb_kit.h"
#include "ui/game.h"
#include "util/dice.h"
#include "util/leading_number.h"
#include "util/number_text.h"
#include "util/numeric.h"
#include "util/rounding.h"

namespace kv {

// The first LevelUp is tried without comparing Training with TrainingNeeded, so callers check that
// beforehand, as RewardKibbixVerb does.
void SpendTrainingOnLevels(Game& game, int hand, const char* experience_word) {
  ViduzirRecord& breeder = BreederInPlay(game.model);
  KibbixRecord& kibbix = breeder.Kibbix[hand];
  const LevelUpOptions options{.zone = breeder.Zone,
                               .pay_training = true,
                               .allow_metamorphosis = false,
                               .quality = breeder.Training};
  // LevelUp refuses an Omega kibbix: that also ends a damaged record's loop.
  do {
    if (!LevelUp(kibbix, options, game.dice)) break;
  } while (kibbix.Training >= kibbix.TrainingNeeded && !kibbix.Omega);
  PlayFanfare(game);
  Tell(game, kibbix.Name + "'s PROWESS increases!");
  if (!kibbix.Omega) return;
  // An Omega kibbix gains no more levels, so its unused Training passes to the breeder. It is
  // zeroed below once announced, so the same points cannot be handed over twice.
  AddSaturating(breeder.Experience, kibbix.Training);
  PlayFanfare(game);
  Tell(game, kibbix.Name + " becomes OMEGA*!");
  if (kibbix.Training >= 1) {
    PlayFanfare(game);
    Tell(game, "You gain " + NumberText(kibbix.Training) + " " + experience_word + "!");
    kibbix.Training = 0;
  }
}

FileFlow RewardKibbixVerb(Game& game, ScriptFileCall&) {
  const int hand = ChooseKibbixNamed(game, " is a chrysalis!");
  if (hand == 0) return FileFlow::Ends;
  KibbixRecord& kibbix = BreederInPlay(game.model).Kibbix[hand];
  // Integer division adds three sides to the die per 60 Prowess: 1 to 60 rolls up to 3, 61 to 120
  // up to 6, 121 to 180 up to 9.
  const int roll = game.dice.RollDice(3 * ((kibbix.Prowess - 1) / 60 + 1), 1);
  // Removing the flag after use makes each match result count for one reward only. With neither
  // flag, or with an Omega kibbix, the reward is just a message.
  if (HasFlag(kibbix.Flags, flag::kWonLastMatch.name()) && !kibbix.Omega) {
    AddSaturating(kibbix.Training, roll);
    PlayFanfare(game);
    Tell(game, kibbix.Name + "'s TRAINING increases by " + NumberText(roll) + "!");
    RemoveKibbixFlag(kibbix, flag::kWonLastMatch.name());
    if (kibbix.Training >= kibbix.TrainingNeeded) SpendTrainingOnLevels(game, hand, "Experience");
  } else if (HasFlag(kibbix.Flags, flag::kLostLastMatch.name()) && !kibbix.Omega) {
    kibbix.Training = std::max(0, kibbix.Training - roll);
    Refuse(game, kibbix.Name + "'s TRAINING decreases by " + NumberText(roll) + "!");
    RemoveKibbixFlag(kibbix, flag::kLostLastMatch.name());
  } else {
    PlaySpeak(game);
    Tell(game, "You reward " + kibbix.Name + ".");
  }
  return FileFlow::GoesOn;
}

FileFlow PreenhanceVerb(Game& game, ScriptFileCall& call) {
  const int hand = ChooseKibbixNamed(game, " is a chrysalis!");
  if (hand == 0) return FileFlow::Ends;
  AddKibbixFlag(BreederInPlay(game.model).Kibbix[hand], "Preenhanced_" + call.arguments);
  return FileFlow::GoesOn;
}

// The learning itself is done by whichever function is installed in game.seams; its result decides
// whether the lines after this one run.
FileFlow TeachVerb(Game& game, ScriptFileCall& call) {
  const int hand = ChooseKibbixNamed(game, " cannot train while a chrysalis!");
  if (hand == 0) return FileFlow::Ends;
  const bool learned = call.variant != VerbVariant::Talent
                           ? game.seams.learn_move(game, call.arguments, hand)
                           : game.seams.learn_talent(game, call.arguments, hand);
  return learned ? FileFlow::GoesOn : FileFlow::Ends;
}

FileFlow ChargeVerb(Game& game, ScriptFileCall& call) {
  const bool quiet = call.variant == VerbVariant::Quiet;
  const std::int32_t asked = Round32(LeadingNumber(call.arguments));
  // The service on the line before gave nothing: nothing is asked for it.
  if (asked > 0 && call.service_gave == false) return FileFlow::GoesOn;
  const std::int16_t price = Round16(HaggleOverPrice(game, asked));
  ViduzirRecord& breeder = BreederInPlay(game.model);
  // Checked before a charge can be put on hold, so a player who is short of Coins is stopped
  // before the service runs.
  if (breeder.Coins < price) {
    Refuse(game, "You don't have " + Grouped(std::abs(price)) + " Coins!");
    breeder.Bravado = static_cast<std::int16_t>(Clamp(breeder.Bravado - 1, 0, 100));
    return FileFlow::Ends;
  }
  // A price for the service on the next line waits until it gives.
  if (price > 0 && !call.service_gave.has_value() && NextLineIsService(call)) {
    // Nothing is paid yet; the agreed price and the quiet setting are kept in the call so the
    // charge can be taken later without haggling again.
    call.held_charge = HeldCharge{.price = price, .quiet = quiet};
    return FileFlow::GoesOn;
  }
  TakeAgreedCharge(game, call, price, quiet);
  return FileFlow::GoesOn;
}

}  // namespace kv
