#pragma once

// The closed set of names a resolved action carries to the match screen:
// the move sounds (gmdat\sfx\mov\<name>.dat) of its four sound lists, its
// attacker motions and its target overlays. The engine writes no others;
// the data set holds every sound of it. Names are compared regardless of
// letter case.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace kv::testing {

// The move catalogue's sounds, the engine's own, the staging's, and the
// numbered hits whose ending (1 to 4, rising in intensity) the report adds.
inline std::vector<std::string> MoveSoundNames() {
  std::vector<std::string> names = {
      "armour",     "attack",      "bite",  "blast",   "burrow", "detonate", "fire",     "fire2",
      "forcefield", "forcefield2", "grip",  "homerun", "lick",   "miss",     "pinch",    "scratch",
      "slash",      "spin",        "spine", "splut",   "stars",  "thunder",  "withdraw",
  };
  for (const char* numbered : {"hit", "gnash", "whip", "snip"})
    for (int n = 1; n <= 4; ++n) names.push_back(numbered + std::to_string(n));
  return names;
}

inline std::vector<std::string> MotionNames() {
  return {"HOR",           "VERT",         "DUCK",     "DIAG",          "BACKANDFORTH",
          "HITDIRT",       "THRASH",       "VANISH",   "WITHDRAW_LEFT", "FAST_WITHDRAW_LEFT",
          "WITHDRAW_DOWN", "FALL",         "RECHARGE", "FLASH",         "THUNDERBOLT",
          "ZAP",           "THUNDERSTORM", "BLAST",    "FLAMES",        "STARS",
          "FORCEFIELD",    "PULSE",        "FIREBALL", "SPINE",         "DETONATE",
          "NONE"};
}

// The claws 1 to 9 in their four forms, and the other overlays, also with
// the "LEFT" a breed of mirrored strikes adds to every overlay.
inline std::vector<std::string> OverlayNames() {
  std::vector<std::string> names;
  for (const char* name : {"NONE", "DODGE", "WEB", "FLAMES", "SPIT1"}) {
    names.emplace_back(name);
    names.push_back(std::string(name) + "LEFT");
  }
  for (int n = 1; n <= 9; ++n)
    for (const char* form : {"CLAW", "CLAWLEFT", "CLAWREV", "CLAWREVLEFT"})
      names.push_back(std::to_string(n) + form);
  return names;
}

inline bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    const auto up = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
    return up(x) == up(y);
  });
}

inline bool InNameSet(const std::vector<std::string>& set, std::string_view name) {
  return std::any_of(set.begin(), set.end(),
                     [&](const std::string& s) { return SameName(s, name); });
}

// The entries of a "|"-list that are not "none" and not in the sound set.
inline std::vector<std::string> UnknownSounds(std::string_view list) {
  static const std::vector<std::string> sounds = MoveSoundNames();
  std::vector<std::string> unknown;
  std::size_t start = 0;
  while (start <= list.size()) {
    const std::size_t bar = std::min(list.find('|', start), list.size());
    const std::string_view entry = list.substr(start, bar - start);
    if (!entry.empty() && !SameName(entry, "none") && !InNameSet(sounds, entry))
      unknown.emplace_back(entry);
    start = bar + 1;
  }
  return unknown;
}

}  // namespace kv::testing
