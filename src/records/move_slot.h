#pragma once

#include <cstdint>
#include <string>

#include "records/truth.h"

namespace kv {

// The name of a move slot that holds no move.
inline constexpr const char* kNoMove = "NOTHING";

// One of the five moves of a kibbix.
struct MoveSlot {
  std::string Name;           // "NOTHING" when the slot is empty
  std::int16_t Skill = 0;     // proficiency 0..100 percent
  std::int32_t Training = 0;  // points gathered toward the next percent
  Truth Locked = kFalse;      // the move cannot be forgotten
  std::string Talents;        // the slot's talent string

  friend bool operator==(const MoveSlot&, const MoveSlot&) = default;
};

}  // namespace kv
