/*
 * Parses the zone text into one ZoneSets and answers the per-zone questions from it.
 * ReadZoneTables offers each row first to ReadSetRow, then to ReadValueRow, and afterwards checks
 * that the required statements were present. The query functions share the tables held by Zones(),
 * which are parsed on first use. CheckZoneTableText runs the same parser over a given text without
 * touching those shared tables.
 */
#include "model/world_tables/zone_tables.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "model/world_tables/number_set.h"
#include "model/world_tables/world_table_reader.h"
#include "model/world_tables/world_table_text.h"

namespace kv {

namespace {

constexpr std::string_view kZonesFile = "zones.txt";

struct NumberRow {
  NumberSet zones;
  int value = 0;
};

struct TextRow {
  NumberSet zones;
  std::string text;
};

struct ChangeRow {
  NumberSet entering;
  NumberSet leaving;
  std::string text;
};

// The zone tables as read from zones.txt. Where several rows hold a zone,
// the first row answers.
struct ZoneSets {
  NumberSet no_wildlife, fixed_population, water, fellow_viduzirs, cold, hot, rough, very_rough;
  std::vector<NumberRow> water_zone_rows, music_rows;
  std::vector<TextRow> backdrop_rows, no_fishing_rows;
  std::string no_fishing_elsewhere;
  std::vector<ChangeRow> change_rows;
};

// Ties a keyword to the ZoneSets member it fills. The same list drives both the reading and the
// completeness check, so a set added here becomes a required statement as well.
struct ZoneSetKeyword {
  std::string_view keyword;
  NumberSet ZoneSets::*set;
};
constexpr ZoneSetKeyword kZoneSetKeywords[] = {
    {"no-wildlife", &ZoneSets::no_wildlife},
    {"fixed-population", &ZoneSets::fixed_population},
    {"water", &ZoneSets::water},
    {"fellow-viduzirs", &ZoneSets::fellow_viduzirs},
    {"cold", &ZoneSets::cold},
    {"hot", &ZoneSets::hot},
    {"rough", &ZoneSets::rough},
    {"very-rough", &ZoneSets::very_rough},
};

bool ReadSetRow(const WorldTableRow& row, ZoneSets& s, std::set<std::string>& seen) {
  for (const ZoneSetKeyword& set : kZoneSetKeywords) {
    if (row.keyword != set.keyword) continue;
    row.ExpectNoValues();
    // A set keyword may stand only once, since the assignment below replaces the whole set and
    // would drop the zones of an earlier row.
    if (!seen.insert(row.keyword).second) row.place.Fail(row.keyword + " is given twice");
    s.*(set.set) = row.Numbers();
    return true;
  }
  return false;
}

// A backdrop list names pictures by number: "22|23".
void CheckBackdropList(const WorldTableRow& row, std::string_view list) {
  std::size_t start = 0;
  for (;;) {
    // For the last item find gives npos, which min turns into the end of the list. "22|23" gives
    // bar 2 and item "22", then start 3, bar 5 and item "23". An empty list or a trailing bar
    // yields an empty item and fails.
    const std::size_t bar = std::min(list.find('|', start), list.size());
    const std::string_view item = list.substr(start, bar - start);
    if (item.empty() || item.find_first_not_of("0123456789") != std::string_view::npos) {
      row.place.Fail("backdrop list \"" + std::string(list) + "\" holds \"" + std::string(item) +
                     "\", not a picture number");
    }
    if (bar == list.size()) return;
    start = bar + 1;
  }
}

void ReadValueRow(const WorldTableRow& row, ZoneSets& s) {
  NotationCursor values(row.values, row.place);
  if (row.keyword == "water-zone") {
    s.water_zone_rows.push_back({row.Numbers(), values.Number()});
  } else if (row.keyword == "music") {
    s.music_rows.push_back({row.Numbers(), values.Number()});
  } else if (row.keyword == "backdrops") {
    s.backdrop_rows.push_back({row.Numbers(), values.Quoted()});
    CheckBackdropList(row, s.backdrop_rows.back().text);
  } else if (row.keyword == "no-fishing") {
    s.no_fishing_rows.push_back({row.Numbers(), values.Quoted()});
  } else if (row.keyword == "no-fishing-elsewhere") {
    if (row.numbers) row.place.Fail("no-fishing-elsewhere applies to no numbers");
    s.no_fishing_elsewhere = values.Quoted();
  } else if (row.keyword == "travel") {
    ChangeRow change;
    change.text = values.Quoted();
    // The cursor moves forward only, so the calls follow the order of the notation: quoted text,
    // "from", zones left. The zones entered come from behind the colon.
    if (values.Word() != "from") row.place.Fail("travel needs \"from\" and the zones left");
    change.leaving = values.Numbers();
    change.entering = row.Numbers();
    s.change_rows.push_back(std::move(change));
  } else {
    row.place.Fail("unknown statement '" + row.keyword + "'");
  }
  // Anything left over after the value is a fault, so a row with extra values is not silently
  // accepted.
  values.ExpectEnd();
}

ZoneSets ReadZoneTables(std::string_view file_name, std::string_view text) {
  ZoneSets s;
  std::set<std::string> seen;
  for (const WorldTableRow& row : ReadWorldTable(file_name, text)) {
    if (!ReadSetRow(row, s, seen)) ReadValueRow(row, s);
  }
  for (const ZoneSetKeyword& set : kZoneSetKeywords) {
    if (seen.count(std::string(set.keyword)) == 0) {
      NotationPlace(file_name, 1).Fail("no " + std::string(set.keyword) + " statement");
    }
  }
  // Emptiness is the test here, so a statement with an empty quoted text counts as missing too.
  if (s.no_fishing_elsewhere.empty()) {
    NotationPlace(file_name, 1).Fail("no no-fishing-elsewhere statement");
  }
  return s;
}

// The static is built by the first query and then kept, so the string views handed out below can
// point into its strings. If parsing throws, the static stays unbuilt and the next query tries
// again.
const ZoneSets& Zones() {
  static const ZoneSets sets = ReadZoneTables(kZonesFile, BuiltInZoneText());
  return sets;
}

// The first row whose zones hold the zone, or nullptr.
template <typename Row>
const Row* RowOf(const std::vector<Row>& rows, int zone) {
  for (const Row& row : rows) {
    if (row.zones.Contains(zone)) return &row;
  }
  return nullptr;
}

}  // namespace

void CheckZoneTableText(std::string_view file_name, std::string_view text) {
  ReadZoneTables(file_name, text);
}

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
  // Cold is asked first, so a zone listed in both sets counts as cold.
  if (Zones().cold.Contains(zone)) return -1;
  if (Zones().hot.Contains(zone)) return 1;
  return 0;
}

int WaterZoneOf(int zone) {
  const NumberRow* row = RowOf(Zones().water_zone_rows, zone);
  return row == nullptr ? 0 : row->value;
}

std::string_view NoFishingText(int zone) {
  const TextRow* row = RowOf(Zones().no_fishing_rows, zone);
  return row == nullptr ? Zones().no_fishing_elsewhere : row->text;
}

int ZoneMusic(int zone) {
  const NumberRow* row = RowOf(Zones().music_rows, zone);
  return row == nullptr ? 0 : row->value;
}

int TerrainSlowdown(int zone) {
  // The stronger set is asked first: a zone in both the rough and the very rough set slows by 4,
  // not 2.
  if (Zones().very_rough.Contains(zone)) return 4;
  if (Zones().rough.Contains(zone)) return 2;
  return 1;
}

std::string_view ZoneBackdropList(int zone) {
  const TextRow* row = RowOf(Zones().backdrop_rows, zone);
  return row == nullptr ? std::string_view() : row->text;
}

std::string_view ZoneChangeText(int from_zone, int to_zone) {
  // One row must hold both zones, and direction matters: a text for going from 3 to 7 does not
  // serve 7 to 3 unless a row says so. The earliest matching row wins.
  for (const ChangeRow& row : Zones().change_rows) {
    if (row.entering.Contains(to_zone) && row.leaving.Contains(from_zone)) return row.text;
  }
  return "";
}

}  // namespace kv
