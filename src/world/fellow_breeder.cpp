/*
 * Plays out a meeting with a fellow breeder, from the theme music to the settling of the ante. The
 * fellow is rolled once and then only read, so the plates, the refusals, the Prowess limit and the
 * payout all rest on the same figures. AcceptChallenge either turns the breeder away with a reason
 * or asks for a yes or no. PlayMatch then copies the fellow into a working career slot, runs the
 * match through the game's seams and pays the ante by script command. Kibbix are counted from 1
 * throughout.
 */
#include <string>

#include "model/files/careers.h"
#include "model/files/media_paths.h"
#include "model/files/npc_file.h"
#include "model/rules/fielding_fitness.h"
#include "model/rules/kibbix_breed.h"
#include "model/rules/levelling.h"
#include "model/rules/match_state.h"
#include "model/rules/name_picking.h"
#include "model/rules/viduzir_progress.h"
#include "model/world_tables/zones.h"
#include "platform/frame_pacing.h"
#include "ui/dialogs.h"
#include "ui/game.h"
#include "ui/kibbix_choosers.h"
#include "ui/kibbix_sprite.h"
#include "ui/player_notice_steps.h"
#include "ui/refusal_texts.h"
#include "ui/screen_transition.h"
#include "ui/sound.h"
#include "util/number_text.h"
#include "world/encounter_context.h"
#include "world/encounter_handlers.h"
#include "world/encounter_screen.h"
#include "world/encounter_texts.h"

namespace kv {

namespace {

constexpr int kFellowSlot = 5;
constexpr int kLooks = 10;
constexpr int kLastMaleLook = 5;
constexpr int kPortraitWidth = 40;
constexpr int kPortraitHeight = 90;
constexpr int kPortraitPitch = 41;
constexpr int kPortraitMaskRow = 91;
constexpr int kPortraitX = 300;
constexpr int kPortraitY = 50;
constexpr int kNameDrawLimit = 1000;

// look is 1 to 10 and picks both portrait and gender, count is 1 or 2, and ante is in Coins. limit
// is the highest Prowess that a kibbix fielded against this breeder may have. In record, the name
// and Kibbix[1] up to Kibbix[count] are filled in.
struct FellowBreeder {
  NpcRecord record;
  int look = 1;
  int count = 1;
  int ante = 0;
  int limit = 0;
  const char* pronoun = "him";
};

// The picker is handed Careers, where the fellow's first kibbix does not stand yet, so a clash
// with its name has to be caught here. After 1000 redraws a clash is let through, which keeps a
// list with a single free name from looping forever.
std::string KibbixNameOtherThan(Game& game, const std::string& other) {
  std::string name = PickUnusedName(game.data, game.model.Careers, "Kibbix", game.dice);
  for (int tries = 0; name == other && tries < kNameDrawLimit; ++tries)
    name = PickUnusedName(game.data, game.model.Careers, "Kibbix", game.dice);
  return name;
}

FellowBreeder BuildFellowBreeder(EncounterContext& encounter) {
  Game& game = encounter.game;
  const ViduzirRecord& breeder = encounter.Breeder();
  FellowBreeder fellow;
  fellow.look = game.dice.RollDice(kLooks, 1);
  const bool male = fellow.look <= kLastMaleLook;
  fellow.pronoun = male ? "him" : "her";
  fellow.record.Name =
      PickUnusedName(game.data, game.model.Careers, male ? "Masculine" : "Feminine", game.dice);
  // Only a 3 on the three-sided die brings a second kibbix, so about one fellow in three has two.
  fellow.count = game.dice.RollDice(3, 1) == 3 ? 2 : 1;
  int prowess_sum = 0;
  for (int i = 1; i <= fellow.count; ++i) {
    const int breed = PickBreedForZone(encounter.zone, game.dice);
    // The range of extra levels widens with the ring distance of the breeder's world cell: at
    // distance 2 the roll is 1 to 36.
    const int level = game.dice.RollDice(18 * WorldRingDistance(breeder.WorldX, breeder.WorldY), 1);
    KibbixRecord kibbix =
        encounter.sources.fellow_kibbix(game, {.breed = breed,
                                               .extra_levels = level,
                                               .zone = breeder.Zone,
                                               .natural_moves = false,
                                               .move_list = "",
                                               .allow_friendly = fellow.count == 2,
                                               .lowest_skill = 60,
                                               .highest_skill = 100,
                                               .quality = 100,
                                               .barding_chance = 0});
    kibbix.Name = KibbixNameOtherThan(game, i == 2 ? fellow.record.Kibbix[1].Name : "");
    prowess_sum += kibbix.Prowess;
    fellow.record.Kibbix[i] = kibbix;
  }
  // Both figures come from the Prowess of all the fellow's kibbix together. Two kibbix of 40 and
  // 60 give NextProwessCap(100), and AcceptChallenge later holds each of the breeder's kibbix
  // singly to that limit.
  fellow.ante = RewardAmount(prowess_sum, 1, breeder.Renown);
  fellow.limit = NextProwessCap(prowess_sum);
  return fellow;
}

// The facing is rolled at each call, so drawing uses up a die roll and a second drawing could turn
// the kibbix round.
void DrawFellowKibbix(Game& game, const KibbixRecord& kibbix, int x, bool second) {
  KibbixSprite sprite;
  sprite.breed = kibbix.Breed;
  sprite.x = x;
  sprite.y = kBackdropTop;
  sprite.mirror = game.dice.RollDice(2, 1) == 1;
  sprite.colour_tags = kibbix.ColourTags;
  // The second kibbix stands in its barded pose without the barding sheet.
  sprite.grounded = second && kibbix.Barding != 0;
  sprite.barding = second ? 0 : kibbix.Barding;
  DrawKibbixSprite(game, sprite);
}

void DrawChallengeScreen(Game& game, const FellowBreeder& fellow) {
  DrawScreenPage(game.platform, kEncounterPage);
  DrawBackdropWindow(game);
  // Portraits stand side by side, 41 pixels apart: look 3 starts at x 82, with its picture at row
  // 0 and its mask at row 91.
  const int cell_x = (fellow.look - 1) * kPortraitPitch;
  // The mask is ANDed in first to black out the figure's shape, then the picture is ORed into the
  // gap. Without the mask the backdrop would mix into the portrait's colours.
  Blit(game.platform.GFXPage, {kPortraitX, kPortraitY, kPortraitWidth, kPortraitHeight},
       game.pictures.ViduzirPics, {cell_x, kPortraitMaskRow}, rop::kSrcAnd);
  Blit(game.platform.GFXPage, {kPortraitX, kPortraitY, kPortraitWidth, kPortraitHeight},
       game.pictures.ViduzirPics, {cell_x, 0}, rop::kSrcPaint);
  // Watchers of the transcript weigh a challenge by the plates, as a player does.
  std::string plates = encounter_text::kFellowProwessPlates;
  for (int i = 1; i <= fellow.count; ++i) {
    plates += ' ';
    plates += NumberText(fellow.record.Kibbix[i].Prowess);
  }
  game.transcript.Add(plates);
  DrawFellowKibbix(game, fellow.record.Kibbix[1], 160, false);
  ProwessPlate(game, fellow.record.Kibbix[1].Prowess, 245);
  if (fellow.count == 2) {
    DrawFellowKibbix(game, fellow.record.Kibbix[2], 310, true);
    ProwessPlate(game, fellow.record.Kibbix[2].Prowess, 405);
  }
  DrawEncounterMessageBox(game);
}

// Breed 0 marks an empty hand. A chrysalis fills a hand but cannot play.
bool Ready(const KibbixRecord& kibbix) {
  return kibbix.Breed != 0 && !IsChrysalis(kibbix);
}

// The cost is taken once the player has dismissed the panel, and ChangeBravado stops it at 0.
// Callers pass 1 when the breeder has no kibbix ready or too few Coins, and 0 when the kibbix are
// too strong or out cold.
void RefuseChallenge(EncounterContext& encounter, const std::string& text, int bravado_cost) {
  EncounterPanel(encounter.game, text, false);
  WaitForKeys(encounter.game.platform);
  PlaySound(encounter.game, media::kMenuSelectSound);
  ChangeBravado(encounter.Breeder(), -bravado_cost);
}

// Whether the breeder can and will take the challenge up.
bool AcceptChallenge(EncounterContext& encounter, const FellowBreeder& fellow) {
  Game& game = encounter.game;
  ViduzirRecord& breeder = encounter.Breeder();
  const std::string intro = "You have encountered fellow breeder {BOLD:TRUE}" + fellow.record.Name;
  const std::string ante = NumberText(fellow.ante, {.thousands = true});
  const KibbixRecord& hand1 = encounter.Hand(1);
  const KibbixRecord& hand2 = encounter.Hand(2);
  // The first obstacle met gives the text and ends the checks, so a breeder with neither a ready
  // kibbix nor the Coins loses 1 Bravado, not 2.
  if (!Ready(hand1) && !Ready(hand2)) {
    RefuseChallenge(encounter,
                    intro +
                        "{BOLD:FALSE}, but without an kibbix, you cannot play a match against " +
                        fellow.pronoun + "!",
                    1);
    return false;
  }
  // The whole ante must be at hand because a loss takes it after the match; holding exactly the
  // ante is enough.
  if (breeder.Coins < fellow.ante) {
    RefuseChallenge(encounter,
                    intro + "{BOLD:FALSE}, who challenges you to a match for {BOLD:TRUE}" + ante +
                        " Coins{BOLD:FALSE}.&NEWLINE&&NEWLINE&" + kNotEnoughCoins +
                        " to put up the ante for this match!",
                    1);
    return false;
  }
  // One fitting hand is enough: with a limit of 100, Prowess 120 in hand 1 and 90 in hand 2 still
  // lets the challenge go on. Hand 2 counts only while hand 1 holds something, be it a chrysalis.
  const bool hand1_fits = Ready(hand1) && hand1.Prowess <= fellow.limit;
  const bool hand2_fits = Ready(hand2) && hand1.Breed != 0 && hand2.Prowess <= fellow.limit;
  if (!hand1_fits && !hand2_fits) {
    const bool both =
        hand1.Breed != 0 && hand2.Breed != 0 && !IsChrysalis(hand1) && !IsChrysalis(hand2);
    RefuseChallenge(encounter,
                    intro + "{BOLD:FALSE}, but your kibbix " + (both ? "are both" : "is") +
                        " too powerful to make a fair match!",
                    0);
    return false;
  }
  // An empty reason means no objection; otherwise it is worded to stand between "but" and the
  // exclamation mark.
  if (const std::string out_cold = OutColdReason(breeder, {.prowess_limit = fellow.limit});
      !out_cold.empty()) {
    RefuseChallenge(encounter, intro + "{BOLD:FALSE}, but " + out_cold + "!", 0);
    return false;
  }
  EncounterPanel(game,
                 intro +
                     "{BOLD:FALSE}, who challenges you to a match with a maximum Prowess limit of "
                     "{BOLD:TRUE}" +
                     NumberText(fellow.limit) + "{BOLD:FALSE} for {BOLD:TRUE}" + ante +
                     " Coins{BOLD:FALSE}.&NEWLINE&&NEWLINE&" + encounter_text::kPlayThisMatch,
                 false);
  // A no at this point costs no Bravado, unlike the first two refusals.
  return AskYesNo(game, kEncounterYesNoRow) == kYes;
}

void PlayMatch(EncounterContext& encounter, const FellowBreeder& fellow) {
  Game& game = encounter.game;
  const int fielded = ChooseFieldedKibbix(game, {.prowess_limit = fellow.limit,
                                                 .single_only = false,
                                                 .decline_text = "Decline Match",
                                                 .no_decline = false});
  // The breeder can still back out after saying yes. Coins change hands only after the match, so
  // this costs nothing.
  if (fielded == 0) {
    PlaySound(game, media::kMenuBackSound);
    encounter.Sign("You decline the match.");
    return;
  }
  ViduzirRecord& breeder = encounter.Breeder();
  FieldHands(breeder, fielded);
  // Clearing has to come before the slot is filled, or it could wipe the fellow again. The loop
  // below writes only as many kibbix as the fellow has, so with one it leaves Kibbix[2] as the
  // clearing left it.
  ClearWorkingSlots(game.model);
  ViduzirRecord& slot = game.model.Careers[kFellowSlot];
  slot.Name = fellow.record.Name;
  slot.ComputerControlled = kTrue;
  slot.InMatch = kTrue;
  for (int i = 1; i <= fellow.count; ++i) {
    slot.Kibbix[i] = fellow.record.Kibbix[i];
    // Set after the copy, which would otherwise overwrite the flag with the rolled kibbix's own.
    slot.Kibbix[i].InMatch = kTrue;
  }
  ScreenTransition(game, 0, TransitionSound::kJingle);
  const int winner = game.seams.run_match(
      game,
      {.arena = encounter.backdrop, .zone = breeder.Zone, .no_redraw = false, .quiet = false});
  game.session.LastMenuResult = static_cast<std::int16_t>(winner);
  encounter.Command("REDRAW");
  ViduzirRecord& me = encounter.Breeder();
  const std::string ante = NumberText(fellow.ante, {.thousands = true});
  // run_match returns the winner's slot; any result but the breeder's own slot counts as a loss.
  if (winner == game.model.CurrentSlot) {
    // The script line takes the number without thousands separators, which are for the messages
    // alone. An ante of 1500 gives "ADDCASH 1500" on a win and "ADDCASH -1500" on a loss.
    encounter.Command("ADDCASH " + NumberText(fellow.ante));
    // Winning an ante of 0 passes without fanfare or message, while a loss is announced whatever
    // the sum.
    if (fellow.ante > 0) {
      PlaySound(game, media::kFanfareSound);
      ShowMessage(game, "You won " + ante + " Coins!", "", kMessageRow);
    }
  } else {
    encounter.Command("ADDCASH -" + NumberText(fellow.ante));
    PlaySound(game, media::kNoWaySound);
    ShowMessage(game, "You lost " + ante + " Coins.", "", kMessageRow);
  }
  // Barding fit and match gains are checked after a win and a loss alike.
  ShowPlayerNotices(game, CheckBardingFit(me));
  ShowPlayerNotices(game, CheckPostMatchGains(me, true, game.dice));
}

}  // namespace

// The fellow must be built before the screen is drawn, since the portrait and plates show the
// rolled figures. After a refusal or a no, nothing here closes the page or fades the looping
// theme.
void RunFellowBreederEncounter(EncounterContext& encounter) {
  Game& game = encounter.game;
  StopMusic(game);
  PlayMusic(game, media::ThemePath(9), MusicRepeat::kLoop);
  const FellowBreeder fellow = BuildFellowBreeder(encounter);
  DrawChallengeScreen(game, fellow);
  if (!AcceptChallenge(encounter, fellow)) return;
  PlayMatch(encounter, fellow);
}

}  // namespace kv
