/*
 * Derives travel and map facts from the zone tables, the world grid and a breeder's record: the
 * zone of a cell, the distance ring, travel speed, tracking and a random backdrop. The overloads
 * taking a model and slot look up the breeder and pass on to the record versions.
 */
#include "model/world_tables/zones.h"

#include <algorithm>
#include <string>

#include "model/world_tables/tile_tables.h"
#include "model/world_tables/zone_tables.h"
#include "util/bar_list.h"
#include "util/leading_number.h"
#include "util/list_text.h"
#include "util/rounding.h"
#include "util/text_edit.h"

namespace kv {

namespace {

// Open sea without a zone of its own.
constexpr int kColdSea = 9;
constexpr int kTemperateSea = 55;
constexpr int kHotSea = 60;

// Whether the list holds the entry, whatever the letter case of the list.
bool MentionsToken(std::string_view list, std::string_view upper_entry) {
  return BarListHolds(UpperCase(list), upper_entry);
}

// Both halves count outwards from the middle: coordinates 226..250 (band 9) and 251..275 (band 10)
// give ring 1, while 1..25 and 476..500 give ring 10.
int RingOf(int coordinate) {
  const int band = (coordinate - 1) / 25;  // 0..19 across the world
  return band <= 9 ? 10 - band : band - 9;
}

}  // namespace

int ZoneAtCell(const WorldCells& world, int x, int y) {
  const MapCell& cell = world.At(x, y);
  if (cell.Zone() > 0) return cell.Zone();
  if (IsLandTile(cell.Tile)) return 0;
  if (x + y <= 250) return kColdSea;
  if (y >= 375) return kHotSea;
  return kTemperateSea;
}

int WorldRingDistance(int x, int y) {
  return std::max(RingOf(x), RingOf(y));
}

float TravelTimeFactor(const ViduzirRecord& breeder, int zone) {
  // On a ship this returns at once, so horse, injury and terrain have no effect at sea.
  if (breeder.OnShip != 0) return MentionsToken(breeder.Flags, "STORM_DAMAGE") ? 1.0f : 2.0f;
  float speed = 1.0f;
  if (breeder.HasHorse != 0) {
    speed = 2.0f;
  } else if (MentionsToken(breeder.Flags, "INJURED")) {
    speed = 0.5f;
  }
  const int terrain_zone = zone == 0 ? breeder.Zone : zone;
  return speed / static_cast<float>(TerrainSlowdown(terrain_zone));
}

int EffectiveTracking(const ViduzirRecord& breeder, bool skip_bravado, bool skip_ship) {
  double tracking = breeder.Tracking;
  if (MentionsToken(breeder.InventoryList, "BINOCULARS")) tracking += 6;
  if (MentionsToken(breeder.InventoryList, "TELESCOPE")) tracking += 6;
  if (MentionsToken(breeder.Flags, "WEARING_THEONERING")) tracking += 1;
  if (!skip_ship && UpperCase(breeder.MapName) == "WORLD" && breeder.OnShip != 0) {
    // Each scaling rounds before the next one starts, so their order can change the result.
    // Tracking 50 with binoculars is 56; Seafaring 50 makes it 28, then Bravado 50 makes it 14.
    tracking = static_cast<double>(NearestWhole(tracking * (breeder.Seafaring / 100.0)));
  }
  if (!skip_bravado) {
    tracking = static_cast<double>(NearestWhole(tracking * (breeder.Bravado / 100.0)));
  }
  return static_cast<int>(tracking);
}

float TravelTimeFactor(const ModelState& model, int zone, int slot) {
  return TravelTimeFactor(BreederInSlot(model, slot), zone);
}

int EffectiveTracking(const ModelState& model, int slot, bool skip_bravado, bool skip_ship) {
  return EffectiveTracking(BreederInSlot(model, slot), skip_bravado, skip_ship);
}

int PickZoneBackdrop(Dice& dice, int zone) {
  const std::string_view list = ZoneBackdropList(zone);
  if (list.empty()) return 0;
  // The zone tables hold only picture numbers in these lists.
  return NearestInt(LeadingNumber(PickFromList(dice, list)));
}

}  // namespace kv
