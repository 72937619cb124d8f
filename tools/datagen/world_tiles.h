#pragma once

#include <cstdint>

#include "platform/surface.h"

namespace kv::datagen {

// The world map's tiles: 10 x 10 pictures, sixteen to a row on an 11-pixel
// pitch. What each tile number pictures is given out here from the tile
// tables' classes, so that a tile drawn as water is always sailable water, a
// mountain always blocks and everything else can be walked on.

// The ground a walker crosses; each has four variants.
enum class WorldGround : std::uint8_t {
  Meadow,
  LushMeadow,
  Forest,
  DarkForest,
  Fungus,
  Woodland,
  Hills,
  Heath,
  Marsh,
  Mud,
  Sand,
  Pebbles,
  Tundra,
  Snow,
  SnowForest,
  Ice,
  Jungle,
  Tropic,
  Scrub,
  Palms,
  Desert,
  Dunes,
  Ash,
  Rock,
  Slope,
  SnowSlope,
  Farm,
  Orchard,
  Path,
  Count
};
constexpr int kGroundVariants = 4;

// Land beside water: the ground of a shore with the water's edge on the
// sides given by a mask (1 north, 2 east, 4 south, 8 west).
enum class WorldShore : std::uint8_t { Bank, Beach, Rocky, Snowy, Muddy, Tropical, Count };

// The sailable waters; each has one tile.
enum class WorldWater : std::uint8_t { Deep, Shallow, Fresh, Icy, Lagoon, Swell, Count };

// What stops a walker.
enum class WorldPeak : std::uint8_t {
  Mountain,
  MountainTall,
  SnowPeak,
  SnowPeakTall,
  TundraPeak,
  Crag,
  Volcano,
  Caldera,
  Mesa,
  Spires,
  Glacier,
  Serac,
  Boulders,
  JungleKarst,
  Lighthouse,
  Keep,
  Count
};

// Landmarks that can be walked on.
enum class WorldSpecial : std::uint8_t {
  TownGate,   // the town cell itself
  CaveMouth,  // a hole in a hillside
  IceCave,
  HotCave,
  MineMouth,
  Grotto,
  Ruins,
  CastleRuins,
  Graveyard,
  Quarry,
  Hedgerow,
  Garden,
  Park,
  Warren,
  Cottages,
  Rooftops,
  Dock,  // planks over the water's edge
  Jetty,
  SeaWall,
  HotSprings,
  Oasis,
  BridgeAcross,  // a bridge for walking east and west
  BridgeAlong,   // a bridge for walking north and south
  Count
};

// The town's own buildings beside the gate: a breeder steps onto them, and
// into the town, as onto the gate.
enum class WorldHouse : std::uint8_t { Left, Right, Upper, Mill, Count };

// The tile number picturing each thing.
int WorldGroundTile(WorldGround ground, int variant);
int WorldShoreTile(WorldShore shore, int mask);
int WorldWaterTile(WorldWater water);
int WorldPeakTile(WorldPeak peak);
int WorldSpecialTile(WorldSpecial special);
int WorldHouseTile(WorldHouse house);

// The highest tile number the sheet holds, and the sheet's size.
constexpr int kWorldTileCount = 560;
constexpr int kWorldTilePitch = 11;
constexpr int kWorldTilesPerRow = 16;

// Every tile number 1..kWorldTileCount drawn at its place.
Surface DrawWorldTileSheet();

}  // namespace kv::datagen
