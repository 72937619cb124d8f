#pragma once

#include <functional>

#include "model/files/kennel_file.h"
#include "records/kibbix_record.h"
#include "util/data_path.h"

namespace kv {

// The kennel club's file, gmdat\sdf\Kennel.dat (see kennel_file.h). Every
// change rewrites the whole file in one atomic replacement, so a crash
// leaves the kennel as it was before or after the change. These change the
// kennel alone: a kibbix (or coins) moving between a career and the kennel
// changes the careers too, and goes through kennel_moves.h or a
// SavedFilesCommit, so that both files change together.

// The kennel as every screen and move reads it: each entry mended as a
// career is as it is read (MendKennelledKibbix), its record as read kept
// beside it (KennelEntry::as_read), so that no reader meets a kibbix the
// game cannot show or field.
KennelContents LoadKennel(const DataFolder& data);
void SaveKennel(const DataFolder& data, const KennelContents& kennel);

// Older versions rewrote the kennel into Temp.dat, deleted Kennel.dat and
// then renamed Temp.dat; a crash between the two left no kennel. Run at
// start: a Temp.dat that reads back as a whole kennel file, beside a missing
// or empty Kennel.dat, becomes the kennel; a Temp.dat beside a kennel that
// holds data is a rewrite that never took effect and is removed. Any other
// Temp.dat is left for KeepDamagedSavesAside.
void RecoverKennelFile(const DataFolder& data);

// The number of the owner's kennelled kibbix; owner 0 counts every entry.
int CountKennel(const DataFolder& data, int owner);

struct KennelDepositOptions {
  int owner = 0;      // the career slot 1..4 that lodges the kibbix
  bool keep = false;  // true: the hand keeps its kibbix and the kennel gets a copy
};

// Appends the kibbix after the kennel's entries; unless keep is set, its
// Breed then becomes 0 (the hand is empty). A kibbix whose Breed is 0 or
// below is not lodged. An owner outside 1..4 throws GameError(InvalidCall):
// its entry would end the kennel for every reader.
void AddToKennel(const DataFolder& data, KibbixRecord& kibbix, const KennelDepositOptions& options);

enum class KennelTake {
  Read,    // the file is not changed
  Remove,  // the entry is taken out of the file; the owner's later entries move up
};

// The owner's n-th kennelled kibbix (n from 1). When the owner has fewer
// than n (or n is below 1), a blank record (Breed 0) and no change.
KibbixRecord TakeFromKennel(const DataFolder& data, int owner, int n, KennelTake how);

// Takes every entry of the owner out; returns how many there were. The file
// is rewritten only when there was one.
int RemoveKennelEntriesOf(const DataFolder& data, int owner);

// Lets change work on each of the owner's kennelled kibbix in turn and
// rewrites the kennel once. A kibbix whose Breed change sets to 0 or below
// leaves the kennel (it would otherwise end it for every reader).
void UpdateKennelEntries(const DataFolder& data, int owner,
                         const std::function<void(KibbixRecord&)>& change);

}  // namespace kv
