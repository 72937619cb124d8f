#pragma once

#include <functional>
#include <memory>

#include "match/match_services.h"

namespace kv {

struct Game;

// How the game's matches are shown and who commands the player's fighters.
// Each part is made anew for every match; an empty one keeps the default:
// the ScreenMatchView, and the player's command menu (ScreenPlayer).
struct MatchInstallation {
  using ViewMaker = std::function<std::unique_ptr<MatchView>(Game&)>;
  using PlayerMaker = std::function<std::unique_ptr<PlayerActionSource>(Game&)>;
  ViewMaker view;
  PlayerMaker player;
};

// Sets the run_match seam to the real match, fought by the rules on the
// game's records and dice; each match notes "MATCH FOUGHT <winner>" in the
// transcript.
void InstallMatch(Game& game, MatchInstallation installation = {});

}  // namespace kv
