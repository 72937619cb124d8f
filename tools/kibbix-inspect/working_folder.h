#pragma once

#include <filesystem>
#include <string_view>

namespace kv::inspect {

// A copy of the data folder in which a run may write, in a new temporary
// folder named after the tool: every data folder is linked, the saved
// state (gmdat/sdf) copied, its town copies' folder made.
std::filesystem::path MakeWorkingFolder(const std::filesystem::path& data, std::string_view tool);

}  // namespace kv::inspect
