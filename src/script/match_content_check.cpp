/*
 * Checks a match verb's line against the data folder without running it. The verb table's argument
 * kind decides how the line is split into character ids or a move list name, and each name without
 * its file adds a message.
 */
#include "script/match_content_check.h"

#include "model/files/npc_file.h"
#include "util/text_edit.h"

namespace kv {

namespace {

// The ids as the verb reads them; 0 for an empty seat or slot.
std::vector<int> NamedIds(const CommandLine& line, VerbArguments arguments) {
  const std::string& text = line.arguments;
  // The ids follow the first colon, split by semicolons: "1,2:5;8;3" gives 5, 8 and 3. No colon
  // leaves an empty text to read from.
  if (arguments == VerbArguments::MatchIds) {
    const std::size_t colon = text.find(':');
    const std::string ids = colon == std::string::npos ? "" : text.substr(colon + 1);
    return {WholeNumber(ids), WholeNumberAfter(ids, FieldSeparator::FirstSemicolon),
            NumberAfterLast(ids, ';')};
  }
  if (arguments == VerbArguments::SeatIds) {
    const std::string seats = text.substr(0, text.find(':'));
    return {WholeNumber(seats), WholeNumberAfter(seats, FieldSeparator::FirstComma),
            NumberAfterLast(seats, ',')};
  }
  // Takes however many seats stand before the first semicolon; "4,0,9;2" gives 4, 0 and 9.
  if (arguments == VerbArguments::WatchIds) {
    const std::string seats = text.substr(0, text.find(';'));
    std::vector<int> ids;
    std::string rest = seats;
    while (!rest.empty()) ids.push_back(WholeNumber(PopToken(rest, ",")));
    return ids;
  }
  return {};
}

}  // namespace

std::vector<std::string> MissingMatchData(const DataFolder& data, const CommandLine& line,
                                          VerbArguments arguments) {
  std::vector<std::string> missing;
  for (const int id : NamedIds(line, arguments)) {
    if (id >= 1 && !data.Exists(NpcFilePath(id)))
      missing.push_back(line.verb + " names character " + std::to_string(id) + ", which has no " +
                        NpcFilePath(id));
  }
  // The list is the first comma field, in any case. An empty name and GENERAL are passed over
  // without looking for a file.
  if (arguments == VerbArguments::MoveList) {
    std::string rest = line.arguments;
    const std::string list = UpperCase(TrimSpaces(PopToken(rest, ",")));
    const std::string file = "gmdat\\str\\rml\\" + list + ".dat";
    if (!list.empty() && list != "GENERAL" && !data.Exists(file))
      missing.push_back(line.verb + " names the move list " + list + ", which has no " + file);
  }
  return missing;
}

}  // namespace kv
