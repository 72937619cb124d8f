/*
 * Builds the task name list: LoadTaskList reads the lines of the data file, and TaskListFromLines
 * cuts out each bracketed name and closes it with a bar.
 */
#include "model/rules/task_list.h"

#include "util/text_edit.h"
#include "util/text_file.h"

namespace kv {

std::string TaskListFromLines(const std::vector<std::string>& lines) {
  std::string list = "|";
  for (const std::string& line : lines) {
    const std::size_t open = line.find('[');
    if (open == std::string::npos) continue;
    const std::size_t close = line.find(']', open + 1);
    if (close == std::string::npos) continue;
    // For "[dig] Title" open is 0 and close is 4, so three characters from index 1 give DIG.
    list += UpperCase(std::string_view(line).substr(open + 1, close - open - 1));
    list += '|';
  }
  return list;
}

void LoadTaskList(ModelState& model, const DataFolder& data) {
  model.TaskList = TaskListFromLines(ReadTextLines(data.Resolve(kTaskFilePath)));
}

}  // namespace kv
