// kibbix-inspect zone <n>: everything the world's tables say about a zone.
// kibbix-inspect tiles: every tile number the tile tables give a property.

#include <cstdio>
#include <string>

#include "inspect_commands.h"
#include "model/world_tables/world_table_printer.h"
#include "model/world_tables/zone_tables.h"

namespace kv::inspect {

int InspectZone(std::span<char* const> args) {
  int zone = 0;
  if (args.size() != 1 || !ParseInt(args[0], zone) || zone < 1 || zone > kZoneCount) {
    return Usage("zone needs a zone number 1 to " + std::to_string(kZoneCount));
  }
  std::fputs(PrintZoneTables(zone).c_str(), stdout);
  return 0;
}

int InspectTiles(std::span<char* const> args) {
  if (!args.empty()) return Usage("tiles takes no arguments");
  std::fputs(PrintTileTables().c_str(), stdout);
  return 0;
}

}  // namespace kv::inspect
