// kibbix-inspect content-check [--data <folder>]: the findings of the check
// of the game's scripts and map texts and of the content rules, errors first; exit 1 when there is
// an error, 0 when only notes (or nothing) remain.

#include <cstdio>
#include <string>
#include <string_view>

#include "inspect_commands.h"
#include "script/content_check.h"
#include "script/content_rules.h"
#include "shell/character_creation.h"

namespace kv::inspect {

int InspectContent(std::span<char* const> args) {
  std::string folder = "gmdat";
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (std::string_view(args[i]) == "--data" && i + 1 < args.size()) {
      folder = args[++i];
    } else {
      return Usage("content-check takes only --data <folder>");
    }
  }
  const DataFolder data(folder);
  std::vector<ContentFinding> findings = CheckScriptContent(data);
  const ViduzirRecord career = NewCareerRecord("Check", 1);
  for (ContentFinding& finding :
       CheckContentRules(data, {.items_from_start = career.InventoryList + career.FloatingItems}))
    findings.push_back(std::move(finding));
  int errors = 0;
  for (const auto level : {ContentFinding::Level::Error, ContentFinding::Level::Note}) {
    for (const ContentFinding& f : findings) {
      if (f.level != level) continue;
      const bool error = level == ContentFinding::Level::Error;
      errors += error;
      std::printf("%s: %s: %s\n", error ? "error" : "note", f.where.c_str(), f.what.c_str());
    }
  }
  std::printf("%d error(s), %d note(s)\n", errors, static_cast<int>(findings.size()) - errors);
  return errors > 0 ? 1 : 0;
}

}  // namespace kv::inspect
