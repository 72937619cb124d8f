/*
 * Runs one encounter from the dice to its handler. MeetEncounter rolls a kind, lets the breeder
 * decline if it was spotted, prepares the screen and passes control to the matching handler. The
 * EncounterContext carries the wild kibbix and the breeder's own breed details along that path,
 * and the EncounterSources decide where kibbix come from, so the outer RunEncounter can be given
 * other sources. A closed window travels through as QuitRequested and is noted on the way out.
 */
#include "world/encounter.h"

#include <string>

#include "model/encounter_texts/special_encounter_file.h"
#include "model/rules/flag_strings.h"
#include "model/rules/kibbix_breed.h"
#include "model/world_tables/zone_tables.h"
#include "model/world_tables/zones.h"
#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "platform/program_end.h"
#include "ui/dialogs.h"
#include "ui/game.h"
#include "ui/game_pictures.h"
#include "ui/screen_name.h"
#include "ui/screen_names.h"
#include "ui/screen_transition.h"
#include "ui/sound.h"
#include "util/text_edit.h"
#include "util/text_file.h"
#include "world/encounter_context.h"
#include "world/encounter_handlers.h"
#include "world/encounter_texts.h"

namespace kv {

namespace {

enum class EncounterKind {
  kNothing = 0,
  kWildKibbix = 1,
  kFellowBreeder = 2,
  kAmbush = 3,
  kSpecial = 4
};

// The zones where the sea or a sanctuary leaves no room for an ambush.
bool AmbushFreeZone(int zone) {
  return zone == 9 || zone == 55 || zone == 60 || zone == 63;
}

// Upper bounds on a 30-sided die: 1 to 18 is a wild kibbix, 19 to 29 a fellow breeder, and 30 a
// special encounter.
constexpr int kWildKibbixTop = 18;
constexpr int kFellowBreederTop = 29;
// An effective tracking of 60 spots an encounter on half of the rolls.
constexpr int kSpottingDie = 120;
constexpr float kMusicWaitSlice = 0.03f;

struct RollResult {
  EncounterKind kind = EncounterKind::kNothing;
  std::string description;
  SpecialEncounter special;
  // The zone yields no kibbix the breeder can meet: rolling again would never end.
  bool zone_yields_nothing = false;
};

// Puts the pointer back as it was found on every way out.
class PointerHidden {
 public:
  // The initialiser reads the pointer's state before the body hides it; read afterwards, the old
  // state would be lost.
  explicit PointerHidden(Platform& p) : platform_(p), shown_(p.Input.CursorShown) {
    ShowMouseCursor(p, false);
  }
  ~PointerHidden() { ShowMouseCursor(platform_, shown_); }
  PointerHidden(const PointerHidden&) = delete;
  PointerHidden& operator=(const PointerHidden&) = delete;

 private:
  Platform& platform_;
  bool shown_;
};

bool OnWorldMap(const ViduzirRecord& breeder) {
  return UpperCase(breeder.MapName) == "WORLD";
}

// The kibbix, its details and the mirror flag go into the context, since the handlers for wild
// kibbix and ambushes receive nothing else. The result holds only the kind and the words for the
// offer.
RollResult RollWildKibbix(EncounterContext& encounter) {
  Game& game = encounter.game;
  ViduzirRecord& breeder = encounter.Breeder();
  RollResult result;
  encounter.wild = encounter.sources.wild_kibbix(game, {.zone = encounter.zone,
                                                        .fishing = breeder.Fishing,
                                                        .world_x = breeder.WorldX,
                                                        .world_y = breeder.WorldY});
  // A zone that yields nothing the breeder can meet gives no kibbix at all.
  if (encounter.wild.Breed == 0) {
    result.zone_yields_nothing = true;
    return result;
  }
  encounter.wild_details = GetKibbixBreedDetails(game.model, encounter.wild);
  encounter.mirror = game.dice.RollDice(2, 1) == 1;
  result.description = "a wild {BOLD:TRUE}" + encounter.WildName() + "{BOLD:FALSE}";
  // The pendant's die is cast whether or not it is worn.
  const bool drawn_by_pendant = game.dice.RollDice(3, 1) == 1;
  const bool candidate = (HasFlag(breeder.Flags, "WEARING_KIBNIPPENDANT") && drawn_by_pendant) ||
                         encounter.wild_details.Dangerous;
  // A Dangerous breed is a candidate each time, the worn pendant on one roll in three. In an
  // ambush-free zone the same kibbix is met as an ordinary wild one.
  result.kind = candidate && !AmbushFreeZone(encounter.zone) ? EncounterKind::kAmbush
                                                             : EncounterKind::kWildKibbix;
  return result;
}

// A missing file, an empty list or an unavailable entry leaves the kind at kNothing, which makes a
// forced call roll again.
RollResult RollSpecialEncounter(EncounterContext& encounter) {
  Game& game = encounter.game;
  RollResult result;
  const std::string path = SpecialEncounterPath(encounter.zone);
  if (!game.data.Exists(path)) return result;
  std::string text;
  for (const std::string& line : ReadTextLines(game.data.Resolve(path))) text += line + "\n";
  const std::vector<SpecialEncounter> entries = ReadSpecialEncounters(text);
  if (entries.empty()) return result;
  // The die counts from 1 and the vector from 0. The check for an empty list has to come first, as
  // there would be no entry to pick.
  const int k = game.dice.RollDice(static_cast<int>(entries.size()), 1);
  const SpecialEncounter& entry = entries[static_cast<std::size_t>(k - 1)];
  // Availability is tested after the pick, so an unavailable entry uses up the roll. With one
  // available entry among four, the chance stays one in four.
  if (!SpecialEncounterAvailable(entry, encounter.Breeder().Flags)) return result;
  result.kind = EncounterKind::kSpecial;
  result.description = entry.description;
  result.special = entry;
  return result;
}

RollResult RollOnce(EncounterContext& encounter, const EncounterCall& call) {
  const int r = encounter.game.dice.RollDice(30, 1);
  if (r <= kWildKibbixTop) return RollWildKibbix(encounter);
  RollResult result;
  if (r <= kFellowBreederTop) {
    // Off the world map, or in a zone without fellow breeders, a roll of 19 to 29 comes to
    // nothing.
    if (OnWorldMap(encounter.Breeder()) && HasFellowViduzirs(encounter.zone)) {
      result.kind = EncounterKind::kFellowBreeder;
      result.description = "a fellow breeder";
    }
    return result;
  }
  // This test uses the caller's on_world flag, while the fellow breeder test above reads the
  // breeder's map name.
  return call.on_world ? RollSpecialEncounter(encounter) : result;
}

// Asks whether to meet what was spotted; false when the breeder declines.
bool OfferSpottedEncounter(EncounterContext& encounter, const std::string& description) {
  // Any answer other than kYes counts as declining.
  return AskQuestion(encounter.game, [&] {
           encounter.Sign(encounter_text::kSpottedQuestion + description + "?");
         }) == kYes;
}

void StartEncounterScreen(Game& game) {
  // The jingle plays to its end before the screen goes black.
  ScreenTransition(game, 0, TransitionSound::kJingle);
  while (IsMusicPlaying(game)) WaitSeconds(game.platform, kMusicWaitSlice);
  FillScreen(game.platform, Rgb(0, 0, 0), {.wait_seconds = 0.04f});
}

void RunSpecialEncounter(EncounterContext& encounter, const SpecialEncounter& special) {
  encounter.WorldCommand(special.command);
  // The sign text set by MeetEncounter stays in place while the command runs, then is cleared so
  // that it does not carry over.
  encounter.game.session.StartSignText.clear();
}

}  // namespace

EncounterSources GeneratedEncounterSources() {
  EncounterSources sources;
  // The function captures nothing and takes the game at each call, so the sources do not depend on
  // the lifetime of a particular Game.
  sources.wild_kibbix = [](Game& game, const WildKibbixOptions& options) {
    return GenerateWildKibbix(options, game.dice);
  };
  sources.fellow_kibbix = [](Game& game, const GenerateKibbixOptions& options) {
    return GenerateKibbix(game.data, options, game.dice);
  };
  return sources;
}

void RunEncounter(Game& game, const EncounterCall& call) {
  RunEncounter(game, call, GeneratedEncounterSources());
}

namespace {

void MeetEncounter(Game& game, const EncounterCall& call, const EncounterSources& sources) {
  // Zone 9, backdrop 0, forced and off the world map is written as "RUNENCOUNTER 9 0 1 0".
  game.transcript.Add("RUNENCOUNTER " + std::to_string(call.zone) + " " +
                      std::to_string(call.backdrop) + " " + (call.forced ? "1" : "0") + " " +
                      (call.on_world ? "1" : "0"));
  PointerHidden pointer(game.platform);
  EncounterContext encounter(game, sources, call.zone);
  // Hands count from 1, the details array from 0.
  for (int hand = 1; hand <= kHandCount; ++hand)
    encounter.player_details[static_cast<std::size_t>(hand - 1)] =
        GetKibbixBreedDetails(game.model, encounter.Hand(hand));
  // Cleared before the roll, so the early returns below leave no flag from a previous encounter.
  game.session.EncounterSpotted = false;

  RollResult roll;
  // A forced call repeats until something turns up. It can end because 18 of the 30 faces lead to
  // RollWildKibbix, which either sets a kind or reports that the zone yields nothing.
  do {
    roll = RollOnce(encounter, call);
  } while (roll.kind == EncounterKind::kNothing && call.forced && !roll.zone_yields_nothing);
  if (roll.kind == EncounterKind::kNothing) return;

  // The die is cast even for an unspottable special, as that test comes last.
  const bool spotted = game.dice.RollDice(kSpottingDie, 1) <=
                           EffectiveTracking(game.model, game.model.CurrentSlot, false, false) &&
                       !roll.special.unspottable;
  if (spotted) {
    if (!OfferSpottedEncounter(encounter, roll.description)) return;
    game.session.EncounterSpotted = true;
    // An ambush that was spotted has lost its surprise and is played as a plain meeting with the
    // same kibbix.
    if (roll.kind == EncounterKind::kAmbush) roll.kind = EncounterKind::kWildKibbix;
  } else if (roll.kind == EncounterKind::kSpecial) {
    game.session.StartSignText = "You encounter " + roll.description + "!";
  }

  const ScreenNameScope screen(game.ui, screen::kEncounter);
  // A backdrop of 0 asks for one picked by zone.
  encounter.backdrop = call.backdrop == 0 ? PickZoneBackdrop(game.dice, call.zone) : call.backdrop;
  LoadBackingPicture(game, encounter.backdrop);
  if (roll.kind != EncounterKind::kSpecial) StartEncounterScreen(game);
  // Forgets a key pressed before the handler starts, so it is not taken as input there.
  game.platform.Input.LastKey = 0;

  switch (roll.kind) {
    case EncounterKind::kWildKibbix:
      RunWildKibbixEncounter(encounter);
      break;
    case EncounterKind::kFellowBreeder:
      RunFellowBreederEncounter(encounter);
      break;
    case EncounterKind::kAmbush:
      RunAmbush(encounter);
      break;
    case EncounterKind::kSpecial:
      RunSpecialEncounter(encounter, roll.special);
      break;
    // The return above has already dealt with this kind; the case keeps the switch complete.
    case EncounterKind::kNothing:
      break;
  }
}

}  // namespace

void RunEncounter(Game& game, const EncounterCall& call, const EncounterSources& sources) {
  try {
    MeetEncounter(game, call, sources);
  } catch (const QuitRequested&) {
    // Records where the close happened, which SaveAtWindowClose consults to avoid saving a
    // half-run encounter. The exception goes on to the caller, and the pointer has been restored
    // by now.
    NoteWindowClose(game.session, WindowCloseFound::kInEncounter);
    throw;
  }
}

}  // namespace kv
