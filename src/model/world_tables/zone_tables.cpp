#include "model/world_tables/zone_tables.h"

#include <vector>

#include "model/world_tables/number_set.h"

namespace kv {

namespace {

constexpr std::string_view kNoWildlifeZones = "50, 102, 103, 108, 109, 113, 114";
constexpr std::string_view kFixedPopulationZones = "9, 55, 60, 61, 63, 86-98, 100-105, 107";
constexpr std::string_view kWaterZones = "63, 86-98, 100-105, 107";
constexpr std::string_view kFellowViduzirZones =
    "1-6, 12-18, 20-27, 32, 38-40, 43, 50, 59, 110-114";

constexpr std::string_view kColdZones = "9, 38-43, 48, 68, 85, 114";
constexpr std::string_view kHotZones = "26-37, 45, 60, 62, 64, 69, 70, 84, 108-112";

constexpr std::string_view kRoughZones =
    "2, 3, 4, 5, 13, 14, 15, 16, 20, 23, 25, 28, 29, 30, 31, 35-38, 39, 41, 43, 45, 75, 76, 77, "
    "78, 82, 84";
constexpr std::string_view kVeryRoughZones = "40, 42, 85";

// Rows of (zones, value): the first row holding the zone answers.
struct NumberRow {
  std::string_view zones;
  int value;
};

// Fishing from the zones reaches the water zone.
constexpr NumberRow kWaterZoneRows[] = {
    {"3", 89},         {"5", 90},  {"6, 20, 50, 61", 88},
    {"9, 38, 41", 63}, {"12", 91}, {"24", 92},
    {"25", 93},        {"29", 94}, {"30, 31", 97},
    {"34, 112", 104},  {"43", 95}, {"55", 86},
    {"58", 101},       {"59", 98}, {"60", 87},
    {"69", 105},       {"85", 96}, {"99", 100},
    {"106", 107},
};

// Music themes.
constexpr NumberRow kMusicRows[] = {
    {"44, 78-80", 7},       {"1-6, 12-20, 25, 53, 106, 113", 8},
    {"9, 55, 60, 61", 54},  {"26-34, 62, 70, 110-112", 59},
    {"81-83", 73},          {"75-77", 85},
    {"38-43, 85, 114", 87}, {"35-37, 45, 69, 84", 90},
    {"21-24", 91},
};

struct TextRow {
  std::string_view zones;
  std::string_view text;
};

// Backdrop lists: the zones, then the list they hold.
constexpr TextRow kBackdropRows[] = {
    {"1, 81", "22|23"},
    {"2", "28|29"},
    {"3", "39|40"},
    {"4, 78, 82", "17|18"},
    {"5", "41|42"},
    {"6", "43|44"},
    {"7", "37"},
    {"8", "36"},
    {"9, 55, 60", "108|109"},
    {"10", "103"},
    {"11", "46"},
    {"12", "41"},
    {"13, 77", "13|14"},
    {"14, 75", "32|33"},
    {"15", "5|6"},
    {"16", "24|25"},
    {"17, 79", "2|3"},
    {"18, 76, 80, 83", "48|49"},
    {"19", "7|8"},
    {"20", "50|51"},
    {"21", "52|53"},
    {"22", "54|55"},
    {"23", "58|59"},
    {"24", "56|57"},
    {"25", "66|67"},
    {"26", "9|10"},
    {"27", "68|69"},
    {"28", "60|61"},
    {"29", "62|63"},
    {"30", "64|65"},
    {"31", "78|79"},
    {"32", "76|77"},
    {"33, 110", "70|71"},
    {"34, 112", "72|73"},
    {"35", "80|81"},
    {"36", "82|83"},
    {"37", "15|16"},
    {"38", "86|87"},
    {"39", "84|85"},
    {"40", "30|31"},
    {"41", "88|89"},
    {"42", "26|27|35"},
    {"43", "90|91"},
    {"44", "92|93"},
    {"45", "74|75"},
    {"46", "4"},
    {"47, 58", "94|95"},
    {"48, 64", "96|97"},
    {"49", "99"},
    {"50, 99, 106", "101"},
    {"51", "45"},
    {"52", "47"},
    {"53", "104"},
    {"54", "21"},
    {"56", "120"},
    {"57, 66", "119"},
    {"59", "107"},
    {"61", "110"},
    {"62", "11"},
    {"65", "117"},
    {"67", "19"},
    {"68", "98"},
    {"69", "124"},
    {"70, 84, 111", "125"},
    {"71", "108"},
    {"72, 73", "126"},
    {"74", "127"},
    {"85", "34"},
};

constexpr std::string_view kCannotFish = "You cannot fish here.";
constexpr TextRow kNoFishingRows[] = {
    {"15",
     "The swampy shallows and boggy pools of this treacherous marshland terrain do not make for "
     "good fishing."},
    {"17, 26, 62, 70, 79, 84, 109",
     "The sandy shallows of the shoreline do not make good ocean fishing terrain."},
    {"18, 22, 76, 80, 83",
     "The high cliffs and rocky shallows along the coast do not make good ocean fishing "
     "terrain."},
    {"32", "The rocky shallows along the coast do not make good ocean fishing terrain."},
    {"102, 108",
     "Fishing for kibbix in this small pond seems very unlikely to be worth your time."},
    {"103", "Fishing for kibbix down this well-shaft would be impractical."},
    {"113", "The bridge is a little too high above the river to make a good fishing spot."},
    {"114", "The bridge is too high above the ocean to easily fish from."},
};

// Travel texts: the zones entered, the zones left, the text.
struct ChangeRow {
  std::string_view entering;
  std::string_view leaving;
  std::string_view text;
};
constexpr ChangeRow kChangeRows[] = {
    {"1, 6", "2, 13, 16", "The forest thins away again, revealing the vast open meadowlands."},
    {"1, 6", "4, 5",
     "The foothills fall away, leaving you travelling unhindered through the flat expanse of the "
     "grasslands."},
    {"1, 6, 18", "14",
     "The high ground gradually falls away, leaving you to travel unhindered into the lower "
     "grasslands."},
    {"1, 6, 18", "20", "You trudge up out of the river estuary onto firmer ground."},
    {"1, 6", "21", "Travelling south, the tundra gradually gives way to grassier terrain."},
    {"18", "21, 22", "Travelling south, the tundra gradually gives way to grassier terrain."},
    {"2, 3", "1, 6", "You enter a wild, leafy forest."},
    {"4, 5", "1, 6", "The grassland here rises into a range of steep foothills."},
    {"78", "44, 80", "The grassland here rises into a range of steep foothills."},
    {"82", "81, 83", "The grassland here rises into a range of steep foothills."},
    {"13, 77", "1, 75", "You enter a dark and gloomy forest."},
    {"14", "1, 6, 18", "The land here begins to rise into cold, mountainous highland terrain."},
    {"14", "15", "You make your way out of the boggy lowlands into colder, drier terrain."},
    {"15", "14", "The highlands sweep away to reveal a vast expanse of treacherous marshland."},
    {"16, 25", "1",
     "You enter a dense forest, its underbrush eerily lit by occasional patches of luminous "
     "fungi."},
    {"20", "1, 6, 18", "You enter the muddy flats of a river estuary."},
    {"21, 22", "1, 18",
     "Pressing northwards, the grassland becomes increasingly sparse, giving way to vast, cold "
     "tundra."},
    {"21, 22", "23", "The land levels out, letting you press on across the bitter tundra."},
    {"23", "21", "The land rises sharply into an imposing range of cold, treacherous mountains."},
    {"26, 27, 32", "28, 29, 30",
     "You exit the suffocating humidity of the jungle into the open tropics."},
    {"26, 27, 32", "31", "You trudge back out of the mudflats onto higher ground."},
    {"28, 29, 30", "26, 27, 32", "You enter a dense, lush rainforest."},
    {"28, 29, 30", "31",
     "You trudge back up the muddy banks of the estuary into the lush rainforest above."},
    {"31", "28, 29, 30, 32", "You enter the treacherous muddy flats of a river estuary."},
    {"35", "37",
     "Dark clouds of thick, choking ash darken the sky as the desert gives way to vast plains of "
     "sunbaked volcanic mud."},
    {"37", "35",
     "The sun break through the thinning ashen sky as you press on out of the volcanic plains "
     "into the scorching heat of the desert."},
    {"39", "40",
     "The vast evergreen forest breaks suddenly away into the white glare of the freezing snow "
     "plains."},
    {"39", "42, 85", "You descend back into the snowy wilderness below the mountains."},
    {"40", "39", "You enter a thick, snow-logged forest."},
    {"42, 85", "38, 39",
     "You make your way up into the treacherous valleys and passes of the mountains."},
    {"44", "78", "The land levels back out into lush, sweeping plains."},
    {"75", "77", "The forest thins away again, revealing the surrounding rugged highlands."},
    {"81", "82", "The hills level back out into sweeping grasslands."},
    {"83", "82", "The hills level back out into coastal grasslands."},
};

// The tables read into sets, once.
struct ZoneSets {
  NumberSet no_wildlife, fixed_population, water, fellow_viduzirs, cold, hot, rough, very_rough;
  std::vector<NumberSet> water_zone_rows, music_rows, backdrop_rows, no_fishing_rows;
  std::vector<NumberSet> entering, leaving;
};

template <typename Row, std::size_t N>
std::vector<NumberSet> ZoneColumn(const Row (&rows)[N]) {
  std::vector<NumberSet> sets;
  for (const Row& row : rows) sets.push_back(NumberSet::Parse(row.zones));
  return sets;
}

const ZoneSets& Zones() {
  static const ZoneSets sets = [] {
    ZoneSets s;
    s.no_wildlife = NumberSet::Parse(kNoWildlifeZones);
    s.fixed_population = NumberSet::Parse(kFixedPopulationZones);
    s.water = NumberSet::Parse(kWaterZones);
    s.fellow_viduzirs = NumberSet::Parse(kFellowViduzirZones);
    s.cold = NumberSet::Parse(kColdZones);
    s.hot = NumberSet::Parse(kHotZones);
    s.rough = NumberSet::Parse(kRoughZones);
    s.very_rough = NumberSet::Parse(kVeryRoughZones);
    s.water_zone_rows = ZoneColumn(kWaterZoneRows);
    s.music_rows = ZoneColumn(kMusicRows);
    s.backdrop_rows = ZoneColumn(kBackdropRows);
    s.no_fishing_rows = ZoneColumn(kNoFishingRows);
    for (const ChangeRow& row : kChangeRows) {
      s.entering.push_back(NumberSet::Parse(row.entering));
      s.leaving.push_back(NumberSet::Parse(row.leaving));
    }
    return s;
  }();
  return sets;
}

// The index of the first row whose zones hold the zone, or -1.
int RowOf(const std::vector<NumberSet>& rows, int zone) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].Contains(zone)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

bool IsNoWildlifeZone(int zone) {
  return Zones().no_wildlife.Contains(zone);
}

bool IsFixedPopulationZone(int zone) {
  return Zones().fixed_population.Contains(zone);
}

bool IsWaterZone(int zone) {
  return Zones().water.Contains(zone);
}

bool HasFellowViduzirs(int zone) {
  return Zones().fellow_viduzirs.Contains(zone);
}

int ZoneClimate(int zone) {
  if (Zones().cold.Contains(zone)) return -1;
  if (Zones().hot.Contains(zone)) return 1;
  return 0;
}

int WaterZoneOf(int zone) {
  const int row = RowOf(Zones().water_zone_rows, zone);
  return row < 0 ? 0 : kWaterZoneRows[row].value;
}

std::string_view NoFishingText(int zone) {
  const int row = RowOf(Zones().no_fishing_rows, zone);
  return row < 0 ? kCannotFish : kNoFishingRows[row].text;
}

int ZoneMusic(int zone) {
  const int row = RowOf(Zones().music_rows, zone);
  return row < 0 ? 0 : kMusicRows[row].value;
}

int TerrainSlowdown(int zone) {
  if (Zones().very_rough.Contains(zone)) return 4;
  if (Zones().rough.Contains(zone)) return 2;
  return 1;
}

std::string_view ZoneBackdropList(int zone) {
  const int row = RowOf(Zones().backdrop_rows, zone);
  return row < 0 ? std::string_view() : kBackdropRows[row].text;
}

std::string_view ZoneChangeText(int from_zone, int to_zone) {
  const ZoneSets& sets = Zones();
  for (std::size_t i = 0; i < sets.entering.size(); ++i) {
    if (sets.entering[i].Contains(to_zone) && sets.leaving[i].Contains(from_zone)) {
      return kChangeRows[i].text;
    }
  }
  return "";
}

}  // namespace kv
