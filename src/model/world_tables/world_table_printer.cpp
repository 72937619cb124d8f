/*
 * Writes the zone and tile tables out as plain text by asking the public lookup functions, so the
 * output shows what callers of those functions get. PrintZoneTables gives one zone as a heading
 * with "name = value" lines and DumpZoneTables joins them for the whole range of zones.
 * PrintTileTables goes through the tile numbers and keeps those for which TileLine finds something
 * to say.
 */
#include "model/world_tables/world_table_printer.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "breeds/breed_catalogue.h"
#include "breeds/breed_details.h"
#include "model/world_tables/tile_tables.h"
#include "model/world_tables/wild_population.h"
#include "model/world_tables/zone_tables.h"
#include "util/concat.h"

namespace kv {

namespace {

// The highest tile number a map cell can hold.
constexpr int kLastTileNumber = 32767;

std::string Quoted(std::string_view text) {
  return Concat({"\"", text, "\""});
}

std::string YesNo(bool value) {
  return value ? "yes" : "no";
}

// Only the sign of the climate counts, not its size.
std::string_view ClimateName(int climate) {
  if (climate < 0) return "cold";
  if (climate > 0) return "hot";
  return "temperate";
}

struct ZoneSetLine {
  std::string_view name;
  bool (*member)(int zone);
};
// One yes or no line is printed per entry, in this order; a further zone test needs only a new
// entry.
constexpr ZoneSetLine kZoneSetLines[] = {
    {"no-wildlife", IsNoWildlifeZone},
    {"fixed-population", IsFixedPopulationZone},
    {"water", IsWaterZone},
    {"fellow-viduzirs", HasFellowViduzirs},
};

std::string PopulationText(int zone) {
  std::string text;
  for (const LineageWeight& weight : ZonePopulation(zone)) {
    text += (text.empty() ? "" : ", ") + weight.name + " " + std::to_string(weight.percent);
  }
  return text.empty() ? "none" : text;
}

std::string BarredText(int zone) {
  std::string text;
  for (int id = 1; id <= kBreedCount; ++id) {
    if (!IsBreedBarredFromZone(zone, id)) continue;
    // Find is used without a null test because a breed without data is barred nowhere and was
    // skipped above.
    text += (text.empty() ? "" : ", ") + BuiltInBreeds().Find(id)->bodies.front().Name;
  }
  return text.empty() ? "none" : text;
}

// The footstep surface of a tile for each direction of a step (up, down,
// left, right, any other); the variant number is left off.
std::array<std::string, 5> StepSurfaces(int tile) {
  std::array<std::string, 5> surfaces;
  for (int direction = 1; direction <= 5; ++direction) {
    // The fifth place asks for direction 0, which lies outside 1 to 4 and so gives the surface for
    // any other direction.
    const std::string sound = FootstepSurface(tile, direction == 5 ? 0 : direction, 0);
    // Variant 0 adds a single digit, so cutting one character turns "Wood0" into "Wood" and "0"
    // into an empty surface.
    surfaces[static_cast<std::size_t>(direction - 1)] = sound.substr(0, sound.size() - 1);
  }
  return surfaces;
}

std::string StepsText(const std::array<std::string, 5>& s) {
  const auto name = [](const std::string& surface) { return surface.empty() ? "none" : surface; };
  // One name is enough when all five agree. An edge tile without an "other" surface differs in the
  // last place and is written out in full, ending in "other none".
  if (s[0] == s[1] && s[0] == s[2] && s[0] == s[3] && s[0] == s[4]) return "steps " + name(s[0]);
  return "steps up " + name(s[0]) + ", down " + name(s[1]) + ", left " + name(s[2]) + ", right " +
         name(s[3]) + ", other " + name(s[4]);
}

// Mentions only what sets a tile apart from an unnamed number, which is land, does not block on
// the world map, is closed in towns and has no sound or light. A tile with none of these gives an
// empty string and so no line.
std::string TileLine(int tile) {
  std::string parts;
  const auto add = [&](const std::string& part) { parts += (parts.empty() ? "" : "; ") + part; };
  if (!IsLandTile(tile)) add("sailable water");
  if (IsWorldTileBlocked(tile)) add("blocks on the world map");
  if (IsWorldRoadTile(tile)) add("a road on the world map");
  if (!IsTownTileBlocked(tile)) add("walkable in towns");
  const std::array<std::string, 5> steps = StepSurfaces(tile);
  for (const std::string& surface : steps) {
    if (!surface.empty()) {
      // The text covers all five directions, so it is added once, at the first surface found.
      add(StepsText(steps));
      break;
    }
  }
  if (const std::int32_t light = TileLightColour(tile); light != 0) {
    // Undoes the packing of TileLightColour: 33023 is printed as 255 128 0. A light row of three
    // zeros looks the same as no light and is left out.
    add("light " + std::to_string(light & 255) + " " + std::to_string((light >> 8) & 255) + " " +
        std::to_string((light >> 16) & 255));
  }
  return parts.empty() ? std::string() : "tile " + std::to_string(tile) + ": " + parts + "\n";
}

}  // namespace

std::string PrintZoneTables(int zone) {
  std::string text = "zone " + std::to_string(zone) + "\n";
  const auto line = [&](std::string_view name, const std::string& value) {
    text += "  " + std::string(name) + " = " + value + "\n";
  };
  for (const ZoneSetLine& set : kZoneSetLines) line(set.name, YesNo(set.member(zone)));
  line("climate", std::string(ClimateName(ZoneClimate(zone))));
  line("terrain-slowdown", std::to_string(TerrainSlowdown(zone)));
  line("music", std::to_string(ZoneMusic(zone)));
  line("backdrops", Quoted(ZoneBackdropList(zone)));
  line("water-zone", std::to_string(WaterZoneOf(zone)));
  // Printed only for zones without a water zone.
  if (WaterZoneOf(zone) == 0) line("no-fishing", Quoted(NoFishingText(zone)));
  for (int other = 1; other <= kZoneCount; ++other) {
    // The first argument is the zone left and the second the zone entered; pairs without a text
    // are skipped, here and in the loop below.
    if (const std::string_view t = ZoneChangeText(other, zone); !t.empty()) {
      line("travel from " + std::to_string(other), Quoted(t));
    }
  }
  for (int other = 1; other <= kZoneCount; ++other) {
    if (const std::string_view t = ZoneChangeText(zone, other); !t.empty()) {
      line("travel to " + std::to_string(other), Quoted(t));
    }
  }
  line("population", PopulationText(zone));
  line("barred", BarredText(zone));
  return text;
}

std::string DumpZoneTables() {
  std::string text;
  for (int zone = 1; zone <= kZoneCount; ++zone) text += PrintZoneTables(zone);
  return text;
}

std::string PrintTileTables() {
  std::string text;
  // The counter has to be wider than 16 bits, as a signed 16-bit one could not pass 32767 to end
  // the loop.
  for (int tile = 0; tile <= kLastTileNumber; ++tile) text += TileLine(tile);
  return text;
}

}  // namespace kv
