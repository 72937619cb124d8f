#pragma once

#include <string>

namespace kv {

struct Game;
struct KibbixRecord;

// What the matches between generated breeders share.

// A name list that only repeats itself would keep the draws of a name that
// no other generated breeder or kibbix bears going: after these many the
// last name drawn stays.
inline constexpr int kMostNameDraws = 64;

// Generated breeders sit in the career slots from this one on.
inline constexpr int kFirstGeneratedBreederSlot = 5;
// A generated breeder whose budget is above this fields both its kibbix.
inline constexpr int kGeneratedBudgetForBothKibbix = 180;

// A name from the list that no breeder or kibbix of the slots bears.
std::string UnusedName(Game& game, const std::string& list);

// "|" followed by each breed id 1..261 that a roll of 1d3 keeps (the roll
// equal to `kept_on`), each with "|" after it.
std::string RandomKnownBreeds(Game& game, int kept_on);

struct GeneratedKibbixOptions {
  int zone = 0;           // where its breed is drawn
  int prowess = 0;        // the level it grows to
  std::string move_list;  // "" the whole move file
  int barding_chance = 0;
};

// A kibbix of a breed of the zone, grown to the Prowess, named from the
// kibbix list and fielded.
KibbixRecord GeneratedKibbix(Game& game, const GeneratedKibbixOptions& options);

}  // namespace kv
