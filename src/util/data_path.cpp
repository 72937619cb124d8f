/*
 * Maps the game's backslash paths to real files on a file system that may tell letter cases apart.
 * SplitGamePath first checks the text and cuts it into components without touching the disk;
 * FindEntry then matches them one folder at a time, starting at the root. Reading demands that the
 * last component exists, while writing accepts a new name there. GamePathsUnder goes the other
 * way, from files on disk back to game paths.
 */
#include "util/data_path.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include "util/game_error.h"
#include "util/text_edit.h"

namespace kv {

namespace fs = std::filesystem;

namespace {

// In capitals because the first component is upper-cased before the comparison, so "gmdat" and
// "GmDat" both match.
constexpr std::string_view kDataFolderName = "GMDAT";

// The components after the leading "gmdat", checked for escapes.
std::vector<std::string> SplitGamePath(std::string_view game_path) {
  // Returns the error for the caller to throw, quoting the whole path as given.
  auto refuse = [&](const char* why) {
    return GameError(Failure::BadFileName,
                     "bad file name \"" + std::string(game_path) + "\": " + why);
  };
  if (game_path.empty()) throw refuse("empty");
  if (game_path.front() == '\\' || game_path.front() == '/') throw refuse("absolute path");
  if (game_path.find(':') != std::string_view::npos) throw refuse("drive or stream name");
  if (game_path.find('\0') != std::string_view::npos) throw refuse("contains a zero byte");

  std::vector<std::string> parts;
  std::string part;
  // Ends one component. Empty ones and "." are dropped, so "gmdat\.\sdf\\Map" gives gmdat, sdf,
  // Map. A ".." is refused wherever it stands, even where the path would stay inside the folder.
  auto finish = [&] {
    if (part == "..") throw refuse("leaves the data folder");
    if (!part.empty() && part != ".") parts.push_back(part);
    part.clear();
  };
  for (char c : game_path) {
    if (c == '\\' || c == '/') {
      finish();
    } else {
      part += c;
    }
  }
  // The last component has no separator after it to end it.
  finish();
  if (parts.empty() || UpperCase(parts.front()) != kDataFolderName) {
    throw refuse("not inside gmdat");
  }
  // The root already stands for gmdat, so callers get only what follows; "gmdat" alone gives an
  // empty list.
  parts.erase(parts.begin());
  return parts;
}

// The entry of folder whose name matches name regardless of case: the exact
// spelling first, else the first case-insensitive match in name order.
bool FindEntry(const fs::path& folder, const std::string& name, fs::path& found) {
  std::error_code error;
  if (fs::exists(folder / name, error)) {
    found = folder / name;
    return true;
  }
  const std::string wanted = UpperCase(name);
  std::vector<std::string> matches;
  // A folder that cannot be listed sets the error and ends the loop, which counts as no match
  // rather than an exception.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string candidate = it->path().filename().string();
    if (UpperCase(candidate) == wanted) matches.push_back(candidate);
  }
  if (matches.empty()) return false;
  // Folder listings come in no fixed order, so the smallest name is taken to make the choice
  // repeatable: of "Map" and "MAP", looked up as "map", "MAP" wins because capitals sort first.
  found = folder / *std::min_element(matches.begin(), matches.end());
  return true;
}

GameError NotFound(std::string_view game_path) {
  return GameError(Failure::FileNotFound, "file not found: \"" + std::string(game_path) + "\"");
}

// Follows the first count parts, each of which must be a folder.
fs::path ResolveFolders(const fs::path& root, const std::vector<std::string>& parts,
                        std::size_t count, std::string_view game_path) {
  fs::path current = root;
  for (std::size_t i = 0; i < count; ++i) {
    fs::path next;
    std::error_code error;
    // A plain file in the middle of a path counts as missing too, and the error names the full
    // game path, not the component that failed.
    if (!FindEntry(current, parts[i], next) || !fs::is_directory(next, error)) {
      throw NotFound(game_path);
    }
    current = std::move(next);
  }
  return current;
}

}  // namespace

DataFolder::DataFolder(fs::path gmdat_folder) : root_(std::move(gmdat_folder)) {}

fs::path DataFolder::Resolve(std::string_view game_path) const {
  const std::vector<std::string> parts = SplitGamePath(game_path);
  // Handled apart because the size minus one below would wrap around on an empty list.
  if (parts.empty()) {
    std::error_code error;
    if (!fs::is_directory(root_, error)) throw NotFound(game_path);
    return root_;
  }
  const fs::path folder = ResolveFolders(root_, parts, parts.size() - 1, game_path);
  fs::path found;
  if (!FindEntry(folder, parts.back(), found)) throw NotFound(game_path);
  return found;
}

fs::path DataFolder::ResolveForWrite(std::string_view game_path) const {
  const std::vector<std::string> parts = SplitGamePath(game_path);
  // Splitting loses a trailing separator, so it is looked for in the raw text; otherwise
  // "gmdat\sav\" would pass as a file named "sav". The split has already refused an empty path, so
  // back() has a character to read.
  if (parts.empty() || game_path.back() == '\\' || game_path.back() == '/') {
    throw GameError(Failure::BadFileName,
                    "bad file name \"" + std::string(game_path) + "\": names no file");
  }
  const fs::path folder = ResolveFolders(root_, parts, parts.size() - 1, game_path);
  fs::path found;
  // Reusing the existing spelling keeps a save from making a second file that differs only in
  // case.
  if (FindEntry(folder, parts.back(), found)) return found;
  return folder / parts.back();
}

bool DataFolder::Exists(std::string_view game_path) const {
  try {
    Resolve(game_path);
    return true;
  } catch (const GameError&) {
    return false;
  }
}

std::vector<std::string> GamePathsUnder(const DataFolder& data, std::string_view folder) {
  std::vector<std::string> paths;
  const std::string game_folder = "gmdat\\" + std::string(folder);
  // Tested first because Resolve would throw for a missing folder.
  if (!data.Exists(game_folder)) return paths;
  for (const auto& entry : fs::recursive_directory_iterator(data.Resolve(game_folder))) {
    if (!entry.is_regular_file()) continue;
    // Lexically: a linked folder of a working copy keeps its place in the tree.
    std::string relative = entry.path().lexically_relative(data.root()).generic_string();
    // Back to the game's separator, so the results can be handed to Resolve or compared with paths
    // the game spells.
    std::replace(relative.begin(), relative.end(), '/', '\\');
    paths.push_back("gmdat\\" + relative);
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

}  // namespace kv
