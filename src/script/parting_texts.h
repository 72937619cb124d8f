#pragma once

#include <cstdint>
#include <string>

namespace kv::parting_text {

// What the game tells as the breeder parts with a kibbix by choice, each
// told line beginning with its words here: watchers of the transcript (the
// autoplayer) read them to tell a kibbix given up from one that died.
inline constexpr const char* kHatchlingTakesPlace = "You abandon ";
inline constexpr const char* kGivenAway = "You give your ";
inline constexpr const char* kSold = "You sell your ";
inline constexpr const char* kDeposited = "You deposit ";

// "You abandon <name> to the wild in order to take on the newly hatched <hatchling>!"
std::string HatchlingTakesPlaceText(const std::string& name, const std::string& hatchling);
// "You give your <breed> to <buyer>."
std::string GivenAwayText(const std::string& breed, const std::string& buyer);
// "You sell your <breed> for <price> Coins!"
std::string SoldText(const std::string& breed, std::int32_t price);
// "You deposit <name> in the Kennel Club!"
std::string DepositedText(const std::string& name);

}  // namespace kv::parting_text
