/*
 * Reads the world plan, builds the map from it and writes the encoded cells; the tile sheet is
 * drawn apart, from code alone, without touching the sources.
 */
#include "data_parts.h"
#include "model/files/map_files.h"
#include "picture_output.h"
#include "world_builder.h"
#include "world_plan.h"
#include "world_tiles.h"

namespace kv::datagen {

void MakeWorldMap(const SourceFolder& sources, OutputFolder& out) {
  const WorldPlan plan = ParseWorldPlan(sources.ReadText("world/world.txt"));
  out.Write("map\\world.dat", EncodeWorldMap(BuildWorld(plan)));
}

void MakeWorldTiles(const SourceFolder&, OutputFolder& out) {
  WritePicture(out, "pxl\\tls\\Default\\World.dat", DrawWorldTileSheet());
}

}  // namespace kv::datagen
