/*
 * Converts between the career records and the bytes of the careers file by running one reader or
 * writer through the slots in order, and settles what counts as a free slot.
 */
#include "model/files/careers_file.h"

#include <string>

#include "model/files/record_encoding.h"
#include "util/byte_stream.h"
#include "util/game_error.h"

namespace kv {

CareerRecords DecodeCareersFile(std::span<const std::uint8_t> bytes) {
  RecordReader in(bytes);
  CareerRecords careers;
  for (ViduzirRecord& breeder : careers) breeder = ReadViduzirRecord(in);
  return careers;
}

std::vector<std::uint8_t> EncodeCareersFile(const CareerRecords& careers) {
  ByteWriter out;
  for (int slot = 1; slot <= kCareerSlotCount; ++slot) {
    // The failure kind is passed on and only the slot is added to the message, so a caller can
    // still tell an overflow by its kind.
    try {
      WriteViduzirRecord(out, careers[slot]);
    } catch (const GameError& error) {
      throw GameError(error.failure(), "career slot " + std::to_string(slot) + ": " + error.what());
    }
  }
  return out.Take();
}

bool IsFreeCareer(const ViduzirRecord& breeder) {
  return breeder.Name.empty() || breeder.Name == kFreeSlotName;
}

ViduzirRecord FreeCareer() {
  ViduzirRecord breeder;
  breeder.Name = kFreeSlotName;
  return breeder;
}

}  // namespace kv
