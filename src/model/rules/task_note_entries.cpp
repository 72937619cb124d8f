#include "model/rules/task_note_entries.h"

#include <set>
#include <vector>

#include "util/bar_list.h"
#include "util/concat.h"
#include "util/text_edit.h"

namespace kv {

namespace {

// A task's key is read whatever its letter case, as the flag that holds the
// task open is: a damaged file may hold either spelling.
bool OpensWith(std::string_view entry, std::string_view upper_opening) {
  return entry.size() >= upper_opening.size() &&
         UpperCase(entry.substr(0, upper_opening.size())) == upper_opening;
}

}  // namespace

std::optional<std::string> CutTaskNotes(std::string& task_notes, std::string_view key) {
  const std::string opening = UpperCase(Concat({"[", key, "]"}));
  BarListWalk walk(task_notes);
  for (std::string_view entry; walk.Next(entry);) {
    if (!OpensWith(entry, opening)) continue;
    std::string notes(entry.substr(opening.size()));
    const auto at = static_cast<std::size_t>(entry.data() - task_notes.data());
    EraseBarListEntry(task_notes, at, entry.size());
    return notes;
  }
  return std::nullopt;
}

std::string TakeTaskNotes(std::string& task_notes, std::string_view key) {
  if (task_notes.empty()) task_notes.assign(1, '|');
  return CutTaskNotes(task_notes, key).value_or("");
}

void PutTaskNotes(std::string& task_notes, std::string_view key, std::string_view notes) {
  while (CutTaskNotes(task_notes, key)) {
  }
  MakeBarListSound(task_notes);
  task_notes += Concat({"[", key, "]", notes, "|"});
}

void MendTaskNotes(std::string& task_notes) {
  if (task_notes.empty()) return;
  const std::vector<std::string> entries = BarListEntries(task_notes);
  std::vector<std::string> kept;
  std::set<std::string> tasks;
  // From the last entry back: the first met of a task holds its latest notes.
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    if (entry->empty()) continue;
    const std::size_t close = entry->find(']');
    const bool keyed = entry->front() == '[' && close != std::string::npos;
    if (keyed && !tasks.insert(UpperCase(std::string_view(*entry).substr(0, close + 1))).second)
      continue;
    kept.push_back(*entry);
  }
  task_notes = BarListText({kept.rbegin(), kept.rend()});
}

}  // namespace kv
