#include "games/install_games.h"

#include "games/card_screen.h"
#include "ui/game.h"

namespace kv {

void InstallGames(Game& game) {
  game.seams.play_shithead = PlayShithead;
  game.seams.show_house_rules = ShowHouseRules;
}

}  // namespace kv
