#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/model_state.h"
#include "util/data_path.h"

namespace kv {

inline constexpr std::string_view kTaskFilePath = "gmdat\\str\\tasks.dat";

// "|" followed by every task name upper-cased and a "|", in line order. A
// line names a task when it holds "[" and, after it, "]": the name is the
// text between them; the rest of the line (the title) is not read here. A
// line without "]" after its "[" names none.
std::string TaskListFromLines(const std::vector<std::string>& lines);

// Builds model.TaskList from gmdat\str\tasks.dat. A missing file throws
// GameError(FileNotFound), as every missing data file does.
void LoadTaskList(ModelState& model, const DataFolder& data);

}  // namespace kv
