/*
 * Turns numbers, texts and truth values into bytes and back. On both sides the multi-byte numbers
 * funnel through one little-endian routine, with signed and floating values passed as unsigned bit
 * patterns of the same width. The writer only appends; the reader owns its bytes and moves an
 * offset forward. The format stores no field types or names, so fields must be read in the order
 * and widths they were written.
 */
#include "util/byte_stream.h"

#include <bit>
#include <cstring>

#include "util/game_error.h"

namespace kv {

// The bit casts below need a 32-bit float and a 64-bit double to match their integer counterparts.
static_assert(sizeof(float) == 4 && sizeof(double) == 8, "the saved files hold IEEE numbers");

// Emits the lowest byte first whatever the machine's own byte order: 0x1234 in width 2 becomes
// 0x34, 0x12. Bits above the width are dropped.
void ByteWriter::WriteLittleEndian(std::uint64_t value, int width) {
  for (int i = 0; i < width; ++i) {
    bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  }
}

void ByteWriter::WriteUInt8(std::uint8_t value) {
  bytes_.push_back(value);
}
// A negative number travels as its two's complement pattern: -2 becomes 0xFFFE, stored as FE FF.
void ByteWriter::WriteInt16(std::int16_t value) {
  WriteLittleEndian(static_cast<std::uint16_t>(value), 2);
}
void ByteWriter::WriteUInt16(std::uint16_t value) {
  WriteLittleEndian(value, 2);
}
void ByteWriter::WriteInt32(std::int32_t value) {
  WriteLittleEndian(static_cast<std::uint32_t>(value), 4);
}
void ByteWriter::WriteInt64(std::int64_t value) {
  WriteLittleEndian(static_cast<std::uint64_t>(value), 8);
}
void ByteWriter::WriteFloat32(float value) {
  WriteLittleEndian(std::bit_cast<std::uint32_t>(value), 4);
}
void ByteWriter::WriteFloat64(double value) {
  WriteLittleEndian(std::bit_cast<std::uint64_t>(value), 8);
}
// Takes two bytes, not one: true is FF FF, false 00 00.
void ByteWriter::WriteBool(bool value) {
  WriteInt16(value ? -1 : 0);
}

void ByteWriter::WriteString(std::string_view text) {
  // Checked before the length goes out, so a refused text leaves nothing in the buffer.
  if (text.size() > 0xFFFF) {
    throw GameError(Failure::Overflow,
                    "a text of " + std::to_string(text.size()) + " characters is too long to save");
  }
  WriteUInt16(static_cast<std::uint16_t>(text.size()));
  bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void ByteWriter::WriteBytes(std::span<const std::uint8_t> bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

ByteReader::ByteReader(std::vector<std::uint8_t> bytes, std::string file_name)
    : bytes_(std::move(bytes)), file_name_(std::move(file_name)) {}

// Compares with what is left instead of adding count to the offset, so a huge count cannot
// overflow the sum. The offset never passes the end, which keeps remaining() from wrapping.
void ByteReader::Need(std::size_t count) const {
  if (count > remaining()) {
    throw GameError(Failure::ReadPastEnd, "input past end of file \"" + file_name_ +
                                              "\": " + std::to_string(count) +
                                              " bytes wanted at offset " + std::to_string(offset_) +
                                              ", " + std::to_string(remaining()) + " left");
  }
}

std::uint64_t ByteReader::ReadLittleEndian(int width) {
  // Checked before the offset moves, so a failed number read leaves the position as it was.
  Need(static_cast<std::size_t>(width));
  std::uint64_t value = 0;
  for (int i = 0; i < width; ++i) {
    // Widened before the shift: a byte would otherwise be promoted to int, too narrow for the
    // shifts of up to 56 bits that a width of 8 needs.
    value |= static_cast<std::uint64_t>(bytes_[offset_ + i]) << (8 * i);
  }
  offset_ += static_cast<std::size_t>(width);
  return value;
}

std::uint8_t ByteReader::ReadUInt8() {
  return static_cast<std::uint8_t>(ReadLittleEndian(1));
}
std::int16_t ByteReader::ReadInt16() {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(ReadLittleEndian(2)));
}
std::uint16_t ByteReader::ReadUInt16() {
  return static_cast<std::uint16_t>(ReadLittleEndian(2));
}
std::int32_t ByteReader::ReadInt32() {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(ReadLittleEndian(4)));
}
std::int64_t ByteReader::ReadInt64() {
  return static_cast<std::int64_t>(ReadLittleEndian(8));
}
float ByteReader::ReadFloat32() {
  return std::bit_cast<float>(static_cast<std::uint32_t>(ReadLittleEndian(4)));
}
double ByteReader::ReadFloat64() {
  return std::bit_cast<double>(ReadLittleEndian(8));
}
bool ByteReader::ReadBool() {
  return ReadInt16() != 0;
}

// The length is consumed first. If the characters then run out, the error reports an offset two
// bytes past the start of the field.
std::string ByteReader::ReadString() {
  const std::size_t length = ReadUInt16();
  Need(length);
  std::string text(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
  offset_ += length;
  return text;
}

// A count of 0 gives an empty result, even at the end of the data.
std::vector<std::uint8_t> ByteReader::ReadBytes(std::size_t count) {
  Need(count);
  std::vector<std::uint8_t> result(bytes_.begin() + static_cast<std::ptrdiff_t>(offset_),
                                   bytes_.begin() + static_cast<std::ptrdiff_t>(offset_ + count));
  offset_ += count;
  return result;
}

}  // namespace kv
