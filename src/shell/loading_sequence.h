#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

struct Game;

// The one pass over the data folder before the logo: the population check,
// the settings and careers with each career's update script, the world map,
// the task list and rarity classes, the counts of the move and talent texts,
// the graphics paths and sheets, the title picture and the tile key list.
// A "LOADING" panel with a bar of 81 steps is shown before each step: 82
// frames, the bar empty on the first and full on the last. The waits
// between frames are part of the design; the work itself is quick. Leaves
// CurrentSlot at 5 and drops keys pressed meanwhile. Any missing or broken
// file (world.dat included) is a GameError naming it; nothing is created in
// the data folder.
void LoadGameData(Game& game);

// The weight of a lineage, by its first stage's name, in a zone's wild
// population.
using WildWeightLookup = std::function<int(int zone, std::string_view first_stage_name)>;

// The zones 1..114 that have wildlife whose 87 first-stage weights do not
// add up to 100, in zone order.
std::vector<int> ZonesWithFaultyPopulation(const WildWeightLookup& weight);

// Tells the player of each such zone in its own message box ("Invalid
// population count: 7"); loading goes on afterwards.
void CheckPopulationData(Game& game, const WildWeightLookup& weight);

// The lines of a text table that are not blank.
int CountTextLines(const std::vector<std::string>& lines);

// "|" + each line trimmed + "|" ... : "12:3" and "40:7" give "|12:3|40:7|";
// no lines give "|".
std::string TileKeyListFromLines(const std::vector<std::string>& lines);

}  // namespace kv
