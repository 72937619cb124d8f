/*
 * Caps stat gains: RaisedWithin adds the part GainWithin allows, so value 248 with gain 6 and most
 * 250 ends at 250.
 */
#include "model/rules/stat_limits.h"

#include <algorithm>

#include "model/rules/saturating.h"

namespace kv {

int GainWithin(int value, int gain, int most) {
  // std::clamp needs its low bound no higher than its high one, so a negative gain must leave
  // here.
  if (gain <= 0) return gain;
  return std::clamp(most - value, 0, gain);
}

std::int16_t RaisedWithin(int value, int gain, int most) {
  return SaturateInt16(std::int64_t{value} + GainWithin(value, gain, most));
}

}  // namespace kv
