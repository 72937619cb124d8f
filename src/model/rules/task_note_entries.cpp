#include "model/rules/task_note_entries.h"

#include "util/bar_list.h"
#include "util/concat.h"

namespace kv {

std::optional<std::string> CutTaskNotes(std::string& task_notes, std::string_view key) {
  const std::string opening = Concat({"[", key, "]"});
  BarListWalk walk(task_notes);
  for (std::string_view entry; walk.Next(entry);) {
    if (!entry.starts_with(opening)) continue;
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
  MakeBarListSound(task_notes);
  task_notes += Concat({"[", key, "]", notes, "|"});
}

}  // namespace kv
