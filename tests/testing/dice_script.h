#pragma once

// Runs a piece of rule code on a dice script: every draw must come from the
// script, of the die it names, and none may be left over. A golden test
// thereby documents the order of the draws.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "util/dice.h"

namespace kv::testing {

template <typename Action>
auto RunScripted(Dice& dice, std::vector<ForcedRoll> script, Action&& action) {
  dice.SetStrict(true);
  dice.ForceScript(std::move(script));
  struct EndOfScript {
    Dice& dice;
    ~EndOfScript() {
      EXPECT_EQ(dice.ForcedLeft(), 0u) << "scripted draws left over";
      dice.SetStrict(false);
    }
  } end{dice};
  return std::forward<Action>(action)();
}

}  // namespace kv::testing
