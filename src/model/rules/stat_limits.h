#pragma once

#include <cstdint>

namespace kv {

// The most each stat of a kibbix may hold. Every rule that raises a stat
// (level gains, metamorphosis, the scripts' rewards and rounds, the
// character files' drills) stops at its limit, and a career read from file
// has a value past it brought back to it: so the mend never cuts what the
// game wrote. The limits lie wide of what levelling alone reaches (Prowess
// stops at 195, where Omega is sure; about 200 level gains of at most six
// points a stat, thirty-six of Endurance), and are narrow enough that the
// engine's 16-bit sums of stat power stay inside their range with every
// stat at its limit.
inline constexpr int kMostProwess = 250;
inline constexpr int kMostStat = 5000;  // Strength, Power, Psyche
inline constexpr int kMostAgility = 400;
inline constexpr int kMostEnduranceBase = 10000;
inline constexpr int kMostStaminaBase = 1000;
// A pill lifts the most Endurance (and Stamina) a kibbix regains to a tenth
// above its base, and level gains, rest and healing fill it up to that.
inline constexpr int kMostEndurance = kMostEnduranceBase + kMostEnduranceBase / 10;
inline constexpr int kMostStamina = kMostStaminaBase + kMostStaminaBase / 10;

// The part of a gain that a stat at value can still take below most: the
// whole gain, less, or 0 at (or past) the limit. A gain of 0 or less comes
// back as it is.
int GainWithin(int value, int gain, int most);

// value + gain, stopped at most; a value already past most (only a damaged
// file holds one) is not raised, nor lowered.
std::int16_t RaisedWithin(int value, int gain, int most);

}  // namespace kv
