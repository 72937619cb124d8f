#pragma once

#include <string>
#include <vector>

#include "model/model_state.h"
#include "model/rules/career_mending.h"
#include "util/data_path.h"
#include "util/file_commit.h"

namespace kv {

// Mends the careers just read (MendCareerValues), checking the item lists
// against the item texts (gmdat\str\Inventory.dat and Multi.dat, which every
// item list screen reads); without either file the item lists stay as read.
// Each mended career's changes wait in model.MendedValues, and its record as
// read in model.CareersAsRead, until its play begins.
void MendLoadedCareers(ModelState& model, const DataFolder& data);

// As the slot's play begins: the one message of everything mended for the
// slot, "" when nothing was: the values mended as its career was read, and
// those LoadKennel mends of the kibbix it has lodged in the kennel. Nothing
// changes, in memory or in a file: until the player is told, saves write
// the career and its kennelled kibbix as read.
std::string MendedValuesNotice(const ModelState& model, const DataFolder& data, int slot);
// The same message in pages that each fit where it is shown
// (MendedValuesPages); none when nothing was mended.
std::vector<std::string> MendedValuesNoticePages(const ModelState& model, const DataFolder& data,
                                                 int slot, const MessagePageFits& fits);

// Once the message has been shown and dismissed: from here on the slot's
// mended record is the one saved, and it is saved at once, with the slot's
// kennelled kibbix mended, in one commit (the settings, the careers and,
// when one of its kibbix was mended, the kennel; the other careers and
// their entries as read until their own players are told).
void MarkMendedValuesTold(ModelState& model, const DataFolder& data, int slot,
                          const FileCommitHook& before_step = nullptr);

// The slot's career is made over or cleared: nothing mended in it is left to
// tell, nor its record as read to save.
void ForgetMendedValues(ModelState& model, int slot);

}  // namespace kv
