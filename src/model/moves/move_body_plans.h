#pragma once

#include <string>

namespace kv {

// The phrase naming the kibbix whose body allows the moves of a skill
// ("bipedal kibbix"); empty outside 1..58.
std::string BodyPlanCategoryName(int skill);

}  // namespace kv
