#pragma once

#include <cstddef>
#include <string_view>

namespace kv {

// A flag's name, with the token the flag string holds for it ("|" + name +
// "|") built from it at compile time, so each flag is spelled once.
template <std::size_t N>
struct FlagName {
  char text[N + 2] = {};  // "|NAME|" and the closing NUL

  // NOLINTNEXTLINE(google-explicit-constructor): a literal names the flag.
  constexpr FlagName(const char (&name)[N]) {
    text[0] = '|';
    for (std::size_t i = 0; i + 1 < N; ++i) text[i + 1] = name[i];
    text[N] = '|';
  }
  constexpr std::string_view name() const { return {text + 1, N - 1}; }
  constexpr std::string_view barred() const { return {text, N + 1}; }
  constexpr operator std::string_view() const { return name(); }  // NOLINT
};

// The kibbix flags the engine itself sets and reads (the flag operations
// upper-case what they are given; these are spelled as stored).
namespace flag {
inline constexpr FlagName kWonLastMatch{"WON_LAST_MATCH"};
inline constexpr FlagName kLostLastMatch{"LOST_LAST_MATCH"};
// Coatings, worn off by the world's upkeep.
inline constexpr FlagName kVenomized{"VENOMIZED"};
inline constexpr FlagName kGreasedUp{"GREASEDUP"};
// Left by the match: excretions, stances and a swallowed meal.
inline constexpr FlagName kSlobbery{"SLOBBERY"};
inline constexpr FlagName kGunky{"GUNKY"};
inline constexpr FlagName kDodge{"DODGE"};
inline constexpr FlagName kParry{"PARRY"};
inline constexpr FlagName kSated{"SATED"};
// Pills in force.
inline constexpr FlagName kPillAntidote{"PILL_ANTIDOTE"};
inline constexpr FlagName kPillStamina{"PILL_STAMINA"};
inline constexpr FlagName kPillAgility{"PILL_AGILITY"};
inline constexpr FlagName kPillCoagulant{"PILL_COAGULANT"};
inline constexpr FlagName kPillEndurance{"PILL_ENDURANCE"};
inline constexpr FlagName kPillPsyche{"PILL_PSYCHE"};
// A metamorphosis was looked for since the last level.
inline constexpr FlagName kCheckedMetamorph{"CHECKED_METAMORPH"};

// The coatings and pills in force, which a rest in the kennel, the kennel
// club's desk and a chrysalis take away.
inline constexpr std::string_view kCoatingsAndPills[] = {
    kVenomized.name(),   kGreasedUp.name(),     kPillAntidote.name(),  kPillStamina.name(),
    kPillAgility.name(), kPillCoagulant.name(), kPillEndurance.name(), kPillPsyche.name()};
}  // namespace flag

}  // namespace kv
