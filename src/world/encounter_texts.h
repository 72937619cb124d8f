#pragma once

#include <string>

namespace kv::encounter_text {

// What an encounter asks and shows that the headless player reads (from
// the transcript) to answer it.
inline constexpr const char* kPlayThisMatch = "Play this match?";
inline constexpr const char* kAttemptToCatch = "Attempt to catch it?";
inline constexpr const char* kCaringForTwo = "You are already caring for two kibbix!";
// The question that follows kCaringForTwo, followed by the wild kibbix's
// name and "?": the kibbix let go is gone before the throw, caught or not.
inline constexpr const char* kLetOneGo =
    "Let one of your kibbix go to the wild, whatever the net does, and attempt to catch this ";
// What the kibbix let go is told, after its name ("Pipkin is gone ..."):
// read by watchers of the transcript as the kibbix given up, not dead.
inline constexpr const char* kGoneWhateverTheNet = " is gone for good, whatever the net does.";
// The panel that tells it: "You let <let_go> go to the wild: <let_go> is gone
// for good, whatever the net does.&NEWLINE&Now to catch the wild <wild>!".
std::string LetGoText(const std::string& let_go, const std::string& wild);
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
