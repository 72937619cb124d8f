#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace kv {

// Saves a whole file so that a crash or a full disk never leaves it half
// written: the bytes go to a temporary file in the same folder, are flushed
// to the disk, and the temporary file is renamed over the old one. On failure
// the old file is untouched, no temporary file is left, and
// GameError(FileAccess) names the file.
void WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// The steps of a save, for tests that make one of them fail.
enum class AtomicWriteStep { Create, Write, Sync, Rename };
// Answers true to make the save fail at that step as if the system had refused.
using AtomicWriteFault = std::function<bool(AtomicWriteStep)>;
void WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         const AtomicWriteFault& fail_at);

// Flushes the folder's list of names to the disk, so that a file made,
// renamed or removed in it stays so after a power cut. A file system that
// cannot flush a folder at all is no failure; any other failure throws
// GameError(FileAccess) naming the file the change was for.
void FlushFolder(const std::filesystem::path& folder, const std::filesystem::path& changed_file);

// Writes all the bytes to the open file, going on after interrupted and
// partial writes; false when the system refuses (errno tells why).
bool WriteAllBytes(int fd, std::span<const std::uint8_t> bytes);

// Saves the text atomically unless the file already holds exactly it, so
// that a build step that makes the same output again leaves the file's time
// alone and nothing depending on it is rebuilt. Returns whether it wrote.
bool WriteFileIfChanged(const std::filesystem::path& path, std::string_view text);

// The whole file. A missing file throws GameError(FileNotFound), any other
// failure GameError(FileAccess); both name the file.
std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& path);

}  // namespace kv
