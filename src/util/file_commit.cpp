#include "util/file_commit.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include "util/atomic_file.h"
#include "util/concat.h"
#include "util/file_access_error.h"
#include "util/game_error.h"

namespace kv {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kRecordHeading = "kibbix-viduzir commit 1";
constexpr std::string_view kRecordEnd = "end";
constexpr char kReplaceLine = 'R';
constexpr char kRemoveLine = 'D';
constexpr char kFieldSeparator = '\t';

// A path below the record's folder, as the record spells it; empty for one
// that is not (absolute, or climbing out with "..").
std::string RelativeName(const fs::path& base, const fs::path& file) {
  const fs::path relative = file.lexically_normal().lexically_relative(base.lexically_normal());
  if (relative.empty() || relative.is_absolute()) return {};
  for (const fs::path& part : relative) {
    if (part == ".." || part == ".") return {};
  }
  return relative.generic_string();
}

// What the record lists: the renames (temporary name, file name) and the
// removals, relative to the record's folder.
struct CommitPlan {
  std::vector<std::pair<std::string, std::string>> renames;
  std::vector<std::string> removals;
};

std::string RecordText(const CommitPlan& plan) {
  std::string text(kRecordHeading);
  text += '\n';
  for (const auto& [temp, file] : plan.renames) {
    text += std::string{kReplaceLine} + kFieldSeparator + temp + kFieldSeparator + file + '\n';
  }
  for (const std::string& file : plan.removals) {
    text += std::string{kRemoveLine} + kFieldSeparator + file + '\n';
  }
  text += kRecordEnd;
  text += '\n';
  return text;
}

// A name read back from a record is used only if it would have been written.
bool IsSafeName(const fs::path& base, const std::string& name) {
  return !name.empty() && RelativeName(base, base / name) == name;
}

std::vector<std::string> Fields(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = line.find(kFieldSeparator, start);
    fields.emplace_back(line.substr(start, end - start));
    if (end == std::string_view::npos) return fields;
    start = end + 1;
  }
}

// None for a record that is cut short, damaged or not ours.
std::optional<CommitPlan> ParseRecord(const fs::path& base, std::string_view text) {
  CommitPlan plan;
  bool headed = false;
  bool ended = false;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos || ended) return std::nullopt;
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (!headed) {
      if (line != kRecordHeading) return std::nullopt;
      headed = true;
      continue;
    }
    if (line == kRecordEnd) {
      ended = true;
      continue;
    }
    const std::vector<std::string> fields = Fields(line);
    const bool rename = fields.size() == 3 && fields[0] == std::string{kReplaceLine} &&
                        IsSafeName(base, fields[1]) && IsSafeName(base, fields[2]);
    const bool removal =
        fields.size() == 2 && fields[0] == std::string{kRemoveLine} && IsSafeName(base, fields[1]);
    if (rename) {
      plan.renames.emplace_back(fields[1], fields[2]);
    } else if (removal) {
      plan.removals.push_back(fields[1]);
    } else {
      return std::nullopt;
    }
  }
  if (!ended) return std::nullopt;
  return plan;
}

// The part of a commit that runs again at start when a crash cut it short:
// every step may already have been done.
void CarryOut(const fs::path& record, const CommitPlan& plan,
              const std::function<void()>& before_step) {
  const fs::path base = record.parent_path();
  std::set<fs::path> folders;
  for (const auto& [temp, file] : plan.renames) {
    before_step();
    const fs::path from = base / temp;
    const fs::path to = base / file;
    if (::rename(from.c_str(), to.c_str()) != 0 && errno != ENOENT) {
      throw FileAccessError(to, "replace", errno);
    }
    folders.insert(to.parent_path());
  }
  for (const std::string& file : plan.removals) {
    before_step();
    const fs::path path = base / file;
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
      throw FileAccessError(path, "remove", errno);
    folders.insert(path.parent_path());
  }
  for (const fs::path& folder : folders) {
    before_step();
    FlushFolder(folder, folder);
  }
  before_step();
  if (::unlink(record.c_str()) != 0 && errno != ENOENT) {
    throw FileAccessError(record, "remove", errno);
  }
  before_step();
  FlushFolder(base, record);
}

// Writes and flushes one new content beside its file; returns the
// temporary file's path. On failure nothing of it is left.
fs::path WriteTemporary(const fs::path& file, std::span<const std::uint8_t> bytes,
                        const std::function<void()>& before_step) {
  std::string name =
      (file.parent_path() / Concat({".", file.filename().string(), ".XXXXXX"})).string();
  before_step();
  const int fd = ::mkstemp(name.data());
  if (fd < 0) throw FileAccessError(file, "create a temporary file for", errno);
  try {
    // The old file's permissions; a new file is readable by everyone, as
    // the files the game ships with are.
    struct stat old_state {};
    const mode_t mode = ::stat(file.c_str(), &old_state) == 0 ? (old_state.st_mode & 07777) : 0644;
    if (::fchmod(fd, mode) != 0) throw FileAccessError(file, "set permissions for", errno);
    before_step();
    if (!WriteAllBytes(fd, bytes)) throw FileAccessError(file, "write", errno);
    before_step();
    if (::fsync(fd) != 0) throw FileAccessError(file, "flush", errno);
  } catch (...) {
    ::close(fd);
    ::unlink(name.c_str());
    throw;
  }
  if (::close(fd) != 0) {
    const int error_number = errno;
    ::unlink(name.c_str());
    throw FileAccessError(file, "close", error_number);
  }
  return name;
}

}  // namespace

FileCommit::FileCommit(fs::path record) : record_(std::move(record)) {}

void FileCommit::Replace(const fs::path& file, std::vector<std::uint8_t> bytes) {
  if (RelativeName(record_.parent_path(), file).empty()) {
    throw GameError(Failure::InvalidCall,
                    "\"" + file.string() + "\" lies outside the folder of " + record_.string());
  }
  replacements_.push_back({file, std::move(bytes)});
}

void FileCommit::Remove(const fs::path& file) {
  if (RelativeName(record_.parent_path(), file).empty()) {
    throw GameError(Failure::InvalidCall,
                    "\"" + file.string() + "\" lies outside the folder of " + record_.string());
  }
  removals_.push_back(file);
}

void FileCommit::Run(const FileCommitHook& before_step) {
  int step = 0;
  const std::function<void()> next_step = [&] {
    if (before_step) before_step(step);
    ++step;
  };
  const fs::path base = record_.parent_path();
  CommitPlan plan;
  std::vector<fs::path> temporaries;
  try {
    std::set<fs::path> folders;
    for (const Replacement& replacement : replacements_) {
      temporaries.push_back(WriteTemporary(replacement.file, replacement.bytes, next_step));
      plan.renames.emplace_back(RelativeName(base, temporaries.back()),
                                RelativeName(base, replacement.file));
      folders.insert(replacement.file.parent_path());
    }
    for (const fs::path& file : removals_) plan.removals.push_back(RelativeName(base, file));
    // The temporary files' names must be on the disk before a record that
    // names them.
    for (const fs::path& folder : folders) {
      next_step();
      FlushFolder(folder, folder);
    }
    next_step();
    const std::string text = RecordText(plan);
    WriteFileAtomically(record_,
                        std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  } catch (...) {
    for (const fs::path& temp : temporaries) ::unlink(temp.c_str());
    throw;
  }
  CarryOut(record_, plan, next_step);
}

bool FinishFileCommit(const fs::path& record) {
  std::error_code error;
  if (!fs::is_regular_file(record, error)) return false;
  const std::vector<std::uint8_t> bytes = ReadWholeFile(record);
  const fs::path base = record.parent_path();
  const std::optional<CommitPlan> plan = ParseRecord(
      base, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (!plan) {
    // Written atomically, a record is whole or missing; one that is neither
    // was not written by a commit, and no file is changed for it.
    fs::remove(record, error);
    FlushFolder(base, record);
    return false;
  }
  CarryOut(record, *plan, [] {});
  return true;
}

}  // namespace kv
