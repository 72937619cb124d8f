/*
 * Checks how a cell of the world gets its zone, what each zone's tables say, and how zone, mount,
 * ship and bravado change a breeder's travel speed and tracking. Most tests run a list of cases
 * through one function and name the failing case. The tracking test instead changes one breeder
 * step by step, so each expectation there depends on the assignments before it. Backdrop picks use
 * forced dice, which make the choice predictable and show whether a roll was made.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/world_tables/map_grid.h"
#include "model/world_tables/zone_tables.h"
#include "model/world_tables/zones.h"
#include "util/dice.h"
#include "util/game_error.h"

namespace kv {
namespace {

TEST(ZoneAtCell, OwnZoneWinsLandWithoutOneHasNoneOpenSeaByPosition) {
  WorldCells world;
  struct Case {
    int x, y, tile, zone, expected;
  };
  // A negative zone counts as no zone of its own: the last case is open sea with 10 + 10 well
  // under 250, so it gives the cold sea zone 9.
  const Case cases[] = {
      {100, 150, 1, 0, 0},    {100, 150, 49, 0, 0},    // land without a zone, anywhere
      {400, 450, 5, 0, 0},    {100, 150, 47, 0, 9},    // cold sea
      {125, 125, 48, 0, 9},   {126, 125, 471, 0, 55},  // x + y = 250 still cold
      {300, 375, 474, 0, 60}, {300, 374, 472, 0, 55},  // hot sea from row 375
      {300, 375, 47, 12, 12}, {10, 10, 1, 77, 77},     // a zone of its own wins
      {10, 10, 47, -3, 9},
  };
  for (const Case& c : cases) {
    // Several cases share a cell, so both tile and zone are written each time and nothing is left
    // over from the case before.
    world.At(c.x, c.y).Tile = static_cast<std::int16_t>(c.tile);
    world.At(c.x, c.y).Zone() = static_cast<std::int16_t>(c.zone);
    EXPECT_EQ(ZoneAtCell(world, c.x, c.y), c.expected) << c.x << "," << c.y << " tile " << c.tile;
  }
  // Coordinates count from 1, so column 0 and row 501 are off the map and are refused.
  EXPECT_THROW(ZoneAtCell(world, 0, 1), GameError);
  EXPECT_THROW(ZoneAtCell(world, 1, 501), GameError);
}

TEST(WorldRingDistance, RingsOfTwentyFiveCellsAroundTheCentre) {
  struct Case {
    int x, y, ring;
  };
  // Ring 1 covers cells 226 to 275 on both axes, and each further ring adds 25 cells on either
  // side, so 225 and 276 are in ring 2. The axis farther out decides: at 300, 200 the first
  // coordinate lies in ring 2 and the second in ring 3, which gives 3.
  const Case cases[] = {{250, 251, 1},  {251, 250, 1},  {226, 275, 1}, {225, 250, 2},
                        {1, 250, 10},   {500, 250, 10}, {1, 1, 10},    {276, 250, 2},
                        {250, 476, 10}, {300, 200, 3}};
  for (const Case& c : cases) EXPECT_EQ(WorldRingDistance(c.x, c.y), c.ring) << c.x << "," << c.y;
}

// Sets just the fields the travel cases vary; the rest of the record keeps its defaults.
ViduzirRecord Breeder(const std::string& flags, bool horse, bool ship, int zone) {
  ViduzirRecord breeder;
  breeder.Flags = flags;
  breeder.HasHorse = horse ? kTrue : kFalse;
  breeder.OnShip = ship ? kTrue : kFalse;
  breeder.Zone = static_cast<std::int16_t>(zone);
  return breeder;
}

TEST(TravelTimeFactor, MountShipInjuryAndTerrain) {
  struct Case {
    const char* flags;
    bool horse, ship;
    int own_zone, zone;
    float speed;
  };
  // The speeds fit a base of 1 on foot and 2 on a horse or ship. Rough ground halves it and very
  // rough ground quarters it; an injury on foot or storm damage at sea halves it again. The first
  // case is thus 1 x 0.25 x 0.5 = 0.125.
  const Case cases[] = {
      {"|INJURED|", false, false, 1, 40, 0.125f},  // on foot, injured, very rough
      {"|INJURED|", true, false, 1, 40, 0.5f},     // a horse ignores the injury
      {"", true, false, 1, 40, 0.5f},
      {"|STORM_DAMAGE|", false, true, 40, 0, 1.0f},  // at sea the zone plays no part
      {"|STORM_DAMAGE|", false, true, 0, 3, 1.0f},
      {"", false, true, 40, 40, 2.0f},
      {"", false, false, 1, 0, 1.0f},  // zone 0: the breeder's own zone
      {"", false, false, 2, 0, 0.5f},
      {"", false, false, 2, 200, 1.0f},  // beyond the table: unchanged
      {"", true, false, 1, 3, 1.0f},     // rough halves
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(TravelTimeFactor(Breeder(c.flags, c.horse, c.ship, c.own_zone), c.zone),
                    c.speed)
        << c.flags << " zone " << c.zone;
  }
}

TEST(EffectiveTracking, OpticsShipAndBravado) {
  ViduzirRecord breeder;
  breeder.Tracking = 50;
  // The item counts in lower case too: it raises the tracking of 50 to 56.
  breeder.InventoryList = "|binoculars|";
  breeder.Bravado = 50;
  breeder.MapName = "World";
  EXPECT_EQ(EffectiveTracking(breeder, false, false), 28);  // 56 x 0.5
  // With the first switch on, bravado is left out and the full 56 remains.
  EXPECT_EQ(EffectiveTracking(breeder, true, false), 56);

  breeder.Bravado = 100;
  breeder.OnShip = kTrue;
  breeder.Seafaring = 25;
  // With bravado at 100 only seafaring scales the result on board ship: 56 x 0.25 = 14. The second
  // switch, or a map other than World, leaves that factor out.
  EXPECT_EQ(EffectiveTracking(breeder, false, false), 14);
  EXPECT_EQ(EffectiveTracking(breeder, false, true), 56);
  breeder.MapName = "Jasper";
  EXPECT_EQ(EffectiveTracking(breeder, false, false), 56);

  // Not clamped; halves go to the even neighbour.
  breeder.Tracking = 100;
  breeder.InventoryList = "|BINOCULARS|TELESCOPE|";
  breeder.Flags = "|WEARING_THEONERING|";
  EXPECT_EQ(EffectiveTracking(breeder, false, false), 113);
  breeder.Bravado = 50;
  EXPECT_EQ(EffectiveTracking(breeder, false, false), 56);  // 56.5 -> 56
  breeder.Flags = "";
  breeder.Tracking = 101;
  EXPECT_EQ(EffectiveTracking(breeder, false, false), 56);  // 113 x 0.5 = 56.5 -> 56
  breeder.Tracking = 103;
  EXPECT_EQ(EffectiveTracking(breeder, false, false), 58);  // 57.5 -> 58

  // By breeder slot, as the screens and the world loop ask.
  ModelState model;
  // The copy still has OnShip set from the steps above, which is why the travel factor below is 2
  // even for the very rough zone 40.
  model.Careers[6] = breeder;
  EXPECT_EQ(EffectiveTracking(model, 6, false, false), 58);
  EXPECT_FLOAT_EQ(TravelTimeFactor(model, 40, 6), 2.0f);  // on board ship
  EXPECT_THROW(EffectiveTracking(model, 9, false, false), GameError);
}

TEST(ZoneTables, SetsClimateMusicFishingAndBackdrops) {
  // The sets may overlap: zone 50 has no wildlife, yet it has fellow viduzirs, a water zone and
  // backdrops.
  EXPECT_TRUE(IsNoWildlifeZone(50));
  EXPECT_TRUE(HasFellowViduzirs(50));
  EXPECT_EQ(WaterZoneOf(50), 88);
  EXPECT_NE(ZoneBackdropList(50), "");
  for (int zone : {102, 103}) {
    EXPECT_TRUE(IsWaterZone(zone));
    EXPECT_TRUE(IsNoWildlifeZone(zone));
  }
  // Zones outside the table get neutral answers instead of an error: no set membership, zeros, an
  // empty list, the general fishing text and a slowdown of 1.
  for (int zone : {0, 115, 300, -1}) {
    EXPECT_FALSE(IsNoWildlifeZone(zone) || IsFixedPopulationZone(zone) || IsWaterZone(zone) ||
                 HasFellowViduzirs(zone));
    EXPECT_EQ(ZoneClimate(zone), 0);
    EXPECT_EQ(ZoneMusic(zone), 0);
    EXPECT_EQ(WaterZoneOf(zone), 0);
    EXPECT_EQ(ZoneBackdropList(zone), "");
    EXPECT_EQ(NoFishingText(zone), "You cannot fish here.");
    EXPECT_EQ(TerrainSlowdown(zone), 1);
  }
  // Climate is a signed number: -1 is cold, 0 temperate and 1 hot.
  EXPECT_EQ(ZoneClimate(9), -1);
  EXPECT_EQ(ZoneClimate(112), 1);
  EXPECT_EQ(ZoneClimate(1), 0);
  EXPECT_EQ(ZoneMusic(80), 7);
  EXPECT_EQ(ZoneMusic(114), 87);
  EXPECT_EQ(ZoneMusic(7), 0);
  EXPECT_EQ(WaterZoneOf(112), 104);
  EXPECT_EQ(WaterZoneOf(106), 107);
  EXPECT_EQ(NoFishingText(109),
            "The sandy shallows of the shoreline do not make good ocean fishing terrain.");
  EXPECT_EQ(NoFishingText(1), "You cannot fish here.");
  EXPECT_EQ(ZoneBackdropList(42), "26|27|35");

  // Every zone 1..114 has a backdrop list except the water zones and the
  // no-wildlife zones other than 50.
  for (int zone = 1; zone <= kZoneCount; ++zone) {
    const bool without = IsWaterZone(zone) || (IsNoWildlifeZone(zone) && zone != 50);
    EXPECT_EQ(ZoneBackdropList(zone).empty(), without) << zone;
  }
}

TEST(ZoneTables, TravelTextByZoneEnteredThenZoneLeft) {
  // The order of the arguments matters. The text for 2, 1 is the one zone 1 lists as travel from
  // 2, so the zone left comes first and the zone entered second.
  EXPECT_EQ(ZoneChangeText(1, 2), "You enter a wild, leafy forest.");
  EXPECT_EQ(ZoneChangeText(2, 1),
            "The forest thins away again, revealing the vast open meadowlands.");
  // A pair of zones without a text of its own gives an empty string.
  EXPECT_EQ(ZoneChangeText(3, 2), "");
  EXPECT_EQ(ZoneChangeText(22, 18),
            "Travelling south, the tundra gradually gives way to grassier terrain.");
  EXPECT_EQ(ZoneChangeText(82, 83), "The hills level back out into coastal grasslands.");
  EXPECT_EQ(ZoneChangeText(0, 1), "");
}

TEST(PickZoneBackdrop, PicksFromTheZoneListAndRollsNothingWithout) {
  Dice dice;
  dice.Force({3});
  // A roll counts entries from 1: in the list "26|27|35" a 3 picks 35 and a 1 picks 26.
  EXPECT_EQ(PickZoneBackdrop(dice, 42), 35);
  dice.Force({1});
  EXPECT_EQ(PickZoneBackdrop(dice, 42), 26);
  EXPECT_EQ(PickZoneBackdrop(dice, 63), 0);
  EXPECT_EQ(dice.ForcedLeft(), 0u);
  dice.Force({2});
  EXPECT_EQ(PickZoneBackdrop(dice, 7), 37);  // one entry: nothing to roll
  // The forced 2 is still waiting, which proves that no die was rolled for the single entry.
  EXPECT_EQ(dice.ForcedLeft(), 1u);
}

}  // namespace
}  // namespace kv
