#pragma once

#include <array>
#include <optional>

namespace kv {

// The Prowess of the kibbix in each hand; nullopt for an empty hand.
using HandProwess = std::array<std::optional<int>, 2>;

// What a rival match under the Prowess cap lets the hands field: both when
// both are held and their sum fits, else the strongest single kibbix that
// fits, worth two thirds of its Prowess (rounded down): one fighter against
// a pair is struck twice a round and wins far less often than a pair of the
// same sum; 0 when none fits.
int FieldedValue(const HandProwess& hands, int cap);

// What to do with a wild kibbix of Prowess `wild` under the cap: nothing,
// catch it into the free hand, or give up the hand (from 1) whose
// replacement fields the most. A catch is made only when it fields more
// than the hands do now.
struct CatchPlan {
  enum class Kind { kNone, kFreeHand, kReplace };
  Kind kind = Kind::kNone;
  int hand = 0;  // the free hand or the hand given up, from 1; 0 for none
  friend bool operator==(const CatchPlan&, const CatchPlan&) = default;
};
CatchPlan PlanCatch(const HandProwess& hands, int wild, int cap);

}  // namespace kv
