// The one reader of the world's tables: statements over several lines, and
// faults that name the file and line instead of a number read half-way.
#include "model/world_tables/world_table_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "model/world_tables/tile_tables.h"
#include "model/world_tables/wild_population.h"
#include "model/world_tables/zone_tables.h"
#include "util/game_error.h"

namespace kv {
namespace {

TEST(WorldTableReader, SplitsKeywordValuesAndNumbersOverContinuedLines) {
  // Indented lines continue the statement above them. Inside the quotes, the colon does not end
  // the values and the # does not start a comment.
  const std::vector<WorldTableRow> rows = ReadWorldTable("t.txt",
                                                         "# a comment\n"
                                                         "cold: 9, 38-43\n"
                                                         "\n"
                                                         "travel \"A: b # c\" from 2,\n"
                                                         "    13 # the zones left\n"
                                                         "    : 1, 6\n"
                                                         "no-fishing-elsewhere \"x\"\n");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].keyword, "cold");
  // A range includes both its ends: 38-43 gives six numbers, seven with the 9.
  EXPECT_EQ(rows[0].numbers->Members(), (std::vector<int>{9, 38, 39, 40, 41, 42, 43}));
  EXPECT_EQ(rows[1].keyword, "travel");
  // The values are the raw text between keyword and colon. Each continued line is joined with one
  // space in place of its indentation, and its comment is dropped, so "2," and "13" become "2, 13"
  // and a space remains before the colon.
  EXPECT_EQ(rows[1].values, " \"A: b # c\" from 2, 13 ");
  EXPECT_EQ(rows[1].numbers->Members(), (std::vector<int>{1, 6}));
  // A statement without a colon has no number list at all, which differs from a colon with nothing
  // after it: that is a fault.
  EXPECT_FALSE(rows[2].numbers.has_value());
}

TEST(WorldTableReader, FaultsNameTheFileAndTheLineOfTheStatement) {
  struct Fault {
    const char* text;
    const char* message_start;
  };
  const Fault faults[] = {
      {"cold: 9\nhot: 40x\n", "t.txt:2: number list \"40x\""},
      {"cold: 9\nhot: 4,\n  5-3\n", "t.txt:2: number list"},
      {"hot: 4,,5\n", "t.txt:1: number list"},
      {"hot:\n", "t.txt:1: no numbers after the colon"},
      {"  hot: 4\n", "t.txt:1: an indented line before any statement"},
      {"hot: 4\n\tcold: 5\n", "t.txt:2: tab character"},
      {": 4\n", "t.txt:1: a word was expected"},
      {"hot: 99999999999\n", "t.txt:1: number list"},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.text);
    try {
      ReadWorldTable("t.txt", fault.text);
      // This is reached only when nothing was thrown. It records a failure without leaving the
      // loop, so the remaining cases still run.
      ADD_FAILURE() << "no fault reported";
    } catch (const GameError& error) {
      EXPECT_EQ(error.failure(), Failure::BadFileFormat);
      // Searching backwards from position 0 can match only at the very start, so this asks whether
      // the message begins with the expected text and leaves its ending open.
      EXPECT_EQ(std::string(error.what()).rfind(fault.message_start, 0), 0u) << error.what();
    }
  }
}

TEST(WorldTableReader, RowsCheckTheirOwnShape) {
  // Reading accepts both rows, since the reader does not judge which shape a keyword needs. The
  // fault comes when a caller asks the row for a shape it does not have.
  const std::vector<WorldTableRow> rows = ReadWorldTable("t.txt", "cold 3: 9\nmusic 7\n");
  EXPECT_THROW(rows[0].ExpectNoValues(), GameError);
  EXPECT_THROW(rows[1].Numbers(), GameError);
  // The cursor gets the row's place along with its text. The values still begin with the space
  // after the keyword, which Number has to pass over before it reads 7.
  NotationCursor values(rows[1].values, rows[1].place);
  EXPECT_EQ(values.Number(), 7);
  EXPECT_NO_THROW(values.ExpectEnd());
}

// Each table reads its own statements strictly, and names the line at fault.
TEST(WorldTableReader, EachTableRefusesWhatItDoesNotRead) {
  constexpr const char* kZoneSets =
      "no-wildlife: 50\nfixed-population: 9\nwater: 63\nfellow-viduzirs: 1\ncold: 9\n"
      "hot: 26\nrough: 2\nvery-rough: 40\nno-fishing-elsewhere \"x\"\n";
  constexpr const char* kTileSets =
      "sailable-water: 47\nblocks-world: 0\nwalkable-town: 2\nroad-world: 3\n";
  // Built by appending: a sum of the two draws a false bounds warning.
  const auto TileSetsAnd = [&](const char* more) {
    std::string text = kTileSets;
    text += more;
    return text;
  };
  struct Fault {
    // A function pointer lets one list hold cases for all three table checkers.
    void (*check)(std::string_view file_name, std::string_view text);
    std::string text;
    const char* message_start;
  };
  // The population cases pin three rules: the percentages of a row must reach 100 (60 + 30 is only
  // 90), a zone may not get a second row, and zone 113 may not have one.
  const Fault faults[] = {
      {CheckZoneTableText, std::string(kZoneSets) + "musik 7: 1\n", "z.txt:10: unknown statement"},
      {CheckZoneTableText, std::string(kZoneSets) + "cold: 3\n", "z.txt:10: cold is given twice"},
      {CheckZoneTableText, std::string(kZoneSets) + "music 7x: 1\n", "z.txt:10: unexpected 'x'"},
      {CheckZoneTableText, std::string(kZoneSets) + "music 7\n", "z.txt:10: music needs ':'"},
      {CheckZoneTableText, std::string(kZoneSets) + "backdrops \"22|2x\": 1\n",
       "z.txt:10: backdrop list"},
      {CheckZoneTableText, std::string(kZoneSets) + "travel \"t\" to 2: 1\n",
       "z.txt:10: travel needs \"from\""},
      {CheckZoneTableText, std::string(kZoneSets) + "no-fishing \"t: 1\n",
       "z.txt:10: a quoted text is not closed"},
      {CheckZoneTableText, "cold: 9\n", "z.txt:1: no no-wildlife statement"},
      {CheckTileTableText, TileSetsAnd("light 255 256 0: 5\n"),
       "z.txt:5: light levels are 0 to 255"},
      {CheckTileTableText, TileSetsAnd("edge down Wood up Wood: 5\n"),
       "z.txt:5: edge needs the surfaces"},
      {CheckTileTableText, TileSetsAnd("surface: 5\n"), "z.txt:5: a word was expected"},
      {CheckPopulationTableText, "population A 60, B 30: 1\n",
       "z.txt:1: the percentages add up to 90"},
      {CheckPopulationTableText, "population A 100: 1\npopulation B 100: 1\n",
       "z.txt:2: zone 1 out of place"},
      {CheckPopulationTableText, "population A 100: 113\n", "z.txt:1: zone 113 out of place"},
      {CheckPopulationTableText, "population A, B 100: 1\n", "z.txt:1: A needs its percentage"},
      {CheckPopulationTableText, "barred A B: 1\n", "z.txt:1: unexpected 'B'"},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.text);
    try {
      fault.check("z.txt", fault.text);
      ADD_FAILURE() << "no fault reported";
    } catch (const GameError& error) {
      EXPECT_EQ(std::string(error.what()).rfind(fault.message_start, 0), 0u) << error.what();
    }
  }
  // The base texts must pass on their own, which shows that the faults above come from the
  // appended statements.
  EXPECT_NO_THROW(CheckZoneTableText("z.txt", kZoneSets));
  EXPECT_NO_THROW(CheckTileTableText("z.txt", kTileSets));
  // The percentages give 60 + 40 = 100, and leaving out zone 2 is no fault.
  EXPECT_NO_THROW(CheckPopulationTableText("z.txt", "population A 60, B 40: 1, 3-4\n"));
}

}  // namespace
}  // namespace kv
