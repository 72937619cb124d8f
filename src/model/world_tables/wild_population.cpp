#include "model/world_tables/wild_population.h"

#include <array>
#include <vector>

#include "breeds/breed_catalogue.h"
#include "breeds/breed_details.h"
#include "model/world_tables/number_set.h"
#include "util/game_error.h"
#include "util/text_edit.h"
#include "util/text_file.h"

namespace kv {

namespace {

// The wild populations: zones, then each lineage by the name of its first
// stage with its percentage. Zones that share a population share a line.
constexpr std::string_view kPopulationTable = R"(
1, 81: WEABEL 40, HEESQUEE 30, VAVUDOD 15, WYGGLE 10, PONCHO 5
2: KATTERKAK 27, BUZDA 20, WYGGLE 15, CAMOFLAT 10, HOPTA 7, CHAMELIGHT 6, SKITZI 5, LUPI 4, WHISKRI 3, QAX 2, BEASTIE 1
3: AMPHIBEAK 35, BUZDA 25, UNK 20, DARKLICK 15, WAGGOT 4, WHISKRI 1
4: VAVUDOD 30, WYGGLE 20, DINOHORN 20, TATSUMAI 15, PONCHO 10, GNIRT 5
5: AMPHIBEAK 40, DARKLICK 25, TATSUMAI 20, DINOHORN 10, WAGGOT 5
6: CATYPUS 50, WEABEL 30, HEESQUEE 20
7: ROOKY 60, BATTENBALL 30, SPARK 10
8: ROOKY 99, SPARK 1
9: PLACEBO 70, FUZZLE 27, ELECTRICOM 3
10: KATTERKAK 35, WYGGLE 25, QUAG 20, CAMOFLAT 15, LUPI 5
11: ROOKY 40, BATTENBALL 30, QUAG 20, SPARK 7, STALKER 3
12: AMPHIBEAK 60, DARKLICK 35, WAGGOT 5
13, 77: KATTERKAK 20, BUZDA 18, HUMUSK 17, SNOEPOSK 13, CAMOFLAT 9, CHAMELIGHT 8, OROCHIN 7, ICKTAR 4, WHISKRI 3, LUPI 1
14, 75: VAVUDOD 36, QUAG 23, WYGGLE 12, SPRINGTAIL 10, TATSUMAI 8, DINOHORN 6, GNIRT 3, LUPI 2
15: BUZDA 20, AMPHIBEAK 16, HUMUSK 13, SNORKUS 12, SNOEPOSK 11, DARKLICK 9, SMYGGLE 7, RANK 4, SCRAPPER 3, OROCHIN 2, ICKTAR 2, WAGGOT 1
16: MUSH 36, CAMOFLAT 28, CHAMELIGHT 18, GUMBLE 9, WHISKRI 3, QAX 2, NUBA 2, BEASTIE 1, CAMPINO 1
17, 79, 84: PLACEBO 32, PORIPUSS 24, SCROBBLE 16, CAD 12, SHELLTOISE 8, PLATS 6, TRINETRA 2
18: PLACEBO 36, QUAG 26, SPRINGTAIL 12, GNIRT 10, TATSUMAI 8, PLATS 6, LUPI 2
19: HUMUSK 30, UNK 24, BUZDA 18, SNOEPOSK 14, WYGGLE 8, OROCHIN 4, HARPARION 2
20: DILLY 32, SHELLTOISE 28, SCRAPPER 18, CAD 12, SMYGGLE 7, RANK 2, SQUIDOO 1
21: FLUMM 60, ROOKY 30, QUAG 10
22: PLACEBO 28, FLUMM 22, CAD 18, QUAG 16, PLATS 14, TRINETRA 2
23: QUAG 26, SPRINGTAIL 24, DINOHORN 16, TATSUMAI 14, TORMITE 10, GNIRT 7, LUPI 2, SASQUATCHI 1
24: ROOKY 35, QUAG 25, DARKLICK 20, UNK 15, WAGGOT 5
25: AMPHIBEAK 40, DARKLICK 30, UNK 15, WHISKRI 8, WAGGOT 5, NUBA 2
26, 62, 70, 111: PLACEBO 18, SCROBBLE 18, ELECTRICOM 16, PORIPUSS 14, RAMBAR 12, CAD 10, SHELLTOISE 8, AQUINAS 4
27: WEABEL 28, MEEKEN 22, MUZZLEGON 18, MONOCO 16, GANGOL 8, FAREOL 6, PONCHO 2
28: GANGOL 22, ELECTRICOM 16, BUSCH 16, VYNE 14, CAMOFLAT 12, FAREOL 8, CYCLOPS 6, EGGSTAR 3, VIRIPEA 2, BEASTIE 1
29: AMPHIBEAK 26, PUPPODILE 22, TELEKEET 18, WAGGOT 12, BUZDA 10, UNK 8, SCION 3, VIRIPEA 1
30: PUPPODILE 26, MUZZLE 22, DILLY 20, CATYPUS 18, TELEKEET 12, SCION 2
31: DILLY 24, MUZZLE 18, PUPPODILE 16, SHELLTOISE 12, CAD 10, SMYGGLE 8, TELEKEET 6, SCRAPPER 4, SCION 1, SQUIDOO 1
32: PLACEBO 28, GANGOL 24, ELECTRICOM 18, CAD 16, PLATS 12, TRINETRA 2
33, 110: TUFFA 38, GANGOL 34, ELECTRICOM 28
34, 112: PUPPODILE 26, DARKLICK 23, WAGGOT 22, TELEKEET 18, SCROBBLE 8, HARPARION 2, PYTHARI 1
35: SCUTTLE 42, SMOULDER 30, TIPTOKA 28
36: SCUTTLE 62, SMOULDER 22, TIPTOKA 16
37: SMOULDER 36, TIPTOKA 28, SLAQUE 22, PODDOPOT 12, ORBIS 2
38: PLACEBO 28, FLUMM 24, FUZZLE 18, SASQUATCHI 14, PLATS 12, TRINETRA 4
39: FLUMM 46, FUZZLE 32, SASQUATCHI 22
40: QUAG 32, GNIRT 22, GUMBLE 18, WHISKRI 18, SASQUATCHI 8, LUPI 2
41: FLUMM 46, PORIPUSS 34, FUZZLE 20
42: QUAG 36, FUZZLE 24, SASQUATCHI 18, DINOHORN 16, GNIRT 6
43: FLUMM 60, DARKLICK 38, WAGGOT 2
44: WEABEL 26, MEEKEN 22, MUZZLEGON 18, GANGOL 12, MONOCO 10, HARPARION 6, FAREOL 4, PONCHO 2
45: SCUTTLE 60, SMOULDER 22, TIPTOKA 18
46: ROOKY 40, BATTENBALL 30, QUAG 18, SPARK 12
47: BATTENBALL 28, ROOKY 26, QUAG 18, TORMITE 16, LUPI 9, STALKER 2, BONELOUSE 1
48: SPARK 33, BATTENBALL 30, TORMITE 20, SAC 14, STALKER 2, BONELOUSE 1
49: MUSH 60, CHAMELIGHT 40
51: ROOKY 100
52: BATTENBALL 92, STALKER 7, SAC 1
53: ROOKY 88, VAVUDOD 12
54: VAVUDOD 100
55, 60: PLACEBO 97, ELECTRICOM 3
56: ROOKY 37, QUAG 27, BATTENBALL 24, SPARK 9, STALKER 3
57: ROOKY 36, BATTENBALL 32, QUAG 28, STALKER 4
58: BATTENBALL 28, CATYPUS 22, ROOKY 20, QUAG 18, STALKER 9, BONELOUSE 2, SAC 1
59, 99, 106: PLACEBO 70, ROOKY 30
61: WEABEL 100
63: GOBBY 20, SQUIDOO 16, AI 14, AQUINAS 12, RAMBAR 10, ENERGEYE 8, PORIPUSS 8, SCROBBLE 6, PLATS 4, MILFIN 2
64: SPARK 36, BATTENBALL 32, ROOKY 16, SAC 13, STALKER 2, BONELOUSE 1
65: ROOKY 36, QUAG 34, VAVUDOD 22, HARPARION 8
66: ROOKY 33, QUAG 27, TORMITE 23, SPARK 11, STALKER 6
67: BATTENBALL 70, STALKER 18, SAC 12
68: QUAG 27, BATTENBALL 22, TORMITE 17, SASQUATCHI 16, GNIRT 12, LUPI 3, STALKER 2, BONELOUSE 1
69: ELECTRICOM 24, PUPPODILE 22, TUFFA 18, DARKLICK 12, TELEKEET 10, WAGGOT 8, PYTHARI 6
71: PLACEBO 87, ROOKY 10, ELECTRICOM 3
72: ROOKY 90, STALKER 10
73: ROOKY 36, QUAG 24, SPARK 16, KATTERKAK 12, GUMBLE 8, STALKER 4
74: ROOKY 36, QUAG 26, BATTENBALL 18, SPARK 14, STALKER 6
76: PLACEBO 36, QUAG 26, SPRINGTAIL 10, GNIRT 12, TATSUMAI 8, PLATS 6, LUPI 2
78: VAVUDOD 28, WYGGLE 22, DINOHORN 20, TATSUMAI 16, PONCHO 8, GNIRT 4, HARPARION 2
80, 83: PLACEBO 36, QUAG 26, TATSUMAI 18, GNIRT 12, PLATS 6, LUPI 2
82: VAVUDOD 28, WYGGLE 22, DINOHORN 20, TATSUMAI 16, PONCHO 10, GNIRT 4
85: QUAG 32, FUZZLE 24, DARKLICK 16, SASQUATCHI 14, DINOHORN 8, GNIRT 6
86: GOBBY 16, SQUIDOO 15, AQUINAS 14, AI 13, THORNBALL 11, PORIPUSS 10, RAMBAR 8, ENERGEYE 6, SCROBBLE 4, PLATS 2, MILFIN 1
87: AQUINAS 18, GOBBY 15, AI 14, SQUIDOO 13, THORNBALL 11, ENERGEYE 9, PORIPUSS 8, RAMBAR 6, SCROBBLE 3, PLATS 2, MILFIN 1
88: GOBBY 46, AI 40, AQUINAS 6, PLATS 4, ENERGEYE 2, RAMBAR 1, PORIPUSS 1
89-92, 96: GOBBY 100
93: GOBBY 96, ENERGEYE 4
94: GOBBY 60, PUPPODILE 22, MUZZLE 18
95: GOBBY 80, AI 20
97: GOBBY 20, AQUINAS 18, PUPPODILE 16, MUZZLE 14, AI 11, RAMBAR 8, PLATS 6, PORIPUSS 4, ENERGEYE 2, MILFIN 1
98, 100, 107: GOBBY 22, SQUIDOO 20, AQUINAS 16, AI 12, PORIPUSS 10, RAMBAR 8, ENERGEYE 6, SCROBBLE 4, PLATS 2
101: GOBBY 46, AI 38, PLATS 14, ENERGEYE 2
104: GOBBY 45, PUPPODILE 28, PLATS 18, PYTHARI 9
105: GOBBY 68, PUPPODILE 28, PYTHARI 4
)";

// Breeds never met wild in some zones, each stage named separately: "in"
// lists the zones they are barred from, "except" the only zones they live in.
constexpr std::string_view kBarringTable = R"(
FUZZLE, FRAGGLE, ELECTRICOM, STORMICOM: in 9, 55, 60, 71
HALCYON, COELION: except 9, 55, 60, 71
TRAMPLAR, BASHKAKI, AQUASAUR, HIPPODILE, DRACODILE, PYTHONIEX, PYTHAGORUS: in 63, 86-98, 100-105, 107
PLATS, AQUAMARE, AQUINAS, SQUIDOO, GUZZLE: except 63, 86-98, 100-105, 107
FLUMM, FLUMMOX: in 41
LUMMOX: in 21, 39
GNARODON, SYTHAR, KINGEYE: in 89-96, 104, 105
)";

constexpr int kLastPopulatedZone = 112;

GameError TableFault(std::string_view table, std::string_view line, std::string_view why) {
  return GameError(Failure::BadFileFormat,
                   std::string(table) + " line \"" + std::string(line) + "\": " + std::string(why));
}

// Splits "zones: rest" at its first colon.
std::pair<std::string, std::string> SplitRow(std::string_view table, std::string_view line) {
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos) throw TableFault(table, line, "no colon");
  return {TrimBlanks(line.substr(0, colon)), TrimBlanks(line.substr(colon + 1))};
}

std::vector<std::string> SplitCommas(std::string_view text) {
  std::vector<std::string> items;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) comma = text.size();
    items.push_back(TrimBlanks(text.substr(start, comma - start)));
    start = comma + 1;
  }
  return items;
}

using Populations = std::array<std::vector<LineageWeight>, kLastPopulatedZone + 1>;

Populations ReadPopulations() {
  Populations populations;
  constexpr std::string_view kTable = "population table";
  for (const std::string& raw : SplitTextLines(kPopulationTable)) {
    const std::string line = TrimBlanks(raw);
    if (line.empty()) continue;
    const auto [zones, rest] = SplitRow(kTable, line);
    std::vector<LineageWeight> population;
    for (const std::string& item : SplitCommas(rest)) {
      const std::size_t blank = item.rfind(' ');
      if (blank == std::string::npos) throw TableFault(kTable, line, "no percentage: " + item);
      LineageWeight weight;
      weight.name = item.substr(0, blank);
      weight.percent = std::stoi(item.substr(blank + 1));
      population.push_back(weight);
    }
    for (const int zone : NumberSet::Parse(zones).Members()) {
      if (zone < 1 || zone > kLastPopulatedZone || !populations[zone].empty()) {
        throw TableFault(kTable, line, "zone " + std::to_string(zone) + " out of place");
      }
      populations[zone] = population;
    }
  }
  return populations;
}

const Populations& AllPopulations() {
  static const Populations populations = ReadPopulations();
  return populations;
}

struct BarringRule {
  std::vector<std::string> names;
  bool only_inside = false;  // "except": barred everywhere but these zones
  NumberSet zones;
};

std::vector<BarringRule> ReadBarring() {
  std::vector<BarringRule> rules;
  constexpr std::string_view kTable = "barring table";
  for (const std::string& raw : SplitTextLines(kBarringTable)) {
    const std::string line = TrimBlanks(raw);
    if (line.empty()) continue;
    const auto [names, rest] = SplitRow(kTable, line);
    BarringRule rule;
    rule.names = SplitCommas(names);
    std::string_view zones = rest;
    if (zones.starts_with("in ")) {
      zones.remove_prefix(3);
    } else if (zones.starts_with("except ")) {
      rule.only_inside = true;
      zones.remove_prefix(7);
    } else {
      throw TableFault(kTable, line, "neither \"in\" nor \"except\"");
    }
    rule.zones = NumberSet::Parse(zones);
    rules.push_back(std::move(rule));
  }
  return rules;
}

const std::vector<BarringRule>& BarringRules() {
  static const std::vector<BarringRule> rules = ReadBarring();
  return rules;
}

}  // namespace

std::span<const LineageWeight> ZonePopulation(int zone) {
  if (zone < 1 || zone > kLastPopulatedZone) return {};
  return AllPopulations()[static_cast<std::size_t>(zone)];
}

int WildBreedWeight(int zone, std::string_view first_stage_name) {
  const std::string name = UpperCase(first_stage_name);
  for (const LineageWeight& weight : ZonePopulation(zone)) {
    if (weight.name == name) return weight.percent;
  }
  return 0;
}

bool IsBreedBarredFromZone(int zone, int breed_id) {
  const CataloguedBreed* breed = BuiltInBreeds().Find(breed_id);
  if (breed == nullptr) return false;
  const std::string& name = breed->bodies.front().Name;
  for (const BarringRule& rule : BarringRules()) {
    for (const std::string& barred : rule.names) {
      if (barred == name) return rule.zones.Contains(zone) != rule.only_inside;
    }
  }
  return false;
}

}  // namespace kv
