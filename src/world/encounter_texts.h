#pragma once

namespace kv::encounter_text {

// What an encounter asks and shows that the headless player reads (from
// the transcript) to answer it.
inline constexpr const char* kPlayThisMatch = "Play this match?";
inline constexpr const char* kAttemptToCatch = "Attempt to catch it?";
inline constexpr const char* kCaringForTwo = "You are already caring for two kibbix!";
// Followed by what was spotted and "?".
inline constexpr const char* kSpottedQuestion = "Do you want to encounter ";
inline constexpr const char* kTreatQuestion =
    "Offer the kibbix a treat and attempt to regain its trust?";
// A net's help line: followed by the chance in per cent.
inline constexpr const char* kCatchChance = "Chance to catch: ";
// The transcript's line for the wild kibbix's plate: followed by its Prowess.
inline constexpr const char* kWildProwessPlate = "PLATE Prowess ";
// The transcript's line for a challenging fellow breeder's plates: followed
// by each kibbix's Prowess, spaced.
inline constexpr const char* kFellowProwessPlates = "FELLOW PLATES Prowess";

}  // namespace kv::encounter_text
