#pragma once

#include <filesystem>
#include <string>

#include "util/game_error.h"

namespace kv {

// GameError(FileAccess) for a system call that failed on the file, worded
// "cannot <what> "<path>": <the system's reason>".
GameError FileAccessError(const std::filesystem::path& path, const std::string& what,
                          int error_number);

}  // namespace kv
