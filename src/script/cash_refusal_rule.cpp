#include "script/cash_refusal_rule.h"

#include <set>
#include <string>
#include <string_view>

#include "script/command_line.h"
#include "util/game_error.h"
#include "util/leading_number.h"
#include "util/text_file.h"

namespace kv {

namespace {

// RANDOM speaks one of its lines, so it says why as well.
const std::set<std::string, std::less<>> kSayers = {"SIGN", "SPEAK", "INFO", "RANDOM"};
// Verbs after which the flow depends on the run or on another file (the
// tests besides the IF family: skill rolls, chances and luck).
const std::set<std::string, std::less<>> kBranchers = {
    "DECIDE",   "CHOOSE",  "CHANCE",   "BRAVADO", "TRACKING", "TAMING", "SEAFARING",
    "FIRSTAID", "FISHING", "CATCHING", "RENOWN",  "LUCK",     "FAIL",   "SCRIPT"};

// Skip counts as the runner reads them (a failed test's after the last
// comma); -1 when one cannot be read, which the script check reports.
int SkipCount(const std::string& arguments) {
  try {
    return WholeNumber(arguments);
  } catch (const GameError&) {
    return -1;
  }
}
int FalseSkipCount(const std::string& arguments) {
  try {
    return WholeNumberAfter(arguments, FieldSeparator::LastComma);
  } catch (const GameError&) {
    return -1;
  }
}

bool Branches(std::string_view verb) {
  const std::string_view bare = verb.substr(verb.starts_with('@') ? 1 : 0);
  return bare.starts_with("IF") || kBranchers.contains(bare);
}

// Where the refusal that starts at line `from` (0-based) falls silent: "" when
// something says why or the flow cannot be followed.
std::string SilentEnd(const std::vector<CommandLine>& lines, std::size_t from) {
  std::set<std::size_t> seen;
  std::size_t at = from;
  while (at < lines.size() && seen.insert(at).second) {
    const CommandLine& line = lines[at];
    if (line.verb == "EXIT") return "EXIT at line " + std::to_string(at + 1);
    if (kSayers.contains(line.verb) || Branches(line.verb)) return {};
    const int skip = line.verb == "SKIP" ? SkipCount(line.arguments) : 0;
    if (skip < 0) return {};
    at += 1 + static_cast<std::size_t>(skip);
  }
  // A skip past the end is the script check's to report.
  return at == lines.size() ? "the end of the file" : "";
}

}  // namespace

std::vector<ContentFinding> CheckCashRefusalsSayWhy(const DataFolder& data) {
  std::vector<ContentFinding> findings;
  for (const std::string& path : GamePathsUnder(data, "esc")) {
    std::vector<CommandLine> lines;
    try {
      for (const std::string& text : ReadTextLines(data.Resolve(path)))
        lines.push_back(SplitCommandLine(text));
    } catch (const GameError&) {
      continue;  // the script check reports it
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const CommandLine& line = lines[i];
      if (line.verb != "IFHASCASH" && line.verb != "@IFHASCASH") continue;
      const int skip = FalseSkipCount(line.arguments);
      if (skip < 0) continue;
      const std::string end = SilentEnd(lines, i + 1 + static_cast<std::size_t>(skip));
      if (end.empty()) continue;
      findings.push_back({ContentFinding::Level::Error, path + " line " + std::to_string(i + 1),
                          line.verb + " " + line.arguments + ": its refusal reaches " + end +
                              " without a SIGN, SPEAK or INFO saying why"});
    }
  }
  return findings;
}

}  // namespace kv
