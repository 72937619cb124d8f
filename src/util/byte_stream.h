#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// The layout of the game's saved files: fields one after another without
// gaps, numbers little-endian in their declared width, a text as a 16-bit
// length and that many single-byte characters, a truth value as a 16-bit
// -1 (true) or 0 (false).
class ByteWriter {
 public:
  void WriteUInt8(std::uint8_t value);
  void WriteInt16(std::int16_t value);
  void WriteUInt16(std::uint16_t value);
  void WriteInt32(std::int32_t value);
  void WriteInt64(std::int64_t value);
  void WriteFloat32(float value);
  void WriteFloat64(double value);
  void WriteBool(bool value);
  // A text longer than 65535 characters throws GameError(Overflow).
  void WriteString(std::string_view text);
  void WriteBytes(std::span<const std::uint8_t> bytes);

  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }
  std::size_t size() const { return bytes_.size(); }

 private:
  void WriteLittleEndian(std::uint64_t value, int width);

  std::vector<std::uint8_t> bytes_;
};

// Reads what ByteWriter wrote. Running out of data throws
// GameError(ReadPastEnd) naming the file and the offset.
class ByteReader {
 public:
  ByteReader(std::vector<std::uint8_t> bytes, std::string file_name);

  std::uint8_t ReadUInt8();
  std::int16_t ReadInt16();
  std::uint16_t ReadUInt16();
  std::int32_t ReadInt32();
  std::int64_t ReadInt64();
  float ReadFloat32();
  double ReadFloat64();
  // Any value other than 0 reads as true, as the game's own loader did.
  bool ReadBool();
  std::string ReadString();
  std::vector<std::uint8_t> ReadBytes(std::size_t count);

  std::size_t offset() const { return offset_; }
  std::size_t remaining() const { return bytes_.size() - offset_; }
  bool AtEnd() const { return offset_ == bytes_.size(); }
  const std::string& file_name() const { return file_name_; }

 private:
  std::uint64_t ReadLittleEndian(int width);
  void Need(std::size_t count) const;

  std::vector<std::uint8_t> bytes_;
  std::string file_name_;
  std::size_t offset_ = 0;
};

}  // namespace kv
