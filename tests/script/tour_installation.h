#pragma once

// An installation of the real program for the playthroughs and the tour:
// the program beside a data folder of links to the built data and an sdf of
// its own, so that saved careers and town copies stay out of the build's
// data folder and out of other tests' way.

#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/files/careers_file.h"
#include "run_script_tool.h"
#include "util/atomic_file.h"

namespace kv::testing {

class TourInstallation {
 public:
  explicit TourInstallation(const std::filesystem::path& root) : root_(root) {
    namespace fs = std::filesystem;
    fs::remove_all(root_);
    fs::create_directories(Gmdat() / "sdf" / "Map");
    for (const fs::directory_entry& entry : fs::directory_iterator(KV_DATA_DIR)) {
      const std::string name = entry.path().filename().string();
      if (entry.is_directory() && name != "sdf")
        fs::create_directory_symlink(entry.path(), Gmdat() / name);
    }
    // The program finds its data folder beside itself.
    std::error_code ec;
    fs::create_hard_link(fs::path(KV_BUILD_DIR) / "kibbix-viduzir", root_ / "kibbix-viduzir", ec);
    if (ec) fs::copy_file(fs::path(KV_BUILD_DIR) / "kibbix-viduzir", root_ / "kibbix-viduzir");
  }

  std::filesystem::path Root() const { return root_; }
  std::filesystem::path Gmdat() const { return root_ / "gmdat"; }
  std::string Careers() const { return (Gmdat() / "sdf" / "Career.dat").string(); }
  CareerRecords Saved() const { return DecodeCareersFile(ReadWholeFile(Careers())); }

  // The real program, headless and seeded, started in `shots` with the
  // input script; returns its exit code, its errors in `errors`.
  int Play(const std::filesystem::path& script, int seed, const std::string& shots,
           std::string& errors) const {
    namespace fs = std::filesystem;
    fs::create_directories(root_ / shots);
    const fs::path stderr_file = root_ / (shots + ".stderr.txt");
    const std::string command =
        "cd '" + (root_ / shots).string() +
        "' && env -u KV_WINDOWED -u KV_MAX_FRAMES -u KV_MAX_SECONDS -u KV_TRACE_SCREENS"
        " KV_HEADLESS=1 KV_IDLE_SECONDS=20 KV_SEED=" +
        std::to_string(seed) + " KV_INPUT_SCRIPT='" + script.string() + "' '" +
        (root_ / "kibbix-viduzir").string() + "' 2> '" + stderr_file.string() + "'";
    const int status = std::system(command.c_str());
    const std::vector<std::uint8_t> bytes = ReadWholeFile(stderr_file);
    errors.assign(bytes.begin(), bytes.end());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // kibbix-inspect run-script for the slot on this installation's careers,
  // saving them (and the town in play) back.
  ToolRun Run(int slot, const std::string& what) const {
    return RunTool(
        Careers() + " --slot " + std::to_string(slot) + " " + what + " --save " + Careers(),
        Gmdat().string());
  }

 private:
  std::filesystem::path root_;
};

inline bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace kv::testing
