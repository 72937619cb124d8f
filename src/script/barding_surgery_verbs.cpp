/*
 * Sells work on a carried kibbix: fitting and mending barding, castration, transplants and limb
 * setting. The verbs share one path: choose the kibbix, refuse one that cannot be served, work out
 * the price, take payment, and only then change the record and announce the result. For
 * transplants and limbs the player also picks one destroyed part from a list before paying. The
 * prices come from small functions that round upwards in steps, and the order of those steps is
 * part of the result.
 */
#include "script/barding_surgery_verbs.h"

#include <algorithm>
#include <functional>

#include "breeds/barding.h"
#include "breeds/breed_names.h"
#include "breeds/part_types.h"
#include "model/files/media_paths.h"
#include "model/rules/body_part_words.h"
#include "model/rules/first_aid.h"
#include "model/rules/flag_strings.h"
#include "model/rules/kibbix_breed.h"
#include "script/command_line.h"
#include "script/common_steps.h"
#include "script/paid_service.h"
#include "script/verb_kit.h"
#include "ui/game.h"
#include "ui/screen_stack.h"
#include "ui/sound.h"
#include "util/dice.h"
#include "util/leading_number.h"
#include "util/number_text.h"
#include "util/numeric.h"
#include "util/rounding.h"
#include "util/text_edit.h"

namespace kv {

namespace {

PaidServiceOptions Offer(const ScriptFileCall& call, std::string after) {
  return {.offer_before = "Spend ",
          .offer_after = std::move(after),
          .x = call.trigger_x,
          .y = call.trigger_y};
}

// An empty entry counts as rarity 0, which brings CastratePrice and TransplantPrice to 0 as well.
int RarityOf(const ScriptFileCall& call, int hand) {
  return call.carried[hand] ? call.carried[hand]->Rarity : 0;
}

// "|t|t|" of the destroyed parts the test picks, in rising order.
template <typename Test>
std::string DestroyedPartList(const KibbixRecord& kibbix, Test picks) {
  // Destroyed parts 3 and 12 give "|3|12|". With none the list stays a single bar, which is what
  // TransplantVerb and SetLimbVerb test for.
  std::string list = "|";
  for (int type = 1; type <= kBodyPartTypeCount; ++type)
    if (picks(type) && IsDestroyed(kibbix, type)) list += NumberText(type) + "|";
  return list;
}

// Lets the player pick a listed part and asks the question of that part
// until YES; 0 when the player leaves the injury screen.
int PickPartUntilYes(Game& game, const ScriptFileCall& call, int hand, const std::string& list,
                     const std::function<std::string(int type)>& question) {
  while (true) {
    const int type =
        game.seams.show_injury_list(game, InjuryListRequest{.slot = game.model.CurrentSlot,
                                                            .hand = hand,
                                                            .interactive = true,
                                                            .part_list = list,
                                                            .first_part = -1,
                                                            .figures = true,
                                                            .restore = false,
                                                            .barding_entry = true,
                                                            .allow_f3 = false});
    if (type < 1) {
      PlaySound(game, media::kMenuBackSound);
      return 0;
    }
    // The screen is saved before the question so that a NO can bring it back and show the list
    // again. A YES drops the saved copy instead; each push must be matched by one of the two.
    PushScreen(game);
    if (AskYes(game, [&] { RunLine(game, call, "SIGN " + question(type)); })) {
      DropScreen(game);
      return type;
    }
    PopScreen(game);
  }
}

std::string ANew(const ScriptFileCall& call, int hand, int type) {
  return std::string(PartIsSingle(call, hand, type) ? "a " : "") + "new " +
         PartNoun(call, hand, type);
}

std::string Coins(std::int32_t price) {
  return NumberText(price) + " Coin" + PluralS(price);
}

}  // namespace

// Below prowess 10 the factor stays at 1, so the rate is the least that is charged. A rate of 12
// at prowess 26 gives 12 x 2.6 = 31.2, rounded up to 35.
std::int32_t ArmourPrice(double rate, int prowess) {
  return Round32(RoundUpTo(rate * std::max(1.0, prowess / 10.0), 5));
}

// Prowess is rounded up to whole tens before the rate is applied: 21 counts as 3, so a rate of 4
// gives 12. Unlike ArmourPrice this has no least factor, and the result is not brought up to a
// multiple of 5.
std::int32_t RepairArmourPrice(double rate, int prowess) {
  return Round32(rate * RoundUpTo(prowess / 10.0, 1));
}

// Rarity 4 gives 4 / 3 x 30 = 40 Coins. The inner step rounds up to whole Coins, the outer one to
// a multiple of 5.
std::int32_t CastratePrice(int rarity) {
  return Round32(RoundUpTo(RoundUpTo(rarity / 3.0 * 30, 1), 5));
}

// Rarity is rounded up in threes first, so 4 counts as 2. At prowess 21 that makes 2 x 60 x 21 /
// 30 = 84, rounded up to 85. Without that first rounding the same kibbix would come to 56, and so
// to 60.
std::int32_t TransplantPrice(int rarity, int prowess) {
  return Round32(RoundUpTo(RoundUpTo(RoundUpTo(rarity / 3.0, 1) * 60 * prowess / 30.0, 1), 5));
}

// The price is 120 up to prowess 30 and then grows by 4 a point, rounded up to a multiple of 5:
// prowess 31 gives 124, so 125.
std::int32_t SetLimbPrice(int prowess) {
  return Round32(std::max(120.0, RoundUpTo(prowess / 30.0 * 120, 5)));
}

// The arguments are breed, barding type and rate, in that order, each cut from the front of the
// text. The barding fits only the one breed it names.
FileFlow ArmourVerb(Game& game, ScriptFileCall& call) {
  std::string rest = call.arguments;
  const int breed = WholeNumber(PopToken(rest, ","));
  const int type = WholeNumber(PopToken(rest, ","));
  const int rate = WholeNumber(PopToken(rest, ","));
  const int hand = ChooseKibbixNamed(game, " cannot be fitted with barding while a chrysalis!");
  if (hand == 0) return FileFlow::Ends;
  ViduzirRecord& breeder = BreederInPlay(game.model);
  KibbixRecord& kibbix = breeder.Kibbix[hand];
  if (kibbix.Breed != breed) {
    const std::string fits = DisplayBreedName(breed, false, false, &breeder);
    Refuse(game, "This armour is for " + ArticleFor(fits) + " " + fits + ", and will not fit " +
                     kibbix.Name + "!");
    return FileFlow::Ends;
  }
  if (kibbix.Barding >= 1) {
    Refuse(game, kibbix.Name + " is already fitted with barding!");
    return FileFlow::Ends;
  }
  const std::int32_t price = ArmourPrice(rate, kibbix.Prowess);
  if (OfferPaidService(game, price, Offer(call, " to fit " + kibbix.Name + " with barding?")) !=
      ServiceOutcome::Paid)
    return FileFlow::Ends;
  RunLine(game, call, "BLACKOUT");
  // The record is looked up again because payment and a script line have run since the first
  // lookup; the change goes to the slot as it now stands.
  KibbixRecord& fitted = BreederInPlay(game.model).Kibbix[hand];
  fitted.Barding = static_cast<std::int16_t>(type);
  fitted.BardingWear.Damage = 0;
  const int toughness = BardingSpec(breed, type).Toughness;
  // An EnduranceBase of 50 with a toughness of 3 gives 50 / 5 x (3 + 2) = 50. The capacity rests
  // on the base at the time of fitting.
  fitted.BardingWear.Capacity = NearestInt16(fitted.EnduranceBase / 5.0 * (toughness + 2));
  // The flag notes the prowess at which the barding was fitted. An older note has to be removed by
  // its own value first, or two Barding_Age flags would stand side by side.
  const std::string old_age = KibbixFlagValue(fitted, "BARDING_AGE");
  if (!old_age.empty())
    RemoveKibbixFlag(fitted, "Barding_Age:" + NumberText(static_cast<double>(NearestWhole(
                                                  static_cast<double>(LeadingNumber(old_age))))));
  AddKibbixFlag(fitted, "Barding_Age:" + NumberText(fitted.Prowess));
  PlayFanfare(game);
  RunLine(game, call, "@REDRAW");
  RunLine(game, call, "SHOWKIB " + NumberText(hand));
  RunLine(game, call, "SIGN " + fitted.Name + " is successfully fitted with barding!");
  return FileFlow::GoesOn;
}

// A chrysalis is accepted here, unlike in ArmourVerb: no check follows the choice, and the only
// change to the record is to the barding's damage.
FileFlow RepairArmourVerb(Game& game, ScriptFileCall& call) {
  const double rate = LeadingNumber(call.arguments);
  const int hand = ChooseCarriedKibbix(game, {.refuse_chrysalis = false, .chrysalis_text = {}});
  if (hand == 0) return FileFlow::Ends;
  const KibbixRecord& kibbix = BreederInPlay(game.model).Kibbix[hand];
  if (kibbix.Barding == 0) {
    Refuse(game, kibbix.Name + " is not wearing any barding!");
    return FileFlow::Ends;
  }
  if (kibbix.BardingWear.Damage == 0) {
    Refuse(game, kibbix.Name + "'s barding is not in need of repairs!");
    return FileFlow::Ends;
  }
  const std::string name = kibbix.Name;
  const std::int32_t price = RepairArmourPrice(rate, kibbix.Prowess);
  if (OfferPaidService(game, price, Offer(call, " to repair " + name + "'s barding?")) !=
      ServiceOutcome::Paid)
    return FileFlow::Ends;
  RunLine(game, call, "BLACKOUT");
  BreederInPlay(game.model).Kibbix[hand].BardingWear.Damage = 0;
  PlayFanfare(game);
  RunLine(game, call, "@REDRAW");
  RunLine(game, call, "SHOWKIB " + NumberText(hand));
  RunLine(game, call, "SIGN " + name + "'s barding is successfully repaired!");
  return FileFlow::GoesOn;
}

FileFlow CastrateVerb(Game& game, ScriptFileCall& call) {
  // The chooser's own chrysalis check is off because the verb makes that check below, with its own
  // message.
  const int hand = ChooseCarriedKibbix(game, {.refuse_chrysalis = false, .chrysalis_text = {}});
  if (hand == 0) return FileFlow::Ends;
  RunLine(game, call, "REDRAW");
  const KibbixRecord& kibbix = BreederInPlay(game.model).Kibbix[hand];
  const std::string name = kibbix.Name;
  if (IsChrysalis(kibbix)) {
    Refuse(game, name + " cannot be castrated while a chrysalis!");
    return FileFlow::Ends;
  }
  if (kibbix.Castrated) {
    Refuse(game, "This kibbix has already been castrated!");
    return FileFlow::Ends;
  }
  // The free form still goes through OfferPaidService with a price of 0, and the work is done only
  // if that answers Paid.
  const std::int32_t price =
      call.variant == VerbVariant::Free ? 0 : CastratePrice(RarityOf(call, hand));
  if (OfferPaidService(game, price, Offer(call, " to have " + name + " castrated?")) !=
      ServiceOutcome::Paid)
    return FileFlow::Ends;
  RunLine(game, call, "BLACKOUT");
  KibbixRecord& done = BreederInPlay(game.model).Kibbix[hand];
  done.Castrated = kTrue;
  // Castration fills the gland's damage to its full capacity as well as setting the flag.
  // TransplantVerb reverses both when this part is replaced.
  BodyPart& gland = done.BodyTable[part::kMetamorphicGland];
  gland.Damage = gland.Capacity;
  RunLine(game, call, "SIGN " + name + " has been successfully castrated!");
  TellIfStillUnfit(game, done);
  return FileFlow::GoesOn;
}

FileFlow TransplantVerb(Game& game, ScriptFileCall& call) {
  const int hand = ChooseCarriedKibbix(game, {.refuse_chrysalis = false, .chrysalis_text = {}});
  if (hand == 0) return FileFlow::Ends;
  const KibbixRecord& kibbix = BreederInPlay(game.model).Kibbix[hand];
  const std::string name = kibbix.Name;
  const std::string list = DestroyedPartList(kibbix, IsTransplantableOrgan);
  if (IsChrysalis(kibbix)) {
    Refuse(game, name + " is a chrysalis!");
    return FileFlow::Ends;
  }
  if (list == "|") {
    Refuse(game, name + " does not have need of a transplant!");
    return FileFlow::Ends;
  }
  // No minimum price: the computed one stands.
  const std::int32_t price =
      call.variant == VerbVariant::Free ? 0 : TransplantPrice(RarityOf(call, hand), kibbix.Prowess);
  // The question names the price, so a YES agrees to it and no second offer follows;
  // PayAgreedPrice only has to collect. A price below 1 is left out of the question.
  const int type = PickPartUntilYes(game, call, hand, list, [&](int t) {
    if (price < 1) return "Transplant " + ANew(call, hand, t) + " to " + name + "?";
    return "It will cost " + Coins(price) + " to transplant " + ANew(call, hand, t) + " to " +
           name + ". Go ahead?";
  });
  if (type == 0) return FileFlow::Ends;
  if (PayAgreedPrice(game, price) == Payment::Short) return FileFlow::Ends;
  RunLine(game, call, "BLACKOUT");
  KibbixRecord& done = BreederInPlay(game.model).Kibbix[hand];
  BodyPart& organ = done.BodyTable[type];
  // A roll of 1 to 30 goes into the regrowth, so the same operation can leave different damage
  // from one time to the next.
  organ.Damage = DamageAfterRegrowth(organ, game.dice.RollDice(30, 1));
  // A new gland ends the castration. Without this line CastrateVerb would go on refusing the
  // kibbix as already castrated.
  if (type == part::kMetamorphicGland) done.Castrated = kFalse;
  // The operation leaves 30 per cent of the current endurance, so 200 becomes 60. EnduranceBase is
  // not touched.
  done.Endurance = NearestInt16(0.3 * done.Endurance);
  MarkFirstAid(done, type);
  PlayFanfare(game);
  RunLine(game, call,
          "SIGN " + name + " is successfully transplanted " + ANew(call, hand, type) + "!");
  // Comes after the damage and endurance are changed, so that it judges the kibbix as the
  // operation left it.
  TellIfStillUnfit(game, done);
  RunLine(game, call, "REDRAW");
  return FileFlow::GoesOn;
}

// Takes the same path as TransplantVerb, but lists destroyed limbs instead of organs, and its
// price depends on prowess alone.
FileFlow SetLimbVerb(Game& game, ScriptFileCall& call) {
  const int hand = ChooseCarriedKibbix(game, {.refuse_chrysalis = false, .chrysalis_text = {}});
  if (hand == 0) return FileFlow::Ends;
  const KibbixRecord& kibbix = BreederInPlay(game.model).Kibbix[hand];
  const std::string name = kibbix.Name;
  const std::string list = DestroyedPartList(kibbix, IsLimb);
  if (IsChrysalis(kibbix)) {
    Refuse(game, name + " is a chrysalis!");
    return FileFlow::Ends;
  }
  if (list == "|") {
    Refuse(game, name + " does not have a limb that requires setting!");
    return FileFlow::Ends;
  }
  const std::int32_t price = call.variant == VerbVariant::Free ? 0 : SetLimbPrice(kibbix.Prowess);
  const int type = PickPartUntilYes(game, call, hand, list, [&](int t) {
    const std::string part = name + "'s " + PartNoun(call, hand, t) + "?";
    if (price < 1) return "Set " + part;
    return "Spend " + Coins(price) + " to set " + part;
  });
  if (type == 0) return FileFlow::Ends;
  // A shortage lets the file go on.
  if (PayAgreedPrice(game, price) == Payment::Short) return FileFlow::GoesOn;
  RunLine(game, call, "BLACKOUT");
  KibbixRecord& done = BreederInPlay(game.model).Kibbix[hand];
  BodyPart& limb = done.BodyTable[type];
  limb.Damage = DamageAfterRegrowth(limb, game.dice.RollDice(30, 1));
  // Milder than a transplant: 60 per cent of the current endurance stays, so 200 becomes 120.
  done.Endurance = NearestInt16(0.6 * done.Endurance);
  MarkFirstAid(done, type);
  PlayFanfare(game);
  RunLine(game, call,
          "SIGN " + name + "'s " + PartNoun(call, hand, type) + " " +
              (PartIsSingle(call, hand, type) ? "is" : "are") + " successfully set!");
  TellIfStillUnfit(game, done);
  RunLine(game, call, "REDRAW");
  return FileFlow::GoesOn;
}

}  // namespace kv
