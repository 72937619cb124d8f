// The one reader of the world's tables: statements over several lines, and
// faults that name the file and line instead of a number read half-way.
#include "model/world_table_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "util/game_error.h"

namespace kv {
namespace {

TEST(WorldTableReader, SplitsKeywordValuesAndNumbersOverContinuedLines) {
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
  EXPECT_EQ(rows[0].numbers->Members(), (std::vector<int>{9, 38, 39, 40, 41, 42, 43}));
  EXPECT_EQ(rows[1].keyword, "travel");
  EXPECT_EQ(rows[1].values, " \"A: b # c\" from 2, 13 ");
  EXPECT_EQ(rows[1].numbers->Members(), (std::vector<int>{1, 6}));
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
      ADD_FAILURE() << "no fault reported";
    } catch (const GameError& error) {
      EXPECT_EQ(error.failure(), Failure::BadFileFormat);
      EXPECT_EQ(std::string(error.what()).rfind(fault.message_start, 0), 0u) << error.what();
    }
  }
}

TEST(WorldTableReader, RowsCheckTheirOwnShape) {
  const std::vector<WorldTableRow> rows = ReadWorldTable("t.txt", "cold 3: 9\nmusic 7\n");
  EXPECT_THROW(rows[0].ExpectNoValues(), GameError);
  EXPECT_THROW(rows[1].Numbers(), GameError);
  NotationCursor values(rows[1].values, rows[1].place);
  EXPECT_EQ(values.Number(), 7);
  EXPECT_NO_THROW(values.ExpectEnd());
}

}  // namespace
}  // namespace kv
