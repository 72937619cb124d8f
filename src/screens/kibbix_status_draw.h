#pragma once

#include <string>

#include "records/kibbix_record.h"

namespace kv {

struct StatusScreen;

// " {BOLD:TRUE}+3!" when the value rose above the snapshot's, else "".
std::string GainSuffix(int now, int before);
// " (2 KOs, 1 Kill)" after the breed name; "" without knock-outs.
std::string FightRecord(const KibbixRecord& kibbix);

// One frame of the status screen on GFXPage over the saved screen, with
// the regions the frame sets.
void DrawStatusFrame(StatusScreen& s);

}  // namespace kv
