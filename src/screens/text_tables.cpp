/*
 * Looks up the text of a move or talent in its data file, asking for the file's lines again on
 * each call. The three lookups share EntryText, and the two talent ones split what it returns at
 * the first "|".
 */
#include "screens/text_tables.h"

#include "util/concat.h"
#include "util/data_path.h"
#include "util/game_error.h"
#include "util/text_edit.h"
#include "util/text_file.h"

namespace kv {

namespace {

constexpr const char* kMovesFile = "gmdat\\str\\Moves.dat";
constexpr const char* kTalentsFile = "gmdat\\str\\Talents.dat";

// The text after the first "]" of the entry's line.
std::string EntryText(const DataFolder& data, const char* file, std::string_view name) {
  // With its brackets the key matches whole names only: "[DIG]" is not found in "[DIGGER]".
  const std::string key = Concat({"[", name, "]"});
  for (const std::string& line : ReadTextLines(data.Resolve(file))) {
    if (line.find(key) == std::string::npos) continue;
    return line.substr(line.find(']') + 1);
  }
  throw GameError(Failure::ReadPastEnd,
                  std::string(file) + " has no line for " + std::string(name));
}

}  // namespace

std::string MovePhrase(const DataFolder& data, std::string_view move) {
  return TrimBlanks(EntryText(data, kMovesFile, move));
}

std::string TalentSummary(const DataFolder& data, std::string_view talent) {
  const std::string text = EntryText(data, kTalentsFile, talent);
  const std::size_t bar = text.find('|');
  // Cutting at npos would return the whole text as a summary, so a missing bar is caught first.
  if (bar == std::string::npos) {
    throw GameError(Failure::ReadPastEnd, std::string(kTalentsFile) + ": the line of " +
                                              std::string(talent) + " has no \"|\"");
  }
  return TrimBlanks(text.substr(0, bar));
}

std::string TalentDetail(const DataFolder& data, std::string_view talent) {
  const std::string text = EntryText(data, kTalentsFile, talent);
  const std::size_t bar = text.find('|');
  // Without this test npos + 1 would wrap to 0, and the whole text would come back as the detail.
  if (bar == std::string::npos) {
    throw GameError(Failure::ReadPastEnd, std::string(kTalentsFile) + ": the line of " +
                                              std::string(talent) + " has no \"|\"");
  }
  return TrimBlanks(text.substr(bar + 1));
}

}  // namespace kv
