#pragma once

#include <string>

#include "model/model_state.h"
#include "util/data_path.h"

namespace kv {

// Mends the careers just read (MendCareerValues), checking the item lists
// against the item texts (gmdat\str\Inventory.dat and Multi.dat, which every
// item list screen reads); without either file the item lists stay as read.
// Each mended career's changes wait in model.MendedValues, and its record as
// read in model.CareersAsRead, until its play begins.
void MendLoadedCareers(ModelState& model, const DataFolder& data);

// As the slot's play begins: the one message of everything mended for the
// slot, "" when nothing was: the values mended as its career was read, and
// those of the kibbix it has lodged in the kennel (MendKennelledKibbix).
// Nothing changes yet, in memory or in a file: a save before the player is
// told still writes the career as read, so that a window closed before the
// message shows leaves it to be told at the next play.
std::string MendedValuesNotice(const ModelState& model, const DataFolder& data, int slot);

// Once the message has been shown and dismissed: from here on the slot's
// mended record is the one saved, and the kennel file is rewritten with the
// slot's kennelled kibbix mended (only when one changed, the other careers'
// entries as they are).
void MarkMendedValuesTold(ModelState& model, const DataFolder& data, int slot);

// The slot's career is made over or cleared: nothing mended in it is left to
// tell, nor its record as read to save.
void ForgetMendedValues(ModelState& model, int slot);

}  // namespace kv
