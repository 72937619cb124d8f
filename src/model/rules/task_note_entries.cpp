#include "model/rules/task_note_entries.h"

#include <map>
#include <set>
#include <vector>

#include "util/bar_list.h"
#include "util/concat.h"
#include "util/text_edit.h"

namespace kv {

namespace {

// What the notes editor stores for Enter, between two lines of notes.
constexpr char kNoteLineBreak = '\r';

// A task's key is read whatever its letter case, as the flag that holds the
// task open is: a damaged file may hold either spelling.
bool OpensWith(std::string_view entry, std::string_view upper_opening) {
  return entry.size() >= upper_opening.size() &&
         UpperCase(entry.substr(0, upper_opening.size())) == upper_opening;
}

// The size of the entry's "[" + key + "]"; 0 for an entry that names no task.
std::size_t KeySize(std::string_view entry) {
  const std::size_t close = entry.find(']');
  return entry.front() == '[' && close != std::string_view::npos ? close + 1 : 0;
}

// A damaged file may hold a task under two spellings of its key, each with
// notes the editor never showed beside the other's: both are kept, the older
// first, on lines of their own as the editor's Enter leaves them.
void PutOlderNotesFirst(std::string& entry, std::string_view older) {
  if (older.empty()) return;
  const std::size_t key_size = KeySize(entry);
  std::string lines(older);
  if (entry.size() > key_size) lines += kNoteLineBreak;
  entry.insert(key_size, lines);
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
  std::set<std::string> spellings;
  std::map<std::string, std::size_t> kept_of_task;  // upper-case key -> index in kept
  // From the last entry back: the first met of a spelling holds its latest
  // notes, and an older spelling's notes go before them in the task's entry.
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    if (entry->empty()) continue;
    const std::size_t key_size = KeySize(*entry);
    if (key_size == 0) {
      kept.push_back(*entry);
      continue;
    }
    const std::string_view key = std::string_view(*entry).substr(0, key_size);
    if (!spellings.insert(std::string(key)).second) continue;
    const auto [task, first] = kept_of_task.try_emplace(UpperCase(key), kept.size());
    if (first) {
      kept.push_back(*entry);
    } else {
      PutOlderNotesFirst(kept[task->second], std::string_view(*entry).substr(key_size));
    }
  }
  task_notes = BarListText({kept.rbegin(), kept.rend()});
}

}  // namespace kv
