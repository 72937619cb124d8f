/*
 * Checks the encoders and decoders of town maps, the world map and character files against each
 * other and against fixed byte positions. A sample record is encoded, decoded and encoded again,
 * and then the bytes are cut short or given a false length. Such input must end in a GameError
 * that names the file and, for maps, the place where the bytes ran out, never in a half-filled
 * result. Surplus bytes after a town map or a character are ignored.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/files/map_files.h"
#include "model/files/npc_file.h"
#include "model/files/record_encoding.h"
#include "util/game_error.h"
#include "util/temp_folder.h"

namespace kv {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Expects the call to throw a GameError of that failure whose message holds
// every one of the parts.
template <typename Call>
void ExpectError(Call call, Failure failure, const std::vector<std::string>& parts) {
  try {
    call();
    // Reached only when the call returned normally. An exception of another type is not caught
    // here and fails the test through the test framework.
    ADD_FAILURE() << "no error";
  } catch (const GameError& error) {
    EXPECT_EQ(error.failure(), failure) << error.what();
    for (const std::string& part : parts) {
      EXPECT_NE(std::string(error.what()).find(part), std::string::npos) << error.what();
    }
  }
}

TownCells SampleTown() {
  TownCells town;
  town.At(1, 1) = {101, 0, ""};
  town.At(50, 1) = {150, 3, "TALKER"};
  town.At(1, 2) = {151, -2, "START up"};
  town.At(25, 30) = {-7, 0, "TRIGGER SCRIPT twn\\gate"};
  // The largest 16-bit values, and a text of more than 255 characters, so that both bytes of its
  // length count.
  town.At(50, 50) = {32767, 32767, std::string(300, 'x')};
  return town;
}

TEST(TownMapFile, EmptyTextsGiveTheSmallestFileAndCellsGoRowByRow) {
  TownCells town;
  for (int y = 1; y <= 50; ++y) {
    // Gives each cell its own number, from 101 to 5050, so a swap of rows and columns cannot go
    // unnoticed.
    for (int x = 1; x <= 50; ++x) town.At(x, y).Tile = static_cast<std::int16_t>(x + 100 * y);
  }
  const Bytes bytes = EncodeTownMap(town, 12, "Jasper");
  ASSERT_EQ(bytes.size(), kSmallestTownMapSize);
  auto tile_of_record = [&](int n) {
    // With an empty text a cell takes six bytes: two numbers and the text's length, two bytes each
    // with the low byte first.
    const std::size_t at = static_cast<std::size_t>(n - 1) * 6;
    return bytes[at] | (bytes[at + 1] << 8);
  };
  EXPECT_EQ(tile_of_record(1), 101);   // (1, 1)
  EXPECT_EQ(tile_of_record(50), 150);  // (50, 1)
  EXPECT_EQ(tile_of_record(51), 201);  // (1, 2)
  // 2500 cells of six bytes end at 15000, where the two bytes of the music start; the 30 of the
  // title close the file.
  EXPECT_EQ(bytes[15000], 12);
  EXPECT_EQ(std::string(bytes.end() - 30, bytes.end()), "Jasper" + std::string(24, ' '));

  const TownMapFile map = DecodeTownMap(bytes, "t.dat");
  EXPECT_EQ(map.cells, town);
  EXPECT_EQ(map.music, 12);
  EXPECT_EQ(map.title, "Jasper" + std::string(24, ' '));
}

TEST(TownMapFile, RoundTripsByteForByteAndIgnoresWhatFollowsTheTitle) {
  const std::string title = "The thirty-character town name";  // 30, no terminator
  ASSERT_EQ(title.size(), kTownTitleLength);
  const Bytes bytes = EncodeTownMap(SampleTown(), -5, title);
  const TownMapFile map = DecodeTownMap(bytes, "t.dat");
  EXPECT_EQ(map.cells, SampleTown());
  EXPECT_EQ(map.title, title);
  EXPECT_EQ(EncodeTownMap(map.cells, map.music, map.title), bytes);

  // The extra bytes must change neither the cells nor the title, which is found by reading forward
  // and not by counting back from the end.
  Bytes longer = bytes;
  longer.insert(longer.end(), {1, 2, 3, 4, 5, 6, 7});
  EXPECT_EQ(DecodeTownMap(longer, "t.dat").cells, map.cells);
  EXPECT_EQ(DecodeTownMap(longer, "t.dat").title, title);

  // A longer title is cut, a shorter one padded; trailing blanks stay.
  EXPECT_EQ(DecodeTownMap(EncodeTownMap({}, 0, title + "EXTRA"), "t").title, title);
  EXPECT_EQ(DecodeTownMap(EncodeTownMap({}, 0, "  Mid  "), "t").title,
            "  Mid  " + std::string(23, ' '));
}

TEST(TownMapFile, AFileCutShortIsAnErrorNamingTheFileNeverAHalfMap) {
  const Bytes whole = EncodeTownMap(SampleTown(), 1, "Town");
  const std::string name = "gmdat\\map\\Jasper.dat";
  struct Cut {
    std::size_t keep;
    std::string where;
  };
  // The first cell has no text and so takes six bytes, which is why keeping seven breaks off
  // inside cell (2, 1). Dropping 32 bytes removes the title's 30 and the music's 2, and dropping
  // one leaves the title a byte short.
  const Cut cuts[] = {
      {0, "cell (1, 1)"},
      {7, "cell (2, 1)"},
      {whole.size() - 32, "the music"},
      {whole.size() - 1, "the title"},
  };
  for (const Cut& cut : cuts) {
    const Bytes bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut.keep));
    ExpectError([&] { DecodeTownMap(bytes, name); }, Failure::ReadPastEnd, {name, cut.where});
  }
  // A text whose length runs past the end.
  Bytes lying = EncodeTownMap(TownCells{}, 0, "");
  // Bytes 4 and 5 hold the first cell's text length. Together they now read 0x7FFF, or 32767, more
  // than the whole file of empty texts contains.
  lying[4] = 0xFF;
  lying[5] = 0x7F;
  ExpectError([&] { DecodeTownMap(lying, name); }, Failure::ReadPastEnd,
              {name, "the text of cell (1, 1)"});
}

TEST(WorldMapFile, RoundTripsByteForByteWithNothingAfterTheLastCell) {
  WorldCells world;
  world.At(1, 1) = {5, 9, "TOWN Jasper"};
  world.At(500, 1) = {47, 0, ""};
  world.At(1, 2) = {48, 114, "SIGN hello"};
  world.At(500, 500) = {-1, -1, "last"};
  const Bytes bytes = EncodeWorldMap(world);
  // An empty text already counts its length field in the smallest size, so only the characters are
  // added: 11 + 10 + 4 = 25.
  EXPECT_EQ(bytes.size(), kSmallestWorldMapSize + std::string("TOWN JasperSIGN hellolast").size());
  const WorldCells read = DecodeWorldMap(bytes, "w");
  EXPECT_EQ(read, world);
  EXPECT_EQ(read.At(500, 1).Zone(), 0);
  EXPECT_EQ(EncodeWorldMap(read), bytes);

  // No title follows the cells here, so the one missing byte belongs to the text of the very last
  // cell.
  const Bytes cut(bytes.begin(), bytes.end() - 1);
  ExpectError([&] { DecodeWorldMap(cut, "gmdat\\map\\world.dat"); }, Failure::ReadPastEnd,
              {"gmdat\\map\\world.dat", "cell (500, 500)"});
}

TEST(MapFiles, FoundRegardlessOfCaseAndAMissingOneIsNamed) {
  testing::TempFolder temp;
  const Bytes bytes = EncodeTownMap(SampleTown(), 2, "Jasper");
  // Stored in a different case from both names asked for below, which matters on file systems that
  // tell cases apart.
  temp.Write("gmdat/MAP/jasper.dat", std::string(bytes.begin(), bytes.end()));
  const DataFolder data(temp.path() / "gmdat");
  EXPECT_EQ(ReadTownMapFile(data, TownMapPath("JASPER")).cells, SampleTown());
  EXPECT_EQ(ReadTownMapFile(data, TownMapPath("Jasper")).music, 2);
  ExpectError([&] { ReadTownMapFile(data, TownMapPath("Nowhere")); }, Failure::FileNotFound,
              {"gmdat\\map\\Nowhere.dat"});
  ExpectError([&] { ReadWorldMapFile(data); }, Failure::FileNotFound, {"gmdat\\map\\world.dat"});
}

NpcRecord SampleNpc() {
  NpcRecord npc;
  npc.Name = "Old Tam";
  npc.Kibbix[1].Name = "Bramble";
  npc.Kibbix[1].Breed = 4;
  npc.Kibbix[1].Flags = "|TAME|";
  npc.Kibbix[2].Breed = 0;
  npc.Sprite = 17;
  return npc;
}

TEST(NpcFile, RoundTripsAndRefusesAFileCutShort) {
  const Bytes bytes = EncodeNpcFile(SampleNpc());
  // The name's length and its 7 characters, two blank kibbix records, the 7 characters of
  // "Bramble" and 6 of "|TAME|", then 2 bytes for the sprite.
  EXPECT_EQ(bytes.size(), 2 + 7 + 2 * kBlankKibbixRecordSize + 7 + 6 + 2);
  EXPECT_EQ(DecodeNpcFile(bytes, "n"), SampleNpc());

  Bytes longer = bytes;
  longer.push_back(9);
  EXPECT_EQ(DecodeNpcFile(longer, "n"), SampleNpc());

  const std::string name = "gmdat\\npc\\12.dat";
  // The cuts fall before and inside the name's length, inside the name, right after it, further on
  // in the file, and before and inside the sprite.
  for (std::size_t keep : {std::size_t{0}, std::size_t{1}, std::size_t{5}, std::size_t{9},
                           std::size_t{400}, bytes.size() - 2, bytes.size() - 1}) {
    const Bytes cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(keep));
    ExpectError([&] { DecodeNpcFile(cut, name); }, Failure::ReadPastEnd, {name});
  }
  Bytes lying = bytes;
  // The low byte stays 7, so the length becomes 0xFF07, or 65287.
  lying[1] = 0xFF;  // a name longer than the file
  ExpectError([&] { DecodeNpcFile(lying, name); }, Failure::ReadPastEnd, {name, "the name"});
  EXPECT_EQ(NpcFilePath(12), name);
}

}  // namespace
}  // namespace kv
