/*
 * Carries out the script verbs for the horse, the ship, a hatching egg and the chest. Plain
 * possessions are fields set on the breeder's record, while names and other marks are flags
 * changed by running further script lines from the same trigger cell. Hatching and the chest also
 * lead the player through questions, menus and screens reached through game.seams.
 */
#include "script/possession_verbs.h"

#include "breeds/breed_names.h"
#include "model/model_state.h"
#include "model/rules/flag_strings.h"
#include "model/rules/kibbix_generation.h"
#include "model/rules/name_picking.h"
#include "model/rules/player_notices.h"
#include "script/command_runner.h"
#include "script/common_steps.h"
#include "script/parting_texts.h"
#include "ui/game.h"
#include "ui/kibbix_choosers.h"
#include "ui/menus.h"
#include "ui/sound.h"
#include "util/text_edit.h"

namespace kv {

namespace {

void RunPossessionLine(Game& game, const CommandCall& call, const std::string& line) {
  RunScriptCommand(game, line, call.x, call.y);
}

}  // namespace

void GiveHorseVerb(Game&, const CommandCall& call) {
  call.breeder.HasHorse = kTrue;
}

// The horse goes first, so one without a name is taken too. UNFLAG needs the whole token, so the
// name is read back from the flags to build it.
void TakeHorseVerb(Game& game, const CommandCall& call) {
  call.breeder.HasHorse = kFalse;
  if (!HasKeyedFlag(UpperCase(call.breeder.Flags), "HorseName")) return;
  RunPossessionLine(game, call,
                    "UNFLAG HorseName:" + FlagValue(UpperCase(call.breeder.Flags), "HorseName"));
}

void DockVerb(Game&, const CommandCall& call) {
  call.breeder.OnShip = kFalse;
}

void GiveShipVerb(Game& game, const CommandCall& call) {
  call.breeder.HasShip = kTrue;
  // The ship gets its name at once; the flag is the one &SHIPNAME& shows, which otherwise reads
  // "your ship".
  RunPossessionLine(
      game, call,
      "FLAG ShipName:" + PickUnusedName(game.data, game.model.Careers, "Ship", game.dice));
}

void TakeShipVerb(Game& game, const CommandCall& call) {
  call.breeder.HasShip = kFalse;
  if (HasKeyedFlag(UpperCase(call.breeder.Flags), "ShipName"))
    RunPossessionLine(game, call,
                      "UNFLAG ShipName:" + FlagValue(UpperCase(call.breeder.Flags), "ShipName"));
  // The cannon's flag goes with the ship, whether or not the ship had a name.
  RunPossessionLine(game, call, "UNFLAG Got_Own_Cannon");
}

void BoardShipVerb(Game& game, const CommandCall& call) {
  call.breeder.OnShip = kTrue;
  // The breeder is moved to the ship's cell before the script runs, so the script finds the
  // breeder already there and on board.
  call.breeder.WorldX = call.breeder.ShipX;
  call.breeder.WorldY = call.breeder.ShipY;
  RunPossessionLine(game, call, "SCRIPT BoardShip");
}

void HatchEggVerb(Game& game, const CommandCall& call) {
  ViduzirRecord& breeder = call.breeder;
  PlaySound(game, kFanfareSound);
  const KibbixRecord hatchling = GenerateRandomKibbix(
      game.model.RarityClass,
      {.zone = breeder.Zone, .quality = breeder.Training, .extra_levels = 1}, game.dice);
  const std::string shown =
      DisplayBreedName(hatchling.Breed, hatchling.Omega != 0, false, &breeder);
  Tell(game, "The egg hatches a tiny " + shown + "!");
  if (breeder.Kibbix[2].Breed < 1) {
    // Hand 1 fills first: with both hands empty the hatchling goes there, otherwise into hand 2.
    const int hand = breeder.Kibbix[1].Breed > 0 ? 2 : 1;
    breeder.Kibbix[hand] = hatchling;
    game.seams.show_kibbix_status(game, game.model.CurrentSlot, hand, false);
    return;
  }
  Refuse(game, "You already have two kibbix!");
  // The hatchling exists only in this function until it is put in a hand, so NO here, or backing
  // out of the choice below, loses it.
  if (!AskYes(game, [&] {
        RunPossessionLine(game, call,
                          "SIGN Abandon one of your kibbix in order to care for the hatchling?");
      }))
    return;
  const int hand = SelectKibbix(game, 1);
  if (hand == 0) return;
  // The sign comes before the hand is overwritten, as it names the kibbix that leaves.
  RunPossessionLine(
      game, call,
      "SIGN " + parting_text::HatchlingTakesPlaceText(breeder.Kibbix[hand].Name, shown));
  breeder.Kibbix[hand] = hatchling;
  game.seams.show_kibbix_status(game, game.model.CurrentSlot, hand, false);
}

void AccessStashVerb(Game& game, const CommandCall& call) {
  // A reference, so each pick is also left in LastMenuResult for the script to read, and the next
  // pass hands it back to the menu.
  std::int16_t& choice = game.session.LastMenuResult;
  choice = 1;
  while (true) {
    RunPossessionLine(game, call, "REDRAW");
    auto& text = game.ui.Menu.MenuText;
    // The rows are shared menu state that the store screen may have changed, so they are written
    // again on each pass.
    text[1] = "Store Items";
    text[2] = "Retrieve Items";
    text[3] = "Neither";
    choice = static_cast<std::int16_t>(ShowListMenu(game, 3, choice, {.title = "Chest"}));
    if (choice == 1) {
      game.seams.show_store_items(game, 0);
      continue;
    }
    // Only storing returns to the menu; retrieving, "Neither" or any other result ends the verb.
    if (choice == 2) game.seams.show_retrieve_items(game, 0);
    return;
  }
}

}  // namespace kv
