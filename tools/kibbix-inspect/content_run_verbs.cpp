#include <cstdio>
#include <map>
#include <string>

#include "content_run_places.h"
#include "script/command_line.h"
#include "script/command_runner.h"
#include "script/file_runner.h"

namespace kv::inspect {

namespace {

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The file-runner row a line of this file acts by, or nullptr when the
// line goes on to the command runner.
const FileVerb* FileRow(const std::string& verb, bool talk, bool item) {
  for (const FileVerb& row : FileVerbs()) {
    if (row.spelling != verb) continue;
    if (row.gate == VerbGate::TalkOnly && !talk) continue;
    if (row.gate == VerbGate::ItemOnly && !item) continue;
    return &row;
  }
  return nullptr;
}

}  // namespace

int PrintVerbUse(const std::vector<ScriptFileLines>& files,
                 const std::vector<ContentPlace>& places) {
  std::map<const void*, std::string> used;  // table row -> first use
  auto use = [&](const void* row, const std::string& where) { used.emplace(row, where); };
  auto command_row = [](const std::string& verb) -> const void* {
    for (const CommandVerb& row : CommandVerbs())
      if (row.spelling == verb) return &row;
    return nullptr;
  };
  for (const ScriptFileLines& file : files) {
    const std::string lower = Lower(file.path);
    const bool talk = lower.rfind("gmdat\\esc\\npc\\", 0) == 0;
    const bool item = lower.find("itm\\") != std::string::npos;
    for (std::size_t i = 0; i < file.lines.size(); ++i) {
      const std::string verb = SplitCommandLine(file.lines[i]).verb;
      const std::string where = file.path + ":" + std::to_string(i + 1);
      if (const FileVerb* row = FileRow(verb, talk, item))
        use(row, where);
      else if (const void* row = command_row(verb))
        use(row, where);
    }
  }
  for (const ContentPlace& place : places)
    if (const void* row = command_row(SplitCommandLine(place.line).verb)) use(row, place.label);
  int unused = 0;
  auto print = [&](const void* row, std::string_view spelling, const char* table) {
    const auto found = used.find(row);
    if (found == used.end()) ++unused;
    std::printf("  %-20s %-15s %s\n", std::string(spelling).c_str(), table,
                found == used.end() ? "not used yet" : found->second.c_str());
  };
  std::printf("\nverb rows and where the content uses them:\n");
  for (const CommandVerb& row : CommandVerbs()) print(&row, row.spelling, "command runner");
  for (const FileVerb& row : FileVerbs()) print(&row, row.spelling, "file runner");
  std::printf("  %d of %zu rows not used yet\n", unused,
              CommandVerbs().size() + FileVerbs().size());
  return unused;
}

}  // namespace kv::inspect
