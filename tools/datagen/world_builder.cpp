/*
 * Turns a world plan into the finished map: a zone and a tile for each cell, and a text for some.
 * BuildWorld checks the plan's legend and hands the plan to a WorldMaker, whose steps all work on
 * one shared grid and depend on their order. Coarse blocks become sea and land with bent edges,
 * small specks are absorbed, and the plan's features are laid in the order they are listed. Then
 * the cells that no feature has fixed get a tile, and ways are opened between walkable parts that
 * peaks or rivers keep apart. Names in the plan are looked up in fixed tables of countries and
 * looks, and an unknown name throws with its plan line. The shapes come from noise and hashes with
 * fixed seeds or seeds taken from the plan.
 */
#include "world_builder.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <queue>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "model/world_tables/tile_tables.h"
#include "model/world_tables/zone_tables.h"
#include "paint_noise.h"
#include "world_tiles.h"

namespace kv::datagen {

namespace {

// Cell coordinates run from 1 to kSize, while flat indices run from 0 to kCells - 1. The
// conversion is done by hand in many loops below, so the two must not be mixed.
constexpr int kSize = kWorldSize;
constexpr int kCells = kSize * kSize;
// The zone of the bridges that roads and opened passages lay over fresh water. A bridge that the
// plan lists itself carries its own zone instead.
constexpr int kRiverBridgeZone = 113;

// ---------------------------------------------------------------- countries

struct GroundShare {
  WorldGround ground;
  int weight;
};

// The weights are shares of their own sum, so they need not come to 100. The first ground must
// exist and should be the commonest, because GroundAt gives it the middle of the noise range and
// OpenPassages puts it where a peak was cleared.
struct Biome {
  std::string_view name;
  std::vector<GroundShare> grounds;
  WorldShore shore;
  WorldPeak peak = WorldPeak::Boulders;
  WorldPeak peak2 = WorldPeak::Boulders;
  float peaks = 0;  // about this share of the country blocks
};

const std::vector<Biome>& Biomes() {
  using G = WorldGround;
  using S = WorldShore;
  using P = WorldPeak;
  // A country's place in this list is stored in the cells and also goes into the noise seeds for
  // its grounds and peaks. A new entry in the middle therefore redraws the patches of every
  // country after it, while one at the end leaves the others as they were.
  static const std::vector<Biome> biomes = {
      {"meadow",
       {{G::Meadow, 80}, {G::LushMeadow, 10}, {G::Woodland, 10}},
       S::Bank,
       P::Boulders,
       P::Boulders,
       0.004f},
      {"riverside", {{G::LushMeadow, 60}, {G::Meadow, 40}}, S::Bank},
      {"forest", {{G::Forest, 80}, {G::Woodland, 12}, {G::Meadow, 8}}, S::Bank},
      {"darkforest", {{G::DarkForest, 88}, {G::Forest, 12}}, S::Bank},
      {"fungus", {{G::Fungus, 82}, {G::DarkForest, 18}}, S::Bank},
      {"deepfungus", {{G::Fungus, 100}}, S::Bank},
      {"woodland", {{G::Woodland, 70}, {G::Meadow, 18}, {G::Forest, 12}}, S::Bank},
      {"foothills",
       {{G::Hills, 68}, {G::Meadow, 20}, {G::Heath, 12}},
       S::Bank,
       P::Mountain,
       P::MountainTall,
       0.05f},
      {"highlands",
       {{G::Heath, 58}, {G::Hills, 27}, {G::Rock, 15}},
       S::Rocky,
       P::Crag,
       P::Boulders,
       0.04f},
      {"marsh", {{G::Marsh, 80}, {G::Meadow, 10}, {G::Mud, 10}}, S::Muddy},
      {"fens", {{G::Marsh, 48}, {G::Meadow, 40}, {G::LushMeadow, 12}}, S::Bank},
      {"estuary", {{G::Mud, 60}, {G::Marsh, 40}}, S::Muddy},
      {"beach", {{G::Sand, 90}, {G::Pebbles, 10}}, S::Beach},
      {"cliffs",
       {{G::Heath, 40}, {G::Rock, 35}, {G::Meadow, 25}},
       S::Rocky,
       P::Boulders,
       P::Crag,
       0.02f},
      {"coastalgrass", {{G::Meadow, 50}, {G::Heath, 30}, {G::Rock, 20}}, S::Rocky},
      {"plains", {{G::Meadow, 78}, {G::LushMeadow, 12}, {G::Woodland, 10}}, S::Bank},
      {"tundra",
       {{G::Tundra, 84}, {G::Snow, 10}, {G::Pebbles, 6}},
       S::Rocky,
       P::TundraPeak,
       P::Boulders,
       0.008f},
      {"tundracoast", {{G::Tundra, 60}, {G::Pebbles, 25}, {G::Rock, 15}}, S::Rocky},
      {"tundralakes", {{G::Tundra, 70}, {G::Marsh, 20}, {G::Pebbles, 10}}, S::Rocky},
      {"coldmountains",
       {{G::Slope, 50}, {G::SnowSlope, 30}, {G::Tundra, 20}},
       S::Rocky,
       P::TundraPeak,
       P::Crag,
       0.2f},
      {"coldcoast", {{G::Snow, 60}, {G::Pebbles, 25}, {G::Rock, 15}}, S::Snowy},
      {"snowplains", {{G::Snow, 100}}, S::Snowy, P::SnowPeak, P::SnowPeak, 0.005f},
      {"snowforest", {{G::SnowForest, 85}, {G::Snow, 15}}, S::Snowy},
      {"icyshore", {{G::Ice, 50}, {G::Snow, 50}}, S::Snowy, P::Glacier, P::Serac, 0.04f},
      {"snowmountains",
       {{G::SnowSlope, 75}, {G::Snow, 25}},
       S::Snowy,
       P::SnowPeak,
       P::SnowPeakTall,
       0.24f},
      {"frozenmarsh", {{G::Snow, 50}, {G::Ice, 35}, {G::Tundra, 15}}, S::Snowy},
      {"tropicbeach", {{G::Palms, 60}, {G::Sand, 30}, {G::Tropic, 10}}, S::Tropical},
      {"tropics", {{G::Tropic, 85}, {G::Jungle, 10}, {G::Palms, 5}}, S::Tropical},
      {"rainforest",
       {{G::Jungle, 95}, {G::Tropic, 5}},
       S::Tropical,
       P::JungleKarst,
       P::JungleKarst,
       0.02f},
      {"tropicestuary", {{G::Mud, 60}, {G::Marsh, 30}, {G::Jungle, 10}}, S::Muddy},
      {"tropiccoast",
       {{G::Rock, 50}, {G::Tropic, 40}, {G::Jungle, 10}},
       S::Rocky,
       P::JungleKarst,
       P::Boulders,
       0.02f},
      {"scrub", {{G::Scrub, 85}, {G::Desert, 10}, {G::Tropic, 5}}, S::Beach},
      {"lagoonshore", {{G::Palms, 50}, {G::Tropic, 30}, {G::Sand, 20}}, S::Tropical},
      {"hotbeach", {{G::Palms, 50}, {G::Sand, 50}}, S::Tropical},
      {"desert", {{G::Desert, 70}, {G::Dunes, 30}}, S::Beach, P::Mesa, P::Spires, 0.025f},
      {"dunes", {{G::Dunes, 85}, {G::Desert, 15}}, S::Beach},
      {"desertcoast", {{G::Sand, 50}, {G::Desert, 40}, {G::Pebbles, 10}}, S::Beach},
      {"volcanic", {{G::Ash, 90}, {G::Rock, 10}}, S::Rocky, P::Volcano, P::Caldera, 0.035f},
  };
  return biomes;
}

int BiomeIndex(std::string_view name, int line) {
  const auto& biomes = Biomes();
  for (std::size_t i = 0; i < biomes.size(); ++i)
    if (biomes[i].name == name) return static_cast<int>(i);
  throw std::runtime_error("world plan line " + std::to_string(line) +
                           ": unknown kind of country " + std::string(name));
}

// ---------------------------------------------------------------- landmarks

struct Look {
  std::string_view name;
  // The ground for those cells of the patch that do not draw the special tile.
  WorldGround fill;
  int fill_special = -1;  // a landmark tile mixed into the fill, or -1
  float special_share = 0;
  int centre_special = -1;
  bool over_water = false;  // the centre may stand on the water's edge
};

const std::vector<Look>& Looks() {
  using G = WorldGround;
  // The landmark tiles are held as plain ints so that -1 can stand for none.
  auto s = [](WorldSpecial x) { return static_cast<int>(x); };
  static const std::vector<Look> looks = {
      {"ruins", G::Meadow, s(WorldSpecial::Ruins), 0.35f, s(WorldSpecial::Ruins)},
      {"castle", G::Heath, s(WorldSpecial::Ruins), 0.25f, s(WorldSpecial::CastleRuins)},
      {"graveyard", G::Meadow, s(WorldSpecial::Graveyard), 1.0f},
      {"quarry", G::Rock, s(WorldSpecial::Quarry), 0.8f},
      {"mine", G::Slope, -1, 0, s(WorldSpecial::MineMouth)},
      {"cave", G::Rock, -1, 0, s(WorldSpecial::CaveMouth)},
      {"icecave", G::Snow, -1, 0, s(WorldSpecial::IceCave)},
      {"hotcave", G::Ash, -1, 0, s(WorldSpecial::HotCave)},
      {"grotto", G::Fungus, -1, 0, s(WorldSpecial::Grotto)},
      {"garden", G::LushMeadow, s(WorldSpecial::Garden), 1.0f},
      {"park", G::LushMeadow, s(WorldSpecial::Park), 1.0f},
      {"warren", G::Meadow, s(WorldSpecial::Warren), 0.5f},
      {"hedgerow", G::Meadow, s(WorldSpecial::Hedgerow), 1.0f},
      {"orchard", G::Orchard},
      {"farm", G::Farm},
      {"forest", G::Forest},
      {"woodland", G::Woodland},
      {"lush", G::LushMeadow},
      {"cottages", G::Meadow, s(WorldSpecial::Cottages), 0.6f},
      {"rooftops", G::Path, s(WorldSpecial::Rooftops), 0.8f},
      {"jetty", G::Path, -1, 0, s(WorldSpecial::Jetty), true},
      {"dock", G::Path, s(WorldSpecial::Dock), 0.0f, s(WorldSpecial::Dock), true},
      {"seawall", G::Rock, s(WorldSpecial::SeaWall), 1.0f},
      {"hotsprings", G::Rock, s(WorldSpecial::HotSprings), 0.5f},
      {"oasis", G::Palms, s(WorldSpecial::Oasis), 0.3f, s(WorldSpecial::Oasis)},
  };
  return looks;
}

// The result refers into the static table, so it stays valid after the call.
const Look& LookNamed(std::string_view name, int line) {
  for (const Look& look : Looks())
    if (look.name == name) return look;
  throw std::runtime_error("world plan line " + std::to_string(line) + ": unknown look " +
                           std::string(name));
}

// Landmarks are single peak tiles and have their own short list of names, so a name from the table
// of looks is not accepted here.
WorldPeak LandmarkNamed(std::string_view name, int line) {
  if (name == "lighthouse") return WorldPeak::Lighthouse;
  if (name == "keep") return WorldPeak::Keep;
  throw std::runtime_error("world plan line " + std::to_string(line) + ": unknown landmark " +
                           std::string(name));
}

// ---------------------------------------------------------------- the grid

enum class CellWater : std::uint8_t { Land, Sea, Fresh };

// Land that is not fixed must have a biome, since ChooseTiles uses it as an index unchecked. Sea,
// fresh water and bridges have -1, which is harmless because they are dealt with before that
// lookup. Writing Cell{water, zone, biome} also sets tile, fixed and keep back to their defaults,
// and depends on the order of these fields.
struct Cell {
  CellWater water = CellWater::Land;
  // 0 means that the plan names no zone. For sea it is replaced only while the climate is looked
  // up, and goes into the finished map as 0.
  std::int16_t zone = 0;
  std::int16_t biome = -1;
  std::int16_t tile = 0;
  bool fixed = false;  // a feature chose the tile
  bool keep = false;   // never opened up for a passage (houses, landmarks)
};

// Cells are stored row by row. At and the index operators make no range check, so a neighbour that
// may lie off the map has to pass Holds first.
class Grid {
 public:
  Grid() : cells_(kCells) {}
  static bool Holds(int x, int y) { return x >= 1 && y >= 1 && x <= kSize && y <= kSize; }
  // Cell (1, 1) is 0 and (1, 2) is kSize. The way back is x = i % kSize + 1 and y = i / kSize + 1,
  // so both sides must change together.
  static int Index(int x, int y) { return (y - 1) * kSize + (x - 1); }
  Cell& At(int x, int y) { return cells_[static_cast<std::size_t>(Index(x, y))]; }
  const Cell& At(int x, int y) const { return cells_[static_cast<std::size_t>(Index(x, y))]; }
  Cell& operator[](int i) { return cells_[static_cast<std::size_t>(i)]; }
  const Cell& operator[](int i) const { return cells_[static_cast<std::size_t>(i)]; }

 private:
  std::vector<Cell> cells_;
};

// ChooseTiles sets bit k of a shore mask from entry k here, so another order would pass other
// masks to WorldShoreTile.
constexpr int kDx[4] = {0, 1, 0, -1};  // north, east, south, west
constexpr int kDy[4] = {-1, 0, 1, 0};

// The cells of a polyline, stepping only to edge neighbours: each step goes
// along the axis that lags behind its share of the way.
std::vector<PlanPoint> LineCells(const std::vector<PlanPoint>& points) {
  // The list must hold at least one point. A single point gives just its own cell.
  std::vector<PlanPoint> out{points.front()};
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    int x = points[i].x, y = points[i].y;
    const int dx = std::abs(points[i + 1].x - x), dy = std::abs(points[i + 1].y - y);
    const int sx = points[i + 1].x > x ? 1 : -1, sy = points[i + 1].y > y ? 1 : -1;
    for (int ix = 0, iy = 0; ix < dx || iy < dy;) {
      // Compares (ix + 1/2) / dx with (iy + 1/2) / dy, multiplied out so that a straight line with
      // dx or dy of 0 divides by nothing. With dx = 4 and dy = 2 the steps are x, y, x, x, y, x.
      // On a tie, as on a pure diagonal, y goes first.
      const bool step_x = iy == dy || (ix < dx && (2 * ix + 1) * dy < (2 * iy + 1) * dx);
      if (step_x) {
        x += sx;
        ++ix;
      } else {
        y += sy;
        ++iy;
      }
      // Only the cell after a step is added, so the corner where two segments meet appears once.
      out.push_back({x, y});
    }
  }
  return out;
}

// A radius that wanders with the angle, so that lakes and patches are not
// perfect discs.
bool InBlob(int x, int y, PlanPoint centre, float radius, unsigned seed) {
  const float dx = static_cast<float>(x - centre.x), dy = static_cast<float>(y - centre.y);
  const float d = std::hypot(dx, dy);
  // Small blobs are plain discs, since a wobble would make them lose cells at random. Radius 0 is
  // the centre alone, and radius 1 takes the full block of nine, as the diagonal distance 1.41 is
  // within 1.5.
  if (radius < 1.5f) return d <= radius + 0.5f;
  const float angle = std::atan2(dy, dx);
  // The noise is read along a circle, not along the angle itself, so the outline closes without a
  // jump where atan2 turns from pi to -pi.
  const float wobble =
      FractalNoise(std::cos(angle) * 1.5f + 5, std::sin(angle) * 1.5f + 5, 2, seed) - 0.5f;
  return d <= radius * (1 + wobble * 0.7f) + 0.3f;
}

// Sea without a zone of its own borrows one by its place: (100, 100) gives 9 because the sum is
// 200, (10, 400) gives 60 and (300, 100) gives 55. Only the climate is read from the result, and
// the cell itself is not changed.
int SeaZoneAt(const Cell& cell, int x, int y) {
  if (cell.zone > 0) return cell.zone;
  if (x + y <= 250) return 9;
  return y >= 375 ? 60 : 55;
}

// Two-octave noise gathers around its middle. Its values are turned into an
// even spread by their rank among many samples, so that a share of a
// country is that share of its cells.
float EvenNoise(float x, float y, unsigned seed) {
  // The table is built once, from samples of one seed, and serves for every seed passed in. That
  // relies on the noise being spread alike whatever its seed.
  static const std::vector<float> sorted = [] {
    std::vector<float> v;
    for (int i = 0; i < 20000; ++i)
      v.push_back(FractalNoise(Hash01(i, 1, 5) * 400, Hash01(i, 2, 5) * 400, 2, 9));
    std::sort(v.begin(), v.end());
    return v;
  }();
  const float n = FractalNoise(x, y, 2, seed);
  // The share of samples below n: with 5000 of the 20000 smaller, the result is 0.25. A value
  // above all the samples gives exactly 1, which GroundAt clamps away.
  return static_cast<float>(std::lower_bound(sorted.begin(), sorted.end(), n) - sorted.begin()) /
         static_cast<float>(sorted.size());
}

// Good for one call of Make, because the grid and the list of texts are filled and not cleared. It
// keeps a reference to the plan, which must outlive it.
class WorldMaker {
 public:
  explicit WorldMaker(const WorldPlan& plan) : plan_(plan) {}

  WorldCells Make() {
    // Specks are tidied before the features are laid, so that a small bay asked for by the plan is
    // not filled in again.
    LayRegions();
    TidySpecks();
    // Later features work on what earlier ones left. A road, for example, gets bridges only over
    // rivers and lakes that are already in the grid.
    for (const PlanFeature& f : plan_.features) LayFeature(f);
    ChooseTiles();
    // This has to come last, since a cell counts as walkable by its final tile.
    OpenPassages();
    WorldCells out;
    for (int y = 1; y <= kSize; ++y)
      for (int x = 1; x <= kSize; ++x) {
        const Cell& c = grid_.At(x, y);
        MapCell& m = out.At(x, y);
        m.Tile = c.tile;
        m.Zone() = c.zone;
      }
    // The texts are written in the order they were gathered, so of two for the same cell the later
    // one stays.
    for (const auto& [at, text] : texts_) out.At(at.x, at.y).Text = text;
    return out;
  }

 private:
  // The block map with its edges bent by two scales of noise.
  void LayRegions() {
    // One entry for each possible byte, -1 where the legend has sea or nothing. The index is cast
    // to unsigned char because a plain char may be negative.
    std::vector<int> biome_of_char(256, -1);
    for (const auto& [c, region] : plan_.legend)
      if (region.kind != "sea")
        biome_of_char[static_cast<unsigned char>(c)] = BiomeIndex(region.kind, 0);
    for (int y = 1; y <= kSize; ++y)
      for (int x = 1; x <= kSize; ++x) {
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        // The broad noise bends a coast by up to 32 cells and the fine one by up to 7, for noise
        // between 0 and 1. The shift in y uses other seeds, as with the same ones each cell would
        // move along the diagonal only.
        const float wx = (FractalNoise(fx / 40, fy / 40, 3, 11) - 0.5f) * 64 +
                         (FractalNoise(fx / 8, fy / 8, 2, 12) - 0.5f) * 14;
        const float wy = (FractalNoise(fx / 40, fy / 40, 3, 21) - 0.5f) * 64 +
                         (FractalNoise(fx / 8, fy / 8, 2, 22) - 0.5f) * 14;
        // Half a cell is taken off to measure from the cell's centre. A shift that leaves the plan
        // is clamped, so it reads the outermost block on that side.
        const int bx = std::clamp(static_cast<int>(std::floor((fx - 0.5f + wx) / kPlanBlockCells)),
                                  0, kPlanBlocks - 1);
        const int by = std::clamp(static_cast<int>(std::floor((fy - 0.5f + wy) / kPlanBlockCells)),
                                  0, kPlanBlocks - 1);
        const char c = plan_.blocks[static_cast<std::size_t>(by)][static_cast<std::size_t>(bx)];
        const PlanRegion& region = plan_.legend.at(c);
        Cell& cell = grid_.At(x, y);
        cell.zone = static_cast<std::int16_t>(region.zone);
        cell.biome = static_cast<std::int16_t>(biome_of_char[static_cast<unsigned char>(c)]);
        // Only sea regions have no biome at this point, so the missing index is what marks the
        // water.
        cell.water = cell.biome < 0 ? CellWater::Sea : CellWater::Land;
      }
    // The world's rim is always sea, so that no coast runs off the map.
    for (int i = 1; i <= kSize; ++i)
      for (int d = 1; d <= 3; ++d)
        for (auto [x, y] : {std::pair{i, d}, {i, kSize + 1 - d}, {d, i}, {kSize + 1 - d, i}}) {
          Cell& cell = grid_.At(x, y);
          // Cells that are sea already keep the zone the plan gave them. Only land is replaced, by
          // sea without a zone.
          if (cell.water != CellWater::Sea) cell = Cell{CellWater::Sea, 0, -1};
        }
  }

  // Bits of land or sea too small to matter are given to what surrounds them.
  void TidySpecks() {
    // Each cell is labelled with the first cell of its connected area of sea or land, so every
    // area is gathered and measured once.
    std::vector<int> label(kCells, -1);
    for (int start = 0; start < kCells; ++start) {
      if (label[static_cast<std::size_t>(start)] >= 0) continue;
      const bool sea = grid_[start].water == CellWater::Sea;
      std::vector<int> members{start};
      label[static_cast<std::size_t>(start)] = start;
      // The list is also the queue of the flood fill and grows while it is walked, so the loop
      // must go by index: an iterator could be left dangling by push_back.
      for (std::size_t k = 0; k < members.size(); ++k) {
        const int i = members[k], x = i % kSize + 1, y = i / kSize + 1;
        for (int d = 0; d < 4; ++d) {
          const int nx = x + kDx[d], ny = y + kDy[d];
          if (!Grid::Holds(nx, ny)) continue;
          const int n = Grid::Index(nx, ny);
          if (label[static_cast<std::size_t>(n)] >= 0 || (grid_[n].water == CellWater::Sea) != sea)
            continue;
          label[static_cast<std::size_t>(n)] = start;
          members.push_back(n);
        }
      }
      // An area of 29 cells is absorbed and one of 30 stays.
      if (members.size() >= 30) continue;
      // Give the whole speck to whatever borders it.
      const Cell* border = nullptr;
      // The first neighbour of the other kind decides. Where a speck touches two countries it goes
      // to one of them as a whole and is not split.
      for (std::size_t k = 0; k < members.size() && !border; ++k) {
        const int i = members[k], x = i % kSize + 1, y = i / kSize + 1;
        for (int d = 0; d < 4 && !border; ++d) {
          const int nx = x + kDx[d], ny = y + kDy[d];
          if (Grid::Holds(nx, ny) && (grid_.At(nx, ny).water == CellWater::Sea) != sea)
            border = &grid_.At(nx, ny);
        }
      }
      // Without a border the area is the entire map, so there is nothing to take from.
      if (!border) continue;
      const Cell taken{border->water, border->zone, border->biome};
      for (int i : members) grid_[i] = taken;
    }
  }

  void LayFeature(const PlanFeature& f) {
    using T = PlanFeature::Type;
    const unsigned seed = static_cast<unsigned>(f.line) * 7919u;
    switch (f.type) {
      case T::River: {
        const std::vector<PlanPoint> path = LineCells(f.points);
        for (const PlanPoint& p : path) {
          Cell& c = grid_.At(p.x, p.y);
          // The sea is left alone, so a river drawn past the coast ends at its mouth.
          if (c.water == CellWater::Sea) continue;
          c = Cell{CellWater::Fresh, static_cast<std::int16_t>(f.zone), -1};
        }
        // A bank zone of 0 means that the river changes nothing beside it.
        if (f.bank_zone == 0) break;
        const int riverside = BiomeIndex("riverside", f.line);
        // The banks are the squares of 7 by 7 cells around each cell of the path, so they reach
        // three cells to either side. Only unfixed land whose zone is listed in bank_over is
        // changed, and with an empty list none is.
        for (const PlanPoint& p : path)
          for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
              if (!Grid::Holds(p.x + dx, p.y + dy)) continue;
              Cell& c = grid_.At(p.x + dx, p.y + dy);
              if (c.water != CellWater::Land || c.fixed) continue;
              if (std::find(f.bank_over.begin(), f.bank_over.end(), c.zone) == f.bank_over.end())
                continue;
              c.zone = static_cast<std::int16_t>(f.bank_zone);
              c.biome = static_cast<std::int16_t>(riverside);
            }
        break;
      }
      case T::Lake:
        ForBlob(f, seed, [&](Cell& c, int, int) {
          if (c.water == CellWater::Sea) return;
          c = Cell{CellWater::Fresh, static_cast<std::int16_t>(f.zone), -1};
        });
        break;
      case T::Water:
        ForBlobAt(f, NearestWater(f), seed, [&](Cell& c, int, int) {
          // A fishing ground only renames the water inside its blob, sea and fresh alike. Land
          // within the outline keeps its zone.
          if (c.water != CellWater::Land) c.zone = static_cast<std::int16_t>(f.zone);
        });
        break;
      case T::Bay:
        ForBlob(f, seed, [&](Cell& c, int, int) {
          // Of the cells in the outline only the kept ones stay. Paths and patches laid earlier
          // become sea.
          if (c.keep) return;
          c = Cell{CellWater::Sea, static_cast<std::int16_t>(f.zone), -1};
        });
        break;
      case T::Patch: {
        const Look& look = LookNamed(f.look, f.line);
        const PlanPoint centre = NearestLand(f, look.over_water);
        ForBlobAt(f, centre, seed, [&](Cell& c, int x, int y) {
          // Where patches overlap, the cells of the earlier one stay, as do paths and bridges.
          if (c.water != CellWater::Land || c.fixed) return;
          c.zone = static_cast<std::int16_t>(f.zone);
          c.fixed = true;
          if (look.fill_special >= 0 && Hash01(x, y, seed) < look.special_share)
            c.tile = static_cast<std::int16_t>(
                WorldSpecialTile(static_cast<WorldSpecial>(look.fill_special)));
          else
            c.tile = static_cast<std::int16_t>(WorldGroundTile(look.fill, VariantAt(x, y)));
        });
        // The centre is set after the fill so that its tile replaces the one drawn there. Unlike
        // the fill, it also replaces the tile of an earlier feature.
        if (look.centre_special >= 0) {
          Cell& c = grid_.At(centre.x, centre.y);
          c.zone = static_cast<std::int16_t>(f.zone);
          c.fixed = true;
          c.tile = static_cast<std::int16_t>(
              WorldSpecialTile(static_cast<WorldSpecial>(look.centre_special)));
        }
        break;
      }
      case T::Landmark: {
        const PlanPoint at = NearestLand(f, false);
        Cell& c = grid_.At(at.x, at.y);
        // keep does two things: OpenPassages cannot clear the landmark to make a way, and
        // NearestLand does not put a later feature on top of it. The cell keeps the zone of its
        // country.
        c.fixed = c.keep = true;
        c.tile = static_cast<std::int16_t>(WorldPeakTile(LandmarkNamed(f.look, f.line)));
        break;
      }
      case T::Trail:
      case T::Road: {
        const std::vector<PlanPoint> path = LineCells(f.points);
        for (std::size_t i = 0; i < path.size(); ++i) {
          Cell& c = grid_.At(path[i].x, path[i].y);
          if (c.keep) continue;
          // Only a road bridges fresh water. A trail stops at the water and goes on at the other
          // side, and neither changes the sea.
          if (c.water == CellWater::Fresh && f.type == T::Road) {
            // The bridge lies across when the cell before or after it on the path is in the same
            // row. At a corner of the path one such neighbour is enough.
            const bool across = (i > 0 && path[i - 1].y == path[i].y) ||
                                (i + 1 < path.size() && path[i + 1].y == path[i].y);
            MakeBridge(c, kRiverBridgeZone, across);
          } else if (c.water == CellWater::Land) {
            // A trail is a place with a zone of its own, while a road runs through the zones it
            // crosses and leaves them as they are.
            if (f.type == T::Trail) c.zone = static_cast<std::int16_t>(f.zone);
            c.fixed = true;
            c.tile = static_cast<std::int16_t>(
                WorldGroundTile(WorldGround::Path, VariantAt(path[i].x, path[i].y)));
          }
        }
        break;
      }
      case T::Bridge: {
        const std::vector<PlanPoint> path = LineCells(f.points);
        for (std::size_t i = 0; i < path.size(); ++i) {
          Cell& c = grid_.At(path[i].x, path[i].y);
          const bool across = (i > 0 && path[i - 1].y == path[i].y) ||
                              (i + 1 < path.size() && path[i + 1].y == path[i].y);
          // Unlike a road, this spans the sea as well as fresh water, and leaves the land at its
          // ends untouched.
          if (c.water != CellWater::Land) MakeBridge(c, f.zone, across);
        }
        break;
      }
      case T::Text:
        // Texts wait in a list until Make writes them out, since the grid's cells have no room for
        // them.
        texts_.push_back({f.points[0], f.look});
        break;
      case T::Town: {
        const PlanPoint p = f.points[0];
        Cell& gate = grid_.At(p.x, p.y);
        // A town is not moved to the nearest land as a landmark is, so the plan must place it
        // where the bent coasts leave land.
        if (gate.water != CellWater::Land)
          throw std::runtime_error("world plan line " + std::to_string(f.line) + ": town in water");
        gate.fixed = true;
        gate.tile = static_cast<std::int16_t>(WorldSpecialTile(WorldSpecial::TownGate));
        texts_.push_back({p, "TOWN " + f.look});
        // Three houses stand in the row north of the gate and the mill stands east of it, which
        // leaves the south and west sides of the gate open.
        const struct {
          int dx, dy;
          WorldHouse house;
        } houses[] = {{-1, -1, WorldHouse::Left},
                      {0, -1, WorldHouse::Upper},
                      {1, -1, WorldHouse::Right},
                      {1, 0, WorldHouse::Mill}};
        // The houses carry the gate's text: a step onto any of them from
        // outside goes into the town, and a walk over them from the gate,
        // where leaving the town sets the breeder down, runs it no more.
        for (const auto& h : houses) {
          Cell& c = grid_.At(p.x + h.dx, p.y + h.dy);
          // A house may fall on water at the coast, so its cell is made land first. The biome may
          // then be -1, which does no harm because the cell is fixed.
          c.water = CellWater::Land;
          c.zone = gate.zone;
          c.fixed = c.keep = true;
          c.tile = static_cast<std::int16_t>(WorldHouseTile(h.house));
          texts_.push_back({{p.x + h.dx, p.y + h.dy}, "TOWN " + f.look});
        }
        // The ground before the gate stays open.
        for (int dy = 0; dy <= 2; ++dy)
          for (int dx = -2; dx <= 2; ++dx) {
            // A strip five cells wide and three deep, starting in the gate's own row. Fixing its
            // tiles keeps ChooseTiles from putting a peak or a shore there.
            Cell& c = grid_.At(p.x + dx, p.y + dy);
            if (c.water == CellWater::Land && !c.fixed) {
              c.fixed = true;
              // The bitwise and gives 0 or 1 for negative sums too, so the two variants form a
              // checkerboard, where a remainder would give -1.
              c.tile =
                  static_cast<std::int16_t>(WorldGroundTile(WorldGround::Meadow, (dx + dy) & 1));
            }
          }
        break;
      }
    }
  }

  // Where the bent coasts have moved a landmark's place into the water, it
  // stands on the nearest land instead (on the nearest shore for the
  // landmarks that belong by the water).
  PlanPoint NearestLand(const PlanFeature& f, bool shore) const {
    // A place fits if it is land and not kept. With shore set, one of its four edge neighbours
    // must also be water, either sea or fresh.
    auto fits = [&](int x, int y) {
      if (!Grid::Holds(x, y)) return false;
      const Cell& c = grid_.At(x, y);
      if (c.water != CellWater::Land || c.keep) return false;
      if (!shore) return true;
      for (int d = 0; d < 4; ++d)
        if (Grid::Holds(x + kDx[d], y + kDy[d]) &&
            grid_.At(x + kDx[d], y + kDy[d]).water != CellWater::Land)
          return true;
      return false;
    };
    const PlanPoint p = f.points[0];
    // Square rings are searched outwards and the first ring with a fitting cell ends the search.
    // Distance counts only within a ring, so a cell 4 off on both axes (5.7 away) is taken before
    // one 5 straight off.
    for (int r = 0; r <= 20; ++r) {
      PlanPoint best{};
      float best_d = 1e9f;
      for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
          if (std::max(std::abs(dx), std::abs(dy)) != r || !fits(p.x + dx, p.y + dy)) continue;
          const float d = std::hypot(static_cast<float>(dx), static_cast<float>(dy));
          // The strict comparison keeps the first of equally near cells, so the northern rows win,
          // and within a row the western side.
          if (d < best_d) best_d = d, best = {p.x + dx, p.y + dy};
        }
      if (best_d < 1e9f) return best;
    }
    throw std::runtime_error("world plan line " + std::to_string(f.line) + ": no land near " +
                             std::to_string(p.x) + "," + std::to_string(p.y));
  }

  // A fishing ground whose place the bent coasts have covered with land
  // lies on the nearest open water instead.
  PlanPoint NearestWater(const PlanFeature& f) const {
    const PlanPoint p = f.points[0];
    // Only sea counts here, not rivers or lakes. The first hit in the ring is taken in scan order,
    // starting at the north-west, without comparing distances as NearestLand does.
    for (int r = 0; r <= 30; ++r)
      for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
          if (std::max(std::abs(dx), std::abs(dy)) == r && Grid::Holds(p.x + dx, p.y + dy) &&
              grid_.At(p.x + dx, p.y + dy).water == CellWater::Sea)
            return {p.x + dx, p.y + dy};
    throw std::runtime_error("world plan line " + std::to_string(f.line) + ": no open water near " +
                             std::to_string(p.x) + "," + std::to_string(p.y));
  }

  template <typename Fn>
  void ForBlob(const PlanFeature& f, unsigned seed, Fn fn) {
    ForBlobAt(f, f.points[0], seed, fn);
  }
  template <typename Fn>
  void ForBlobAt(const PlanFeature& f, PlanPoint centre, unsigned seed, Fn fn) {
    // The box must hold the widest outline InBlob can draw, or the blob would get straight edges.
    // For radius 10 the reach is 15, while noise between 0 and 1 takes the outline to 13.8 at
    // most. A stronger wobble there needs a larger factor here.
    const int reach = static_cast<int>(std::ceil(f.radius * 1.4f)) + 1;
    for (int y = centre.y - reach; y <= centre.y + reach; ++y)
      for (int x = centre.x - reach; x <= centre.x + reach; ++x)
        if (Grid::Holds(x, y) && InBlob(x, y, centre, f.radius, seed)) fn(grid_.At(x, y), x, y);
  }

  // The cell becomes fixed land, so ChooseTiles leaves the bridge tile alone and the cells beside
  // it see no water on that side. The biome is dropped because no country's ground belongs here.
  void MakeBridge(Cell& c, int zone, bool across) {
    c.water = CellWater::Land;
    c.zone = static_cast<std::int16_t>(zone);
    c.biome = -1;
    c.fixed = true;
    c.tile = static_cast<std::int16_t>(
        WorldSpecialTile(across ? WorldSpecial::BridgeAcross : WorldSpecial::BridgeAlong));
  }

  // With an even hash the four variants get 55, 18, 17 and 10 percent of the cells. The hash
  // depends on the place alone, so a cell draws the same variant whatever ground it gets.
  static int VariantAt(int x, int y) {
    const float h = Hash01(x, y, 404);
    return h < 0.55f ? 0 : h < 0.73f ? 1 : h < 0.9f ? 2 : 3;
  }

  WorldGround GroundAt(const Biome& b, int x, int y, int biome_index) const {
    int total = 0;
    for (const GroundShare& g : b.grounds) total += g.weight;
    // Grounds come in patches; a little of each cell's own chance frays
    // their edges.
    float t = EvenNoise(static_cast<float>(x) / 8, static_cast<float>(y) / 8,
                        500u + static_cast<unsigned>(biome_index));
    // The chance of the single cell moves the value by at most 0.05. The upper limit stays below 1
    // so that a country with one ground, whose middle range is 0 to 1, finds every value inside
    // it.
    t = std::clamp(t + (Hash01(x, y, 77) - 0.5f) * 0.1f, 0.0f, 0.999f);
    // The first, commonest ground takes the middle of the range.
    const int first = b.grounds[0].weight;
    // With weights 80, 10 and 10 the first ground takes 0.1 to 0.9, and the others share the two
    // ends.
    const float lo = 0.5f - 0.5f * first / total, hi = 0.5f + 0.5f * first / total;
    if (t >= lo && t < hi) return b.grounds[0].ground;
    // The two ends are joined into one range from 0 to 1. In the same example 0.05 becomes 0.25,
    // and 0.25 of the remaining 20 is 5, which picks the second ground; 0.95 becomes 0.75, then
    // 15, and picks the third.
    float u =
        t < lo ? t / std::max(lo, 1e-3f) * 0.5f : 0.5f + (t - hi) / std::max(1 - hi, 1e-3f) * 0.5f;
    int rest = total - first, acc = 0;
    for (std::size_t i = 1; i < b.grounds.size(); ++i) {
      acc += b.grounds[i].weight;
      if (u * rest < static_cast<float>(acc)) return b.grounds[i].ground;
    }
    // Reached only if rounding lets the value slip past the last sum.
    return b.grounds.back().ground;
  }

  // A negative climate is cold and a positive one hot; 0 is neither and leads to the plain shallow
  // water.
  bool IsCold(int zone) const { return ZoneClimate(zone) < 0; }
  bool IsHot(int zone) const { return ZoneClimate(zone) > 0; }

  void ChooseTiles() {
    // How far each sea cell lies from land, up to 3.
    std::vector<std::uint8_t> shore_distance(kCells, 9);
    std::vector<int> frontier;
    for (int i = 0; i < kCells; ++i)
      if (grid_[i].water == CellWater::Land) {
        shore_distance[static_cast<std::size_t>(i)] = 0;
        frontier.push_back(i);
      }
    // Each round moves the edge of the search one step further from land. Cells that are not
    // reached keep the 9 they began with, which reads as open sea.
    for (std::uint8_t d = 1; d <= 3; ++d) {
      std::vector<int> next;
      for (int i : frontier) {
        const int x = i % kSize + 1, y = i / kSize + 1;
        for (int k = 0; k < 4; ++k) {
          const int nx = x + kDx[k], ny = y + kDy[k];
          if (!Grid::Holds(nx, ny)) continue;
          const int n = Grid::Index(nx, ny);
          if (shore_distance[static_cast<std::size_t>(n)] > d) {
            shore_distance[static_cast<std::size_t>(n)] = d;
            next.push_back(n);
          }
        }
      }
      frontier = std::move(next);
    }

    const auto& biomes = Biomes();
    for (int y = 1; y <= kSize; ++y)
      for (int x = 1; x <= kSize; ++x) {
        Cell& c = grid_.At(x, y);
        // The tile chosen by a feature stands, and land without a biome is also filtered out here.
        if (c.fixed) continue;
        const int i = Grid::Index(x, y);
        if (c.water == CellWater::Sea) {
          const int zone = SeaZoneAt(c, x, y);
          const bool near = shore_distance[static_cast<std::size_t>(i)] <= 2;
          WorldWater w =
              FractalNoise(x / 6.0f, y / 6.0f, 2, 91) > 0.5f ? WorldWater::Swell : WorldWater::Deep;
          if (near)
            w = IsCold(zone)  ? WorldWater::Icy
                : IsHot(zone) ? WorldWater::Lagoon
                              : WorldWater::Shallow;
          c.tile = static_cast<std::int16_t>(WorldWaterTile(w));
          continue;
        }
        if (c.water == CellWater::Fresh) {
          WorldWater w = WorldWater::Fresh;
          // Fresh water goes by the zone's number and not by its climate, so a new cold or hot
          // river zone has to be added here.
          if (c.zone == 95 || c.zone == 96) w = WorldWater::Icy;
          if (c.zone == 104 || c.zone == 105) w = WorldWater::Lagoon;
          c.tile = static_cast<std::int16_t>(WorldWaterTile(w));
          continue;
        }
        const Biome& b = biomes[static_cast<std::size_t>(c.biome)];
        int mask = 0;
        for (int k = 0; k < 4; ++k) {
          const int nx = x + kDx[k], ny = y + kDy[k];
          // Bit values are 1 north, 2 east, 4 south and 8 west, so water to the north and west
          // gives 9. The map's edge counts as no water.
          if (Grid::Holds(nx, ny) && grid_.At(nx, ny).water != CellWater::Land) mask |= 1 << k;
        }
        if (mask) {
          // Shores are settled before peaks, so a peak never takes a cell that touches water.
          c.tile = static_cast<std::int16_t>(WorldShoreTile(b.shore, mask));
          continue;
        }
        if (b.peaks > 0) {
          const float t = EvenNoise(x / 5.0f, y / 5.0f, 700u + static_cast<unsigned>(c.biome));
          // The noise picks whole ranges and the hash leaves gaps in them, so the threshold is
          // widened to make up for the gaps. With a share of 0.2 the noise must pass 0.765, which
          // is 23.5 percent of cells, and 85 percent of those is the 20 percent asked for.
          if (t > 1 - b.peaks / 0.85f && Hash01(x, y, 71) < 0.85f) {
            c.tile = static_cast<std::int16_t>(
                WorldPeakTile(Hash01(x, y, 72) < 0.6f ? b.peak : b.peak2));
            continue;
          }
        }
        c.tile =
            static_cast<std::int16_t>(WorldGroundTile(GroundAt(b, x, y, c.biome), VariantAt(x, y)));
      }
  }

  // Meaningful only after ChooseTiles, as it reads the tile. Bridges count as land here.
  bool Walkable(int i) const {
    return grid_[i].water == CellWater::Land && !IsWorldTileBlocked(grid_[i].tile);
  }

  // Every walkable part of a stretch of land is joined to the largest part:
  // the cheapest way there is opened, through peaks (which become their
  // country's ground) or across rivers (which get a bridge).
  void OpenPassages() {
    // The part number of each walkable cell, or -1. The numbers index part_size.
    std::vector<int> part(kCells, -1);
    std::vector<int> part_size;
    for (int start = 0; start < kCells; ++start) {
      if (part[static_cast<std::size_t>(start)] >= 0 || !Walkable(start)) continue;
      const int id = static_cast<int>(part_size.size());
      std::vector<int> members{start};
      part[static_cast<std::size_t>(start)] = id;
      for (std::size_t k = 0; k < members.size(); ++k) {
        const int i = members[k], x = i % kSize + 1, y = i / kSize + 1;
        for (int d = 0; d < 4; ++d) {
          const int nx = x + kDx[d], ny = y + kDy[d];
          if (!Grid::Holds(nx, ny)) continue;
          const int n = Grid::Index(nx, ny);
          if (part[static_cast<std::size_t>(n)] >= 0 || !Walkable(n)) continue;
          part[static_cast<std::size_t>(n)] = id;
          members.push_back(n);
        }
      }
      part_size.push_back(static_cast<int>(members.size()));
    }
    // Stretches of land: walkable parts joined through anything but the sea
    // and the cells that must stay (houses, landmarks).
    auto passable = [&](int i) { return grid_[i].water != CellWater::Sea && !grid_[i].keep; };
    auto cost = [&](int i) {
      // The cost is paid on entering a cell. Walking is free, a blocked land cell costs 1 and
      // fresh water 4, so a way through three peaks is taken before one that needs a single bridge
      // cell.
      if (Walkable(i)) return 0;
      return grid_[i].water == CellWater::Fresh ? 4 : 1;
    };
    std::vector<int> stretch(kCells, -1);
    std::vector<int> main_part;  // per stretch, its largest part
    for (int start = 0; start < kCells; ++start) {
      if (stretch[static_cast<std::size_t>(start)] >= 0 || !passable(start)) continue;
      const int id = static_cast<int>(main_part.size());
      std::vector<int> members{start};
      stretch[static_cast<std::size_t>(start)] = id;
      // Stays -1 when the stretch holds no walkable cell, and then no search starts in it. Between
      // parts of equal size the first one met is kept.
      int best = -1;
      for (std::size_t k = 0; k < members.size(); ++k) {
        const int i = members[k], x = i % kSize + 1, y = i / kSize + 1;
        const int p = part[static_cast<std::size_t>(i)];
        if (p >= 0 && (best < 0 || part_size[static_cast<std::size_t>(p)] >
                                       part_size[static_cast<std::size_t>(best)]))
          best = p;
        for (int d = 0; d < 4; ++d) {
          const int nx = x + kDx[d], ny = y + kDy[d];
          if (!Grid::Holds(nx, ny)) continue;
          const int n = Grid::Index(nx, ny);
          if (stretch[static_cast<std::size_t>(n)] >= 0 || !passable(n)) continue;
          stretch[static_cast<std::size_t>(n)] = id;
          members.push_back(n);
        }
      }
      main_part.push_back(best);
    }
    // Cheapest ways out of every main part.
    std::vector<int> dist(kCells, 1 << 29), from(kCells, -1);
    using Item = std::pair<int, int>;
    // The pairs are ordered by cost first, and greater puts the cheapest on top.
    std::priority_queue<Item, std::vector<Item>, std::greater<>> queue;
    // All the main parts are sources of one search. They do not disturb each other, because
    // stretches are separated by cells the search cannot enter.
    for (int i = 0; i < kCells; ++i) {
      const int s = stretch[static_cast<std::size_t>(i)];
      if (s >= 0 && part[static_cast<std::size_t>(i)] >= 0 &&
          part[static_cast<std::size_t>(i)] == main_part[static_cast<std::size_t>(s)]) {
        dist[static_cast<std::size_t>(i)] = 0;
        queue.push({0, i});
      }
    }
    while (!queue.empty()) {
      const auto [d, i] = queue.top();
      queue.pop();
      // A cell is queued again whenever a cheaper way is found, so entries with an outdated cost
      // are dropped here.
      if (d > dist[static_cast<std::size_t>(i)]) continue;
      const int x = i % kSize + 1, y = i / kSize + 1;
      for (int k = 0; k < 4; ++k) {
        const int nx = x + kDx[k], ny = y + kDy[k];
        if (!Grid::Holds(nx, ny)) continue;
        const int n = Grid::Index(nx, ny);
        if (!passable(n)) continue;
        const int nd = d + cost(n);
        if (nd < dist[static_cast<std::size_t>(n)]) {
          dist[static_cast<std::size_t>(n)] = nd;
          // The link points back towards the main part. Cells of the main part keep -1, which is
          // what ends the walk below.
          from[static_cast<std::size_t>(n)] = i;
          queue.push({nd, n});
        }
      }
    }
    // For each other part, open the way from its nearest cell.
    std::vector<int> nearest(part_size.size(), -1);
    for (int i = 0; i < kCells; ++i) {
      const int p = part[static_cast<std::size_t>(i)];
      const int s = stretch[static_cast<std::size_t>(i)];
      // A town's house is walkable but kept, so it lies in no stretch; the
      // gate beside it is in its part and opens its way.
      if (p < 0 || s < 0) continue;
      if (p == main_part[static_cast<std::size_t>(s)]) continue;
      // Since walking is free, cells of a part that are joined within the stretch have the same
      // distance, and the lowest index among them is taken. The walk then begins inside the part
      // and leaves it by the cheapest way.
      int& best = nearest[static_cast<std::size_t>(p)];
      if (best < 0 || dist[static_cast<std::size_t>(i)] < dist[static_cast<std::size_t>(best)])
        best = i;
    }
    const auto& biomes = Biomes();
    for (int start : nearest) {
      // The main parts themselves have no entry, and need none.
      if (start < 0) continue;
      for (int i = start, prev = -1; i >= 0; prev = i, i = from[static_cast<std::size_t>(i)]) {
        // Cells that can be walked already are passed over, among them those that the way of
        // another part has just opened.
        if (Walkable(i)) continue;
        Cell& c = grid_[i];
        const int x = i % kSize + 1, y = i / kSize + 1;
        if (c.water == CellWater::Fresh) {
          const int next = from[static_cast<std::size_t>(i)];
          // The bridge is turned by the cell the walk came from, or by the next one if the walk
          // starts here. Equal quotients mean the same row, so the bridge runs east to west.
          const int other = prev >= 0 ? prev : next;
          const bool across = other >= 0 && other / kSize == i / kSize;
          MakeBridge(c, kRiverBridgeZone, across);
        } else {
          // A cleared peak gets the commonest ground of its country. A blocked cell without a
          // country becomes a slope.
          const Biome* b = c.biome >= 0 ? &biomes[static_cast<std::size_t>(c.biome)] : nullptr;
          c.tile = static_cast<std::int16_t>(
              WorldGroundTile(b ? b->grounds[0].ground : WorldGround::Slope, VariantAt(x, y)));
        }
      }
    }
  }

  const WorldPlan& plan_;
  Grid grid_;
  // Kept in the order of the features, with the town's name repeated for the gate and each of its
  // houses.
  std::vector<std::pair<PlanPoint, std::string>> texts_;
};

}  // namespace

WorldCells BuildWorld(const WorldPlan& plan) {
  // Checked before a WorldMaker sets up its grid, so a legend with an unknown country fails at
  // once. Sea is left out because it has no entry among the countries.
  for (const auto& [c, region] : plan.legend)
    if (region.kind != "sea") BiomeIndex(region.kind, 0);
  return WorldMaker(plan).Make();
}

}  // namespace kv::datagen
