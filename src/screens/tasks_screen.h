#pragma once

#include <string>
#include <vector>

namespace kv {

struct Game;
class DataFolder;
struct ViduzirRecord;

// One open task: its key and its title as tasks.dat gives it (empty when the
// file has no line for the key).
struct OpenTask {
  std::string key;
  std::string title;
};

// The breeder's open tasks: the flag tokens, upper-cased, that stand between
// bars in the task list, in the order of the flags; a token with a value
// never is one.
std::vector<OpenTask> BuildOpenTasks(const DataFolder& data, const ViduzirRecord& breeder,
                                     const std::string& task_list);

// TASKS: the open tasks under their titles; Enter opens the notes editor on
// the selected one. Closes on Escape, 7 and F7.
void ShowTasks(Game& game, bool restore_background);

}  // namespace kv
