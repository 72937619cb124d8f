#pragma once

#include "records/viduzir_record.h"

namespace kv {

// What the choosers return for both hands fielded.
inline constexpr int kBothHandsFielded = 3;

// The breeder takes part in the next match with the hands `fielding` names:
// 1 or 2, or kBothHandsFielded (a hand without a kibbix stays out). Each hand's
// InMatch then says whether it is fielded, so a kibbix that anything before
// left marked never fights without being chosen.
void FieldHands(ViduzirRecord& breeder, int fielding);

// What a match leaves on the breeder and its kibbix until its closing clears
// it: InMatch, the condition flags (a crippled kibbix lies prone again) and
// counters, the grip, the turn clock, burning, the flight cost and the speed
// modifier. Poison, bleeding and wounds stay. A career read from file
// carries none of it.
void ClearMatchState(ViduzirRecord& breeder);

}  // namespace kv
