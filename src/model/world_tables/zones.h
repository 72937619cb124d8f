#pragma once

#include "model/model_state.h"
#include "model/world_tables/map_grid.h"
#include "records/viduzir_record.h"
#include "util/dice.h"

namespace kv {

// The zone of world cell (x, y), x the column, both 1..500 (another cell
// throws GameError(OutOfRange)). A cell's own zone wins; land without one
// has none (0); open water without one lies in a sea by its position: 9 (a
// cold sea) where x + y is at most 250, else 60 (a hot sea) from row 375
// down, else 55.
int ZoneAtCell(const WorldCells& world, int x, int y);

// How far world cell (x, y) lies from the centre of the world, 1..10, in
// rings 25 cells wide: the larger of the column's and the row's ring.
int WorldRingDistance(int x, int y);

// How many pixels a world step of the breeder advances per frame entering
// a cell of the zone (0: the breeder's own zone). At sea 2, or 1 with storm
// damage; on land 2 on horseback, else 1, or 0.5 when injured; rough
// terrain halves it and very rough terrain quarters it.
float TravelTimeFactor(const ViduzirRecord& breeder, int zone);
// The same for the breeder of slot 1..8.
float TravelTimeFactor(const ModelState& model, int zone, int slot);

// The breeder's tracking percentage: the Tracking skill with its optical
// aids, scaled by Seafaring while on board ship on the world map (unless
// skip_ship) and by Bravado (unless skip_bravado). Not clamped.
int EffectiveTracking(const ViduzirRecord& breeder, bool skip_bravado, bool skip_ship);
// The same for the breeder of slot 1..8; also the breeder's sight radius.
int EffectiveTracking(const ModelState& model, int slot, bool skip_bravado, bool skip_ship);

// A backdrop picture of the zone, picked uniformly from its list; 0 for a
// zone without one (then no roll is made).
int PickZoneBackdrop(Dice& dice, int zone);

}  // namespace kv
