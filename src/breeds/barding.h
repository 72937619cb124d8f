#pragma once

#include <cstdint>

namespace kv {

// What one barding type of a breed is like.
struct BardingStats {
  std::uint8_t Toughness = 0;
  std::uint8_t WeightPercent = 0;

  // The two bytes as one 16-bit value: toughness low, weight percent high.
  std::uint16_t Packed() const {
    return static_cast<std::uint16_t>(Toughness | (WeightPercent << 8));
  }
  friend bool operator==(const BardingStats&, const BardingStats&) = default;
};

// The toughness and weight of a barding type (1, 2, ...) of a breed; 0 and 0
// for a breed or type without barding, type 0 included.
BardingStats BardingSpec(int breed, int type);

// How many barding types the breed can wear.
int BardingTypeCount(int breed);

}  // namespace kv
