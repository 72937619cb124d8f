/*
 * Reads a town written as text and turns its characters into numbered map cells. ParseTownLayout
 * checks the text line by line and fills a TownLayout, which BuildTown hands to a TownMaker that
 * picks a tile for each cell from its kind, its neighbours and a hash of its place. The layout is
 * only read while building, so the same text gives the same town. The builder leans on the
 * parser's checks: 50 full rows, and a legend entry for each character in them.
 */
#include "town_layout.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>

#include "paint_noise.h"
#include "town_tiles.h"

namespace kv::datagen {

namespace {

[[noreturn]] void FailLayoutLine(int line, const std::string& what) {
  throw std::runtime_error("town layout line " + std::to_string(line) + ": " + what);
}

// Takes the whole word or fails: stoi stops at the first character that is no digit, so "12x"
// gives 12 with used at 2 and is refused because the word has 3 characters. An empty word or a
// number too big for int makes stoi throw a logic_error, which ends in the same message.
int Number(const std::string& word, int line) {
  try {
    std::size_t used = 0;
    const int value = std::stoi(word, &used);
    if (used == word.size()) return value;
  } catch (const std::logic_error&) {
  }
  FailLayoutLine(line, "not a number: " + word);
}

// Steps over the given number of space-separated words and returns what follows with its inner
// spacing kept, which reading words from a stream would lose. Rest("text 3,4 Old  mill", 2) is
// "Old  mill"; a line that ends with the last skipped word gives an empty string.
std::string Rest(const std::string& line, std::size_t words) {
  std::size_t at = 0;
  for (std::size_t w = 0; w < words; ++w) {
    at = line.find_first_not_of(' ', at);
    at = line.find(' ', at);
    if (at == std::string::npos) return "";
  }
  at = line.find_first_not_of(' ', at);
  return at == std::string::npos ? "" : line.substr(at);
}

// The parser refuses a kind that is not in this set. A kind added here also needs a branch in
// TownMaker::TileAt or a line in IndoorTile, or else building a town that uses it throws.
const std::set<std::string>& Kinds() {
  static const std::set<std::string> kinds = {
      "grass",     "tallgrass", "flowers",     "path",       "plaza",     "water",     "bridge",
      "ford",      "hedge",     "fence",       "gate",       "oak",       "pine",      "fruittree",
      "bigtree",   "bush",      "rock",        "lamp",       "stallred",  "stallblue", "well",
      "signpost",  "statue",    "noticeboard", "bench",      "crates",    "barrels",   "fountain",
      "wheel",     "roofred",   "roofblue",    "roofthatch", "roofgreen", "wall",      "door",
      "floor",     "rug",       "stairs",      "dooropen",   "doorshut",  "leverleft", "leverright",
      "counter",   "innwall",   "shelf",       "stonefloor", "bed",       "chest",     "table",
      "bookshelf", "hearth",    "pen",         "snow",       "snowpath",  "snowpine",  "rockwall",
      "rockfloor", "frostgrass"};
  return kinds;
}

// The indoor kinds, one piece each: a cell text may name their tile
// numbers as "{tile:<kind>}", so that a "DOOR a/b" keeps in step with the
// pieces' numbers.
int IndoorTile(const std::string& kind) {
  if (kind == "rug") return TownTile(TownPiece::Rug);
  if (kind == "stairs") return TownTile(TownPiece::Stairs);
  if (kind == "dooropen") return TownTile(TownPiece::DoorOpen);
  if (kind == "doorshut") return TownTile(TownPiece::DoorShut);
  if (kind == "leverleft") return TownTile(TownPiece::LeverLeft);
  if (kind == "leverright") return TownTile(TownPiece::LeverRight);
  if (kind == "counter") return TownTile(TownPiece::Counter);
  if (kind == "innwall") return TownTile(TownPiece::InnWall, 0);
  if (kind == "shelf") return TownTile(TownPiece::InnWall, 1);
  if (kind == "bed") return TownTile(TownPiece::Bed);
  if (kind == "chest") return TownTile(TownPiece::Chest);
  if (kind == "table") return TownTile(TownPiece::Table);
  if (kind == "bookshelf") return TownTile(TownPiece::Bookshelf);
  if (kind == "hearth") return TownTile(TownPiece::Hearth);
  if (kind == "pen") return TownTile(TownPiece::KennelPen);
  // Zero means the kind is not indoors. That works because no piece has tile number 0, and both
  // TileAt and WithTileNumbers test for it.
  return 0;
}

}  // namespace

TownLayout ParseTownLayout(std::string_view text) {
  TownLayout layout;
  std::istringstream in{std::string(text)};
  std::string raw;
  int line = 0;
  bool in_map = false, map_done = false;
  while (std::getline(in, raw)) {
    ++line;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    if (in_map) {
      // Inside the map a line is either the closing word or a row, so a leading '#' is a map
      // character here and not a remark. The word cannot be mistaken for a row, which has 50
      // characters.
      if (raw == "end") {
        if (layout.rows.size() != kTownSize) FailLayoutLine(line, "the map needs 50 rows");
        in_map = false;
        map_done = true;
        continue;
      }
      if (raw.size() != kTownSize) FailLayoutLine(line, "a map row needs 50 characters");
      // Rows are checked against the legend read so far, so the legend lines must come before the
      // map.
      for (char c : raw)
        if (!layout.legend.contains(c))
          FailLayoutLine(line, std::string("no legend for '") + c + "'");
      if (layout.rows.size() == kTownSize) FailLayoutLine(line, "the map has more than 50 rows");
      layout.rows.push_back(raw);
      continue;
    }
    std::istringstream words(raw);
    std::string verb;
    if (!(words >> verb) || verb[0] == '#') continue;
    if (verb == "title") {
      layout.title = Rest(raw, 1);
      if (layout.title.size() > 30) FailLayoutLine(line, "a title has at most 30 characters");
    } else if (verb == "music") {
      std::string n;
      words >> n;
      layout.music = Number(n, line);
    } else if (verb == "legend") {
      std::string c, kind;
      if (!(words >> c >> kind) || c.size() != 1)
        FailLayoutLine(line, "legend <char> <kind> [text]");
      if (!Kinds().contains(kind)) FailLayoutLine(line, "unknown kind " + kind);
      layout.legend[c[0]] = {kind, Rest(raw, 3)};
    } else if (verb == "map") {
      if (map_done || in_map) FailLayoutLine(line, "a second map");
      in_map = true;
    } else if (verb == "text") {
      std::string at;
      words >> at;
      const auto comma = at.find(',');
      if (comma == std::string::npos) FailLayoutLine(line, "text <x>,<y> <text>");
      // Both numbers count from 1. Text and npc lines may stand before or after the map, since
      // they are checked only against the size of the town.
      TownLayout::CellText t{Number(at.substr(0, comma), line), Number(at.substr(comma + 1), line),
                             Rest(raw, 2)};
      if (!TownCells::Holds(t.x, t.y)) FailLayoutLine(line, "cell outside the town");
      if (t.text.empty()) FailLayoutLine(line, "a text line needs its text");
      layout.texts.push_back(t);
    } else if (verb == "npc") {
      std::string at, id;
      words >> at >> id;
      const auto comma = at.find(',');
      if (comma == std::string::npos || id.empty()) FailLayoutLine(line, "npc <x>,<y> <id>");
      TownLayout::CellNpc n{Number(at.substr(0, comma), line), Number(at.substr(comma + 1), line),
                            Number(id, line)};
      if (!TownCells::Holds(n.x, n.y)) FailLayoutLine(line, "cell outside the town");
      if (n.id < 1) FailLayoutLine(line, "a character id is 1 or more");
      layout.npcs.push_back(n);
    } else {
      FailLayoutLine(line, "unknown word " + verb);
    }
  }
  // Reached with in_map still set too, when the text ends before the closing word; the line named
  // is then the last one read.
  if (!map_done) FailLayoutLine(line, "no map, or the map has no end");
  return layout;
}

namespace {

class TownMaker {
 public:
  explicit TownMaker(const TownLayout& layout) : layout_(layout) {}

  TownCells Make() {
    TownCells cells;
    for (int y = 1; y <= kTownSize; ++y)
      for (int x = 1; x <= kTownSize; ++x) {
        MapCell& cell = cells.At(x, y);
        cell.Tile = static_cast<std::int16_t>(TileAt(x, y));
        cell.Text = WithTileNumbers(layout_.legend.at(Char(x, y)).text);
      }
    // The legend's text went on each cell first, so a text line overrides what the legend gave its
    // cell; of two lines for one cell the later wins.
    for (const auto& t : layout_.texts) cells.At(t.x, t.y).Text = WithTileNumbers(t.text);
    for (const auto& n : layout_.npcs) cells.At(n.x, n.y).Npc = static_cast<std::int16_t>(n.id);
    return cells;
  }

 private:
  // Turns map coordinates from 1 to 50 into indexes from 0 to 49, with no check of its own; Kind
  // clamps before it calls.
  char Char(int x, int y) const {
    return layout_.rows[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)];
  }
  // The kind of a cell; off the map, the kind of the nearest cell, so that
  // paths, water and hedges run on past the edge.
  const std::string& Kind(int x, int y) const {
    x = std::clamp(x, 1, kTownSize);
    y = std::clamp(y, 1, kTownSize);
    return layout_.legend.at(Char(x, y)).kind;
  }
  bool Is(int x, int y, std::initializer_list<const char*> kinds) const {
    const std::string& k = Kind(x, y);
    for (const char* want : kinds)
      if (k == want) return true;
    return false;
  }
  // Sides (1 N, 2 E, 4 S, 8 W) whose neighbour is (or with not, is not) of
  // the kinds.
  int Mask(int x, int y, std::initializer_list<const char*> kinds, bool not_of) const {
    // Kinds that fray at their borders ask for open sides with not_of true: a path with grass to
    // the north and path on the other sides gets mask 1. At the map's edge the neighbour is the
    // cell itself, so no border is drawn there.
    const int dx[4] = {0, 1, 0, -1}, dy[4] = {-1, 0, 1, 0};
    int mask = 0;
    for (int d = 0; d < 4; ++d)
      if (Is(x + dx[d], y + dy[d], kinds) != not_of) mask |= 1 << d;
    return mask;
  }

  int TileAt(int x, int y) const {
    const std::string& k = Kind(x, y);
    const float h = Hash01(x, y, 1234);
    if (k == "grass") {
      // The hash picks the variant by share: a value of 0.8 falls between 0.78 and 0.86 and gives
      // variant 3. The place alone decides, so a cell keeps its look between runs.
      const int v = h < 0.3f    ? 0
                    : h < 0.55f ? 1
                    : h < 0.78f ? 2
                    : h < 0.86f ? 3
                    : h < 0.92f ? 4
                    : h < 0.96f ? 5
                                : 6;
      return TownTile(TownPiece::Grass, v);
    }
    if (k == "snow") {
      const int v = h < 0.7f ? 0 : h < 0.84f ? 1 : h < 0.94f ? 2 : 3;
      return TownTile(TownPiece::Snow, v);
    }
    if (k == "snowpath")
      return TownTile(TownPiece::SnowPath,
                      Mask(x, y,
                           {"snowpath", "path", "bridge", "ford", "plaza", "door", "gate", "lamp",
                            "signpost", "doorshut", "dooropen"},
                           true));
    if (k == "snowpine") return TownTile(TownPiece::SnowPine);
    // Cutting h * 3 to a whole number gives variants 0 to 2, 0.5 giving 1; it needs h below 1, as
    // TownTile throws for a variant the piece does not have.
    if (k == "rockwall") return TownTile(TownPiece::RockWall, static_cast<int>(h * 3));
    if (k == "rockfloor") return TownTile(TownPiece::RockFloor, static_cast<int>(h * 4));
    if (k == "frostgrass") return TownTile(TownPiece::FrostGrass, static_cast<int>(h * 4));
    if (k == "tallgrass") return TownTile(TownPiece::TallGrass, static_cast<int>(h * 4));
    if (k == "flowers") return TownTile(TownPiece::Flowers, static_cast<int>(h * 4));
    if (k == "path")
      return TownTile(
          TownPiece::Path,
          Mask(x, y, {"path", "bridge", "ford", "plaza", "door", "gate", "lamp", "signpost"},
               true));
    if (k == "plaza")
      return TownTile(TownPiece::Plaza, Mask(x, y,
                                             {"plaza", "fountain", "stallred", "stallblue", "well",
                                              "statue", "noticeboard", "lamp", "bench", "door"},
                                             true));
    if (k == "water")
      return TownTile(TownPiece::Water, Mask(x, y, {"water", "bridge", "ford", "wheel"}, true));
    if (k == "bridge") {
      const bool across = Is(x - 1, y, {"bridge", "path"}) || Is(x + 1, y, {"bridge", "path"});
      return TownTile(across ? TownPiece::BridgeAcross : TownPiece::BridgeAlong);
    }
    if (k == "ford") return TownTile(TownPiece::Ford);
    if (k == "hedge") return TownTile(TownPiece::Hedge, Mask(x, y, {"hedge"}, false));
    if (k == "fence") {
      const int m = Mask(x, y, {"fence", "gate"}, false);
      if (Snowy(x, y)) return TownTile(TownPiece::SnowFence, FenceVariant(m));
      return TownTile(TownPiece::Fence, FenceVariant(m));
    }
    if (k == "gate") return TownTile(Snowy(x, y) ? TownPiece::SnowFenceGate : TownPiece::FenceGate);
    if (k == "floor") {
      // Boards with a knot here and there, the same every time.
      const int variant = (x * 7 + y * 13) % 5 == 0 ? 1 + (x + y) % 2 : 0;
      return TownTile(TownPiece::Floorboards, variant);
    }
    if (k == "stonefloor") return TownTile(TownPiece::StoneFloor, (x * 5 + y * 3) % 7 == 0 ? 1 : 0);
    if (const int indoor = IndoorTile(k); indoor != 0) return indoor;
    if (k == "oak") return TownTile(TownPiece::Oak);
    if (k == "pine") return TownTile(TownPiece::Pine);
    if (k == "fruittree") return TownTile(TownPiece::FruitTree);
    if (k == "bigtree") return TownTile(TownPiece::BigTree);
    if (k == "bush") return TownTile(TownPiece::Bush);
    if (k == "rock") return TownTile(TownPiece::Rock);
    if (k == "lamp") {
      int plaza = 0, path = 0;
      for (auto [dx, dy] : {std::pair{0, -1}, {1, 0}, {0, 1}, {-1, 0}}) {
        plaza += Is(x + dx, y + dy, {"plaza"});
        path += Is(x + dx, y + dy, {"path"});
      }
      // One plaza side and one path side give the plaza lamp; one plaza side and two path sides do
      // not. Snow is tested before path, so a lamp on a snowy path gets snow under it.
      if (plaza >= 2 || (plaza >= 1 && plaza >= path)) return TownTile(TownPiece::LampOnPlaza);
      if (Snowy(x, y)) return TownTile(TownPiece::LampOnSnow);
      return TownTile(path >= 2 ? TownPiece::LampOnPath : TownPiece::LampOnGrass);
    }
    if (k == "stallred") return TownTile(TownPiece::StallRed);
    if (k == "stallblue") return TownTile(TownPiece::StallBlue);
    if (k == "well") return TownTile(TownPiece::Well);
    if (k == "signpost")
      return TownTile(Snowy(x, y) ? TownPiece::SignpostOnSnow : TownPiece::Signpost);
    if (k == "statue") return TownTile(TownPiece::Statue);
    if (k == "noticeboard") return TownTile(TownPiece::NoticeBoard);
    if (k == "bench") return TownTile(TownPiece::Bench);
    if (k == "crates") return TownTile(TownPiece::Crates);
    if (k == "barrels") return TownTile(TownPiece::Barrels);
    if (k == "wheel") return TownTile(TownPiece::WaterWheel);
    if (k == "fountain") {
      // The fountain is taken to be two cells by two. Fountain to the west adds 1 and to the north
      // adds 2, so the lower right cell is quarter 3, as PaintFountain reads it.
      const int right = Is(x - 1, y, {"fountain"}) ? 1 : 0,
                lower = Is(x, y - 1, {"fountain"}) ? 2 : 0;
      return TownTile(TownPiece::Fountain, right + lower);
    }
    if (k.rfind("roof", 0) == 0) {
      const TownPiece roof = RoofPiece(k);
      const char* self = k.c_str();
      const bool up = Is(x, y - 1, {self}), down = Is(x, y + 1, {self});
      const bool left = Is(x - 1, y, {self}), right = Is(x + 1, y, {self});
      // Pieces count row by row from the upper left: 0 to 2 hold the ridge, 3 to 5 the middle, 6
      // to 8 the eave. A roof on x 10 to 14 and y 20 to 22 gets its chimney at 13,21, where the
      // cells two up and two right are no longer roof.
      const int row = !up ? 0 : !down ? 2 : 1, col = !left ? 0 : !right ? 2 : 1;
      int piece = row * 3 + col;
      // One chimney a building, on the inner roof just below the ridge and
      // one cell in from the right-hand verge.
      if (piece == 4 && !Is(x, y - 2, {self}) && !Is(x + 2, y, {self})) piece = 9;
      return TownTile(roof, piece);
    }
    if (k == "wall" || k == "door") {
      const TownPiece wall = WallUnder(x, y);
      if (k == "door") return TownTile(wall, 4);
      if (!Is(x - 1, y, {"wall", "door"})) return TownTile(wall, 0);
      if (!Is(x + 1, y, {"wall", "door"})) return TownTile(wall, 3);
      // Windows every other cell, counted from the building's left end.
      int from_left = 0;
      while (Is(x - from_left - 1, y, {"wall", "door"}) && from_left < kTownSize) ++from_left;
      // The count above stops at kTownSize because Kind repeats the edge cell, so a wall that runs
      // off the map's west edge has no end. With a wall on x 10 to 16, x 11 is one from the end
      // and gets a window unless a door stands beside it, while x 12 stays plain.
      const bool beside_door = Is(x - 1, y, {"door"}) || Is(x + 1, y, {"door"});
      return TownTile(wall, (from_left % 2 == 1 && !beside_door) ? 2 : 1);
    }
    throw std::runtime_error("town layout: no tile for kind " + k);
  }

  // A piece that stands on the ground takes the snowy version of its
  // picture when snow lies beside it.
  bool Snowy(int x, int y) const {
    return Mask(x, y, {"snow", "snowpath", "frostgrass", "snowpine"}, false) != 0;
  }

  // The fence piece for the sides (1 N, 2 E, 4 S, 8 W) that are fence too.
  static int FenceVariant(int mask) {
    // The results index the arms table of PaintFence and must keep its order. A lone neighbour
    // gives a straight piece; no neighbour, three or four give 6, a post with no rails.
    switch (mask) {
      case 2:
      case 8:
      case 10:
        return 0;
      case 1:
      case 4:
      case 5:
        return 1;
      case 6:
        return 2;
      case 12:
        return 3;
      case 3:
        return 4;
      case 9:
        return 5;
      default:
        return 6;
    }
  }

  static TownPiece RoofPiece(const std::string& kind) {
    if (kind == "roofred") return TownPiece::RoofRed;
    if (kind == "roofblue") return TownPiece::RoofBlue;
    if (kind == "roofthatch") return TownPiece::RoofThatch;
    return TownPiece::RoofGreen;
  }

  // A wall is built of what suits the roof above it.
  TownPiece WallUnder(int x, int y) const {
    const std::string& above = Kind(x, y - 1);
    if (above == "roofthatch") return TownPiece::WallTimber;
    if (above == "roofgreen" || above == "roofblue") return TownPiece::WallStone;
    return TownPiece::WallPlaster;
  }

  const TownLayout& layout_;
};

}  // namespace

std::string WithTileNumbers(std::string text) {
  // "DOOR {tile:doorshut}/{tile:dooropen}" becomes "DOOR 600/656". The search goes on from the
  // place of the last replacement, which holds only digits and cannot match again. Only kinds
  // known to IndoorTile are accepted, so "{tile:oak}" throws.
  for (std::size_t at = text.find("{tile:"); at != std::string::npos;
       at = text.find("{tile:", at)) {
    const std::size_t close = text.find('}', at);
    if (close == std::string::npos) throw std::runtime_error("unclosed {tile: in " + text);
    const std::string kind = text.substr(at + 6, close - at - 6);
    const int tile = IndoorTile(kind);
    if (tile == 0) throw std::runtime_error("no indoor piece " + kind + " in " + text);
    text.replace(at, close - at + 1, std::to_string(tile));
  }
  return text;
}

TownCells BuildTown(const TownLayout& layout) {
  return TownMaker(layout).Make();
}

}  // namespace kv::datagen
