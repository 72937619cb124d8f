#pragma once

#include <functional>
#include <string>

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

// What the player's screens show of the fighters that the match screen
// draws: its status panels, the state words and the state icons. Each part
// left empty keeps a plain default (no panels, "injured" or "healthy", no
// icons).
struct FighterStateLook {
  std::function<void(Game&, const MatchContext&)> draw_status;
  std::function<std::string(const BreederSlots&, int breeder, int hand, bool breed_known,
                            bool reverse)>
      describe;
  std::function<void(Game&, const BreederSlots&, int breeder, int hand, int x, int y,
                     bool breed_known, bool right_to_left)>
      draw_icons;
};

// The shared state of one match's player turns.
struct PlayerTurn {
  Game& game;
  FighterStateLook look;
  MatchPulse pulse;

  void DrawStatus(const MatchContext& context);
  std::string Describe(const BreederSlots& slots, int breeder, int hand, bool breed_known,
                       bool reverse) const;
  void DrawIcons(const BreederSlots& slots, int breeder, int hand, int x, int y, bool breed_known,
                 bool right_to_left);
};

// The human commands their own fighters: the command menu, the target
// selection and the aiming prompt, on the game's screen and keys.
class ScreenPlayer final : public PlayerActionSource {
 public:
  explicit ScreenPlayer(Game& game, FighterStateLook look = {})
      : turn_{game, std::move(look), {}} {}
  PlayerChoice ChoosePlayerAction(MatchContext& context, int breeder, int hand, int zone) override;

 private:
  PlayerTurn turn_;
};

}  // namespace kv
