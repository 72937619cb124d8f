/*
 * Finds which arena a match line names, using the verb table to know where that number stands, and
 * builds the path of its backdrop.
 */
#include "script/match_arena.h"

#include <string>

#include "script/script_verbs.h"
#include "ui/graphics_paths.h"

namespace kv {

namespace {

// Fields count from 1, and text is a copy to consume: field 4 of "7,0,3,12" drops three tokens and
// reads 12.
std::int16_t CommaField(std::string text, int n) {
  for (int k = 1; k < n; ++k) PopToken(text, ",");
  return WholeNumber(PopToken(text, ","));
}

}  // namespace

std::optional<int> ArenaNamedBy(const CommandLine& line) {
  const std::string& args = line.arguments;
  switch (RulesOfVerb(line.verb).arena) {
    case ArenaField::None:
      return std::nullopt;
    case ArenaField::SecondField:
      return CommaField(args, 2);
    case ArenaField::FourthField:
      return CommaField(args, 4);
    case ArenaField::AfterFirstComma:
      return WholeNumberAfter(args, FieldSeparator::FirstComma);
    case ArenaField::AfterFirstSemicolon:
      return WholeNumberAfter(args, FieldSeparator::FirstSemicolon);
  }
  return std::nullopt;
}

std::string ArenaBackdropPath(int arena) {
  return GraphicsPaths{}.BackingFolder + std::to_string(arena) + ".dat";
}

}  // namespace kv
