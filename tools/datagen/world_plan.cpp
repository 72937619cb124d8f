#include "world_plan.h"

#include <sstream>
#include <stdexcept>

namespace kv::datagen {

namespace {

[[noreturn]] void Fail(int line, const std::string& what) {
  throw std::runtime_error("world plan line " + std::to_string(line) + ": " + what);
}

int Number(const std::string& word, int line) {
  try {
    std::size_t used = 0;
    const int value = std::stoi(word, &used);
    if (used != word.size()) Fail(line, "not a number: " + word);
    return value;
  } catch (const std::logic_error&) {
    Fail(line, "not a number: " + word);
  }
}

PlanPoint Point(const std::string& word, int line) {
  const auto comma = word.find(',');
  if (comma == std::string::npos) Fail(line, "not a point x,y: " + word);
  PlanPoint p{Number(word.substr(0, comma), line), Number(word.substr(comma + 1), line)};
  if (p.x < 1 || p.x > kPlanBlocks * kPlanBlockCells || p.y < 1 ||
      p.y > kPlanBlocks * kPlanBlockCells)
    Fail(line, "point outside the world: " + word);
  return p;
}

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) {
    if (w[0] == '#') break;
    words.push_back(w);
  }
  return words;
}

// The points after a ":" word.
std::vector<PlanPoint> PointsAfterColon(const std::vector<std::string>& words, std::size_t from,
                                        int line, std::size_t at_least) {
  std::size_t i = from;
  while (i < words.size() && words[i] != ":") ++i;
  if (i == words.size()) Fail(line, "expected \":\" before the points");
  std::vector<PlanPoint> points;
  for (++i; i < words.size(); ++i) points.push_back(Point(words[i], line));
  if (points.size() < at_least) Fail(line, "too few points");
  return points;
}

}  // namespace

const PlanRegion& WorldPlan::RegionAt(int block_x, int block_y) const {
  return legend.at(blocks[static_cast<std::size_t>(block_y)][static_cast<std::size_t>(block_x)]);
}

WorldPlan ParseWorldPlan(std::string_view text) {
  WorldPlan plan;
  std::istringstream in{std::string(text)};
  std::string raw;
  int line = 0;
  int map_rows = -1;  // -1 before the map, then the rows read, then done
  bool map_done = false;
  while (std::getline(in, raw)) {
    ++line;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    if (map_rows >= 0 && !map_done) {
      if (raw == "end") {
        if (map_rows != kPlanBlocks) Fail(line, "the map needs 50 rows");
        map_done = true;
        continue;
      }
      if (map_rows == kPlanBlocks) Fail(line, "the map has more than 50 rows");
      if (raw.size() != kPlanBlocks) Fail(line, "a map row needs 50 characters");
      for (char c : raw)
        if (!plan.legend.contains(c)) Fail(line, std::string("no legend for '") + c + "'");
      plan.blocks[static_cast<std::size_t>(map_rows++)] = raw;
      continue;
    }
    const std::vector<std::string> words = Words(raw);
    if (words.empty()) continue;
    const std::string& verb = words[0];
    if (verb == "legend") {
      if (words.size() != 4 || words[1].size() != 1) Fail(line, "legend <char> <zone> <kind>");
      plan.legend[words[1][0]] = {Number(words[2], line), words[3]};
    } else if (verb == "map") {
      if (map_rows >= 0) Fail(line, "a second map");
      map_rows = 0;
    } else {
      if (!map_done) Fail(line, "features come after the map");
      PlanFeature f;
      f.line = line;
      if (verb == "river") {
        f.type = PlanFeature::Type::River;
        if (words.size() < 2) Fail(line, "river <zone> ...");
        f.zone = Number(words[1], line);
        std::size_t i = 2;
        if (i < words.size() && words[i] == "banks") {
          if (i + 3 >= words.size() || words[i + 2] != "over")
            Fail(line, "banks <zone> over <zones>");
          f.bank_zone = Number(words[i + 1], line);
          for (i += 3; i < words.size() && words[i] != ":"; ++i)
            f.bank_over.push_back(Number(words[i], line));
        }
        f.points = PointsAfterColon(words, i, line, 2);
      } else if (verb == "lake" || verb == "water" || verb == "bay") {
        f.type = verb == "lake"    ? PlanFeature::Type::Lake
                 : verb == "water" ? PlanFeature::Type::Water
                                   : PlanFeature::Type::Bay;
        if (words.size() != 4) Fail(line, verb + " <zone> <x>,<y> <radius>");
        f.zone = Number(words[1], line);
        f.points = {Point(words[2], line)};
        f.radius = static_cast<float>(Number(words[3], line));
      } else if (verb == "patch") {
        f.type = PlanFeature::Type::Patch;
        if (words.size() != 5) Fail(line, "patch <zone> <look> <x>,<y> <radius>");
        f.zone = Number(words[1], line);
        f.look = words[2];
        f.points = {Point(words[3], line)};
        f.radius = static_cast<float>(Number(words[4], line));
      } else if (verb == "landmark") {
        f.type = PlanFeature::Type::Landmark;
        if (words.size() != 3) Fail(line, "landmark <look> <x>,<y>");
        f.look = words[1];
        f.points = {Point(words[2], line)};
      } else if (verb == "trail") {
        f.type = PlanFeature::Type::Trail;
        if (words.size() < 2) Fail(line, "trail <zone> : <points>");
        f.zone = Number(words[1], line);
        f.points = PointsAfterColon(words, 2, line, 2);
      } else if (verb == "road") {
        f.type = PlanFeature::Type::Road;
        f.points = PointsAfterColon(words, 1, line, 2);
      } else if (verb == "bridge") {
        f.type = PlanFeature::Type::Bridge;
        if (words.size() < 2) Fail(line, "bridge <zone> : <from> <to>");
        f.zone = Number(words[1], line);
        f.points = PointsAfterColon(words, 2, line, 2);
      } else if (verb == "town") {
        f.type = PlanFeature::Type::Town;
        if (words.size() != 3) Fail(line, "town <name> <x>,<y>");
        f.look = words[1];
        f.points = {Point(words[2], line)};
      } else if (verb == "text") {
        f.type = PlanFeature::Type::Text;
        if (words.size() < 3) Fail(line, "text <x>,<y> <cell text>");
        f.points = {Point(words[1], line)};
        for (std::size_t i = 2; i < words.size(); ++i) f.look += (i > 2 ? " " : "") + words[i];
      } else {
        Fail(line, "unknown word " + verb);
      }
      plan.features.push_back(std::move(f));
    }
  }
  if (!map_done) Fail(line, "no map, or the map has no end");
  return plan;
}

}  // namespace kv::datagen
