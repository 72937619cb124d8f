/*
 * Treats one kibbix of the breeder in play, for a price, for nothing or by the breeder's own
 * skill, depending on the verb's variant. HealVerb reads the kind of treatment, picks the hand and
 * passes a Treatment to RunKind, which calls the function for that kind. That function refuses, or
 * settles the price where it has one, then calls BeginTreatment and only after that changes the
 * kibbix. Success lets the script go on; Retry leads back to the choice when the breeder carries
 * two kibbix and ends the file when there is one.
 */
#include "script/healing_verbs.h"

#include <optional>
#include <string>

#include "breeds/part_types.h"
#include "model/files/media_paths.h"
#include "model/rules/body_part_words.h"
#include "model/rules/first_aid.h"
#include "model/rules/flag_strings.h"
#include "model/rules/kibbix_breed.h"
#include "script/common_steps.h"
#include "script/paid_service.h"
#include "script/verb_kit.h"
#include "ui/game.h"
#include "ui/kibbix_choosers.h"
#include "ui/screen_stack.h"
#include "ui/sound.h"
#include "util/number_text.h"
#include "util/numeric.h"
#include "util/rounding.h"
#include "util/text_edit.h"

namespace kv {

namespace {

// Success also covers a cure that found nothing to do, such as one for an unpoisoned kibbix. Retry
// means that no treatment was given.
enum class Outcome { Success, Retry };

enum class Kind { Injuries, Injury, Endurance, Stamina, Poison, Bleeding, Coagulant, Unknown };

// The whole text has to match one spelling, in upper or lower case; an extra word makes it
// Unknown.
Kind HealingKindOf(const std::string& word) {
  static constexpr std::pair<std::string_view, Kind> kKinds[] = {
      {"INJURIES", Kind::Injuries},  {"INJURY", Kind::Injury}, {"ENDURANCE", Kind::Endurance},
      {"STAMINA", Kind::Stamina},    {"POISON", Kind::Poison}, {"BLEEDING", Kind::Bleeding},
      {"COAGULANT", Kind::Coagulant}};
  const std::string upper = UpperCase(word);
  for (const auto& [spelling, kind] : kKinds)
    if (upper == spelling) return kind;
  return Kind::Unknown;
}

// One treatment: who is treated, by which verb, how strongly.
struct Treatment {
  // Held by reference, so a Treatment must not outlive the HealVerb call that made it.
  Game& game;
  ScriptFileCall& call;
  int hand = 1;
  double strength = 60;  // percent of a part's capacity taken off its damage
  bool self = false;     // SELFHEAL: the breeder's own first aid

  // Looked up on each call from the current hand, so HealVerb can change `hand` and go on using
  // the same Treatment. The record can be changed even through a const Treatment, and the
  // functions below rely on that.
  KibbixRecord& kibbix() const { return BreederInPlay(game.model).Kibbix[hand]; }
  const std::string& name() const { return kibbix().Name; }
};

// Only the plain verb charges by Prowess and number of injuries; the fixed rate ignores both, and
// the remaining variants cost nothing. Prowess 20 with 3 injuries makes 2 * 3 * 3 = 18 before
// RoundUpTo is applied with step 5.
std::int32_t InjuriesPrice(const ScriptFileCall& call, int prowess, int count) {
  if (call.variant == VerbVariant::FixedRate) return Round32(RoundUpTo(3, 5));
  if (call.variant != VerbVariant::Plain) return 0;
  return Round32(RoundUpTo(prowess / 10.0 * 3 * count, 5));
}

// Here the fixed rate follows Prowess just as the plain verb does, unlike in InjuriesPrice.
std::int32_t InjuryPrice(const ScriptFileCall& call, int prowess) {
  if (call.variant != VerbVariant::Plain && call.variant != VerbVariant::FixedRate) return 0;
  return Round32(RoundUpTo(prowess / 10.0 * 3, 5));
}

// Anything but Paid counts as a no, and the callers then return Retry with the kibbix unchanged.
bool PaidFor(const Treatment& t, std::int32_t price, const std::string& what) {
  return OfferPaidService(t.game, price,
                          {.offer_before = "Spend ",
                           .offer_after = " to perform first-aid on " + what + "?",
                           .x = t.call.trigger_x,
                           .y = t.call.trigger_y}) == ServiceOutcome::Paid;
}

// The treatment is given from here on: what a CHARGE asked for it is paid.
void BeginTreatment(const Treatment& t) {
  ServiceGives(t.game, t.call);
  RunLine(t.game, t.call, "BLACKOUT");
}

void TreatPart(const Treatment& t, int type) {
  BodyPart& part = t.kibbix().BodyTable[type];
  // Strength is a share of the part's Capacity, not of its Damage: at strength 60, a part with
  // Capacity 50 and Damage 40 loses 30 and keeps 10. PartFloor is the lower bound, so some damage
  // may have to stay.
  part.Damage = NearestInt16(
      Clamp(part.Damage - t.strength * part.Capacity / 100.0, PartFloor(part), part.Capacity));
  MarkFirstAid(t.kibbix(), type);
}

Outcome TreatInjuries(const Treatment& t) {
  const KibbixRecord& kibbix = t.kibbix();
  // Bleeding counts as one injury towards the price, however heavy it is.
  int count = kibbix.Bleeding > 0 ? 1 : 0;
  for (int type = 1; type <= kBodyPartTypeCount; ++type) count += IsTreatablePart(kibbix, type);
  if (count == 0) {
    Refuse(t.game, "This kibbix has no injuries which can be treated with first-aid!");
    return Outcome::Retry;
  }
  if (!PaidFor(t, InjuriesPrice(t.call, kibbix.Prowess, count), t.name())) return Outcome::Retry;
  BeginTreatment(t);
  for (int type = 1; type <= kBodyPartTypeCount; ++type)
    if (IsTreatablePart(t.kibbix(), type)) TreatPart(t, type);
  // All bleeding stops here whatever the strength, for SELFHEAL too, which in StaunchBleeding may
  // stop only a part of it.
  t.kibbix().Bleeding = 0;
  PlayFanfare(t.game);
  RunLine(t.game, t.call, "SIGN " + t.name() + "'s injuries are successfully treated!");
  return Outcome::Success;
}

Outcome StaunchBleeding(const Treatment& t, std::int32_t price) {
  if (!PaidFor(t, price, t.name())) return Outcome::Retry;
  BeginTreatment(t);
  KibbixRecord& kibbix = t.kibbix();
  // SELFHEAL stops a share: strength 45 of Bleeding 10 is 4.5, rounded up to 5, which leaves 5.
  // The other variants stop all of it.
  const double stop = t.self ? RoundUpTo((t.strength) * kibbix.Bleeding / 100.0, 1)
                             : static_cast<double>(kibbix.Bleeding);
  kibbix.Bleeding = NearestInt16(Clamp(kibbix.Bleeding - stop, 0.0, kNoBound));
  PlaySpeak(t.game);
  Tell(t.game, t.name() + "'s bleeding is " + (kibbix.Bleeding > 0 ? "partially" : "fully") +
                   " staunched!");
  return Outcome::Success;
}

// Why the picked part cannot be treated; empty when it can.
std::string RefusalFor(const Treatment& t, int type) {
  const KibbixRecord& kibbix = t.kibbix();
  const BodyPart& part = kibbix.BodyTable[type];
  // The first reason that fits is the one given. A destroyed part is refused here unless it is of
  // a kind that regrows, which goes on to the checks below.
  if (!IsRegrowingPart(type) && IsDestroyed(kibbix, type))
    return "This injury is far beyond the scope of first-aid!";
  if (type == part::kMane)
    return t.name() + "'s " + PartNoun(t.call, t.hand, type) + " will grow back naturally in time!";
  if (HadFirstAid(kibbix, type))
    return "This injury has already been medically treated, and must now be left to heal "
           "naturally!";
  // PartFloor is also the least damage TreatPart leaves, so at or below it a treatment could gain
  // nothing.
  if (part.Damage <= PartFloor(part)) return "This injury is too minor to require first-aid!";
  return {};
}

Outcome TreatInjury(const Treatment& t) {
  const std::int32_t base = InjuryPrice(t.call, t.kibbix().Prowess);
  // Bleeding comes before single injuries: the call then treats only the bleeding, and no part is
  // picked.
  if (t.kibbix().Bleeding >= 1) return StaunchBleeding(t, base);
  bool any = false;
  for (int type = 1; type <= kBodyPartTypeCount; ++type)
    any = any || IsTreatablePart(t.kibbix(), type);
  if (!any) {
    Refuse(t.game, "This kibbix has no injuries which can be treated!");
    return Outcome::Retry;
  }
  // `last` is handed back to the list when it opens again after a refusal or a NO. Once YES ends
  // the loop, `last` and `price` both belong to the agreed part.
  int last = -1;
  std::int32_t price = 0;
  while (true) {
    const int type =
        t.game.seams.show_injury_list(t.game, InjuryListRequest{.slot = t.game.model.CurrentSlot,
                                                                .hand = t.hand,
                                                                .interactive = true,
                                                                .part_list = "",
                                                                .first_part = last,
                                                                .figures = true,
                                                                .restore = false,
                                                                .barding_entry = false,
                                                                .allow_f3 = false});
    if (type < 1) {
      PlaySound(t.game, media::kMenuBackSound);
      return Outcome::Retry;
    }
    last = type;
    // Popped again before the loop is left or repeated, so that pushes and pops stay even.
    PushScreen(t.game);
    const std::string refusal = RefusalFor(t, type);
    bool yes = false;
    if (!refusal.empty()) {
      Refuse(t.game, refusal);
    } else {
      const auto& record = t.call.carried[t.hand];
      // A part whose Cover in the carried record is not 0 costs double; a base of 0 stays free.
      price = base * (record && record->Cover[type] != 0 ? 2 : 1);
      const std::string part = t.name() + "'s damaged " + PartNoun(t.call, t.hand, type) + "?";
      yes = AskYes(t.game, [&] {
        RunLine(t.game, t.call,
                price < 1 ? "SIGN Perform first-aid on " + part
                          : "SIGN Spend " + NumberText(price) + " Coin" + PluralS(price) +
                                " to perform first-aid on " + part);
      });
    }
    PopScreen(t.game);
    if (yes) break;
  }
  // Payment comes after YES and before any change to the kibbix, so running short leaves the
  // injury as it was.
  if (PayAgreedPrice(t.game, price) == Payment::Short) return Outcome::Retry;
  BeginTreatment(t);
  TreatPart(t, last);
  PlayFanfare(t.game);
  RunLine(t.game, t.call,
          "SIGN The injury to " + t.name() + "'s " + PartNoun(t.call, t.hand, last) +
              " is successfully treated!");
  return Outcome::Success;
}

// What a pill gave above the base is kept: a refill only ever gives. One
// that finds nothing to give says so, as the cure of a kibbix unpoisoned
// does, and the price a healer asked for it on the line before is kept.
Outcome RefillToBase(const Treatment& t, std::int16_t& value, std::int16_t base, const char* word) {
  if (value >= base) {
    PlaySpeak(t.game);
    Tell(t.game, t.name() + " already has all her " + word + "!");
    return Outcome::Success;
  }
  BeginTreatment(t);
  // The cap at the full base matters only for a value below 0: from -20 with base 100 the gain is
  // 100, not 120, and the value ends at 80.
  const int gain = std::min(base - value, static_cast<int>(base));
  value = static_cast<std::int16_t>(value + gain);
  PlaySpeak(t.game);
  Tell(t.game, t.name() + " regains " + NumberText(gain) + " " + word + "!");
  return Outcome::Success;
}

// An unpoisoned kibbix still gives Success, so the script goes on, but BeginTreatment is not run
// for it.
Outcome CurePoison(const Treatment& t) {
  KibbixRecord& kibbix = t.kibbix();
  if (kibbix.Poison != 0) {
    BeginTreatment(t);
    PlaySpeak(t.game);
    Tell(t.game, t.name() + " fully recovers from the poison!");
    t.kibbix().Poison = 0;
  } else {
    PlaySpeak(t.game);
    Tell(t.game, t.name() + " is unaffected.");
  }
  return Outcome::Success;
}

// Stops all bleeding, with neither strength nor price playing a part. The coagulant also takes the
// kibbix's whole Stamina, not just a share.
Outcome StopBleeding(const Treatment& t, bool coagulant) {
  if (t.kibbix().Bleeding == 0) {
    Refuse(t.game, "This kibbix is not bleeding!");
    return Outcome::Retry;
  }
  BeginTreatment(t);
  t.kibbix().Bleeding = 0;
  PlaySpeak(t.game);
  Tell(t.game, t.name() + "'s bleeding is fully staunched!");
  if (coagulant) {
    PlaySpeak(t.game);
    Tell(t.game, t.name() + "'s Stamina is reduced as her blood thickens.");
    t.kibbix().Stamina = 0;
  }
  return Outcome::Success;
}

Outcome RunKind(const Treatment& t, Kind kind) {
  KibbixRecord& kibbix = t.kibbix();
  switch (kind) {
    case Kind::Injuries:
      return TreatInjuries(t);
    case Kind::Injury:
      return TreatInjury(t);
    case Kind::Endurance:
      return RefillToBase(t, kibbix.Endurance, kibbix.EnduranceBase, "Endurance");
    case Kind::Stamina:
      return RefillToBase(t, kibbix.Stamina, kibbix.StaminaBase, "Stamina");
    case Kind::Poison:
      return CurePoison(t);
    case Kind::Bleeding:
      return StopBleeding(t, false);
    case Kind::Coagulant:
      return StopBleeding(t, true);
    case Kind::Unknown:
      break;
  }
  return Outcome::Success;
}

// The treatments that change the maximum Endurance or the Endurance itself.
bool ChangesFitness(Kind kind) {
  return kind == Kind::Injuries || kind == Kind::Injury || kind == Kind::Endurance;
}

}  // namespace

bool IsHealKind(const std::string& word) {
  return HealingKindOf(word) != Kind::Unknown;
}

// The lines after this verb run only when a treatment ended in Success or the kind is unknown. An
// empty first hand, a choice left without a kibbix and a failed try with a single kibbix all
// return Ends.
FileFlow HealVerb(Game& game, ScriptFileCall& call) {
  const Kind kind = HealingKindOf(call.arguments);
  // Any other kind does nothing.
  if (kind == Kind::Unknown) return FileFlow::GoesOn;
  if (BreederInPlay(game.model).Kibbix[1].Breed == 0) {
    Refuse(game, "You do not have an kibbix!");
    return FileFlow::Ends;
  }
  const bool self = call.variant == VerbVariant::OwnFirstAid;
  // SELFHEAL grows with the breeder's FirstAid: 50 gives strength 45, and 100 gives 60, the
  // strength that the other variants have from the start.
  Treatment t{game, call, 1, 30 + (self ? 0.3 * BreederInPlay(game.model).FirstAid : 30.0), self};
  {
    BorrowedScreen saved(game);
    while (true) {
      // Done on each pass, so that a new choice starts from the saved screen and not from what a
      // failed try drew.
      saved.Restore();
      if (BreederInPlay(game.model).Kibbix[2].Breed < 1) {
        t.hand = 1;
      } else {
        // The hand tried last is passed back in as the starting point; a result of 0 means that no
        // kibbix was chosen.
        t.hand = SelectKibbix(game, t.hand);
        if (t.hand == 0) return FileFlow::Ends;
      }
      Outcome outcome = Outcome::Retry;
      // A chrysalis is refused for each kind of treatment, and `outcome` stays Retry, so another
      // kibbix can still be chosen.
      if (IsChrysalis(t.kibbix())) {
        Refuse(game, t.name() + " is a chrysalis!");
      } else {
        outcome = RunKind(t, kind);
      }
      if (outcome == Outcome::Success) {
        if (ChangesFitness(kind)) TellIfStillUnfit(game, t.kibbix());
        break;
      }
      // Without a second kibbix there is nothing else to choose, so a failed try ends the file;
      // looping would only meet the same kibbix again.
      if (BreederInPlay(game.model).Kibbix[2].Breed <= 0) return FileFlow::Ends;
    }
  }
  // Placed after the block, so that the borrowed screen is let go of before the redraw.
  RunLine(game, call, "REDRAW");
  return FileFlow::GoesOn;
}

}  // namespace kv
