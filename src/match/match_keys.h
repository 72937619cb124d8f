#pragma once

#include "platform/virtual_keys.h"

namespace kv {

// F3 opens the injuries view, from the command menu and from the target
// selection alike.
inline constexpr int kInjuriesKey = vk::FunctionKey(3);

}  // namespace kv
