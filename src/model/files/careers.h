#pragma once

#include <cstdint>
#include <vector>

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

// Writes the settings alone, leaving the careers file as it was last saved.
void SaveSettings(const ModelState& model, const DataFolder& data);

// Adds the settings and careers files, as SaveCareers saves them, to a
// commit that changes other saved files too.
void AddCareersToCommit(SavedFilesCommit& commit, const ModelState& model);

// Adds the career slot's (1..4) saved town copy to a commit; a slot outside
// 1..4 throws GameError(OutOfRange) before a file is touched.
void AddTownCopyToCommit(SavedFilesCommit& commit, int slot, std::vector<std::uint8_t> town_copy);

// The autosave of a career standing in a town: the settings, the careers and
// the career slot's (1..4) saved town copy in one commit, so that a crash
// never leaves a careers file that names one town beside a copy of another.
// A slot outside 1..4 throws GameError(OutOfRange) before a file is touched.
void SaveCareersAndTownCopy(const ModelState& model, const DataFolder& data, int slot,
                            std::vector<std::uint8_t> town_copy,
                            const FileCommitHook& before_step = nullptr);

// The career in the slot (1..4) dies: it is named "(EMPTY)", and its
// kennelled kibbix, its saved town copy and its place in the careers file
// go in one commit, so that a crash leaves the career alive with its kibbix
// or gone with them. The rest of the record stays in memory for the screens
// that end the play. A slot outside 1..4 throws GameError(OutOfRange).
void EndCareerInSlot(ModelState& model, const DataFolder& data, int slot,
                     const FileCommitHook& before_step = nullptr);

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
