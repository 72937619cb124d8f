#pragma once

#include "model/files/saved_files_commit.h"
#include "model/model_state.h"
#include "util/data_path.h"

namespace kv {

// Reads the settings (Config.dat) and the four careers (Career.dat) at start.
// Settings not marked valid, or missing, get the defaults. A career slot the
// careers file does not hold, or whose record has no name, is a free slot
// ("(EMPTY)"): so a first start (no careers file, or an empty one) gives
// four free slots. Loading never deletes a file: a lost or emptied settings
// file costs the settings, never a career. What a crash during a save can
// leave behind is tidied before, by RecoverInterruptedSaves. A saved file
// that does not read back whole is kept aside first (see
// KeepDamagedSavesAside; the copies are listed in model.KeptAside).
void LoadCareers(ModelState& model, const DataFolder& data);

// Writes the settings and career slots 1..4 in one commit, so a crash leaves
// both files as they were or both as saved. A text too long to save throws
// GameError(Overflow) before either file is touched.
void SaveCareers(const ModelState& model, const DataFolder& data,
                 const FileCommitHook& before_step = nullptr);

// Adds the settings and careers files, as SaveCareers saves them, to a
// commit that changes other saved files too.
void AddCareersToCommit(SavedFilesCommit& commit, const ModelState& model);

// Makes the slot (1..8) a free slot: a blank record named "(EMPTY)". For a
// career slot (1..4) it also takes the slot's kibbix out of the kennel,
// deletes its saved town copy and saves the careers, all in one commit: a
// crash leaves the career with its kibbix and town, or none of them. A slot
// outside 1..8 throws GameError(OutOfRange).
void ClearCareerSlot(ModelState& model, const DataFolder& data, int slot,
                     const FileCommitHook& before_step = nullptr);

// Clears the working slots 5..8 that hold the other breeders of a match.
void ClearWorkingSlots(ModelState& model);

}  // namespace kv
