#pragma once

#include <string>

namespace kv {

// Whether the policy knows the screen; any other ends the run.
bool KnownScreen(const std::string& screen);
// A screen the story opens on the way that the policy reads nothing from:
// the key that closes it; 0 for any other.
int PassingKey(const std::string& screen);
// A screen of a match (the clock, the menus, the victory).
bool InMatch(const std::string& screen);
// A screen shown before a career is in play or after it (loading, the
// title, the main menu, creation, the intro): the records of the slot in
// use are not the breeder's hands there.
bool OutOfPlay(const std::string& screen);

}  // namespace kv
