/*
 * Takes fields off the front of the bytes, clamping each read to what remains so that the offset
 * never passes the end.
 */
#include "model/files/record_reader.h"

#include <algorithm>
#include <bit>

namespace kv {

std::uint32_t RecordReader::ReadLittleEndian(std::size_t width) {
  const std::size_t present = std::min(width, remaining());
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < present; ++i) {
    // The lowest byte comes first: 34 12 gives 0x1234, and a lone 34 at the end gives 0x0034.
    value |= static_cast<std::uint32_t>(bytes_[offset_ + i]) << (8 * i);
  }
  offset_ += present;
  return value;
}

std::int16_t RecordReader::ReadInt16() {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(ReadLittleEndian(2)));
}

std::int32_t RecordReader::ReadInt32() {
  return static_cast<std::int32_t>(ReadLittleEndian(4));
}

float RecordReader::ReadFloat32() {
  return std::bit_cast<float>(ReadLittleEndian(4));
}

std::string RecordReader::ReadText() {
  const std::size_t length = static_cast<std::uint16_t>(ReadLittleEndian(2));
  const std::size_t present = std::min(length, remaining());
  // Any length bytes are already consumed here, even when no characters follow.
  if (present == 0) return {};
  std::string text(reinterpret_cast<const char*>(bytes_.data() + offset_), present);
  offset_ += present;
  return text;
}

}  // namespace kv
