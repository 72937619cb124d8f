/*
 * Checks that text splits into lines at CRLF, LF or a lone CR, and that a file read from disk
 * splits likewise while a missing one raises an error carrying its path.
 */
#include "util/text_file.h"

#include <gtest/gtest.h>

#include "util/game_error.h"
#include "util/temp_folder.h"

namespace kv {
namespace {

using Lines = std::vector<std::string>;

TEST(SplitTextLines, EveryLineEnding) {
  struct Case {
    std::string text;
    Lines expected;
  };
  // A final line ending closes its line and adds no empty one: "a\rb\r" gives two lines, "\n" a
  // single empty one.
  const Case cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},  // LF then CR is two endings
      {"\n", {""}},
      {"", {}},
      {"  x \t", {"  x \t"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitTextLines(c.text), c.expected);
}

TEST(ReadTextLines, ReadsAFileAndNamesAMissingOne) {
  testing::TempFolder temp;
  EXPECT_EQ(ReadTextLines(temp.Write("str/Credits.dat", "One\r\nTwo\r\n")), (Lines{"One", "Two"}));
  const auto missing = temp.path() / "str/Ed.dat";
  try {
    ReadTextLines(missing);
    FAIL();
  } catch (const GameError& e) {
    EXPECT_EQ(e.failure(), Failure::FileNotFound);
    EXPECT_NE(std::string(e.what()).find(missing.string()), std::string::npos);
  }
}

}  // namespace
}  // namespace kv
