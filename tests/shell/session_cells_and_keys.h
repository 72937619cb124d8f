#pragma once

#include "platform/virtual_keys.h"

namespace kv::testing {

// Jasper's world cell and the cell south of it where Cobbleburr is put.
inline constexpr int kJasperX = 251, kJasperY = 251;
inline constexpr int kCobbleburrX = 251, kCobbleburrY = 253;

// The function keys the sessions press.
inline constexpr int kF1 = vk::kF1;
inline constexpr int kF2 = vk::kF1 + 1;
inline constexpr int kF3 = vk::kF1 + 2;
inline constexpr int kF6 = vk::kF1 + 5;
inline constexpr int kF8 = vk::kF1 + 7;

}  // namespace kv::testing
