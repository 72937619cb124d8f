/*
 * Reads the plan's text line by line into a WorldPlan, throwing with the line number at the first
 * thing it cannot accept. The order of the text is part of the format: legend lines must come
 * before the map rows that use their characters, then come the rows up to "end", and features may
 * follow after that. The small helpers split a line into words and turn words into numbers and
 * points; those that can fail take the line number along for the message.
 */
#include "world_plan.h"

#include <sstream>
#include <stdexcept>

namespace kv::datagen {

namespace {

[[noreturn]] void FailPlanLine(int line, const std::string& what) {
  throw std::runtime_error("world plan line " + std::to_string(line) + ": " + what);
}

// std::stoi stops at the first odd character, so used is compared with the length: "12a" gives 12
// with used = 2 and is refused. Its own errors, for no digits or too large a number, are
// std::logic_errors; the std::runtime_error thrown inside the try is not, and passes the catch
// untouched.
int PlanNumber(const std::string& word, int line) {
  try {
    std::size_t used = 0;
    const int value = std::stoi(word, &used);
    if (used != word.size()) FailPlanLine(line, "not a number: " + word);
    return value;
  } catch (const std::logic_error&) {
    FailPlanLine(line, "not a number: " + word);
  }
}

// Splits at the first comma, so "1,2,3" fails on the "2,3" left for y. Coordinates count cells
// from 1: with 50 blocks of 10 cells both must lie in 1 to 500, and 0 is refused.
PlanPoint ReadPlanPoint(const std::string& word, int line) {
  const auto comma = word.find(',');
  if (comma == std::string::npos) FailPlanLine(line, "not a point x,y: " + word);
  PlanPoint p{PlanNumber(word.substr(0, comma), line), PlanNumber(word.substr(comma + 1), line)};
  if (p.x < 1 || p.x > kPlanBlocks * kPlanBlockCells || p.y < 1 ||
      p.y > kPlanBlocks * kPlanBlockCells)
    FailPlanLine(line, "point outside the world: " + word);
  return p;
}

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) {
    // A # starts a comment at the head of a word; "a#b" stays whole. It also means that # cannot
    // be a legend character.
    if (w[0] == '#') break;
    words.push_back(w);
  }
  return words;
}

// The points after a ":" word.
std::vector<PlanPoint> PointsAfterColon(const std::vector<std::string>& words, std::size_t from,
                                        int line, std::size_t at_least) {
  // The colon must stand as a word of its own; in "5:" it is not found.
  std::size_t i = from;
  while (i < words.size() && words[i] != ":") ++i;
  if (i == words.size()) FailPlanLine(line, "expected \":\" before the points");
  std::vector<PlanPoint> points;
  for (++i; i < words.size(); ++i) points.push_back(ReadPlanPoint(words[i], line));
  if (points.size() < at_least) FailPlanLine(line, "too few points");
  return points;
}

}  // namespace

const PlanRegion& WorldPlan::RegionAt(int block_x, int block_y) const {
  // blocks is indexed without a check, so both numbers must lie in 0 to 49. legend.at would throw
  // for an unlisted character, which ParseWorldPlan has already ruled out.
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
    // Inside the map the line is taken raw, not split into words, so a blank line or a trailing
    // space makes the length wrong and is refused.
    if (map_rows >= 0 && !map_done) {
      if (raw == "end") {
        if (map_rows != kPlanBlocks) FailPlanLine(line, "the map needs 50 rows");
        map_done = true;
        continue;
      }
      if (map_rows == kPlanBlocks) FailPlanLine(line, "the map has more than 50 rows");
      if (raw.size() != kPlanBlocks) FailPlanLine(line, "a map row needs 50 characters");
      for (char c : raw)
        if (!plan.legend.contains(c)) FailPlanLine(line, std::string("no legend for '") + c + "'");
      plan.blocks[static_cast<std::size_t>(map_rows++)] = raw;
      continue;
    }
    const std::vector<std::string> words = Words(raw);
    if (words.empty()) continue;
    const std::string& verb = words[0];
    if (verb == "legend") {
      if (words.size() != 4 || words[1].size() != 1)
        FailPlanLine(line, "legend <char> <zone> <kind>");
      // A second line for the same character replaces the first.
      plan.legend[words[1][0]] = {PlanNumber(words[2], line), words[3]};
    } else if (verb == "map") {
      if (map_rows >= 0) FailPlanLine(line, "a second map");
      map_rows = 0;
    } else {
      if (!map_done) FailPlanLine(line, "features come after the map");
      PlanFeature f;
      f.line = line;
      if (verb == "river") {
        f.type = PlanFeature::Type::River;
        if (words.size() < 2) FailPlanLine(line, "river <zone> ...");
        f.zone = PlanNumber(words[1], line);
        std::size_t i = 2;
        if (i < words.size() && words[i] == "banks") {
          // In "river 3 banks 4 over 5 6 : ..." i is 2 here, so 4 is the bank zone and the over
          // list starts at i + 3. The loop leaves i on the colon, where PointsAfterColon goes on.
          if (i + 3 >= words.size() || words[i + 2] != "over")
            FailPlanLine(line, "banks <zone> over <zones>");
          f.bank_zone = PlanNumber(words[i + 1], line);
          for (i += 3; i < words.size() && words[i] != ":"; ++i)
            f.bank_over.push_back(PlanNumber(words[i], line));
        }
        f.points = PointsAfterColon(words, i, line, 2);
      } else if (verb == "lake" || verb == "water" || verb == "bay") {
        f.type = verb == "lake"    ? PlanFeature::Type::Lake
                 : verb == "water" ? PlanFeature::Type::Water
                                   : PlanFeature::Type::Bay;
        if (words.size() != 4) FailPlanLine(line, verb + " <zone> <x>,<y> <radius>");
        f.zone = PlanNumber(words[1], line);
        f.points = {ReadPlanPoint(words[2], line)};
        f.radius = static_cast<float>(PlanNumber(words[3], line));
      } else if (verb == "patch") {
        f.type = PlanFeature::Type::Patch;
        if (words.size() != 5) FailPlanLine(line, "patch <zone> <look> <x>,<y> <radius>");
        f.zone = PlanNumber(words[1], line);
        f.look = words[2];
        f.points = {ReadPlanPoint(words[3], line)};
        f.radius = static_cast<float>(PlanNumber(words[4], line));
      } else if (verb == "landmark") {
        f.type = PlanFeature::Type::Landmark;
        if (words.size() != 3) FailPlanLine(line, "landmark <look> <x>,<y>");
        f.look = words[1];
        f.points = {ReadPlanPoint(words[2], line)};
      } else if (verb == "trail") {
        f.type = PlanFeature::Type::Trail;
        if (words.size() < 2) FailPlanLine(line, "trail <zone> : <points>");
        f.zone = PlanNumber(words[1], line);
        f.points = PointsAfterColon(words, 2, line, 2);
      } else if (verb == "road") {
        f.type = PlanFeature::Type::Road;
        f.points = PointsAfterColon(words, 1, line, 2);
      } else if (verb == "bridge") {
        f.type = PlanFeature::Type::Bridge;
        if (words.size() < 2) FailPlanLine(line, "bridge <zone> : <from> <to>");
        f.zone = PlanNumber(words[1], line);
        f.points = PointsAfterColon(words, 2, line, 2);
      } else if (verb == "town") {
        f.type = PlanFeature::Type::Town;
        if (words.size() != 3) FailPlanLine(line, "town <name> <x>,<y>");
        f.look = words[1];
        f.points = {ReadPlanPoint(words[2], line)};
      } else if (verb == "text") {
        f.type = PlanFeature::Type::Text;
        if (words.size() < 3) FailPlanLine(line, "text <x>,<y> <cell text>");
        f.points = {ReadPlanPoint(words[1], line)};
        // The words are joined with single spaces, so wider gaps in the line are lost.
        for (std::size_t i = 2; i < words.size(); ++i) f.look += (i > 2 ? " " : "") + words[i];
      } else {
        FailPlanLine(line, "unknown word " + verb);
      }
      plan.features.push_back(std::move(f));
    }
  }
  if (!map_done) FailPlanLine(line, "no map, or the map has no end");
  return plan;
}

}  // namespace kv::datagen
