/*
 * Checks the wild population tables from three sides: the raw rows of each zone, the weights
 * looked up by zone and breed name, and the breeds barred from a zone. Names in the rows are
 * turned into breed ids through the catalogue, so a name the catalogue does not know fails here.
 * The row test and the weight tests also ask about zones without a population, which must give an
 * empty row or a weight of 0.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "breeds/breed_details.h"
#include "breeds/breed_lookup.h"
#include "breeds/breed_names.h"
#include "model/world_tables/wild_population.h"
#include "model/world_tables/zone_tables.h"

namespace kv {
namespace {

// An unknown name is reported but does not stop the test: kNoBreedId is returned and the caller's
// own checks still run on it.
int IdOf(const std::string& name) {
  const int id = BreedIdByName(name);
  EXPECT_NE(id, kNoBreedId) << name;
  return id;
}

// Every zone with wildlife has a population of first-stage breeds of the
// catalogue adding up to 100, and every lineage lives somewhere.
TEST(WildPopulation, EveryRowAddsUpToAHundredFirstStageBreeds) {
  std::set<std::string> lineages;
  // The loop starts at 0 and ends one past kZoneCount, so the zones just outside the table must
  // come back empty too.
  for (int zone = 0; zone <= kZoneCount + 1; ++zone) {
    const auto population = ZonePopulation(zone);
    const bool has_wildlife = zone >= 1 && zone <= 112 && !IsNoWildlifeZone(zone);
    EXPECT_EQ(!population.empty(), has_wildlife) << "zone " << zone;
    int sum = 0;
    for (const LineageWeight& weight : population) {
      const int id = IdOf(weight.name);
      EXPECT_EQ(BreedStage(id), 1) << weight.name << " in zone " << zone;
      EXPECT_GT(weight.percent, 0) << weight.name;
      sum += weight.percent;
      // The set keeps a name once however many zones it lives in, so its size is the number of
      // different lineages.
      lineages.insert(weight.name);
    }
    if (has_wildlife) {
      EXPECT_EQ(sum, 100) << "zone " << zone;
    }
  }
  EXPECT_EQ(lineages.size(), static_cast<std::size_t>(kLineageCount));
}

// What the loading sequence checks: the weights of the 87 first-stage
// names of the catalogue add up to 100 in every zone with wildlife.
TEST(WildPopulation, LoadingCheckOverTheCatalogueFindsEveryZoneWhole) {
  for (int zone = 1; zone <= kZoneCount; ++zone) {
    if (IsNoWildlifeZone(zone)) continue;
    int sum = 0;
    // Steps of three visit ids 1, 4, 7 and so on; the 87th of them is 259.
    for (int id = 1; id <= kBreedCount; id += 3) {
      sum += WildBreedWeight(zone, GetBreedDetails(id).Name);
    }
    // Populations end at zone 112, so a later zone that is not marked as without wildlife must add
    // up to 0.
    EXPECT_EQ(sum, zone <= 112 ? 100 : 0) << "zone " << zone;
  }
}

TEST(WildPopulation, WeightByZoneAndName) {
  EXPECT_EQ(WildBreedWeight(1, "WEABEL"), 40);
  EXPECT_EQ(WildBreedWeight(1, "weabel"), 40);
  EXPECT_EQ(WildBreedWeight(1, "WYGGLE"), 10);
  EXPECT_EQ(WildBreedWeight(1, "ROOKY"), 0);
  EXPECT_EQ(WildBreedWeight(81, "PONCHO"), 5);
  EXPECT_EQ(WildBreedWeight(92, "GOBBY"), 100);
  for (const char* name : {"WEABEL", "ROOKY", "GOBBY", ""}) {
    for (int zone : {50, 113, 0, 113, 200, -4}) EXPECT_EQ(WildBreedWeight(zone, name), 0);
  }
}

TEST(WildPopulation, BarredBreeds) {
  struct Case {
    int zone;
    const char* breed;
    bool barred;
  };
  const Case cases[] = {
      {9, "FUZZLE", true},     {9, "BEDAZZLE", false},    {71, "STORMICOM", true},
      {10, "FUZZLE", false},   {10, "HALCYON", true},     {55, "HALCYON", false},
      {55, "COELION", false},  {0, "HALCYON", true},      {63, "TRAMPLAR", true},
      {62, "TRAMPLAR", false}, {107, "PYTHAGORUS", true}, {1, "SQUIDOO", true},
      {20, "SQUIDOO", true},   {88, "SQUIDOO", false},    {41, "FLUMM", true},
      {41, "LUMMOX", false},   {39, "LUMMOX", true},      {21, "LUMMOX", true},
      {104, "KINGEYE", true},  {97, "KINGEYE", false},    {9, "PLACEBO", false},
      {9, "ROOKY", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsBreedBarredFromZone(c.zone, IdOf(c.breed)), c.barred) << c.breed << " " << c.zone;
  }
  // Ids outside the catalogue are never barred, even in zone 9, which does bar FUZZLE.
  for (int id : {0, -1, 262, 1000}) EXPECT_FALSE(IsBreedBarredFromZone(9, id)) << id;
}

}  // namespace
}  // namespace kv
