#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "model/moves/move_record.h"

namespace kv {

// How a field of the move record holds its value.
enum class MoveFieldKind : std::uint8_t { Text, Number, Truth, Weights };

// One field of MoveRecord, by the name the catalogue notation and the
// printed form use. Exactly one of the member pointers is set, by kind
// (Number and Truth both point at a 16-bit integer).
struct MoveField {
  std::string_view name;
  MoveFieldKind kind;
  std::string MoveRecord::*text = nullptr;
  std::int16_t MoveRecord::*number = nullptr;
  StatWeights MoveRecord::*weights = nullptr;
  // False for the fields the catalogue does not write itself: the name (the
  // caller's), the verb (the head of a block) and AttackerLeaves (which
  // follows from the motion).
  bool catalogued = true;
};

// Every field of MoveRecord in declaration order.
std::span<const MoveField> MoveFields();

// The field of that exact name, or nullptr.
const MoveField* FindMoveField(std::string_view name);

inline constexpr int kStatCount = 6;

// "Agility", "Strength", "Power", "Psyche", "Stamina", "Endurance" for
// 0..5, the order of StatWeights.
std::string_view StatName(int index);
// The index 0..5 of a stat name, or -1.
int StatIndex(std::string_view name);
std::int16_t& WeightOf(StatWeights& weights, int index);
std::int16_t WeightOf(const StatWeights& weights, int index);

}  // namespace kv
