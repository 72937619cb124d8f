/*
 * Keeps the kennel file by loading it whole, changing the entries in memory and writing it whole
 * again. The counting, adding, taking and updating functions go through LoadKennel and SaveKennel
 * and hold nothing between calls, so a KennelContents loaded before such a change is stale after
 * it. RecoverKennelFile works on the raw files and has to run before the first save: once the
 * kennel file holds data, it drops the rewrite.
 */
#include "model/files/kennel.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "model/files/damaged_saves.h"
#include "model/files/saved_files.h"
#include "model/rules/career_mending.h"
#include "util/game_error.h"

namespace kv {

namespace fs = std::filesystem;

KennelContents LoadKennel(const DataFolder& data) {
  const std::vector<std::uint8_t> bytes = ReadSavedFile(data, kKennelFilePath);
  KennelContents kennel = DecodeKennelFile(bytes);
  for (KennelEntry& entry : kennel.entries) {
    // Copied first because the mend works in place. as_read is set only when the mend changed
    // something; without it the entry is written straight from kibbix.
    KibbixRecord as_read = entry.kibbix;
    // A list that only lost a bar is mended without a word, but its bytes
    // too wait for the owner's play, as every other mend does.
    MendKennelledKibbix(entry.kibbix);
    if (entry.kibbix != as_read) entry.as_read = std::move(as_read);
  }
  return kennel;
}

void SaveKennel(const DataFolder& data, const KennelContents& kennel) {
  WriteSavedFile(data, kKennelFilePath, EncodeKennelFile(kennel));
}

void RecoverKennelFile(const DataFolder& data) {
  if (!data.Exists(kKennelRewritePath)) return;
  const fs::path rewrite = data.Resolve(kKennelRewritePath);
  std::error_code error;
  const bool kennel_holds_data =
      data.Exists(kKennelFilePath) && fs::file_size(data.Resolve(kKennelFilePath), error) > 0;
  if (kennel_holds_data) {
    fs::remove(rewrite, error);
    return;
  }
  // Tested on its own because ReadsBackWhole counts no bytes as whole, so an empty rewrite would
  // pass for a kennel.
  if (fs::file_size(rewrite, error) == 0) return;
  // A rewrite that does not read back whole is not the kennel; it stays
  // for the careers' loading to keep aside.
  const std::vector<std::uint8_t> bytes = ReadSavedFile(data, kKennelRewritePath);
  if (!ReadsBackWhole(kKennelRewritePath, bytes)) return;
  // Through the atomic writer, so the recovered kennel is on the disk
  // before the rewrite file goes.
  WriteSavedFile(data, kKennelFilePath, bytes);
  fs::remove(rewrite, error);
}

int CountKennel(const DataFolder& data, int owner) {
  return CountKennelEntries(LoadKennel(data), owner);
}

void AddToKennel(const DataFolder& data, KibbixRecord& kibbix,
                 const KennelDepositOptions& options) {
  // The empty hand is tested before the owner, so with Breed 0 even owner 9 returns quietly
  // instead of throwing.
  if (kibbix.Breed <= 0) return;
  if (!IsKennelOwner(options.owner)) {
    throw GameError(Failure::InvalidCall, "cannot lodge a kibbix for owner " +
                                              std::to_string(options.owner) +
                                              ": the kennel keeps career slots 1 to 4");
  }
  KennelContents kennel = LoadKennel(data);
  kennel.entries.push_back(KennelEntry{static_cast<std::int16_t>(options.owner), kibbix});
  SaveKennel(data, kennel);
  // Only after the save, so that a throw from it leaves the kibbix in the hand.
  if (!options.keep) kibbix.Breed = 0;
}

KibbixRecord TakeFromKennel(const DataFolder& data, int owner, int n, KennelTake how) {
  KennelContents kennel = LoadKennel(data);
  const std::optional<std::size_t> index = FindKennelEntry(kennel, owner, n);
  if (!index) return KibbixRecord{};
  // A copy, since erasing moves later entries down over this one. It is the mended record that is
  // handed out, without as_read.
  KibbixRecord taken = kennel.entries[*index].kibbix;
  if (how == KennelTake::Remove) {
    kennel.entries.erase(kennel.entries.begin() + static_cast<std::ptrdiff_t>(*index));
    SaveKennel(data, kennel);
  }
  return taken;
}

int RemoveKennelEntriesOf(const DataFolder& data, int owner) {
  KennelContents kennel = LoadKennel(data);
  const auto removed = std::erase_if(
      kennel.entries, [owner](const KennelEntry& entry) { return entry.owner == owner; });
  if (removed > 0) SaveKennel(data, kennel);
  return static_cast<int>(removed);
}

void UpdateKennelEntries(const DataFolder& data, int owner,
                         const std::function<void(KibbixRecord&)>& change) {
  KennelContents kennel = LoadKennel(data);
  for (KennelEntry& entry : kennel.entries) {
    // as_read needs no reset here: the encoder mends it again, sees that the result differs from
    // the changed kibbix and writes the changed one.
    if (entry.owner == owner) change(entry.kibbix);
  }
  std::erase_if(kennel.entries, [](const KennelEntry& entry) { return entry.kibbix.Breed <= 0; });
  SaveKennel(data, kennel);
}

}  // namespace kv
