#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content_run_places.h"
#include "script/command_line.h"
#include "script/script_verbs.h"
#include "util/text_edit.h"

namespace kv::inspect {

namespace {

// The rows of the two runners' verbs that name more than one spelling;
// every other spelling is a row of its own. A row counts as used when any
// of its spellings is.
constexpr std::string_view kCommandRowsOfSeveral[] = {
    "STICKUP ROBBERY LOOTING",
    "ADDITEM ADD",
    "REMOVEITEM REMOVE",
    "FLOATITEM FLOAT",
    "?FLOAT FLOAT? FLOATITEM? ?FLOATITEM",
    "STASHITEM STASH STOREITEM STORE",
    "PLAYBGM BGM",
    "INFO INFOBOX",
    "TURN FACE",
    "KIBBIX ENCOUNTER",
    "CHANGE UPDATE",
    "BULKCHANGE BULKUPDATE",
    "REDRAW @REDRAW",
    "SCRIPT TALK",
};
constexpr std::string_view kFileRowsOfSeveral[] = {
    "IF IFNOT IFHAS IFNOTHAS",
    "IFHASHORSE IFHASSHIP IFONSHIP IFSPOTTEDENCOUNTER IFMALE IFFEMALE",
    "BRAVADO TRACKING TAMING SEAFARING FIRSTAID FISHING CATCHING",
    "VENOMIZE GREASEUP PILL",
    "CASTRATE FREECASTRATE",
    "TRANSPLANT FREETRANSPLANT",
    "SETLIMB FREESETLIMB",
    "HEAL SELFHEAL FREEHEAL FIXEDRATEHEAL",
    "ENHANCE @ENHANCE",
    "TEACH TEACHTALENT",
    "IFHASCASH @IFHASCASH",
    "CHARGE @CHARGE",
    "SHITHEAD SHITHEAD+",
    "TRADE BARTER BUYGOODS SELLGOODS",
    "FIGHT !FIGHT FIGHT1 FIGHT2",
    "RANDOMMATCH BETMATCH",
};

// One row: its spellings, in the table's order.
using Row = std::vector<std::string>;

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t blank = std::min(text.find(' ', at), text.size());
    words.emplace_back(text.substr(at, blank - at));
    at = blank + 1;
  }
  return words;
}

// The spellings one runner runs, in the verb table's order.
std::vector<std::string_view> RunnerSpellings(bool file_runner) {
  std::vector<std::string_view> spellings;
  for (const ScriptVerb& verb : ScriptVerbs())
    if ((file_runner ? verb.file != nullptr : verb.command != nullptr))
      spellings.push_back(verb.spelling);
  return spellings;
}

// The runner's spellings grouped into rows, in the table's order (a row
// stands where its first spelling does).
template <std::size_t N>
std::vector<Row> Rows(const std::vector<std::string_view>& table,
                      const std::string_view (&several)[N]) {
  std::map<std::string, std::size_t> row_of_spelling;
  std::vector<Row> rows;
  for (const std::string_view verb : table) {
    const std::string spelling(verb);
    if (row_of_spelling.contains(spelling)) continue;  // a row made by an earlier spelling
    const auto group = std::find_if(std::begin(several), std::end(several), [&](auto words) {
      const auto all = Words(words);
      return std::find(all.begin(), all.end(), spelling) != all.end();
    });
    const Row row = group == std::end(several) ? Row{spelling} : Words(*group);
    for (const std::string& word : row) row_of_spelling[word] = rows.size();
    rows.push_back(row);
  }
  return rows;
}

// Whether the line of this file acts through the file runner's table.
bool FileRunnerActs(const std::string& verb, bool talk, bool item) {
  const ScriptVerb* row = FindScriptVerb(verb);
  return row != nullptr && FileHandlerActs(*row, talk, item);
}

bool Known(const std::string& verb) {
  const ScriptVerb* row = FindScriptVerb(verb);
  return row != nullptr && row->command != nullptr;
}

// First use of each spelling, for one table.
using Uses = std::map<std::string, std::string>;

// Prints the table's rows with the first use of any of their spellings;
// returns the rows not used.
int PrintRows(const std::vector<Row>& rows, const Uses& uses, const char* table,
              std::size_t expected) {
  int unused = 0;
  std::vector<std::string> unused_names;
  std::printf("\n%s rows and where the content uses them:\n", table);
  for (const Row& row : rows) {
    std::string names, where;
    for (const std::string& spelling : row) {
      names += (names.empty() ? "" : ", ") + spelling;
      const auto found = uses.find(spelling);
      if (where.empty() && found != uses.end()) where = spelling + " at " + found->second;
    }
    if (where.empty()) ++unused, unused_names.push_back(names);
    std::printf("  %-36s %s\n", names.c_str(), where.empty() ? "not used yet" : where.c_str());
  }
  std::printf("  %zu of %zu rows used\n", rows.size() - static_cast<std::size_t>(unused),
              rows.size());
  // The rows stand for the tables as they are described; a table that grew
  // or lost a spelling needs its rows looked at again.
  if (rows.size() != expected)
    std::printf("  the %s table has %zu rows, not %zu: check the rows of several spellings\n",
                table, rows.size(), expected);
  for (const std::string& names : unused_names) std::printf("  unused: %s\n", names.c_str());
  return unused;
}

constexpr std::size_t kCommandRows = 75, kFileRows = 44;

}  // namespace

int PrintVerbUse(const std::vector<ScriptFileLines>& files,
                 const std::vector<ContentPlace>& places) {
  Uses command_uses, file_uses;
  for (const ScriptFileLines& file : files) {
    const std::string lower = LowerCase(file.path);
    const bool talk = lower.rfind("gmdat\\esc\\npc\\", 0) == 0;
    const bool item = lower.find("itm\\") != std::string::npos;
    for (std::size_t i = 0; i < file.lines.size(); ++i) {
      const std::string verb = SplitCommandLine(file.lines[i]).verb;
      const std::string where = file.path + ":" + std::to_string(i + 1);
      if (FileRunnerActs(verb, talk, item))
        file_uses.emplace(verb, where);
      else if (Known(verb))
        command_uses.emplace(verb, where);
    }
  }
  for (const ContentPlace& place : places) {
    const std::string verb = SplitCommandLine(place.line).verb;
    if (Known(verb)) command_uses.emplace(verb, place.label);
  }
  const auto command_rows = Rows(RunnerSpellings(false), kCommandRowsOfSeveral);
  const auto file_rows = Rows(RunnerSpellings(true), kFileRowsOfSeveral);
  int unused = PrintRows(command_rows, command_uses, "command runner", kCommandRows);
  unused += PrintRows(file_rows, file_uses, "file runner", kFileRows);
  const bool rows_hold = command_rows.size() == kCommandRows && file_rows.size() == kFileRows;
  return rows_hold ? unused : unused + 1;
}

}  // namespace kv::inspect
