#include "model/files/damaged_saves.h"

#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include "model/files/careers_file.h"
#include "model/files/kennel_file.h"
#include "model/files/saved_files.h"
#include "model/files/settings_file.h"
#include "util/atomic_file.h"
#include "util/game_error.h"
#include "util/number_text.h"
#include "util/text_edit.h"

namespace kv {

namespace {

bool SamePath(std::string_view a, std::string_view b) {
  return UpperCase(std::string(a)) == UpperCase(std::string(b));
}

// A name beside the file that no earlier copy has taken.
std::string FreeAsideName(const DataFolder& data, std::string_view game_path,
                          std::string_view stamp) {
  const std::string base = std::string(game_path) + ".damaged-" + std::string(stamp);
  std::string name = base;
  for (int n = 2; data.Exists(name); ++n) name = base + "-" + NumberText(n);
  return name;
}

}  // namespace

bool ReadsBackWhole(std::string_view game_path, std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return true;
  try {
    if (SamePath(game_path, kConfigFilePath)) {
      return EncodeSettingsFile(DecodeSettingsFile(bytes)) ==
             std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    }
    if (SamePath(game_path, kCareersFilePath)) {
      return EncodeCareersFile(DecodeCareersFile(bytes)) ==
             std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    }
    // Bytes after the kennel's entries are saved again as they are, so they
    // make the kennel no less whole; a rewrite, though, must be entries
    // only to be taken for the kennel.
    const KennelContents kennel = DecodeKennelFile(bytes);
    if (SamePath(game_path, kKennelRewritePath) && !kennel.unread.empty()) return false;
    return EncodeKennelFile(kennel) == std::vector<std::uint8_t>(bytes.begin(), bytes.end());
  } catch (const GameError&) {
    return false;  // a text read back too long to write again
  }
}

std::vector<KeptAsideFile> KeepDamagedSavesAside(const DataFolder& data, std::string_view stamp) {
  std::vector<KeptAsideFile> kept;
  for (const std::string_view path : {kConfigFilePath, kCareersFilePath, kKennelFilePath}) {
    const std::vector<std::uint8_t> bytes = ReadSavedFile(data, path);
    if (ReadsBackWhole(path, bytes)) continue;
    const std::string aside = FreeAsideName(data, path, stamp);
    WriteSavedFile(data, aside, bytes);
    kept.push_back({std::string(path), aside});
  }
  // Start-up adopts a kennel rewrite that is whole; one that is not stays.
  const std::vector<std::uint8_t> rewrite_bytes = ReadSavedFile(data, kKennelRewritePath);
  if (!ReadsBackWhole(kKennelRewritePath, rewrite_bytes)) {
    const std::string aside = FreeAsideName(data, kKennelRewritePath, stamp);
    WriteSavedFile(data, aside, rewrite_bytes);
    const std::filesystem::path rewrite = data.Resolve(kKennelRewritePath);
    std::error_code error;
    std::filesystem::remove(rewrite, error);
    FlushFolder(rewrite.parent_path(), rewrite);
    kept.push_back({std::string(kKennelRewritePath), aside});
  }
  return kept;
}

std::string DamagedCopyStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

std::string KeptAsideMessage(const std::vector<KeptAsideFile>& kept) {
  std::string text;
  for (const KeptAsideFile& file : kept) {
    const std::string name = file.file.substr(file.file.rfind('\\') + 1);
    if (!text.empty()) text += " ";
    text += name + " was damaged. A copy as it was is kept in " + file.kept_as + ".";
  }
  return text;
}

}  // namespace kv
