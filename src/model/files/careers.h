#pragma once

#include "model/model_state.h"
#include "util/data_path.h"

namespace kv {

// Reads the settings (Config.dat) and the four careers (Career.dat) at start.
// Settings not marked valid, or missing, get the defaults. A career slot the
// careers file does not hold, or whose record has no name, is a free slot
// ("(EMPTY)"): so a first start (no careers file, or an empty one) gives
// four free slots. Loading never deletes a file: a lost or emptied settings
// file costs the settings, never a career. It first tidies what a crash
// during a save can leave behind (see RecoverKennelFile).
void LoadCareers(ModelState& model, const DataFolder& data);

// Writes the settings and career slots 1..4, each file replaced whole, so a
// crash leaves each either as it was or as saved. A text too long to save
// throws GameError(Overflow) before either file is touched.
void SaveCareers(const ModelState& model, const DataFolder& data);

// Makes the slot (1..8) a free slot: a blank record named "(EMPTY)". For a
// career slot (1..4) it also takes the slot's kibbix out of the kennel and
// deletes its saved town copy. It does not save the careers; the caller
// does. A slot outside 1..8 throws GameError(OutOfRange).
void ClearCareerSlot(ModelState& model, const DataFolder& data, int slot);

// Clears the working slots 5..8 that hold the other breeders of a match.
void ClearWorkingSlots(ModelState& model);

}  // namespace kv
