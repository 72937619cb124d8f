#pragma once

#include <cstdint>

namespace kv {

// Damage and capacity of one body part of a kibbix.
struct BodyPart {
  std::int16_t Damage = 0;
  std::int16_t Capacity = 0;

  friend bool operator==(const BodyPart&, const BodyPart&) = default;
};

// A part is destroyed once its damage has reached its capacity.
bool IsDestroyed(const BodyPart& part);

}  // namespace kv
