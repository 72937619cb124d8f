/*
 * Sorts screens by name for the policy: known at all, passing, in a match, or out of play. Each
 * question is a lookup in a fixed table, compared as text, and the tables overlap on purpose. The
 * intro story is matched by the start of its name instead, since what follows may differ.
 */
#include "known_screens.h"

#include <algorithm>
#include <array>

#include "platform/virtual_keys.h"
#include "ui/screen_names.h"

namespace kv {

namespace {

constexpr std::array kKnownScreens = {
    "",
    screen::kLoading,
    screen::kLogo,
    screen::kTitle,
    screen::kMainMenu,
    screen::kCareerSlots,
    screen::kCharacterCreation,
    screen::kTown,
    screen::kWorld,
    screen::kGameMenu,
    screen::kEncounter,
    screen::kMatch,
    screen::kPleaseWait,
    screen::kCommandMenu,
    screen::kTargetSelection,
    screen::kTargetPart,
    screen::kVictory,
    screen::kTourney,
    screen::kCardTable,
    screen::kBuyGoods,
};
// A screen listed here also counts as known, because KnownScreen asks PassingKey; it needs no
// entry in the table above.
struct PassingScreen {
  const char* name;
  int key;
};
constexpr PassingScreen kPassingScreens[] = {
    {screen::kBreedPage, vk::kEscape},  // a breed identified
    {screen::kDocument, vk::kEscape},   // a sheet read out (the epilogue's crier)
};
constexpr std::array kOutOfPlayScreens = {"",
                                          screen::kLoading,
                                          screen::kLogo,
                                          screen::kTitle,
                                          screen::kMainMenu,
                                          screen::kCareerSlots,
                                          screen::kCharacterCreation};
// These stand in kKnownScreens too. A match screen added here alone would still be unknown to
// KnownScreen.
constexpr std::array kMatchScreens = {screen::kMatch,       screen::kPleaseWait,
                                      screen::kCommandMenu, screen::kTargetSelection,
                                      screen::kTargetPart,  screen::kVictory};

}  // namespace

int PassingKey(const std::string& screen) {
  for (const PassingScreen& p : kPassingScreens)
    if (screen == p.name) return p.key;
  // Callers take 0 for "not a passing screen", so no entry may use 0 as its key.
  return 0;
}

bool KnownScreen(const std::string& screen) {
  // Searching backwards from position 0 can match only at the very start, which makes this a
  // prefix test.
  if (screen.rfind(screen::kIntroStory, 0) == 0 || PassingKey(screen) != 0) return true;
  return std::find(kKnownScreens.begin(), kKnownScreens.end(), screen) != kKnownScreens.end();
}

bool OutOfPlay(const std::string& screen) {
  if (screen.rfind(screen::kIntroStory, 0) == 0) return true;
  return std::find(kOutOfPlayScreens.begin(), kOutOfPlayScreens.end(), screen) !=
         kOutOfPlayScreens.end();
}

bool InMatch(const std::string& screen) {
  return std::find(kMatchScreens.begin(), kMatchScreens.end(), screen) != kMatchScreens.end();
}

}  // namespace kv
