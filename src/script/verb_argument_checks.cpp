/*
 * Tests the arguments of one script line without running it and gathers the findings as texts.
 * CheckVerbArguments looks at named files first, then at cells for the three kinds that carry
 * them. Both passes append to the same VerbArgumentCheck, so one line can yield several errors. A
 * GameError thrown on the way ends the checks and becomes one more error, with the earlier ones
 * kept.
 */
#include "script/verb_argument_checks.h"

#include "model/files/map_files.h"
#include "model/files/media_paths.h"
#include "model/world_tables/map_grid.h"
#include "util/data_path.h"
#include "util/game_error.h"
#include "util/text_edit.h"

namespace kv {

namespace {

void NeedFile(const DataFolder& data, const std::string& path, const CommandLine& line,
              VerbArgumentCheck& check) {
  if (!data.Exists(path))
    check.errors.push_back(line.verb + " " + line.arguments + ": no file " + path);
}

void NeedCell(int x, int y, const CommandLine& line, VerbArgumentCheck& check) {
  if (!TownCells::Holds(x, y))
    check.errors.push_back(line.verb + " " + line.arguments + ": cell (" + std::to_string(x) +
                           ", " + std::to_string(y) + ") lies outside 1..50");
}

void CheckCells(const CommandLine& line, VerbArguments arguments, VerbArgumentCheck& check) {
  std::string text = line.arguments;
  if (arguments == VerbArguments::CellBlock) {
    // PopToken shortens the text, so the reads must stay in this order: "3,4,10,12" gives 3, then
    // "4,10,12" is left.
    const int x1 = WholeNumber(text);
    PopToken(text, ",");
    const int y1 = WholeNumber(text);
    PopToken(text, ",");
    const int x2 = WholeNumber(text);
    PopToken(text, ",");
    const int y2 = WholeNumber(text);
    if (x1 > x2 || y1 > y2) return;  // no cells
    // The grid is a rectangle, so two opposite corners inside it put the whole block inside.
    NeedCell(x1, y1, line, check);
    NeedCell(x2, y2, line, check);
    return;
  }
  NeedCell(WholeNumber(text), WholeNumberAfter(text, FieldSeparator::FirstComma), line, check);
}

void CheckFiles(const DataFolder& data, const CommandLine& line, VerbArguments arguments,
                VerbArgumentCheck& check) {
  const std::string& a = line.arguments;
  if (arguments == VerbArguments::Document)
    NeedFile(data, "gmdat\\str\\doc\\" + a + ".dat", line, check);
  if (arguments == VerbArguments::Sound)
    NeedFile(data, "gmdat\\sfx\\msc\\" + a + ".dat", line, check);
  // A track number of 0 or below names no theme, so no file is looked for.
  if (arguments == VerbArguments::Track && WholeNumber(a) > 0)
    NeedFile(data, media::ThemePath(WholeNumber(a)), line, check);
  if (arguments == VerbArguments::TownMap) {
    std::string rest = a;
    const std::string town = TrimBlanks(PopToken(rest, ","));
    if (UpperCase(town) != "WORLD") NeedFile(data, TownMapPath(town), line, check);
  }
  // Only the text before the first colon counts: "A;B:Hi" passes, while "A:Hi; you" is an error.
  // Without a colon the whole text is searched.
  if (arguments == VerbArguments::Voice && a.substr(0, a.find(':')).find(';') == std::string::npos)
    check.errors.push_back("VOICE without \";\" between the speaker and the sprite in \"" + a +
                           "\"");
  // The number is only handed back; whether the character's files exist is left to the caller.
  if (arguments == VerbArguments::CellWithCharacter)
    check.character = WholeNumberAfter(a, FieldSeparator::FirstColon);
}

}  // namespace

VerbArgumentCheck CheckVerbArguments(const DataFolder& data, const CommandLine& line,
                                     VerbArguments arguments) {
  VerbArgumentCheck check;
  try {
    CheckFiles(data, line, arguments, check);
    if (arguments == VerbArguments::Cell || arguments == VerbArguments::CellWithCharacter ||
        arguments == VerbArguments::CellBlock)
      CheckCells(line, arguments, check);
  } catch (const GameError& error) {
    check.errors.push_back(line.verb + ": " + error.what());
  }
  return check;
}

}  // namespace kv
