/*
 * Assigns four functions to the game's seams, so that code calling through a seam reaches these
 * screens after it runs.
 */
#include "games/install_games.h"

#include "games/card_screen.h"
#include "games/dash_screen.h"
#include "games/tourney_screen.h"
#include "ui/game.h"

namespace kv {

void InstallGames(Game& game) {
  game.seams.play_shithead = PlayShithead;
  game.seams.show_house_rules = ShowHouseRules;
  game.seams.play_vavudod_dash = PlayVavudodDash;
  game.seams.run_tourney = RunTourney;
}

}  // namespace kv
