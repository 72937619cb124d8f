#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kv {

// One lineage of a zone's wild population: the name of its first stage
// and its share of the zone's wild kibbix in percent.
struct LineageWeight {
  std::string name;
  int percent = 0;
};

// The wild population of a zone, in the table's order; empty for a zone
// without wildlife or outside 1..112. Every list adds up to 100.
std::span<const LineageWeight> ZonePopulation(int zone);

// The percentage of the lineage whose first stage has that name (any
// letter case) in the zone's population; 0 when the zone has no such
// lineage or no population.
int WildBreedWeight(int zone, std::string_view first_stage_name);

// Whether a kibbix of this breed (any stage, by its record name) is never
// met wild in the zone. A breed id without data is barred nowhere.
bool IsBreedBarredFromZone(int zone, int breed_id);

// Reads a text in the notation of populations.txt as the tables above are
// read; a fault throws GameError(BadFileFormat) naming the file and line.
void CheckPopulationTableText(std::string_view file_name, std::string_view text);

}  // namespace kv
