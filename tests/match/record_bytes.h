#pragma once

#include <cstdint>
#include <vector>

#include "model/files/record_encoding.h"
#include "model/model_state.h"
#include "util/byte_stream.h"

namespace kv::testing {

// The breeders' records as the careers file holds them, to compare byte for
// byte.
inline std::vector<std::uint8_t> RecordBytes(const BreederSlots& slots) {
  ByteWriter out;
  for (const ViduzirRecord& breeder : slots) WriteViduzirRecord(out, breeder);
  return out.Take();
}

}  // namespace kv::testing
