/*
 * Tells which lineages live wild in a zone, with what share, and which breeds are kept out of it.
 * ReadPopulationTables sorts the rows of the text into population lists by zone and barring rules
 * in the order written; Tables() does this once, on first use. The lookups read from that shared
 * copy.
 */
#include "model/world_tables/wild_population.h"

#include <array>
#include <vector>

#include "breeds/breed_catalogue.h"
#include "breeds/breed_details.h"
#include "model/world_tables/number_set.h"
#include "model/world_tables/world_table_reader.h"
#include "model/world_tables/world_table_text.h"
#include "util/game_error.h"
#include "util/text_edit.h"

namespace kv {

namespace {

constexpr std::string_view kPopulationsFile = "populations.txt";
// The array of populations has one slot more than this, so a zone number is its own index and slot
// 0 stays empty.
constexpr int kLastPopulatedZone = 112;
constexpr int kWholePopulation = 100;

using Populations = std::array<std::vector<LineageWeight>, kLastPopulatedZone + 1>;

struct BarringRule {
  std::vector<std::string> names;
  bool only_inside = false;  // "only-in": barred everywhere but these zones
  NumberSet zones;
};

struct PopulationTables {
  Populations populations;
  std::vector<BarringRule> barring;
};

// Reads "NAME percent" pairs separated by commas. Shares of 60 and 40 pass; 60 and 30 fail with a
// total of 90.
std::vector<LineageWeight> ReadPopulation(const WorldTableRow& row) {
  NotationCursor values(row.values, row.place);
  std::vector<LineageWeight> population;
  int total = 0;
  do {
    LineageWeight weight;
    weight.name = values.Word();
    if (!values.NextIsNumber()) row.place.Fail(weight.name + " needs its percentage");
    weight.percent = values.Number();
    if (weight.percent < 1) row.place.Fail(weight.name + " needs a percentage of 1 or more");
    total += weight.percent;
    population.push_back(std::move(weight));
  } while (values.Accept(','));
  values.ExpectEnd();
  if (total != kWholePopulation) {
    row.place.Fail("the percentages add up to " + std::to_string(total) + ", not 100");
  }
  return population;
}

void PlacePopulation(const WorldTableRow& row, Populations& populations) {
  const std::vector<LineageWeight> population = ReadPopulation(row);
  for (const int zone : row.Numbers().Members()) {
    // The range is tested first because the last test indexes the array. A filled slot means the
    // zone was given before; a list that was read is never empty, as its shares must reach 100.
    if (zone < 1 || zone > kLastPopulatedZone || !populations[zone].empty()) {
      row.place.Fail("zone " + std::to_string(zone) + " out of place");
    }
    // Each zone of the row gets its own copy of the list.
    populations[zone] = population;
  }
}

BarringRule ReadBarring(const WorldTableRow& row) {
  BarringRule rule;
  rule.only_inside = row.keyword == "only-in";
  NotationCursor values(row.values, row.place);
  do {
    rule.names.push_back(values.Word());
  } while (values.Accept(','));
  values.ExpectEnd();
  rule.zones = row.Numbers();
  return rule;
}

PopulationTables ReadPopulationTables(std::string_view file_name, std::string_view text) {
  PopulationTables tables;
  for (const WorldTableRow& row : ReadWorldTable(file_name, text)) {
    if (row.keyword == "population") {
      PlacePopulation(row, tables.populations);
    } else if (row.keyword == "barred" || row.keyword == "only-in") {
      tables.barring.push_back(ReadBarring(row));
    } else {
      row.place.Fail("unknown statement '" + row.keyword + "'");
    }
  }
  return tables;
}

const PopulationTables& Tables() {
  static const PopulationTables tables =
      ReadPopulationTables(kPopulationsFile, BuiltInPopulationText());
  return tables;
}

}  // namespace

void CheckPopulationTableText(std::string_view file_name, std::string_view text) {
  ReadPopulationTables(file_name, text);
}

std::span<const LineageWeight> ZonePopulation(int zone) {
  // Keeps a zone outside the table from indexing the array; for the others the span points into
  // the static tables and stays valid.
  if (zone < 1 || zone > kLastPopulatedZone) return {};
  return Tables().populations[static_cast<std::size_t>(zone)];
}

int WildBreedWeight(int zone, std::string_view first_stage_name) {
  const std::string name = UpperCase(first_stage_name);
  for (const LineageWeight& weight : ZonePopulation(zone)) {
    // Only the name asked for is upper-cased, so a table name matches only if it is held in upper
    // case.
    if (weight.name == name) return weight.percent;
  }
  return 0;
}

bool IsBreedBarredFromZone(int zone, int breed_id) {
  const CataloguedBreed* breed = BuiltInBreeds().Find(breed_id);
  if (breed == nullptr) return false;
  const std::string& name = breed->bodies.front().Name;
  for (const BarringRule& rule : Tables().barring) {
    for (const std::string& barred : rule.names) {
      // The first rule that names the breed decides, and later ones are not consulted. For a rule
      // on zone 5, "barred" gives true in zone 5 and false in zone 6; "only-in" gives false in
      // zone 5 and true in zone 6. Names are compared here with their letter case.
      if (barred == name) return rule.zones.Contains(zone) != rule.only_inside;
    }
  }
  return false;
}

}  // namespace kv
