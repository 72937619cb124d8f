#pragma once

#include "util/dice.h"

namespace kv {

// One roll of a die of n sides, 1..n; 0 without a roll when n is 0 or
// below (a die of no sides, as a count of 0 natural moves or a part
// without capacity gives).
inline int RollDie(Dice& dice, int sides) {
  return sides > 0 ? dice.RollDice(sides, 1) : 0;
}

}  // namespace kv
