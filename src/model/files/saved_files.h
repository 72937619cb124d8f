#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "util/data_path.h"
#include "util/folder_lock.h"

namespace kv {

// The files the game saves, as the game names them.
inline constexpr std::string_view kSavedFolderPath = "gmdat\\sdf";
inline constexpr std::string_view kSavedTownFolderPath = "gmdat\\sdf\\map";
inline constexpr std::string_view kConfigFilePath = "gmdat\\sdf\\Config.dat";
inline constexpr std::string_view kCareersFilePath = "gmdat\\sdf\\Career.dat";
inline constexpr std::string_view kKennelFilePath = "gmdat\\sdf\\Kennel.dat";
// Where older versions of the game rewrote the kennel before putting it in
// place; a rewrite cut short there may have to be put in place at start.
inline constexpr std::string_view kKennelRewritePath = "gmdat\\sdf\\Temp.dat";

// The saved town copy of a career slot: "gmdat\sdf\map\3.dat" for slot 3.
std::string SavedTownCopyPath(int slot);

// The whole saved file; a missing one reads as no bytes, as the game
// has always treated a file it had not yet written.
std::vector<std::uint8_t> ReadSavedFile(const DataFolder& data, std::string_view game_path);

// Replaces the saved file whole (see WriteFileAtomically): after a crash at
// any moment the file holds either its old or its new bytes. Makes the
// file's folders (gmdat\sdf, gmdat\sdf\Map) when they are missing.
void WriteSavedFile(const DataFolder& data, std::string_view game_path,
                    std::span<const std::uint8_t> bytes);

// Makes the folders of the saved file's game path that are missing.
void MakeSavedFoldersOf(const DataFolder& data, std::string_view game_path);

// Removes the temporary files that a save cut short by a crash left in
// gmdat\sdf and gmdat\sdf\Map (those of a commit that was never made
// included); the saved files themselves are never touched. They may be
// another running copy's save in progress: nothing is removed unless the
// lock given is the data folder's own. Run after FinishSavedFilesCommit.
void RemoveAbandonedSaveFiles(const DataFolder& data, const FolderLock& lock);

}  // namespace kv
