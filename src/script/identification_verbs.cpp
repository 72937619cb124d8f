/*
 * Lets a script identify, coat, feed a pill to or fill the shell of one carried kibbix. Each verb
 * settles on a hand, reads that kibbix's live record from the breeder in play, refuses with a
 * message if the care does not apply, and otherwise changes the record and plays a fanfare. The
 * returned FileFlow tells the caller whether the script file goes on: a hand of 0 ends it, and so
 * do the refusals, except that of a coating already worn.
 */
#include "script/identification_verbs.h"

#include "breeds/breed_names.h"
#include "breeds/part_types.h"
#include "model/rules/abilities.h"
#include "model/rules/first_aid.h"
#include "model/rules/flag_strings.h"
#include "model/rules/kibbix_breed.h"
#include "model/rules/kibbix_flags.h"
#include "model/world_tables/zone_tables.h"
#include "script/command_line.h"
#include "script/common_steps.h"
#include "script/paid_service.h"
#include "script/talk_speech.h"
#include "script/verb_kit.h"
#include "ui/game.h"
#include "util/bar_list.h"
#include "util/number_text.h"
#include "util/numeric.h"
#include "util/rounding.h"
#include "util/text_edit.h"

namespace kv {

namespace {

int Choose(Game& game, std::string chrysalis_text) {
  return ChooseCarriedKibbix(
      game, {.refuse_chrysalis = true, .chrysalis_text = std::move(chrysalis_text)});
}

struct Coating {
  std::string_view verb;
  std::string_view flag;
  std::string_view chrysalis_before;
  std::string_view chrysalis_after;
  std::string_view already;
  std::string_view now;
};

// CoatingOf picks an entry by position, so venom has to stay first and grease second.
constexpr Coating kCoatings[] = {
    {"VENOMIZE", flag::kVenomized.name(), "There is no reason to apply venom to ",
     " while she is a chrysalis!", " is already venomous!", " is now venomous!"},
    {"GREASEUP", flag::kGreasedUp.name(), "There is no benefit to greasing up ",
     " while she is a chrysalis!", " is already greased up!", " is now greased up!"},
};

const Coating& CoatingOf(VerbVariant variant) {
  return variant == VerbVariant::Grease ? kCoatings[1] : kCoatings[0];
}

// Sets the value to 110% of its base, held between 0 and the maximum, whatever it was before. With
// a base of 50, a maximum of 60 gives 55 and a maximum of 52 gives 52.
void RefillAboveBase(std::int16_t& value, std::int16_t base, int maximum) {
  value = NearestInt16(Clamp(1.1 * base, 0.0, static_cast<double>(maximum)));
}

constexpr std::string_view kChrysalisUnidentified =
    "This kibbix's breed cannot be identified while it is still a chrysalis!";

// Callers check KnowsBreed first, as nothing here keeps a breed from being listed twice. The name
// comes from the caller because the two ways of identifying find it differently.
void TeachBreed(Game& game, ScriptFileCall& call, const KibbixRecord& kibbix,
                const std::string& name) {
  if (call.IsTalk())
    PartnerSays(game, call, "This kibbix is " + ArticleFor(name) + " " + name + ".");
  std::string& known = BreederInPlay(game.model).KnownBreeds;
  // The append writes only the closing bar, so breed 12 adds "12|" and relies on the list before
  // it being well formed.
  MakeBarListSound(known);
  known.append(NumberText(kibbix.Breed)).append("|");
  PlayFanfare(game);
  Tell(game, "You have identified a new breed!");
  game.seams.show_breed_page(game, kibbix.Breed);
  RunLine(game, call, "REDRAW");
}

// The kibbix a SELL of this file handed over is the one meant: nobody asks
// which hand it went into, and a breed known already needs no word.
FileFlow IdentifyHandedOver(Game& game, ScriptFileCall& call) {
  // handed_over is a hand number, with 0 for no sale. A hand that has since become empty is passed
  // over just as quietly, so the seller's script still goes on.
  if (call.handed_over == 0) return FileFlow::GoesOn;
  const KibbixRecord& kibbix = BreederInPlay(game.model).Kibbix[call.handed_over];
  if (kibbix.Breed < 1) return FileFlow::GoesOn;
  if (IsChrysalis(kibbix)) {
    Refuse(game, std::string(kChrysalisUnidentified));
    return FileFlow::Ends;
  }
  if (KnowsBreed(BreederInPlay(game.model), kibbix.Breed)) return FileFlow::GoesOn;
  TeachBreed(game, call, kibbix, GetKibbixBreedDetails(game.model, kibbix).Name);
  return FileFlow::GoesOn;
}

}  // namespace

FileFlow IdentifyVerb(Game& game, ScriptFileCall& call) {
  // Tested before Choose, so that a seller's script never opens the chooser.
  if (IsHandedOverWord(call.arguments)) return IdentifyHandedOver(game, call);
  const int hand = Choose(game, std::string(kChrysalisUnidentified));
  if (hand == 0) return FileFlow::Ends;
  const KibbixRecord& kibbix = BreederInPlay(game.model).Kibbix[hand];
  if (KnowsBreed(BreederInPlay(game.model), kibbix.Breed)) {
    Refuse(game, "You have already identified this kibbix!");
    return FileFlow::Ends;
  }
  // A kibbix come into the hand during the call (bought in the same talk)
  // has no record from the call's start: its own breed names it.
  const std::string name = call.carried[hand] ? call.carried[hand]->Name
                                              : GetKibbixBreedDetails(game.model, kibbix).Name;
  TeachBreed(game, call, kibbix, name);
  return FileFlow::GoesOn;
}

// Spaces around the word and its case do not matter: " new " matches, while "NEW ONE" does not.
bool IsHandedOverWord(std::string_view arguments) {
  return UpperCase(TrimSpaces(arguments)) == kHandedOverWord;
}

FileFlow CoatingVerb(Game& game, ScriptFileCall& call) {
  const Coating& coating = CoatingOf(call.variant);
  // The chooser lets a chrysalis through here, because the refusal below has to put the chosen
  // kibbix's name in the middle of its text.
  const int hand = ChooseCarriedKibbix(game, {.refuse_chrysalis = false, .chrysalis_text = {}});
  if (hand == 0) return FileFlow::Ends;
  KibbixRecord& kibbix = BreederInPlay(game.model).Kibbix[hand];
  if (IsChrysalis(kibbix)) {
    Refuse(game, std::string(coating.chrysalis_before) + kibbix.Name +
                     std::string(coating.chrysalis_after));
    return FileFlow::Ends;
  }
  // A coating already worn changes nothing, yet the file goes on, unlike after the chrysalis
  // refusal.
  if (HasFlag(kibbix.Flags, coating.flag)) {
    Refuse(game, kibbix.Name + std::string(coating.already));
    return FileFlow::GoesOn;
  }
  AddKibbixFlag(kibbix, coating.flag);
  PlayFanfare(game);
  Tell(game, kibbix.Name + std::string(coating.now));
  return FileFlow::GoesOn;
}

FileFlow PillVerb(Game& game, ScriptFileCall& call) {
  const int hand = ChooseKibbixNamed(game, " is a chrysalis, and cannot swallow the pill!");
  if (hand == 0) return FileFlow::Ends;
  ViduzirRecord& breeder = BreederInPlay(game.model);
  KibbixRecord& kibbix = breeder.Kibbix[hand];
  const std::string word = TrimSpaces(call.arguments);
  // The flag is built from the script's own word, so "ENDURANCE" sets "Pill_Endurance". Every pill
  // gets its flag; only ENDURANCE and STAMINA also refill a value at once.
  AddKibbixFlag(kibbix, "Pill_" + TitleCase(word));
  const int climate = ZoneClimate(breeder.Zone);
  const std::string upper = UpperCase(word);
  // The maximum is taken with the pill's flag on: it counts the pill's bonus.
  if (upper == "ENDURANCE")
    RefillAboveBase(kibbix.Endurance, kibbix.EnduranceBase, MaxEndurance(kibbix, climate, false));
  if (upper == "STAMINA")
    RefillAboveBase(kibbix.Stamina, kibbix.StaminaBase, MaxStamina(kibbix, climate, false));
  PlayFanfare(game);
  Tell(game, "You feed " + kibbix.Name + " the pill!");
  return FileFlow::GoesOn;
}

FileFlow FillerVerb(Game& game, ScriptFileCall& call) {
  const int percent = WholeNumber(call.arguments);
  const int hand = ChooseKibbixNamed(game, " is a chrysalis!");
  if (hand == 0) return FileFlow::Ends;
  KibbixRecord& kibbix = BreederInPlay(game.model).Kibbix[hand];
  const auto& record = call.carried[hand];
  // Whether there is a shell is judged by the record taken at the call's start. A hand without
  // such a record is refused in the same way.
  if (!record || record->OuterHP[part::kShell] == 0) {
    Refuse(game, kibbix.Name + " does not have a shell!");
    return FileFlow::Ends;
  }
  BodyPart& shell = kibbix.BodyTable[part::kShell];
  if (shell.Damage == 0) {
    Refuse(game, kibbix.Name + "'s shell is not injured!");
    return FileFlow::Ends;
  }
  // The first aid mark allows one filling: a shell that was only partly repaired is refused while
  // the mark stands.
  if (HadFirstAid(kibbix, part::kShell)) {
    Refuse(game, "The damage to " + kibbix.Name + "'s shell has already been filled!");
    return FileFlow::Ends;
  }
  RunLine(game, call, "BLACKOUT");
  // The percentage is of the shell's capacity, not of its damage. With a capacity of 80, a damage
  // of 30 and 25 percent, 20 comes off and 10 stays; at 50 percent the result would be -10 and is
  // held at 0.
  shell.Damage =
      NearestInt16(Clamp(shell.Damage - shell.Capacity / 100.0 * percent, 0.0, kNoBound));
  MarkFirstAid(kibbix, part::kShell);
  PlayFanfare(game);
  // Built after the damage has changed, since "fully" or "partially" depends on what is left.
  RunLine(game, call,
          "SIGN " + kibbix.Name + "'s shell " +
              (record->SinglePart[part::kShell] ? "is " : "are ") +
              (shell.Damage == 0 ? "fully" : "partially") + " repaired!");
  RunLine(game, call, "REDRAW");
  return FileFlow::GoesOn;
}

}  // namespace kv
