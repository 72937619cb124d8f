#pragma once

#include "match/match_context.h"

namespace kv {

// What the computer chose for a fighter.
struct ComputerChoice {
  int Action = 0;  // 1..5 move slot, 6 PREPARE, 7 RECOVER, 8 RETREAT
  int TargetViduzir = 0;
  int TargetKibbix = 0;
  friend bool operator==(const ComputerChoice&, const ComputerChoice&) = default;
};

// The computer's choice for the fighter in (breeder, hand): a fixed list of
// rules tried in order, most of them on a percentage roll, targets and slots
// drawn until one fits. Reads the records only.
//
// The order of the rolls: a rule that is reached draws its percentage roll
// first, whatever its other conditions; the recovery rule draws all its
// rolls in the order written; the self-destruct rule rolls only when the
// partner's part of it holds; the rules after the one that fires draw
// nothing.
ComputerChoice ChooseComputerAction(const BreederSlots& slots, int breeder, int hand, int zone,
                                    Dice& dice);

}  // namespace kv
