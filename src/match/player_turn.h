#pragma once

#include "match/match_services.h"
#include "model/model_state.h"

namespace kv {

struct Game;

// The highlight's pulse of the player's menus: 255 at the match's start,
// falling by 5 a frame to 200 and rising back, kept from turn to turn.
struct MatchPulse {
  int value = 255;
  bool falling = true;
  void Step();
};

// The shared state of one match's player turns.
struct PlayerTurn {
  Game& game;
  MatchPulse pulse;
};

// The human commands their own fighters: the command menu, the target
// selection and the aiming prompt, on the game's screen and keys.
class ScreenPlayer final : public PlayerActionSource {
 public:
  explicit ScreenPlayer(Game& game) : turn_{game, {}} {}
  PlayerChoice ChoosePlayerAction(MatchContext& context, int breeder, int hand, int zone) override;

 private:
  PlayerTurn turn_;
};

}  // namespace kv
