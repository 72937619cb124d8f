// kibbix-inspect town <file>: a town map or saved town copy: its title,
// music and every cell that carries a character, a zone or a text.
// kibbix-inspect world <x1> <y1> <x2> <y2> [<world.dat>]: the world map's
// cells in that rectangle with the zone the game gives each.
// kibbix-inspect npc <file>: a town character's record.

#include <algorithm>
#include <cstdio>
#include <string>

#include "inspect_commands.h"
#include "model/files/map_files.h"
#include "model/files/npc_file.h"
#include "model/world_tables/zones.h"
#include "record_printer.h"
#include "util/atomic_file.h"
#include "util/concat.h"
#include "util/data_path.h"

namespace kv::inspect {

namespace {

// Shared by the town and world listings, which differ only in the middle part: the caller passes
// it ready-made as second, a character number for a town and the zones for the world.
std::string CellLine(int x, int y, const MapCell& cell, const std::string& second) {
  return Concat({"(", std::to_string(x), ", ", std::to_string(y), ") tile ",
                 std::to_string(cell.Tile), ", ", second, ", text ", Quoted(cell.Text), "\n"});
}

}  // namespace

int InspectTown(std::span<char* const> args) {
  if (args.size() != 1) return Usage("town takes one file");
  const std::vector<std::uint8_t> bytes = ReadWholeFile(args[0]);
  const TownMapFile map = DecodeTownMap(bytes, args[0]);
  // The decoder does not report how much it read, so the decoded map is encoded again and its
  // length taken as the part in use. This holds only while encoder and decoder agree on the
  // layout.
  const std::size_t used = EncodeTownMap(map.cells, map.music, map.title).size();

  std::string text = std::string(args[0]) + ": " + std::to_string(bytes.size()) + " bytes\n";
  text += "title " + Quoted(map.title) + "\n";
  text += "music " + std::to_string(map.music) + "\n";
  int shown = 0;
  for (int y = 1; y <= kTownSize; ++y) {
    for (int x = 1; x <= kTownSize; ++x) {
      const MapCell& cell = map.cells.At(x, y);
      // A cell is left out only when it has neither a character nor a text; its tile alone does
      // not get it listed.
      if (cell.Npc == 0 && cell.Text.empty()) continue;
      text += CellLine(x, y, cell, "character " + std::to_string(cell.Npc));
      ++shown;
    }
  }
  text += std::to_string(shown) + " cells with a character or a text; the others are bare\n";
  // Both sizes are unsigned, so the subtraction is made only when the file is longer. A file of
  // 1000 bytes whose map encodes to 960 reports 40.
  if (bytes.size() > used) {
    text += std::to_string(bytes.size() - used) +
            " bytes after the title, left by an older save, are not read\n";
  }
  std::fputs(text.c_str(), stdout);
  return 0;
}

int InspectWorld(std::span<char* const> args) {
  if (args.size() != 4 && args.size() != 5) {
    return Usage("world takes a rectangle x1 y1 x2 y2 and, optionally, the world map file");
  }
  int corners[4] = {};
  for (std::size_t i = 0; i < 4; ++i) {
    // The range is tested only after the number has parsed, and each corner must pass before the
    // map file is read.
    if (!ParseInt(args[i], corners[i]) || corners[i] < 1 || corners[i] > kWorldSize) {
      return Usage(std::string("not a world cell coordinate 1 to 500: ") + args[i]);
    }
  }
  const std::string file =
      args.size() == 5 ? std::string(args[4]) : DataFolder("gmdat").Resolve(kWorldMapPath).string();
  const WorldCells world = DecodeWorldMap(ReadWholeFile(file), file);
  // The corners may be given in either order. 10 20 7 25 becomes x 7 to 10 and y 20 to 25, both
  // ends included, so 24 cells are printed row by row.
  const int x1 = std::min(corners[0], corners[2]);
  const int x2 = std::max(corners[0], corners[2]);
  const int y1 = std::min(corners[1], corners[3]);
  const int y2 = std::max(corners[1], corners[3]);

  std::string text;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      const MapCell& cell = world.At(x, y);
      // The first zone comes from the cell alone; the second is looked up with the whole map and
      // the position, so the two can differ.
      text += CellLine(x, y, cell,
                       "zone " + std::to_string(cell.Zone()) + " (in play " +
                           std::to_string(ZoneAtCell(world, x, y)) + ")");
    }
  }
  std::fputs(text.c_str(), stdout);
  return 0;
}

int InspectNpc(std::span<char* const> args) {
  if (args.size() != 1) return Usage("npc takes one file");
  const std::vector<std::uint8_t> bytes = ReadWholeFile(args[0]);
  const NpcRecord npc = DecodeNpcFile(bytes, args[0]);
  std::string text = std::string(args[0]) + ": " + std::to_string(bytes.size()) + " bytes\n";
  text += "Name: " + Quoted(npc.Name) + "\n";
  text += "Sprite: " + std::to_string(npc.Sprite) + "\n";
  // Hands are numbered from 1, as in the record's array. An empty hand is marked but its record is
  // still printed in full.
  for (std::size_t hand = 1; hand <= 2; ++hand) {
    const KibbixRecord& kibbix = npc.Kibbix[hand];
    text += "Kibbix " + std::to_string(hand) + (kibbix.Breed == 0 ? " (none: Breed 0)" : "") +
            ":\n" + PrintKibbixRecord(kibbix, "  ");
  }
  std::fputs(text.c_str(), stdout);
  return 0;
}

}  // namespace kv::inspect
