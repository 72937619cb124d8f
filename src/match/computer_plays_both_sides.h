#pragma once

#include "match/match_services.h"

namespace kv {

// The computer's rules command the human breeder's fighters as well as its
// own: whole matches with nobody at the keys, for the soak, the benchmark,
// the inspector's matches and tests. It aims at no part and retreats once
// the match has run the bound of unattended turns. The game itself never
// uses it: its matches give the player's turns to the command menu
// (ScreenPlayer, which InstallMatch sets).
class ComputerPlaysBothSides final : public PlayerActionSource {
 public:
  PlayerChoice ChoosePlayerAction(MatchContext& context, int breeder, int hand, int zone) override;
};

}  // namespace kv
