#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "model/model_state.h"
#include "records/one_based_array.h"
#include "records/viduzir_record.h"

namespace kv {

// Career.dat: the records of career slots 1 to 4, one after the other, with
// no header. Bytes after the fourth record are not read.
using CareerRecords = OneBased<ViduzirRecord, kCareerSlotCount>;

// The name that marks a free career slot.
inline constexpr std::string_view kFreeSlotName = "(EMPTY)";

// Any bytes give four records; a slot the file does not reach reads blank.
CareerRecords DecodeCareersFile(std::span<const std::uint8_t> bytes);
// A text too long to save throws GameError(Overflow) naming the slot and
// the field.
std::vector<std::uint8_t> EncodeCareersFile(const CareerRecords& careers);

// A free slot: named "(EMPTY)", or with no name at all, as a careers file
// too short to reach the slot gives it.
bool IsFreeCareer(const ViduzirRecord& breeder);

// The record of a free slot: blank, named "(EMPTY)".
ViduzirRecord FreeCareer();

}  // namespace kv
