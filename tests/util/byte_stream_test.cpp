/*
 * Pins down the binary layout that ByteWriter produces and ByteReader takes back. Values are
 * written one after another with no type marks, so a reader must ask for the same types in the
 * same order. Text carries a 16-bit length in front, and truth values take two bytes. Text too
 * long for that length and reads beyond the end throw GameError.
 */
#include "util/byte_stream.h"

#include <gtest/gtest.h>

#include <limits>

#include "util/game_error.h"

namespace kv {
namespace {

TEST(ByteStream, LayoutIsLittleEndianWithoutGaps) {
  ByteWriter writer;
  writer.WriteInt16(-2);
  writer.WriteInt32(0x01020304);
  writer.WriteUInt8(0xAB);
  writer.WriteBool(true);
  writer.WriteBool(false);
  writer.WriteString("Kib");
  writer.WriteFloat32(1.0f);
  // These bytes are the contract: a round trip alone would still pass if writer and reader changed
  // the layout together.
  const std::vector<std::uint8_t> expected = {
      0xFE, 0xFF,                   // -2
      0x04, 0x03, 0x02, 0x01,       // int32
      0xAB,                         // byte
      0xFF, 0xFF, 0x00, 0x00,       // true, false
      0x03, 0x00, 'K',  'i',  'b',  // text
      0x00, 0x00, 0x80, 0x3F,       // 1.0f
  };
  EXPECT_EQ(writer.bytes(), expected);
}

TEST(ByteStream, RoundTrip) {
  ByteWriter writer;
  writer.WriteUInt8(255);
  writer.WriteInt16(std::numeric_limits<std::int16_t>::min());
  writer.WriteUInt16(65535);
  writer.WriteInt32(-123456789);
  writer.WriteInt64(-9000000000LL);
  writer.WriteFloat32(-2.5f);
  writer.WriteFloat64(3.141592653589793);
  writer.WriteBool(true);
  writer.WriteString("");
  // The literal has nine characters, so a length of 10 takes in its closing zero byte; text must
  // survive both that and a byte above 127.
  writer.WriteString(std::string("caf\xE9|A:1|", 10));
  // 40,000 is more than 32,767, so the length only comes back right if it is read as unsigned.
  writer.WriteString(std::string(40000, 'x'));

  ByteReader reader(writer.Take(), "Career.dat");
  EXPECT_EQ(reader.ReadUInt8(), 255);
  EXPECT_EQ(reader.ReadInt16(), std::numeric_limits<std::int16_t>::min());
  EXPECT_EQ(reader.ReadUInt16(), 65535);
  EXPECT_EQ(reader.ReadInt32(), -123456789);
  EXPECT_EQ(reader.ReadInt64(), -9000000000LL);
  EXPECT_EQ(reader.ReadFloat32(), -2.5f);
  EXPECT_EQ(reader.ReadFloat64(), 3.141592653589793);
  EXPECT_TRUE(reader.ReadBool());
  EXPECT_EQ(reader.ReadString(), "");
  EXPECT_EQ(reader.ReadString(), std::string("caf\xE9|A:1|", 10));
  EXPECT_EQ(reader.ReadString(), std::string(40000, 'x'));
  EXPECT_TRUE(reader.AtEnd());
}

TEST(ByteStream, AnyNonZeroTruthValueReadsTrue) {
  // The first pair is 1, not the 0xFFFF that the writer stores for true.
  ByteReader reader({0x01, 0x00, 0x00, 0x00}, "Config.dat");
  EXPECT_TRUE(reader.ReadBool());
  EXPECT_FALSE(reader.ReadBool());
}

TEST(ByteStream, OverlongTextIsRefused) {
  ByteWriter writer;
  // 65,536 is one more than a 16-bit length can hold.
  EXPECT_THROW(writer.WriteString(std::string(65536, 'x')), GameError);
}

TEST(ByteStream, ReadingPastTheEndNamesFileAndOffset) {
  struct Case {
    std::vector<std::uint8_t> bytes;
    const char* offset;
  };
  // A short number; a text whose length runs past the end.
  const Case cases[] = {{{0x01, 0x02, 0x03}, "offset 2"},
                        {{0x00, 0x00, 0x05, 0x00, 'a'}, "offset 4"}};
  // Both cases read two good bytes first. Then the int32 at offset 2 finds one byte of four, or
  // the text at offset 4, after its length of 5, finds one byte of five.
  for (const Case& c : cases) {
    ByteReader reader(c.bytes, "Kennel.dat");
    try {
      reader.ReadInt16();
      if (c.bytes.size() == 3)
        reader.ReadInt32();
      else
        reader.ReadString();
      FAIL();
    } catch (const GameError& e) {
      EXPECT_EQ(e.failure(), Failure::ReadPastEnd);
      EXPECT_NE(std::string(e.what()).find("Kennel.dat"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.offset), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace kv
