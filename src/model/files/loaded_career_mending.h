#pragma once

#include "model/model_state.h"
#include "util/data_path.h"

namespace kv {

// Mends the careers just read (MendCareerValues), checking chest items
// against the item texts (gmdat\str\Inventory.dat and Multi.dat, which the
// chest shows); without either file the chests stay as read. Each career's
// message waits in model.MendedValues until its play begins.
void MendLoadedCareers(ModelState& model, const DataFolder& data);

}  // namespace kv
