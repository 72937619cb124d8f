#pragma once

#include "combat/action_context.h"
#include "combat/turn_record.h"
#include "match/match_context.h"
#include "match/match_view.h"

namespace kv {

// What the player chose for a fighter: the action, its target and the body
// part aimed at (0 none); or that no other breeder is left to aim at.
struct PlayerChoice {
  int Action = 0;  // 1..5 move slot, 6 PREPARE, 7 RECOVER, 8 RETREAT
  int TargetViduzir = 0;
  int TargetKibbix = 0;
  int AimedPart = 0;
  bool match_over = false;
  // The player went back from the target to the start of the turn: the turn
  // screen is drawn again and the choice asked anew.
  bool back = false;
};

// Who commands a human breeder's fighter.
class PlayerActionSource {
 public:
  virtual ~PlayerActionSource() = default;
  virtual PlayerChoice ChoosePlayerAction(MatchContext& context, int breeder, int hand,
                                          int zone) = 0;
};

// Resolves one action: the combat engine, or a test's prepared records.
class ActionResolver {
 public:
  virtual ~ActionResolver() = default;
  virtual TurnRecord Resolve(const ActionRequest& action, const BreederSlots& slots,
                             Dice& dice) = 0;
};

class EngineResolver final : public ActionResolver {
 public:
  TurnRecord Resolve(const ActionRequest& action, const BreederSlots& slots, Dice& dice) override;
};

// The parts a match is played with.
struct MatchServices {
  MatchView& view;
  PlayerActionSource& player;
  ActionResolver& resolver;
};

}  // namespace kv
