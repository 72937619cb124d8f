#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kv {

// A breeder's TaskNotes: "" (never written to), or a bar list
// (util/bar_list.h) of one entry per task with notes, "[" + the task key +
// "]" + the notes, in the order their notes were last edited. The notes
// never hold "|", "[" or "]", which the notes editor does not take. Read as
// every bar list is, notes that lost an outer bar hold the same entries;
// every change leaves them in their sound form.

// Takes the first entry of the task out of the notes and returns its text;
// nothing changes, and nullopt comes back, when the task has none. Keys are
// read whatever their letter case, here and below.
std::optional<std::string> CutTaskNotes(std::string& task_notes, std::string_view key);

// As the notes editor opens on the task: notes never written to become "|",
// and the task's entry is cut out (CutTaskNotes); its text, "" for none.
std::string TakeTaskNotes(std::string& task_notes, std::string_view key);

// As the editor closes: the task's entry is put at the end, the only one of
// the task.
void PutTaskNotes(std::string& task_notes, std::string_view key, std::string_view notes);

// As a saved career is read: notes that hold a task twice under one key
// (which the editor would open on the older entry, so that the two took
// turns at each opening) keep its last entry, the notes typed last; empty
// entries go. Keys that differ only in letter case (a damaged file's) hold
// each its own notes: the task's one entry, at the latest's place and under
// its key, holds each spelling's last notes, the older first, on lines of
// their own (as the editor's Enter divides lines). An entry that names no
// task stays. "" (never written to) stays as it is; otherwise the notes are
// left in their sound form.
void MendTaskNotes(std::string& task_notes);

}  // namespace kv
