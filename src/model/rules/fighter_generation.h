#pragma once

#include <cstdint>
#include <string>

#include "records/kibbix_record.h"
#include "util/data_path.h"

namespace kv {

// A kibbix of a breed at a level, ready to fight: generated with its natural
// moves, grown through its metamorphoses until it is of that breed (a later
// instar is reached through the earlier ones), and marked as in the match.
// The tools, benchmarks and sweeps that stage fights share it.
KibbixRecord GenerateFighter(const DataFolder& data, int breed, int level, std::uint32_t seed,
                             const std::string& name);

}  // namespace kv
