#pragma once

#include <array>

#include "records/viduzir_record.h"

namespace kv {

// What a match reports of itself beyond its winner: for each breeder slot
// 1 to 8 and each hand as the hands stood when the match was set up, whether
// the kibbix fielded there died. The match's closing moves a surviving hand 2
// up into hand 1, so the hands after a match cannot tell which one died.
struct MatchReport {
  static constexpr int kSlots = 8;

  bool Died(int slot, int hand) const { return InRange(slot, hand) && died[Index(slot, hand)]; }
  void MarkDead(int slot, int hand) {
    if (InRange(slot, hand)) died[Index(slot, hand)] = true;
  }

  std::array<bool, kSlots * kHandCount> died{};

 private:
  static bool InRange(int slot, int hand) {
    return slot >= 1 && slot <= kSlots && hand >= 1 && hand <= kHandCount;
  }
  static std::size_t Index(int slot, int hand) {
    return static_cast<std::size_t>((slot - 1) * kHandCount + hand - 1);
  }
};

}  // namespace kv
