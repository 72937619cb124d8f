/*
 * Ranks the breeds by how widely they can be met and cuts that ranking into classes.
 * BuildRarityTable drives the work: it adds up a ZonePresence from the listed towns and then the
 * world grid, and RarityScore turns that presence into one number per breed. BreedsByRarity sorts
 * the numbers and DealRarityClasses cuts the order. The Add functions only add, so the presence
 * has to start at zero, and the world grid must be loaded before BuildRarityTable runs.
 */
#include "model/world_tables/rarity_table.h"

#include <algorithm>
#include <string>

#include "breeds/breed_catalogue.h"
#include "breeds/breed_lookup.h"
#include "breeds/breed_names.h"
#include "breeds/skill_ids.h"
#include "model/files/map_files.h"
#include "model/world_tables/wild_population.h"
#include "model/world_tables/zones.h"
#include "util/game_error.h"
#include "util/leading_number.h"
#include "util/rounding.h"
#include "util/text_edit.h"
#include "util/text_file.h"

namespace kv {

namespace {

constexpr int kShakeBushCityZone = 51;
constexpr int kShakeBushParkZone = 53;
constexpr int kShakeBushZone = 8;

bool IsZone(double zone) {
  return zone >= 1 && zone <= kZoneCount;
}

// The zone must already be known to lie in 1..kZoneCount; the index is not checked here, so
// callers test with IsZone first or pass a fixed zone.
float& PresenceOf(ZonePresence& presence, int zone) {
  return presence[static_cast<std::size_t>(zone - 1)];
}

// A town name becomes a file name in the map folder: printable, no folder
// or drive in it, not a name of the folder itself.
bool IsTownFileName(std::string_view name) {
  // The brackets are refused too, so a doubled pair such as "[[TOWN]]" fails instead of giving a
  // name with brackets in it.
  constexpr std::string_view kNotInAFileName = "\\/:*?\"<>|[]";
  for (const char c : name) {
    if (c < ' ' || c > '~' || kNotInAFileName.find(c) != std::string_view::npos) return false;
  }
  // Refuses names made of dots alone, such as "." and "..", and the empty name, for which the
  // search finds nothing either.
  return name.find_first_not_of('.') != std::string_view::npos;
}

std::string TownListLine(std::size_t index) {
  return "\"" + std::string(kTownListPath) + "\" line " + std::to_string(index + 1);
}

// A line quoted in an error: its bytes that do not print shown as "?", and
// no longer than a town name could be.
std::string PrintableText(std::string_view text) {
  constexpr std::size_t kMostShown = 60;
  std::string shown(text.substr(0, kMostShown));
  for (char& c : shown) {
    if (c < ' ' || c > '~') c = '?';
  }
  return text.size() > kMostShown ? shown + "..." : shown;
}

}  // namespace

std::vector<std::string> ListedTowns(const std::vector<std::string>& lines) {
  std::vector<std::string> towns;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string line = TrimBlanks(lines[i]);
    // Whatever follows the first empty line is not looked at, so faults there raise no error.
    if (line.empty()) break;
    // Three characters are the least that leave a name between the brackets; "[]" is refused here.
    const bool bracketed = line.size() >= 3 && line.front() == '[' && line.back() == ']';
    if (!bracketed || !IsTownFileName(line.substr(1, line.size() - 2))) {
      throw GameError(Failure::BadFileFormat, TownListLine(i) + " \"" + PrintableText(line) +
                                                  "\" holds no town name in brackets");
    }
    towns.push_back(line.substr(1, line.size() - 2));
  }
  return towns;
}

void AddTownPresence(const TownCells& town, std::string_view town_file, ZonePresence& presence) {
  // The marks last for one call, so a zone counts once in this town and can count again in the
  // next.
  std::array<bool, kZoneCount> seen{};
  auto count = [&](int zone) {
    if (seen[static_cast<std::size_t>(zone - 1)]) return;
    seen[static_cast<std::size_t>(zone - 1)] = true;
    PresenceOf(presence, zone) += 1;
  };
  for (int x = 1; x <= TownCells::kWidth; ++x) {
    for (int y = 1; y <= TownCells::kHeight; ++y) {
      const std::string text = TrimBlanks(town.At(x, y).Text);
      const std::string upper = UpperCase(text);
      std::size_t prefix = 0;
      if (upper.starts_with("TRIGGER KIBBIX")) {
        // The length of the matched words, where the zone number starts; 0 means the cell is no
        // trigger.
        prefix = 14;
      } else if (upper.starts_with("TRIGGER ENCOUNTER")) {
        prefix = 17;
      }
      if (prefix > 0) {
        // The number is checked before it is used as a zone, since count indexes the arrays
        // without a check of its own.
        const int number = NearestInt16(LeadingNumber(TrimBlanks(text.substr(prefix))));
        if (!IsZone(number)) {
          throw GameError(Failure::BadFileFormat,
                          "town map \"" + std::string(town_file) + "\" cell (" + std::to_string(x) +
                              ", " + std::to_string(y) + ") \"" + text + "\" names no zone 1 to " +
                              std::to_string(kZoneCount));
        }
        const int zone = number;
        count(zone);
        // Goes through the same marks, so two land zones sharing a water zone add 1 to it for the
        // town, not 2.
        if (const int water = WaterZoneOf(zone); water != 0) count(water);
      } else if (upper.starts_with("SCRIPT SHAKEBUSHCITY")) {
        count(kShakeBushCityZone);
      } else if (upper.starts_with("SCRIPT SHAKEBUSHPARK")) {
        count(kShakeBushParkZone);
      } else if (upper.starts_with("SCRIPT SHAKEBUSH")) {
        // Reached only after the CITY and PARK names have failed to match. Both begin with this
        // shorter name, so testing it earlier would count their cells for the wrong zone.
        count(kShakeBushZone);
      }
    }
  }
}

void AddWorldPresence(const WorldCells& world, ZonePresence& presence) {
  for (int x = 1; x <= WorldCells::kWidth; ++x) {
    for (int y = 1; y <= WorldCells::kHeight; ++y) {
      const int zone = ZoneAtCell(world, x, y);
      if (!IsZone(zone)) continue;
      PresenceOf(presence, zone) += 1;
      // Counted per cell, without the once-only rule of the towns: three cells of a zone that has
      // a water zone add 3 to the zone and 1.5 to the water.
      if (const int water = WaterZoneOf(zone); water != 0) PresenceOf(presence, water) += 0.5f;
    }
  }
}

// The population weights are kept by the name of the first stage, while barring and the landing
// skill go by the breed itself, hence the two catalogue lookups. An id missing from the catalogue
// scores 0.
float RarityScore(int breed_id, const ZonePresence& presence) {
  const BreedCatalogue& catalogue = BuiltInBreeds();
  const int stage = BreedStage(breed_id);
  const CataloguedBreed* lineage = catalogue.Find(FirstStageOf(breed_id));
  const CataloguedBreed* breed = catalogue.Find(breed_id);
  if (lineage == nullptr || breed == nullptr) return 0;
  const std::string& lineage_name = lineage->bodies.front().Name;
  const int hard_to_land = breed->bodies.front().SkillRating[kLandingSkill];
  float score = 0;
  for (int zone = 1; zone <= kZoneCount; ++zone) {
    if (IsBreedBarredFromZone(zone, breed_id)) continue;
    const int weight = WildBreedWeight(zone, lineage_name);
    if (weight == 0) continue;
    // On land the factor is what a rating of 1 gives. In water, weight 30, presence 2, a first
    // stage and rating 3 add 30 * 2 * 3 * 0.6 = 108.
    const double landing = IsWaterZone(zone) ? 1.2 - 0.2 * hard_to_land : 1.2 - 0.2;
    const double zone_presence = presence[static_cast<std::size_t>(zone - 1)];
    // The score adds up in single precision, as it always has: equal
    // scores, and so the order of ties, depend on it.
    score = static_cast<float>(score + weight * zone_presence * (4 - stage) * landing);
  }
  return score;
}

std::vector<int> BreedsByRarity(const ZonePresence& presence) {
  struct Entry {
    int breed = 0;
    float score = 0;
  };
  std::vector<Entry> entries;
  // Breeds that score 0 are entered too, so the order holds each id from 1 to kBreedCount exactly
  // once.
  for (int id = 1; id <= kBreedCount; ++id) entries.push_back({id, RarityScore(id, presence)});
  // A stable sort by falling score keeps equal scores in id order, as the
  // game's own neighbour-swapping sort did.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.score > b.score; });
  std::vector<int> order;
  for (const Entry& entry : entries) order.push_back(entry.breed);
  return order;
}

// A breed missing from the order keeps class 0, since the table starts zeroed.
RarityClassTable DealRarityClasses(const std::vector<int>& order, int classes) {
  if (classes < 1) {
    throw GameError(Failure::InvalidCall,
                    "rarity table of " + std::to_string(classes) + " classes: at least 1 needed");
  }
  RarityClassTable table{};
  const std::int64_t n = classes;
  // The sum n + (n - 1) + ... + 1, which is 78 for 12 classes.
  const std::int64_t total_share = n * (n + 1) / 2;
  std::int64_t cls = 1;
  std::int64_t share = n;  // the shares of classes 1..cls together
  for (std::size_t k = 1; k <= order.size(); ++k) {
    // Compares k / kBreedCount with share / total_share by cross-multiplying, so no rounding
    // shifts a boundary. With 261 breeds and 12 classes, breed 40 gives 3120 against 3132 and
    // stays in class 1; breed 41 gives 3198 and opens class 2. At the last of the 261 breeds a
    // full share gives equality, so the class does not pass n.
    if (static_cast<std::int64_t>(k) * total_share > std::int64_t{kBreedCount} * share) {
      ++cls;
      share += n + 1 - cls;
    }
    const int breed = order[k - 1];
    // An id out of range still uses up its place in the order but is not stored.
    if (breed >= 1 && breed <= kBreedCount) {
      table[static_cast<std::size_t>(breed - 1)] = static_cast<std::int16_t>(cls);
    }
  }
  return table;
}

RarityClassTable RarityClassesFromPresence(const ZonePresence& presence, int classes) {
  return DealRarityClasses(BreedsByRarity(presence), classes);
}

void BuildRarityTable(ModelState& model, WorldState& world, const DataFolder& data, int classes) {
  ZonePresence presence{};
  const std::vector<std::string> towns = ListedTowns(ReadTextLines(data.Resolve(kTownListPath)));
  // The towns are the list's first lines, one a line.
  for (std::size_t i = 0; i < towns.size(); ++i) {
    const std::string path = TownMapPath(towns[i]);
    // Covers both reading the map and a bad trigger in it; the error keeps its failure kind and
    // gains the line of the town list.
    try {
      world.TownGrid = ReadTownMapFile(data, path).cells;
      AddTownPresence(world.TownGrid, path, presence);
    } catch (const GameError& error) {
      throw GameError(error.failure(),
                      std::string(error.what()) + " (the town of " + TownListLine(i) + ")");
    }
  }
  AddWorldPresence(world.WorldGrid, presence);
  // Stored last, so an error on the way leaves the former classes in place, though world.TownGrid
  // may already hold another town.
  model.RarityClass = RarityClassesFromPresence(presence, classes);
}

}  // namespace kv
