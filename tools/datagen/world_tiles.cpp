/*
 * Hands out the numbers of the world tiles and draws the sheet that shows them. A Catalogue, built
 * once on first use, gives each look its number and keeps the way back from number to look; the
 * lookup functions at the end read the first, PaintTile the second, so a number and its picture
 * agree. DrawWorldTileSheet runs through the numbers and sends each to the painter for its kind.
 * Later calls paint over earlier ones, so the order of the steps inside a painter matters. The
 * painters' tables have four rows, so kGroundVariants must not exceed 4.
 */
#include "world_tiles.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

#include "model/world_tables/tile_tables.h"
#include "pixel_tile.h"

namespace kv::datagen {

namespace {

// Pixels a side. Many painters write their coordinates as plain numbers for a tile of 10 pixels,
// so changing this alone would not resize the pictures.
constexpr int kTileSide = 10;
// A mask adds 1 for water at the top, 2 at the right, 4 at the bottom and 8 at the left, as
// PaintShore reads it; 9 is water at the top and left.
constexpr int kShoreMasks = 15;  // every mask but "no water"

enum class Kind : std::uint8_t { None, Ground, Shore, Water, Peak, Special, House };

struct TileLook {
  Kind kind = Kind::None;
  // An enumerator of the type that kind names, stored as an int. PaintTile casts it back, so kind
  // and what must be set together.
  int what = 0;     // the ground, shore, water, peak, special or house
  int variant = 0;  // the ground's variant or the shore's water mask
};

// These numbers are fixed, unlike those of the land tiles, and are written straight into the
// catalogue. Each must lie in 1 to kWorldTileCount to index look, and a water left out of the list
// would keep the number 0.
constexpr std::array<std::pair<WorldWater, int>, 6> kWaterNumbers = {{
    {WorldWater::Deep, 47},
    {WorldWater::Shallow, 48},
    {WorldWater::Fresh, 471},
    {WorldWater::Icy, 472},
    {WorldWater::Lagoon, 473},
    {WorldWater::Swell, 474},
}};

// Tile numbers are handed out in order from the classes of the tile tables:
// the walkable numbers to the grounds, shores, landmarks and houses, the
// blocking ones to the peaks, the sailable ones to the waters. Numbers left
// over repeat a plain picture of their class.
struct Catalogue {
  // One slot more than there are tiles, so a tile number is its own index; slot 0 stays
  // Kind::None. The arrays below lead the other way, from an enumerator to its number.
  std::array<TileLook, kWorldTileCount + 1> look{};
  std::array<std::array<int, kGroundVariants>, static_cast<int>(WorldGround::Count)> ground{};
  // Indexed by the mask itself, so slot 0 is there but never filled.
  std::array<std::array<int, kShoreMasks + 1>, static_cast<int>(WorldShore::Count)> shore{};
  std::array<int, static_cast<int>(WorldWater::Count)> water{};
  std::array<int, static_cast<int>(WorldPeak::Count)> peak{};
  std::array<int, static_cast<int>(WorldSpecial::Count)> special{};
  std::array<int, static_cast<int>(WorldHouse::Count)> house{};

  // Sorts the land numbers into walkable and blocking and deals them out in rising order. Ground g
  // with variant v thus gets entry g * kGroundVariants + v of the walkable list. The order of the
  // loops and of the enumerators fixes the numbers: a new ground pushes on the shores, landmarks
  // and houses after it, and map data made earlier would then show other pictures.
  Catalogue() {
    std::vector<int> walkable, blocking;
    for (int n = 1; n <= kWorldTileCount; ++n) {
      if (!IsLandTile(n)) continue;
      (IsWorldTileBlocked(n) ? blocking : walkable).push_back(n);
    }
    std::size_t next_walkable = 0, next_blocking = 0;
    // Takes the next number of a list, records its look and returns it for the table of its class.
    // Whether the numbers suffice depends on the tile tables and enumerators, not on any input,
    // hence the logic_error. The this-> is needed because the parameter hides the member.
    auto take = [&](std::vector<int>& from, std::size_t& next, TileLook look) {
      if (next >= from.size()) throw std::logic_error("world tile numbers run out");
      const int number = from[next++];
      this->look[static_cast<std::size_t>(number)] = look;
      return number;
    };
    for (int g = 0; g < static_cast<int>(WorldGround::Count); ++g)
      for (int v = 0; v < kGroundVariants; ++v)
        ground[g][v] = take(walkable, next_walkable, {Kind::Ground, g, v});
    for (int s = 0; s < static_cast<int>(WorldShore::Count); ++s)
      for (int mask = 1; mask <= kShoreMasks; ++mask)
        shore[s][mask] = take(walkable, next_walkable, {Kind::Shore, s, mask});
    for (int s = 0; s < static_cast<int>(WorldSpecial::Count); ++s)
      special[s] = take(walkable, next_walkable, {Kind::Special, s, 0});
    for (int h = 0; h < static_cast<int>(WorldHouse::Count); ++h)
      house[h] = take(walkable, next_walkable, {Kind::House, h, 0});
    for (int p = 0; p < static_cast<int>(WorldPeak::Count); ++p)
      peak[p] = take(blocking, next_blocking, {Kind::Peak, p, 0});
    for (const auto& [w, number] : kWaterNumbers) {
      water[static_cast<int>(w)] = number;
      look[static_cast<std::size_t>(number)] = {Kind::Water, static_cast<int>(w), 0};
    }
    // The rest: plain meadow where one may walk, boulders where one may not.
    int spare = 0;
    // These numbers have a picture but stand in no table, so the lookup functions do not return
    // them. Counting through the variants keeps a run of them from showing one meadow over and
    // over.
    while (next_walkable < walkable.size())
      look[static_cast<std::size_t>(walkable[next_walkable++])] = {
          Kind::Ground, static_cast<int>(WorldGround::Meadow), spare++ % kGroundVariants};
    while (next_blocking < blocking.size())
      look[static_cast<std::size_t>(blocking[next_blocking++])] = {
          Kind::Peak, static_cast<int>(WorldPeak::Boulders), 0};
  }
};

// A function-local static is built at the first call and just once, even with several threads. If
// the constructor throws, nothing is kept and the next call tries again.
const Catalogue& TheCatalogue() {
  static const Catalogue catalogue;
  return catalogue;
}

// ---------------------------------------------------------------- colours

struct GroundColours {
  Rgbf base, dark, light;
};

// More than the ground's own tiles draw on this table: shores, peaks, landmarks and houses take
// their backdrop from it. A change to Meadow also shows under the Bank shore, the boulders, the
// ruins and the cottages. Count ends in an empty set, and with no default a compiler that warns
// about switches can point to a new ground left out.
GroundColours ColoursOf(WorldGround g) {
  switch (g) {
    case WorldGround::Meadow:
      return {Rgbf8(104, 168, 72), Rgbf8(82, 140, 58), Rgbf8(132, 190, 88)};
    case WorldGround::LushMeadow:
      return {Rgbf8(98, 172, 74), Rgbf8(80, 148, 62), Rgbf8(124, 194, 90)};
    case WorldGround::Forest:
      return {Rgbf8(60, 116, 50), Rgbf8(44, 92, 40), Rgbf8(78, 136, 58)};
    case WorldGround::DarkForest:
      return {Rgbf8(40, 70, 46), Rgbf8(28, 50, 36), Rgbf8(52, 86, 54)};
    case WorldGround::Fungus:
      return {Rgbf8(58, 84, 70), Rgbf8(42, 62, 56), Rgbf8(74, 100, 80)};
    case WorldGround::Woodland:
      return {Rgbf8(98, 156, 70), Rgbf8(78, 130, 56), Rgbf8(124, 176, 84)};
    case WorldGround::Hills:
      return {Rgbf8(122, 160, 80), Rgbf8(100, 134, 66), Rgbf8(148, 180, 96)};
    case WorldGround::Heath:
      return {Rgbf8(122, 128, 78), Rgbf8(100, 100, 64), Rgbf8(146, 146, 92)};
    case WorldGround::Marsh:
      return {Rgbf8(92, 120, 74), Rgbf8(72, 96, 62), Rgbf8(112, 138, 84)};
    case WorldGround::Mud:
      return {Rgbf8(128, 110, 82), Rgbf8(104, 88, 66), Rgbf8(150, 132, 100)};
    case WorldGround::Sand:
      return {Rgbf8(232, 212, 150), Rgbf8(210, 188, 128), Rgbf8(246, 232, 180)};
    case WorldGround::Pebbles:
      return {Rgbf8(150, 150, 146), Rgbf8(118, 118, 116), Rgbf8(180, 180, 176)};
    case WorldGround::Tundra:
      return {Rgbf8(136, 146, 116), Rgbf8(112, 122, 98), Rgbf8(162, 168, 140)};
    case WorldGround::Snow:
      return {Rgbf8(234, 240, 248), Rgbf8(204, 216, 234), Rgbf8(252, 253, 255)};
    case WorldGround::SnowForest:
      return {Rgbf8(226, 234, 244), Rgbf8(200, 212, 230), Rgbf8(248, 250, 255)};
    case WorldGround::Ice:
      return {Rgbf8(196, 224, 238), Rgbf8(168, 204, 226), Rgbf8(228, 244, 252)};
    case WorldGround::Jungle:
      return {Rgbf8(34, 110, 52), Rgbf8(22, 84, 40), Rgbf8(52, 136, 62)};
    case WorldGround::Tropic:
      return {Rgbf8(150, 196, 70), Rgbf8(122, 170, 58), Rgbf8(178, 214, 90)};
    case WorldGround::Scrub:
      return {Rgbf8(196, 182, 104), Rgbf8(170, 154, 86), Rgbf8(218, 204, 128)};
    case WorldGround::Palms:
      return {Rgbf8(238, 222, 168), Rgbf8(216, 198, 140), Rgbf8(250, 240, 200)};
    case WorldGround::Desert:
      return {Rgbf8(226, 172, 96), Rgbf8(204, 148, 80), Rgbf8(240, 194, 120)};
    case WorldGround::Dunes:
      return {Rgbf8(236, 184, 104), Rgbf8(206, 150, 82), Rgbf8(248, 206, 130)};
    case WorldGround::Ash:
      return {Rgbf8(88, 78, 84), Rgbf8(64, 56, 62), Rgbf8(110, 100, 104)};
    case WorldGround::Rock:
      return {Rgbf8(140, 136, 128), Rgbf8(112, 108, 102), Rgbf8(166, 162, 152)};
    case WorldGround::Slope:
      return {Rgbf8(146, 130, 104), Rgbf8(118, 104, 84), Rgbf8(170, 156, 128)};
    case WorldGround::SnowSlope:
      return {Rgbf8(214, 220, 232), Rgbf8(170, 174, 186), Rgbf8(244, 246, 252)};
    case WorldGround::Farm:
      return {Rgbf8(196, 176, 88), Rgbf8(150, 120, 70), Rgbf8(224, 204, 110)};
    case WorldGround::Orchard:
      return {Rgbf8(112, 170, 76), Rgbf8(90, 144, 62), Rgbf8(136, 190, 92)};
    case WorldGround::Path:
      return {Rgbf8(178, 150, 104), Rgbf8(152, 126, 88), Rgbf8(198, 174, 126)};
    case WorldGround::Count:
      break;
  }
  return {};
}

GroundColours ShoreGround(WorldShore s) {
  switch (s) {
    case WorldShore::Bank:
      return ColoursOf(WorldGround::Meadow);
    case WorldShore::Beach:
      return ColoursOf(WorldGround::Sand);
    case WorldShore::Rocky:
      return ColoursOf(WorldGround::Rock);
    case WorldShore::Snowy:
      return ColoursOf(WorldGround::Snow);
    case WorldShore::Muddy:
      return ColoursOf(WorldGround::Mud);
    case WorldShore::Tropical:
      return ColoursOf(WorldGround::Palms);
    case WorldShore::Count:
      break;
  }
  return {};
}

const Rgbf kTrunk = Rgbf8(96, 66, 40);
const Rgbf kFoam = Rgbf8(236, 246, 250);

// ---------------------------------------------------------------- grounds

// The grain of a ground's base texture: how rough it is and how speckled.
struct Grain {
  float roughness;
  float speckle;
};

// Variant 0 of Meadow stays bare texture; 1 and 3 get tufts, 2 and 3 flowers, and LushMeadow has
// flowers in each variant.
void PaintMeadowGround(PixelTile& t, WorldGround g, int v, const GroundColours& k) {
  const Rgbf flowers[] = {Rgbf8(250, 240, 120), Rgbf8(250, 250, 250), Rgbf8(236, 120, 150),
                          Rgbf8(170, 150, 240)};
  if (v == 1 || v == 3)
    for (int i = 0; i < 3; ++i) {
      // A hash of 0.5 gives x = 1 + 4 and y = 2 + 3. For hashes from 0 to below 1, x stays in 1 to
      // 8 and y in 2 to 8, which leaves room for the two blades at x - 1, x + 1 and y - 1.
      const int x = 1 + static_cast<int>(t.Hash(i, 1, 3) * 8),
                y = 2 + static_cast<int>(t.Hash(i, 2, 3) * 7);
      t.Set(x, y, k.dark);
      t.Set(x + 1, y - 1, k.dark);
      t.Set(x - 1, y - 1, Scale(k.dark, 0.9f));
    }
  // Steps through the four colours so that neighbours in the loop differ: LushMeadow with v = 0
  // takes entries 1, 2, 3, 0, Meadow with v = 2 takes 2, 3, 0.
  if (v >= 2 || g == WorldGround::LushMeadow)
    for (int i = 0; i < (g == WorldGround::LushMeadow ? 4 : 3); ++i)
      t.Set(static_cast<int>(t.Hash(i, 5, 4) * 10), static_cast<int>(t.Hash(i, 6, 4) * 10),
            flowers[(i + v + (g == WorldGround::LushMeadow ? 1 : 0)) % 4]);
}

// Shared by Forest, DarkForest and Fungus; the last leaf colour in the choice is that of Fungus.
// The crowns stand at fixed places, one table row for each variant, and odd variants do without
// the third, smaller one.
void PaintForestGround(PixelTile& t, WorldGround g, int v, const GroundColours& k) {
  const Rgbf leaves = g == WorldGround::Forest       ? Rgbf8(70, 150, 60)
                      : g == WorldGround::DarkForest ? Rgbf8(40, 92, 58)
                                                     : Rgbf8(66, 118, 92);
  const Rgbf rim = Scale(k.dark, 0.7f);
  // Two or three crowns, never cut by the tile's edge.
  const float xs[4][3] = {{3, 7, 5}, {2.5f, 6.5f, 4}, {3.5f, 7, 2.5f}, {6, 3, 7}};
  const float ys[4][3] = {{3, 4, 7.5f}, {3.5f, 2.5f, 7}, {7, 3, 4}, {2.5f, 5, 7}};
  for (int i = 0; i < 3; ++i) {
    if (i == 2 && v % 2) continue;
    const Rgbf shade = Mix(leaves, Rgbf8(255, 255, 200), 0.08f * (i - 1));
    t.RoundTree(xs[v][i], ys[v][i], i == 2 ? 1.6f : 2.2f, shade, kTrunk, rim);
  }
  if (g == WorldGround::Fungus) {
    const Rgbf glow[] = {Rgbf8(130, 240, 220), Rgbf8(220, 150, 250), Rgbf8(250, 220, 120)};
    for (int i = 0; i < 2; ++i) {
      // y is at most 5 + 3 = 8 for a hash below 1, so the pale stem under the cap still lands on
      // the last row, 9.
      const int x = 1 + static_cast<int>(t.Hash(i, 9, 5) * 8),
                y = 5 + static_cast<int>(t.Hash(i, 8, 5) * 4);
      t.Set(x, y, glow[(v + i) % 3]);
      t.Set(x, y + 1, Rgbf8(230, 226, 210));
    }
  }
}

void PaintWoodlandGround(PixelTile& t, WorldGround g, int v, const GroundColours& k) {
  const Rgbf leaves = g == WorldGround::Woodland ? Rgbf8(72, 140, 56) : Rgbf8(84, 150, 60);
  const float cx = 3.5f + t.Hash(0, 0, 6) * 3, cy = 3.5f + t.Hash(1, 0, 6) * 2;
  if (v != 3 || g == WorldGround::Orchard) {
    t.RoundTree(cx, cy, g == WorldGround::Orchard ? 1.8f : 2.3f, leaves, kTrunk,
                Scale(k.dark, 0.7f));
    if (g == WorldGround::Orchard) {
      t.Set(static_cast<int>(cx) - 1, static_cast<int>(cy), Rgbf8(220, 50, 40));
      t.Set(static_cast<int>(cx) + 1, static_cast<int>(cy) - 1, Rgbf8(230, 70, 40));
      // The second tree goes to the side the first one leaves free: with cx = 5.75 it stands at 2,
      // with cx = 4 at 7.5. Its fruit follows the same test.
      t.RoundTree(cx > 5 ? 2 : 7.5f, 7.5f, 1.5f, leaves, kTrunk, Scale(k.dark, 0.7f));
      t.Set(cx > 5 ? 2 : 7, 7, Rgbf8(230, 60, 40));
    }
  } else {
    for (int i = 0; i < 3; ++i)
      t.Set(static_cast<int>(t.Hash(i, 1, 6) * 10), static_cast<int>(t.Hash(i, 2, 6) * 10),
            Rgbf8(250, 240, 140));
  }
}

// The hills are drawn one over another. Variants 0 to 2 share the big mound, shifted left for 1;
// variant 2 adds a small one low down, and 3 has two others and no big one.
void PaintHillsGround(PixelTile& t, WorldGround, int v, const GroundColours& k) {
  if (v < 3) t.Mound(v == 1 ? 4 : 5.5f, 5.5f, 4.2f, 3.2f, Mix(k.base, k.light, 0.4f));
  if (v == 2 || v == 3) t.Mound(v == 3 ? 5 : 2.5f, 8.2f, 2.6f, 1.6f, k.light);
  if (v == 3) t.Mound(3, 3.5f, 2.8f, 2, Mix(k.base, k.light, 0.5f));
}

void PaintHeathGround(PixelTile& t, WorldGround g, int v, const GroundColours& k) {
  const Rgbf dot = g == WorldGround::Heath ? Rgbf8(150, 96, 140) : Rgbf8(196, 190, 150);
  for (int i = 0; i < 4; ++i)
    t.Set(static_cast<int>(t.Hash(i, 3, 7) * 10), static_cast<int>(t.Hash(i, 4, 7) * 10), dot);
  if (v == 1 || v == 3) {
    const int x = 2 + v, y = 6;
    t.Set(x, y, Rgbf8(150, 150, 146));
    t.Set(x + 1, y, Rgbf8(120, 120, 118));
    t.Set(x, y - 1, Rgbf8(180, 180, 176));
  }
  if (v == 2) t.Mound(5, 5, 3.5f, 2.5f, Mix(k.base, k.light, 0.5f));
}

void PaintMarshGround(PixelTile& t, WorldGround, int v, const GroundColours&) {
  const Rgbf pool = Rgbf8(70, 110, 110);
  // The centre moves with the variant: (3,4), (4,6), (5,4), (6,6) for 0 to 3. The callback picks
  // the colour of a pixel from its row, so even rows shine a little lighter.
  t.Ellipse(3 + v, 4 + (v % 2) * 2, 2.4f, 1.3f, [&](int, int y, float) {
    return y % 2 ? pool : Mix(pool, Rgbf8(160, 200, 200), 0.25f);
  });
  if (v >= 2) t.Ellipse(7, 8, 1.8f, 1, [&](int, int, float) { return pool; });
  for (int i = 0; i < 3; ++i) {
    const int x = static_cast<int>(t.Hash(i, 1, 8) * 9),
              y = 3 + static_cast<int>(t.Hash(i, 2, 8) * 6);
    t.Set(x, y, Rgbf8(150, 170, 70));
    t.Set(x, y - 1, Rgbf8(120, 150, 60));
    if (i == 0) t.Set(x, y - 2, Rgbf8(110, 70, 40));
  }
}

void PaintMudGround(PixelTile& t, WorldGround, int v, const GroundColours&) {
  t.Ellipse(2 + v * 2, 3 + v, 2, 1, [&](int, int, float) { return Rgbf8(110, 120, 118); });
  if (v % 2) t.Ellipse(7, 7, 1.8f, 0.9f, [&](int, int, float) { return Rgbf8(104, 116, 114); });
}

void PaintSandGround(PixelTile& t, WorldGround g, int v, const GroundColours& k) {
  // Palms in variants 0 to 2 get a tree at column 3, 5 or 7. Variant 3 of Palms falls to the
  // second branch and is rippled like Sand.
  if (g == WorldGround::Palms && v != 3)
    t.Palm(3 + v * 2, 8, Rgbf8(60, 160, 70), Rgbf8(150, 110, 60));
  else if (v == 1 || v == 3)
    for (int x = 1; x < 9; ++x) t.Set(x, 3 + v + (x / 3) % 2, k.dark);
  if (v == 2 && g == WorldGround::Sand) t.Set(6, 6, Rgbf8(240, 170, 160));
}

void PaintSnowGround(PixelTile& t, WorldGround, int v, const GroundColours& k) {
  if (v == 1) t.Mound(5, 5, 3.5f, 2.2f, k.light);
  if (v == 2)
    for (int x = 1; x < 9; ++x) t.Set(x, 4 + (x / 2) % 2, k.dark);
  if (v == 3) {
    t.Set(3, 6, Rgbf8(130, 130, 140));
    t.Set(4, 6, Rgbf8(110, 110, 120));
    t.Set(3, 5, k.light);
  }
}

void PaintSnowForestGround(PixelTile& t, WorldGround, int v, const GroundColours&) {
  const Rgbf needles = Rgbf8(44, 88, 70);
  const int xs[4][2] = {{3, 7}, {2, 6}, {6, 3}, {4, 7}};
  const int ts[4][2] = {{0, 3}, {2, 0}, {1, 3}, {3, 0}};
  for (int i = 0; i < 2; ++i) t.Pine(xs[v][i], ts[v][i], 6, needles, kTrunk, true);
}

void PaintIceGround(PixelTile& t, WorldGround, int v, const GroundColours&) {
  // i / 2 is a whole-number division, so the crack drops a row after each two pixels; for variant
  // 3 it runs through (2,5), (3,5), (4,6), (5,6), (6,7).
  for (int i = 0; i < 5; ++i) t.Set(1 + i + v % 2, 2 + i / 2 + v, Rgbf8(150, 190, 214));
}

void PaintJungleGround(PixelTile& t, WorldGround, int v, const GroundColours&) {
  const Rgbf leaves[] = {Rgbf8(40, 140, 60), Rgbf8(60, 160, 50), Rgbf8(30, 120, 70)};
  const float xs[4][3] = {{2.5f, 7, 4.5f}, {3, 7, 5}, {6.5f, 2.5f, 5}, {4, 7.5f, 2.5f}};
  const float ys[4][3] = {{2.5f, 3, 7}, {6.5f, 2.5f, 4}, {7, 6, 2.5f}, {3, 6.5f, 7}};
  for (int i = 0; i < 3; ++i)
    t.RoundTree(xs[v][i], ys[v][i], 2.3f, leaves[i], Rgbf8(80, 60, 40), Rgbf8(16, 60, 30));
  if (v == 2) t.Set(5, 5, Rgbf8(240, 90, 110));
}

// Serves Tropic and Scrub. Tropic is bare in variant 0, has a palm in 1 and a fruit tree in 2;
// Scrub has its flat tree in 0 to 2. Variant 3 gives both the same dark specks and no tree.
void PaintTropicGround(PixelTile& t, WorldGround g, int v, const GroundColours& k) {
  if (g == WorldGround::Tropic && v == 1) t.Palm(5, 8, Rgbf8(50, 150, 60), Rgbf8(140, 100, 60));
  if (g == WorldGround::Tropic && v == 2) {
    t.RoundTree(4, 5, 1.8f, Rgbf8(80, 160, 60), kTrunk, Rgbf8(60, 110, 40));
    t.Set(4, 4, Rgbf8(250, 120, 60));
  }
  if (g == WorldGround::Scrub && v != 3) {
    // A flat-topped tree.
    const int cx = 3 + v * 2;
    for (int dx = -2; dx <= 2; ++dx) t.Set(cx + dx, 3, Rgbf8(100, 126, 60));
    for (int dx = -1; dx <= 1; ++dx) t.Set(cx + dx, 2, Rgbf8(124, 150, 70));
    for (int dx = -2; dx <= 2; ++dx) t.Set(cx + dx, 4, Rgbf8(76, 98, 50));
    t.Set(cx, 5, kTrunk);
    t.Set(cx, 6, kTrunk);
  }
  if (v == 3)
    for (int i = 0; i < 3; ++i)
      t.Set(static_cast<int>(t.Hash(i, 1, 9) * 10), static_cast<int>(t.Hash(i, 2, 9) * 10),
            Scale(k.dark, 0.85f));
}

void PaintDesertGround(PixelTile& t, WorldGround, int v, const GroundColours& k) {
  if (v == 1) {  // a cactus
    const Rgbf green = Rgbf8(70, 140, 70);
    for (int y = 3; y <= 8; ++y)
      t.Set(5, y, y == 3 ? Mix(green, Rgbf8(255, 255, 255), 0.2f) : green);
    t.Set(4, 5, green), t.Set(3, 5, green), t.Set(3, 4, green);
    t.Set(6, 6, green), t.Set(7, 6, green), t.Set(7, 5, green);
    t.Set(6, 8, Scale(k.dark, 0.85f));
  }
  if (v == 2) {
    t.Set(3, 6, Rgbf8(150, 110, 80)), t.Set(4, 6, Rgbf8(120, 90, 66)),
        t.Set(3, 5, Rgbf8(180, 140, 100));
    t.Set(7, 3, Rgbf8(150, 110, 80));
  }
  if (v == 3)
    for (int x = 1; x < 9; ++x) t.Set(x, 5 + (x / 3) % 2, k.dark);
}

void PaintDunesGround(PixelTile& t, WorldGround, int v, const GroundColours& k) {
  // Dunes have no grain in the table, so the base texture is laid here before the waves.
  t.Texture(k.base, k.base, k.light, 0.0f, 0.08f);
  for (int x = 0; x < kTileSide; ++x) {
    // A triangle wave with a period of 10 columns, the width of the tile, so it runs on into a
    // neighbour of the same variant. For variant 0 the crest rows are 3, 3, 4, 4, 5, 5, 4, 4, 3,
    // 3; each higher variant moves the wave on by 3 columns.
    const int crest = 3 + ((x + v * 3) % 10 < 5 ? (x + v * 3) % 5 : 4 - (x + v * 3) % 5) / 2;
    for (int y = crest; y < crest + 3 && y < kTileSide; ++y)
      t.Set(x, y, y == crest ? k.light : k.dark);
    // Where the crest is at row 5 the second line would fall on row 10, outside the tile, and is
    // left out.
    if (crest + 5 < kTileSide) t.Set(x, crest + 5, k.dark);
  }
}

void PaintAshGround(PixelTile& t, WorldGround, int v, const GroundColours& k) {
  const Rgbf ember = Rgbf8(236, 110, 50);
  if (v != 0)
    for (int i = 0; i < 4; ++i)
      t.Set(2 + i + v % 2, 3 + (i * v) % 5, i == 1 ? ember : Scale(k.dark, 0.7f));
  if (v == 3) t.Set(7, 7, Rgbf8(250, 170, 70));
}

void PaintRockGround(PixelTile& t, WorldGround g, int v, const GroundColours& k) {
  const Rgbf stone = g == WorldGround::SnowSlope ? Rgbf8(150, 150, 160) : Scale(k.base, 0.9f);
  const int bx[4] = {3, 6, 2, 5}, by[4] = {4, 6, 7, 3};
  // Draws v % 3 + 1 stones: one, two, three and again one for variants 0 to 3. The index (i + v) %
  // 4 starts each variant at another place; variant 2 uses entries 2, 3, 0.
  for (int i = 0; i <= v % 3; ++i) {
    const int x = bx[(i + v) % 4], y = by[(i + v) % 4];
    t.Set(x, y, Mix(stone, Rgbf8(255, 255, 240), 0.25f));
    t.Set(x + 1, y, stone);
    t.Set(x, y + 1, Scale(stone, 0.7f));
    t.Set(x + 1, y + 1, Scale(stone, 0.6f));
  }
  // For Slope and SnowSlope; the mound comes last and covers the stone at (5,3) where the two
  // meet.
  if (g != WorldGround::Rock && v == 3) t.Mound(5, 5, 3.5f, 2.5f, Mix(k.base, k.light, 0.5f));
}

void PaintFarmGround(PixelTile& t, WorldGround, int v, const GroundColours&) {
  const Rgbf crops[4] = {Rgbf8(206, 180, 80), Rgbf8(120, 170, 70), Rgbf8(214, 196, 110),
                         Rgbf8(150, 186, 80)};
  // Paints all 100 pixels, which is why the table gives Farm no grain. Furrows take rows 2, 5 and
  // 8, or those columns for odd variants, so fields of even and odd variants run across each
  // other.
  for (int y = 0; y < kTileSide; ++y)
    for (int x = 0; x < kTileSide; ++x) {
      const bool furrow = ((v % 2 ? x : y) % 3) == 2;
      t.Set(x, y,
            furrow ? Rgbf8(130, 100, 66)
                   : Mix(crops[v], Rgbf8(255, 255, 220), t.Hash(x, y, 11) * 0.2f));
    }
}

void PaintPathGround(PixelTile& t, WorldGround, int v, const GroundColours& k) {
  for (int i = 1; i < 9; i += 3) t.Set(i + v % 2, 2 + v, k.dark);
}

// Each ground: its base texture (none where the details cover the whole
// tile) and what is drawn over it.
struct GroundPainter {
  WorldGround ground;
  std::optional<Grain> texture;
  // May be null, as for Pebbles, where the grain is the whole picture. Several grounds share a
  // painter, so the ground is passed along for it to tell them apart.
  void (*details)(PixelTile& t, WorldGround g, int v, const GroundColours& k);
};
// A ground without an entry would be left unpainted, and one entered twice painted twice, because
// PaintGround goes through the whole table.
constexpr GroundPainter kGroundPainters[] = {
    {WorldGround::Meadow, Grain{0.12f, 0.1f}, PaintMeadowGround},
    {WorldGround::LushMeadow, Grain{0.12f, 0.1f}, PaintMeadowGround},
    {WorldGround::Forest, Grain{0.25f, 0.05f}, PaintForestGround},
    {WorldGround::DarkForest, Grain{0.25f, 0.05f}, PaintForestGround},
    {WorldGround::Fungus, Grain{0.25f, 0.05f}, PaintForestGround},
    {WorldGround::Woodland, Grain{0.12f, 0.08f}, PaintWoodlandGround},
    {WorldGround::Orchard, Grain{0.12f, 0.08f}, PaintWoodlandGround},
    {WorldGround::Hills, Grain{0.1f, 0.08f}, PaintHillsGround},
    {WorldGround::Heath, Grain{0.18f, 0.12f}, PaintHeathGround},
    {WorldGround::Tundra, Grain{0.18f, 0.12f}, PaintHeathGround},
    {WorldGround::Marsh, Grain{0.15f, 0.1f}, PaintMarshGround},
    {WorldGround::Mud, Grain{0.15f, 0.1f}, PaintMudGround},
    {WorldGround::Sand, Grain{0.08f, 0.12f}, PaintSandGround},
    {WorldGround::Palms, Grain{0.08f, 0.12f}, PaintSandGround},
    {WorldGround::Pebbles, Grain{0.3f, 0.25f}, nullptr},
    {WorldGround::Snow, Grain{0.06f, 0.2f}, PaintSnowGround},
    {WorldGround::SnowForest, Grain{0.08f, 0.15f}, PaintSnowForestGround},
    {WorldGround::Ice, Grain{0.05f, 0.15f}, PaintIceGround},
    {WorldGround::Jungle, Grain{0.3f, 0.1f}, PaintJungleGround},
    {WorldGround::Tropic, Grain{0.12f, 0.1f}, PaintTropicGround},
    {WorldGround::Scrub, Grain{0.12f, 0.1f}, PaintTropicGround},
    {WorldGround::Desert, Grain{0.08f, 0.1f}, PaintDesertGround},
    {WorldGround::Dunes, std::nullopt, PaintDunesGround},
    {WorldGround::Ash, Grain{0.2f, 0.1f}, PaintAshGround},
    {WorldGround::Rock, Grain{0.18f, 0.12f}, PaintRockGround},
    {WorldGround::Slope, Grain{0.18f, 0.12f}, PaintRockGround},
    {WorldGround::SnowSlope, Grain{0.18f, 0.12f}, PaintRockGround},
    {WorldGround::Farm, std::nullopt, PaintFarmGround},
    {WorldGround::Path, Grain{0.12f, 0.1f}, PaintPathGround},
};

void PaintGround(PixelTile& t, WorldGround g, int v) {
  const GroundColours k = ColoursOf(g);
  for (const GroundPainter& painter : kGroundPainters) {
    if (painter.ground != g) continue;
    // Texture comes first: it covers the tile, so details drawn before it would be lost.
    if (painter.texture) {
      t.Texture(k.base, k.dark, k.light, painter.texture->roughness, painter.texture->speckle);
    }
    if (painter.details != nullptr) painter.details(t, g, v, k);
  }
}

// The water's edge on the masked sides: a wet band and a line of foam.
void PaintShore(PixelTile& t, WorldShore s, int mask) {
  const GroundColours k = ShoreGround(s);
  t.Texture(k.base, k.dark, k.light, 0.12f, 0.1f);
  // These flowers come before the water's edge, which may paint over one in row or column 2 or 7.
  if (s == WorldShore::Bank)
    for (int i = 0; i < 2; ++i)
      t.Set(2 + static_cast<int>(t.Hash(i, 1, 12) * 6), 2 + static_cast<int>(t.Hash(i, 2, 12) * 6),
            Rgbf8(250, 240, 130));
  const Rgbf wet = s == WorldShore::Rocky   ? Rgbf8(96, 92, 90)
                   : s == WorldShore::Bank  ? Rgbf8(98, 120, 60)
                   : s == WorldShore::Snowy ? Rgbf8(190, 210, 230)
                   : s == WorldShore::Muddy ? Rgbf8(100, 88, 70)
                                            : Rgbf8(200, 176, 120);
  // Sets one pixel by its distance from the side. With h = 0.5 the outer row is foam mixed with
  // 0.15 of wet, the second row is wet and the third keeps the ground; h = 0.2 makes the outer row
  // wet, the second half foam and the third wet.
  auto edge = [&](int x, int y, int depth) {
    // depth 0 is the outermost row: foam; 1 the wet band; 2 only here and there.
    const float h = t.Hash(x, y, 13);
    if (depth == 0) t.Set(x, y, h < 0.25f ? wet : Mix(kFoam, wet, h * 0.3f));
    if (depth == 1) t.Set(x, y, h < 0.3f ? Mix(kFoam, wet, 0.5f) : wet);
    if (depth == 2 && h < 0.35f) t.Set(x, y, wet);
  };
  // i runs along a side and d into the tile. The bits are tested one by one, so mask 3 draws both
  // the top and the right band.
  for (int i = 0; i < kTileSide; ++i)
    for (int d = 0; d < 3; ++d) {
      if (mask & 1) edge(i, d, d);
      if (mask & 2) edge(kTileSide - 1 - d, i, d);
      if (mask & 4) edge(i, kTileSide - 1 - d, d);
      if (mask & 8) edge(d, i, d);
    }
  // Round the corner where two sides meet the water.
  const int corners[4][3] = {{1 | 8, 0, 0},
                             {1 | 2, kTileSide - 1, 0},
                             {4 | 2, kTileSide - 1, kTileSide - 1},
                             {4 | 8, 0, kTileSide - 1}};
  // A corner counts when both its bits are set. Mask 9 matches the first entry with dx = dy = 1:
  // foam goes to (1,1), wet to (2,1) and (1,2). Mask 6 matches the third and mirrors this to
  // (8,8), (7,8) and (8,7). Mask 5, top and bottom, has no corner.
  for (const auto& c : corners)
    if ((mask & c[0]) == c[0]) {
      const int dx = c[1] == 0 ? 1 : -1, dy = c[2] == 0 ? 1 : -1;
      t.Set(c[1] + dx, c[2] + dy, kFoam);
      t.Set(c[1] + 2 * dx, c[2] + dy, wet);
      t.Set(c[1] + dx, c[2] + 2 * dy, wet);
    }
}

void PaintWater(PixelTile& t, WorldWater w) {
  Rgbf base, dark, light;
  switch (w) {
    case WorldWater::Deep:
      base = Rgbf8(40, 84, 160), dark = Rgbf8(32, 70, 140), light = Rgbf8(90, 140, 210);
      break;
    case WorldWater::Swell:
      base = Rgbf8(38, 80, 154), dark = Rgbf8(30, 66, 134), light = Rgbf8(96, 146, 214);
      break;
    case WorldWater::Shallow:
      base = Rgbf8(62, 122, 190), dark = Rgbf8(52, 108, 176), light = Rgbf8(120, 180, 230);
      break;
    case WorldWater::Fresh:
      base = Rgbf8(58, 120, 170), dark = Rgbf8(48, 104, 150), light = Rgbf8(120, 176, 210);
      break;
    case WorldWater::Icy:
      base = Rgbf8(74, 110, 150), dark = Rgbf8(60, 92, 130), light = Rgbf8(150, 180, 210);
      break;
    case WorldWater::Lagoon:
      base = Rgbf8(54, 170, 184), dark = Rgbf8(44, 150, 168), light = Rgbf8(130, 220, 224);
      break;
    case WorldWater::Count:
      break;
  }
  // base stands in for the light colour here, so light is kept for the crests.
  t.Texture(base, dark, base, 0.15f, 0.0f);
  // Short wave crests that continue across neighbouring tiles.
  const int crests[3][2] = {{1, 2}, {5, 6}, {3, 9}};
  for (const auto& c : crests) {
    // Swell starts its crests 3 columns later. The one at 5 then begins at 8 and covers 8, 9 and
    // 0: the modulo wraps it round, and beside another Swell tile the pieces join.
    const int x0 = (c[0] + (w == WorldWater::Swell ? 3 : 0)) % kTileSide;
    for (int i = 0; i < 3; ++i) t.Set((x0 + i) % kTileSide, c[1] - (i == 1 ? 1 : 0), light);
  }
  if (w == WorldWater::Icy) {
    t.Ellipse(6.5f, 3.5f, 2, 1.3f, [](int, int, float) { return Rgbf8(230, 240, 250); });
    t.Set(7, 4, Rgbf8(190, 210, 230));
  }
}

// ---------------------------------------------------------------- peaks

void PaintPeak(PixelTile& t, WorldPeak p, const TileLook&) {
  const GroundColours slope = ColoursOf(WorldGround::Slope);
  switch (p) {
    case WorldPeak::Mountain:
    case WorldPeak::MountainTall:
      t.Texture(ColoursOf(WorldGround::Hills).base, ColoursOf(WorldGround::Hills).dark,
                ColoursOf(WorldGround::Hills).light, 0.1f, 0.05f);
      t.Peak(p == WorldPeak::Mountain ? 5 : 4.5f, p == WorldPeak::Mountain ? 1 : 0, 5,
             Rgbf8(134, 120, 104), Rgbf8(246, 248, 252), p == WorldPeak::Mountain ? 2 : 3, 9);
      break;
    case WorldPeak::SnowPeak:
    case WorldPeak::SnowPeakTall:
      t.Texture(ColoursOf(WorldGround::Snow).base, ColoursOf(WorldGround::Snow).dark,
                ColoursOf(WorldGround::Snow).light, 0.08f, 0.1f);
      t.Peak(5, p == WorldPeak::SnowPeak ? 1 : 0, 5, Rgbf8(120, 128, 146), Rgbf8(250, 252, 255),
             p == WorldPeak::SnowPeak ? 4 : 6, 9);
      break;
    case WorldPeak::TundraPeak:
      t.Texture(ColoursOf(WorldGround::Tundra).base, ColoursOf(WorldGround::Tundra).dark,
                ColoursOf(WorldGround::Tundra).light, 0.1f, 0.08f);
      t.Peak(5, 1, 5, Rgbf8(112, 112, 110), Rgbf8(240, 244, 250), 3, 9);
      break;
    case WorldPeak::Crag:
      t.Texture(slope.base, slope.dark, slope.light, 0.15f, 0.1f);
      t.Peak(3.5f, 2, 3.5f, Rgbf8(120, 110, 100), Rgbf8(150, 140, 126), 1, 9);
      t.Peak(7, 3, 3, Rgbf8(110, 100, 92), Rgbf8(140, 130, 118), 1, 9);
      break;
    case WorldPeak::Volcano:
    case WorldPeak::Caldera:
      t.Texture(ColoursOf(WorldGround::Ash).base, ColoursOf(WorldGround::Ash).dark,
                ColoursOf(WorldGround::Ash).light, 0.2f, 0.1f);
      t.Peak(5, 2, 5, Rgbf8(96, 74, 70), Rgbf8(120, 90, 80), 0, 9);
      // The glow must follow Peak, whose rock would cover it. Volcano adds smoke in the rows
      // above, 1 and 0; Caldera lets the glow run down through rows 4 and 5.
      for (int x = 4; x <= 5; ++x) t.Set(x, 2, Rgbf8(250, 120, 40));
      t.Set(4, 3, Rgbf8(230, 80, 30));
      if (p == WorldPeak::Volcano) {
        t.Set(5, 1, Rgbf8(150, 146, 150));
        t.Set(6, 0, Rgbf8(180, 176, 180));
        t.Set(4, 0, Rgbf8(130, 126, 130));
      } else {
        t.Set(5, 4, Rgbf8(240, 100, 40));
        t.Set(6, 5, Rgbf8(210, 70, 30));
      }
      break;
    case WorldPeak::Mesa:
    case WorldPeak::Spires: {
      t.Texture(ColoursOf(WorldGround::Desert).base, ColoursOf(WorldGround::Desert).dark,
                ColoursOf(WorldGround::Desert).light, 0.08f, 0.1f);
      const Rgbf red = Rgbf8(190, 96, 60), top = Rgbf8(214, 130, 80);
      if (p == WorldPeak::Mesa) {
        for (int y = 2; y <= 8; ++y)
          for (int x = 1; x <= 8; ++x) {
            if (y == 2 && (x == 1 || x == 8)) continue;
            // The first test that holds wins: rows 2 and 3 are the pale top, columns 6 to 8 lie in
            // shade, and of the rows left just row 6 is divisible by 3 and gets the darker band.
            t.Set(
                x, y,
                y <= 3 ? top : (x > 5 ? Scale(red, 0.75f) : (y % 3 == 0 ? Scale(red, 0.9f) : red)));
          }
      } else {
        t.Peak(2.5f, 1, 1.8f, red, top, 1, 8);
        t.Peak(6.5f, 3, 2, red, top, 1, 9);
      }
      break;
    }
    case WorldPeak::Glacier:
    case WorldPeak::Serac:
      t.Texture(ColoursOf(WorldGround::Ice).base, ColoursOf(WorldGround::Ice).dark,
                ColoursOf(WorldGround::Ice).light, 0.05f, 0.15f);
      if (p == WorldPeak::Glacier) {
        t.Peak(5, 1, 5, Rgbf8(150, 200, 230), Rgbf8(240, 250, 255), 3, 9);
      } else {
        t.Peak(3, 2, 2.5f, Rgbf8(160, 210, 236), Rgbf8(236, 248, 255), 2, 9);
        t.Peak(7, 1, 2.5f, Rgbf8(140, 196, 226), Rgbf8(236, 248, 255), 2, 9);
      }
      break;
    case WorldPeak::Boulders:
      t.Texture(ColoursOf(WorldGround::Meadow).base, ColoursOf(WorldGround::Meadow).dark,
                ColoursOf(WorldGround::Meadow).light, 0.1f, 0.1f);
      t.Mound(3.5f, 4.5f, 3, 2.6f, Rgbf8(150, 146, 140));
      t.Mound(7, 7, 2.4f, 2, Rgbf8(136, 132, 128));
      break;
    case WorldPeak::JungleKarst:
      t.Texture(ColoursOf(WorldGround::Jungle).base, ColoursOf(WorldGround::Jungle).dark,
                ColoursOf(WorldGround::Jungle).light, 0.2f, 0.1f);
      for (int y = 1; y <= 9; ++y)
        for (int x = 2; x <= 7; ++x) {
          if (y == 1 && (x == 2 || x == 7)) continue;
          t.Set(x, y, x >= 6 ? Rgbf8(110, 116, 104) : Rgbf8(150, 156, 140));
        }
      // Even columns get their green in row 1, odd ones in row 2. Column 2 thus fills the corner
      // cut above, while the right corner at column 7 stays jungle ground.
      for (int x = 2; x <= 7; ++x) t.Set(x, 1 + (x % 2), Rgbf8(50, 140, 60));
      t.Set(3, 4, Rgbf8(60, 150, 60));
      t.Set(4, 6, Rgbf8(50, 130, 60));
      break;
    case WorldPeak::Lighthouse:
      t.Texture(ColoursOf(WorldGround::Rock).base, ColoursOf(WorldGround::Rock).dark,
                ColoursOf(WorldGround::Rock).light, 0.15f, 0.1f);
      // (y / 2) % 2 changes after two rows: 2 and 3 are red, 4 and 5 white, 6 and 7 red, 8 white.
      for (int y = 2; y <= 8; ++y)
        for (int x = 4; x <= 6; ++x)
          t.Set(x, y, (y / 2) % 2 ? Rgbf8(220, 50, 50) : Rgbf8(245, 245, 240));
      t.Set(5, 1, Rgbf8(255, 230, 120));
      t.Set(4, 1, Rgbf8(60, 60, 70)), t.Set(6, 1, Rgbf8(60, 60, 70));
      t.Set(5, 0, Rgbf8(60, 60, 70));
      break;
    case WorldPeak::Keep:
      t.Texture(ColoursOf(WorldGround::Heath).base, ColoursOf(WorldGround::Heath).dark,
                ColoursOf(WorldGround::Heath).light, 0.15f, 0.1f);
      for (int y = 2; y <= 8; ++y)
        for (int x = 2; x <= 7; ++x)
          t.Set(x, y, x >= 6 ? Rgbf8(110, 106, 100) : Rgbf8(160, 156, 146));
      for (int x = 2; x <= 7; x += 2) t.Set(x, 1, Rgbf8(150, 146, 136));
      t.Set(4, 4, Rgbf8(40, 36, 40));
      t.Set(4, 7, Rgbf8(50, 40, 36)), t.Set(4, 8, Rgbf8(50, 40, 36));
      break;
    case WorldPeak::Count:
      break;
  }
}

// ---------------------------------------------------------------- landmarks

const Rgbf kHole = Rgbf8(28, 22, 26);

// A hill with a dark opening at its foot.
void Hillside(PixelTile& t, GroundColours ground, Rgbf rock) {
  t.Texture(ground.base, ground.dark, ground.light, 0.12f, 0.08f);
  // The hole comes after the mound it is cut into; callers such as HotCave then add their own
  // pixels on top.
  t.Mound(5, 5.5f, 4.6f, 4, rock);
  t.Ellipse(5, 7, 1.7f, 2, [](int, int, float) { return kHole; });
}

void PaintTownGate(PixelTile& t) {
  t.Texture(Rgbf8(190, 166, 120), Rgbf8(160, 138, 100), Rgbf8(210, 190, 146), 0.1f, 0.1f);
  // A gateway between two towers, the road running through it.
  for (int y = 1; y <= 7; ++y) {
    for (int x : {0, 1, 8, 9})
      t.Set(x, y, x == 1 || x == 9 ? Rgbf8(130, 120, 112) : Rgbf8(176, 168, 156));
  }
  // Row 1 is painted anew over the towers and across the gap, so this must follow the towers.
  for (int x = 0; x <= 9; ++x) t.Set(x, 1, x % 2 ? Rgbf8(176, 168, 156) : Rgbf8(140, 132, 124));
  for (int x = 2; x <= 7; ++x) t.Set(x, 2, Rgbf8(150, 60, 50));
  for (int x = 2; x <= 7; ++x) t.Set(x, 3, Rgbf8(176, 80, 60));
  t.Set(5, 0, Rgbf8(220, 60, 60)), t.Set(5, 1, Rgbf8(120, 90, 60));
  for (int y = 4; y <= 9; ++y)
    for (int x = 3; x <= 6; ++x) t.Set(x, y, Rgbf8(172, 142, 100));
}

void PaintRuins(PixelTile& t, WorldSpecial s) {
  const GroundColours meadow = ColoursOf(WorldGround::Meadow);
  t.Texture(meadow.base, meadow.dark, meadow.light, 0.12f, 0.1f);
  const Rgbf stone = Rgbf8(170, 164, 150), shade = Rgbf8(120, 116, 108);
  // The wall in column x starts at row 7 - (x * 7) % h, which makes a ragged top without a hash.
  // With h = 3 columns 1, 2, 3 start at rows 6, 5, 7; with h = 5 at rows 5, 3, 6. Columns 4 and 5
  // stay open.
  const int h = s == WorldSpecial::Ruins ? 3 : 5;
  for (int x = 1; x <= 8; ++x)
    for (int y = 8 - ((x * 7) % h) - 1; y <= 8; ++y)
      if (x != 4 && x != 5) t.Set(x, y, x % 3 == 0 ? shade : stone);
  t.Set(4, 8, shade);
  if (s == WorldSpecial::CastleRuins)
    for (int y = 1; y <= 8; ++y) t.Set(2, y, stone), t.Set(3, y, shade);
}

void PaintGraveyard(PixelTile& t) {
  t.Texture(Rgbf8(86, 130, 70), Rgbf8(70, 110, 60), Rgbf8(100, 146, 80), 0.12f, 0.08f);
  for (int gy : {2, 6})
    for (int gx : {2, 5, 8}) {
      t.Set(gx, gy, Rgbf8(200, 200, 196));
      t.Set(gx, gy + 1, Rgbf8(160, 160, 156));
      if ((gx + gy) % 3 == 0)
        t.Set(gx - 1, gy, Rgbf8(190, 190, 186)), t.Set(gx + 1, gy, Rgbf8(190, 190, 186));
    }
}

void PaintQuarry(PixelTile& t) {
  t.Texture(Rgbf8(180, 170, 150), Rgbf8(150, 140, 124), Rgbf8(206, 198, 180), 0.15f, 0.1f);
  for (int x = 1; x <= 8; ++x) t.Set(x, 3, Rgbf8(120, 112, 100)), t.Set(x, 6, Rgbf8(120, 112, 100));
  t.Set(3, 4, Rgbf8(230, 226, 214)), t.Set(6, 7, Rgbf8(230, 226, 214));
}

void PaintHedgerow(PixelTile& t) {
  const GroundColours meadow = ColoursOf(WorldGround::Meadow);
  t.Texture(meadow.base, meadow.dark, meadow.light, 0.1f, 0.1f);
  // The hedge runs through all ten columns, so tiles side by side make one line; columns 1, 4 and
  // 7 bulge up by a pixel.
  for (int x = 0; x < kTileSide; ++x) {
    t.Set(x, 4, Rgbf8(50, 110, 44));
    t.Set(x, 5, Rgbf8(40, 90, 36));
    if (x % 3 == 1) t.Set(x, 3, Rgbf8(70, 130, 54));
  }
  t.Set(3, 4, Rgbf8(250, 250, 250)), t.Set(7, 4, Rgbf8(240, 120, 140));
}

void PaintGardens(PixelTile& t, WorldSpecial s) {
  t.Texture(Rgbf8(110, 184, 84), Rgbf8(90, 160, 70), Rgbf8(136, 204, 100), 0.1f, 0.1f);
  const Rgbf beds[] = {Rgbf8(240, 90, 110), Rgbf8(250, 220, 90), Rgbf8(180, 120, 240)};
  if (s == WorldSpecial::Garden) {
    for (int i = 0; i < 3; ++i)
      for (int x = 1; x <= 8; ++x) t.Set(x, 2 + i * 3, x % 2 ? beds[i] : Rgbf8(80, 140, 60));
  } else {
    for (int i = 0; i < kTileSide; ++i) t.Set(i, 5, Rgbf8(200, 180, 140));
    t.RoundTree(3, 2.5f, 1.8f, Rgbf8(80, 160, 70), kTrunk, Rgbf8(60, 110, 50));
    t.Set(7, 7, beds[0]), t.Set(8, 8, beds[1]);
  }
}

void PaintWarren(PixelTile& t) {
  const GroundColours meadow = ColoursOf(WorldGround::Meadow);
  t.Texture(meadow.base, meadow.dark, meadow.light, 0.12f, 0.1f);
  for (int i = 0; i < 3; ++i) {
    const int x = 2 + i * 3, y = 3 + (i % 2) * 3;
    t.Set(x, y, Rgbf8(150, 120, 80));
    t.Set(x + 1, y, Rgbf8(150, 120, 80));
    t.Set(x, y + 1, kHole);
    t.Set(x + 1, y + 1, Rgbf8(120, 94, 64));
  }
}

void PaintCottages(PixelTile& t, WorldSpecial s) {
  const GroundColours meadow = ColoursOf(WorldGround::Meadow);
  t.Texture(meadow.base, meadow.dark, meadow.light, 0.1f, 0.1f);
  const Rgbf roof = s == WorldSpecial::Cottages ? Rgbf8(180, 70, 50) : Rgbf8(90, 90, 110);
  for (int hx : {1, 6}) {
    for (int x = hx; x < hx + 3; ++x) {
      t.Set(x, 3, roof), t.Set(x, 4, Scale(roof, 0.8f));
      t.Set(x, 5, Rgbf8(230, 220, 190)), t.Set(x, 6, Rgbf8(230, 220, 190));
    }
    t.Set(hx + 1, 6, Rgbf8(100, 70, 50));
  }
}

void PaintLandingStage(PixelTile& t, WorldSpecial s) {
  // Planks over water: the picture reads as water underneath.
  t.Texture(Rgbf8(58, 120, 170), Rgbf8(48, 104, 150), Rgbf8(58, 120, 170), 0.1f, 0);
  const Rgbf plank = Rgbf8(170, 120, 70), gap = Rgbf8(110, 76, 46);
  // a runs along the stage and b across it; this flag decides which of them is x. Dock lies left
  // to right, Jetty top to bottom. As b keeps to 2 to 7, water shows on both sides.
  const bool across = s == WorldSpecial::Dock;
  for (int a = 0; a < kTileSide; ++a)
    for (int b = 2; b <= 7; ++b) {
      const int x = across ? a : b, y = across ? b : a;
      t.Set(x, y, a % 3 == 2 ? gap : plank);
    }
}

void PaintSeaWall(PixelTile& t) {
  t.Texture(Rgbf8(160, 156, 146), Rgbf8(130, 126, 118), Rgbf8(186, 182, 172), 0.1f, 0.1f);
  for (int x = 0; x < kTileSide; ++x)
    for (int y = 0; y < kTileSide; y += 3) t.Set(x, y, Rgbf8(110, 106, 100));
  // The upright joints change between columns 7 and 3 from one course of three rows to the next,
  // as in laid brick.
  for (int y = 0; y < kTileSide; ++y) t.Set((y / 3) % 2 ? 3 : 7, y, Rgbf8(110, 106, 100));
}

void PaintHotSprings(PixelTile& t) {
  t.Texture(ColoursOf(WorldGround::Rock).base, ColoursOf(WorldGround::Rock).dark,
            ColoursOf(WorldGround::Rock).light, 0.15f, 0.1f);
  t.Ellipse(5, 6, 3.2f, 2.2f,
            [](int, int y, float) { return y % 2 ? Rgbf8(90, 200, 210) : Rgbf8(140, 226, 230); });
  t.Set(4, 2, Rgbf8(230, 236, 240)), t.Set(5, 1, Rgbf8(210, 216, 224)),
      t.Set(6, 3, Rgbf8(230, 236, 240));
}

void PaintOasis(PixelTile& t) {
  t.Texture(ColoursOf(WorldGround::Desert).base, ColoursOf(WorldGround::Desert).dark,
            ColoursOf(WorldGround::Desert).light, 0.08f, 0.1f);
  t.Ellipse(5, 7, 3, 1.8f, [](int, int, float) { return Rgbf8(60, 160, 180); });
  t.Palm(2, 6, Rgbf8(60, 160, 70), Rgbf8(150, 110, 60));
}

void PaintBridge(PixelTile& t, WorldSpecial s) {
  t.Texture(Rgbf8(58, 120, 170), Rgbf8(48, 104, 150), Rgbf8(58, 120, 170), 0.1f, 0);
  const bool across = s == WorldSpecial::BridgeAcross;
  for (int a = 0; a < kTileSide; ++a)
    for (int b = 2; b <= 7; ++b) {
      const int x = across ? a : b, y = across ? b : a;
      // The outer lines are rails; between them the planks change shade with each step of a. The
      // deck fills the tile's whole length, so bridge tiles in a row join up.
      const bool rail = b == 2 || b == 7;
      t.Set(x, y, rail ? Rgbf8(120, 84, 50) : (a % 2 ? Rgbf8(176, 130, 80) : Rgbf8(160, 116, 70)));
    }
}

// Looks with a painter of their own return straight from it. HotCave, MineMouth and Grotto instead
// take the shared Hillside and add to it afterwards, which must stay in that order because
// Hillside repaints the tile.
void PaintSpecial(PixelTile& t, WorldSpecial s) {
  const GroundColours meadow = ColoursOf(WorldGround::Meadow);
  switch (s) {
    case WorldSpecial::TownGate:
      return PaintTownGate(t);
    case WorldSpecial::CaveMouth:
      return Hillside(t, meadow, Rgbf8(140, 130, 116));
    case WorldSpecial::IceCave:
      return Hillside(t, ColoursOf(WorldGround::Snow), Rgbf8(170, 200, 224));
    case WorldSpecial::HotCave:
      Hillside(t, ColoursOf(WorldGround::Ash), Rgbf8(120, 90, 80));
      t.Set(5, 8, Rgbf8(240, 110, 40));
      return;
    case WorldSpecial::MineMouth:
      Hillside(t, ColoursOf(WorldGround::Slope), Rgbf8(150, 132, 104));
      for (int y = 5; y <= 9; ++y) t.Set(3, y, Rgbf8(120, 84, 50)), t.Set(7, y, Rgbf8(120, 84, 50));
      for (int x = 3; x <= 7; ++x) t.Set(x, 5, Rgbf8(140, 100, 60));
      return;
    case WorldSpecial::Grotto:
      Hillside(t, ColoursOf(WorldGround::Fungus), Rgbf8(90, 110, 100));
      t.Set(4, 8, Rgbf8(130, 240, 220)), t.Set(6, 7, Rgbf8(220, 150, 250));
      return;
    case WorldSpecial::Ruins:
    case WorldSpecial::CastleRuins:
      return PaintRuins(t, s);
    case WorldSpecial::Graveyard:
      return PaintGraveyard(t);
    case WorldSpecial::Quarry:
      return PaintQuarry(t);
    case WorldSpecial::Hedgerow:
      return PaintHedgerow(t);
    case WorldSpecial::Garden:
    case WorldSpecial::Park:
      return PaintGardens(t, s);
    case WorldSpecial::Warren:
      return PaintWarren(t);
    case WorldSpecial::Cottages:
    case WorldSpecial::Rooftops:
      return PaintCottages(t, s);
    case WorldSpecial::Dock:
    case WorldSpecial::Jetty:
      return PaintLandingStage(t, s);
    case WorldSpecial::SeaWall:
      return PaintSeaWall(t);
    case WorldSpecial::HotSprings:
      return PaintHotSprings(t);
    case WorldSpecial::Oasis:
      return PaintOasis(t);
    case WorldSpecial::BridgeAcross:
    case WorldSpecial::BridgeAlong:
      return PaintBridge(t, s);
    case WorldSpecial::Count:
      return;
  }
}

// The town's houses beside its gate, drawn on the gate's ground.
void PaintHouse(PixelTile& t, WorldHouse h) {
  t.Texture(ColoursOf(WorldGround::Meadow).base, ColoursOf(WorldGround::Meadow).dark,
            ColoursOf(WorldGround::Meadow).light, 0.1f, 0.1f);
  if (h == WorldHouse::Mill) {
    for (int y = 3; y <= 9; ++y)
      for (int x = 3; x <= 6; ++x)
        t.Set(x, y, x == 6 ? Rgbf8(190, 180, 160) : Rgbf8(230, 222, 200));
    t.Set(4, 8, Rgbf8(100, 70, 50)), t.Set(4, 9, Rgbf8(100, 70, 50));
    // Four sails grow outwards from the middle with i, one pixel a step on each diagonal; at i = 3
    // they end at (1,0), (8,0), (1,7) and (8,7). The hub is set afterwards, over the inner ends of
    // the upper two.
    for (int i = 0; i < 4; ++i) {
      t.Set(4 - i, 3 - i, Rgbf8(140, 100, 60)), t.Set(5 + i, 3 - i, Rgbf8(140, 100, 60));
      t.Set(4 - i, 4 + i, Rgbf8(140, 100, 60)), t.Set(5 + i, 4 + i, Rgbf8(140, 100, 60));
    }
    t.Set(4, 3, Rgbf8(90, 60, 40)), t.Set(5, 3, Rgbf8(90, 60, 40));
    return;
  }
  const Rgbf roof = h == WorldHouse::Left    ? Rgbf8(190, 70, 52)
                    : h == WorldHouse::Right ? Rgbf8(70, 110, 170)
                                             : Rgbf8(180, 120, 60);
  // Upper stands one row higher. The parts below are measured from top, and the wall grows to
  // reach row 9 all the same.
  const int top = h == WorldHouse::Upper ? 1 : 2;
  // The roof widens downwards: with top = 2, rows 2 and 3 span columns 2 to 7 and rows 4 and 5
  // columns 1 to 8, since the whole-number division gives 1, 1, 0, 0.
  for (int y = top; y <= top + 3; ++y)
    for (int x = 1 + (top + 3 - y) / 2; x <= 8 - (top + 3 - y) / 2; ++x)
      t.Set(x, y, x > 5 ? Scale(roof, 0.78f) : roof);
  for (int y = top + 4; y <= 9; ++y)
    for (int x = 2; x <= 7; ++x) t.Set(x, y, x == 7 ? Rgbf8(200, 190, 166) : Rgbf8(236, 228, 204));
  t.Set(3, top + 5, Rgbf8(250, 220, 120));
  t.Set(6, top + 5, Rgbf8(250, 220, 120));
  t.Set(4, 9, Rgbf8(110, 76, 50)), t.Set(5, 9, Rgbf8(110, 76, 50));
  t.Set(6, top, Rgbf8(120, 100, 96));
}

// number must lie in 1 to kWorldTileCount. Numbers start at 1 and cells at 0, hence the - 1:
// number kWorldTilesPerRow + 1 opens the second row, at x0 = 0 and y0 = kWorldTilePitch.
void PaintTile(Canvas& canvas, int number) {
  const TileLook& look = TheCatalogue().look[static_cast<std::size_t>(number)];
  const int x0 = ((number - 1) % kWorldTilesPerRow) * kWorldTilePitch;
  const int y0 = ((number - 1) / kWorldTilesPerRow) * kWorldTilePitch;
  // The last argument differs from tile to tile, which lets two tiles with the same look differ in
  // their grain. The multiplication is unsigned, so it wraps instead of overflowing.
  PixelTile t(canvas, x0, y0, kTileSide, static_cast<unsigned>(number) * 2654435761u);
  switch (look.kind) {
    case Kind::Ground:
      PaintGround(t, static_cast<WorldGround>(look.what), look.variant);
      break;
    case Kind::Shore:
      PaintShore(t, static_cast<WorldShore>(look.what), look.variant);
      break;
    case Kind::Water:
      PaintWater(t, static_cast<WorldWater>(look.what));
      break;
    case Kind::Peak:
      PaintPeak(t, static_cast<WorldPeak>(look.what), look);
      break;
    case Kind::Special:
      PaintSpecial(t, static_cast<WorldSpecial>(look.what));
      break;
    case Kind::House:
      PaintHouse(t, static_cast<WorldHouse>(look.what));
      break;
    case Kind::None:
      break;
  }
}

}  // namespace

// Takes variants of any size, also negative ones. In C++ -1 % n is -1, so n is added and the
// remainder taken again: -1 gives the last variant. ground must be a real look, not Count, which
// would index past the array; the same holds for the functions below.
int WorldGroundTile(WorldGround ground, int variant) {
  return TheCatalogue().ground[static_cast<int>(ground)]
                              [((variant % kGroundVariants) + kGroundVariants) % kGroundVariants];
}
// Mask 0 means no water beside the cell and has no shore tile; it is refused here, since its slot
// holds 0, which is no tile number.
int WorldShoreTile(WorldShore shore, int mask) {
  if (mask < 1 || mask > kShoreMasks) throw std::logic_error("shore mask out of range");
  return TheCatalogue().shore[static_cast<int>(shore)][mask];
}
int WorldWaterTile(WorldWater water) {
  return TheCatalogue().water[static_cast<int>(water)];
}
int WorldPeakTile(WorldPeak peak) {
  return TheCatalogue().peak[static_cast<int>(peak)];
}
int WorldSpecialTile(WorldSpecial special) {
  return TheCatalogue().special[static_cast<int>(special)];
}
int WorldHouseTile(WorldHouse house) {
  return TheCatalogue().house[static_cast<int>(house)];
}

Surface DrawWorldTileSheet() {
  // Rounds up, so a last row that is not full still gets room: 25 tiles at 10 a row would give (25
  // + 9) / 10 = 3 rows.
  const int rows = (kWorldTileCount + kWorldTilesPerRow - 1) / kWorldTilesPerRow;
  Canvas canvas(kWorldTilesPerRow * kWorldTilePitch, rows * kWorldTilePitch);
  for (int number = 1; number <= kWorldTileCount; ++number) PaintTile(canvas, number);
  return canvas.ToSurface();
}

}  // namespace kv::datagen
