#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace kv {

// Reads the fields of the saved files the way the game always has: nothing
// a file holds can make it fail or read outside the bytes. A number read at
// or past the end of the bytes is 0 (one cut short by the end takes the
// bytes there are, the missing ones as 0); a text is empty there, and a text
// whose length runs past the end takes the characters that remain. The
// careers and kennel readers find the end of their files this way.
//
// The reader looks at the caller's bytes; they must outlive it.
class RecordReader {
 public:
  explicit RecordReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::int16_t ReadInt16();
  std::int32_t ReadInt32();
  float ReadFloat32();
  std::string ReadText();

  std::size_t offset() const { return offset_; }
  std::size_t remaining() const { return bytes_.size() - offset_; }
  bool AtEnd() const { return offset_ == bytes_.size(); }
  // The bytes from the current position to the end, unread.
  std::span<const std::uint8_t> Rest() const { return bytes_.subspan(offset_); }

 private:
  std::uint32_t ReadLittleEndian(std::size_t width);

  std::span<const std::uint8_t> bytes_;
  std::size_t offset_ = 0;
};

}  // namespace kv
