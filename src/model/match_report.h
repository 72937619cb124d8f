#pragma once

#include <array>

#include "records/viduzir_record.h"

namespace kv {

// What a match reports of itself beyond its winner, by breeder slot 1 to 8
// and hand as the hands stood when the match was set up: whether the kibbix
// fielded there died, and the knock-outs and kills it scored. The match's
// closing moves a surviving hand 2 up into hand 1, so the hands after a
// match cannot tell which one died.
struct MatchReport {
  static constexpr int kSlots = 8;

  bool Died(int slot, int hand) const { return InRange(slot, hand) && died[Index(slot, hand)]; }
  void MarkDead(int slot, int hand) {
    if (InRange(slot, hand)) died[Index(slot, hand)] = true;
  }
  int KnockOuts(int slot, int hand) const {
    return InRange(slot, hand) ? knock_outs[Index(slot, hand)] : 0;
  }
  int Kills(int slot, int hand) const { return InRange(slot, hand) ? kills[Index(slot, hand)] : 0; }
  void SetScores(int slot, int hand, int match_knock_outs, int match_kills) {
    if (!InRange(slot, hand)) return;
    knock_outs[Index(slot, hand)] = match_knock_outs;
    kills[Index(slot, hand)] = match_kills;
  }

  std::array<bool, kSlots * kHandCount> died{};
  std::array<int, kSlots * kHandCount> knock_outs{};
  std::array<int, kSlots * kHandCount> kills{};
  int turns = 0;             // the turns played, surrenders included
  bool guard_ended = false;  // ended because no human could act for too long

 private:
  static bool InRange(int slot, int hand) {
    return slot >= 1 && slot <= kSlots && hand >= 1 && hand <= kHandCount;
  }
  static std::size_t Index(int slot, int hand) {
    return static_cast<std::size_t>((slot - 1) * kHandCount + hand - 1);
  }
};

}  // namespace kv
