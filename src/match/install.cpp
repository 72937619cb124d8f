/*
 * Gives the game a closure that builds a view and a player source, runs one match with them and
 * passes on the winner.
 */
#include "match/install.h"

#include <string>
#include <utility>

#include "match/player_turn.h"
#include "match/run_match.h"
#include "match/screen_match_view.h"
#include "ui/game.h"

namespace kv {

void InstallMatch(Game& game, MatchInstallation installation) {
  // Empty makers are filled before the move into the closure, since calling an empty std::function
  // throws.
  if (!installation.view)
    installation.view = [](Game& g) { return std::make_unique<ScreenMatchView>(g); };
  if (!installation.player)
    installation.player = [](Game& g) { return std::make_unique<ScreenPlayer>(g); };
  game.seams.run_match = [parts = std::move(installation)](Game& g, const MatchRequest& request) {
    // Owned by this call, so both last until RunMatch has returned.
    const std::unique_ptr<MatchView> view = parts.view(g);
    const std::unique_ptr<PlayerActionSource> player = parts.player(g);
    EngineResolver engine;
    const int winner =
        RunMatch(g.model.Careers, g.dice, request,
                 MatchServices{.view = *view, .player = *player, .resolver = engine});
    g.transcript.Add("MATCH FOUGHT " + std::to_string(winner));
    return winner;
  };
}

}  // namespace kv
