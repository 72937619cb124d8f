/*
 * Compares the text made for numbers, the program version and time spans with exact expected
 * strings, mostly from tables of cases. The cases sit at the places where the wording changes,
 * such as zero, negative values, a new group of thousands or the largest number that is still
 * spelled out.
 */
#include "util/number_text.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(NumberText, PlainValues) {
  struct Case {
    double value;
    const char* expected;
  };
  // Values are shown to fifteen significant digits, which hides binary noise: 0.1 + 0.2 is stored
  // as slightly more than 0.3 and must read "0.3". Neither 1e15 nor 0.000001 may switch to an
  // exponent, and negative zero loses its sign.
  const Case cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {1234, "1234"},
      {-7, "-7"},
      {2.5, "2.5"},
      {0.5, "0.5"},
      {-0.25, "-0.25"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.333333333333333"},
      {1e15, "1000000000000000"},
      {0.000001, "0.000001"},
      {2147483647, "2147483647"},
      {-2147483648.0, "-2147483648"},
      {100.10, "100.1"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberText(c.value), c.expected) << c.value;
}

TEST(NumberText, SignsAndThousands) {
  const NumberTextOptions plus{.show_plus = true};
  const NumberTextOptions plus_minus_zero{.show_plus = true, .zero_as_minus = true};
  const NumberTextOptions thousands{.thousands = true};
  const NumberTextOptions all{.show_plus = true, .thousands = true};
  struct Case {
    double value;
    NumberTextOptions options;
    const char* expected;
  };
  // Only the whole part is grouped, so 1234567.25 gives "1,234,567.25". Numbers of exactly three
  // digits guard against a comma before the first group, and -100 against counting the sign as a
  // digit.
  const Case cases[] = {
      {5, plus, "+5"},
      {0, plus, "+0"},
      {0, plus_minus_zero, "-0"},
      {0, {.zero_as_minus = true}, "0"},  // zero as minus only with show plus
      {-3, plus, "-3"},
      {1000, {}, "1000"},
      {1000, thousands, "1,000"},
      {123, thousands, "123"},
      {999, thousands, "999"},
      {24, thousands, "24"},
      {12345, thousands, "12,345"},
      {1000000, thousands, "1,000,000"},
      {1000.5, thousands, "1,000.5"},
      {1234567.25, thousands, "1,234,567.25"},
      // The sign stays outside the groups.
      {-100000, thousands, "-100,000"},
      {-100, thousands, "-100"},
      {100000, all, "+100,000"},
      {-1000, all, "-1,000"},
      {-0.5, thousands, "-0.5"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberText(c.value, c.options), c.expected) << c.value;
}

TEST(NumberWords, Ranges) {
  struct Case {
    int n;
    const char* expected;
  };
  // Groups are joined by commas, but a final remainder below one hundred takes "and": 1100 ends in
  // ", one hundred" while 1005 ends in " and five". Exactly one billion is still spelled out,
  // anything above it becomes "over a billion", and a negative number gives empty text.
  const Case cases[] = {
      {0, "zero"},
      {7, "seven"},
      {19, "nineteen"},
      {20, "twenty"},
      {21, "twenty-one"},
      {99, "ninety-nine"},
      {100, "one hundred"},
      {110, "one hundred and ten"},
      {200, "two hundred"},
      {305, "three hundred and five"},
      {1000, "one thousand"},
      {1005, "one thousand and five"},
      {1100, "one thousand, one hundred"},
      {2300, "two thousand, three hundred"},
      {123456, "one hundred and twenty-three thousand, four hundred and fifty-six"},
      {1000021, "one million and twenty-one"},
      {1002000, "one million, two thousand"},
      {999999999,
       "nine hundred and ninety-nine million, nine hundred and ninety-nine thousand, "
       "nine hundred and ninety-nine"},
      {1000000000, "one billion"},
      {1000000001, "over a billion"},
      {2147483647, "over a billion"},
      {-1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberWords(c.n), c.expected) << c.n;
  // The second argument replaces the hyphen between tens and units.
  EXPECT_EQ(NumberWords(45, " "), "forty five");
}

TEST(VersionText, ProgramVersionAndSuffixes) {
  EXPECT_EQ(VersionText(), "v4.0.7");
  EXPECT_EQ(VersionText(0, 0, true), "v4.0.7");
  EXPECT_EQ(VersionText(2, 0), "v4.0.7 Alpha 2");
  EXPECT_EQ(VersionText(0, 3), "v4.0.7 Beta 3");
  // An alpha number above zero wins over a beta number. With alpha 0 or -1 the beta number shows,
  // while -5 suppresses the suffix even though beta is 3.
  EXPECT_EQ(VersionText(1, 3), "v4.0.7 Alpha 1");
  EXPECT_EQ(VersionText(-1, 3), "v4.0.7 Beta 3");
  EXPECT_EQ(VersionText(-5, 3), "v4.0.7");
}

TEST(DurationText, UnitsFromLargestDown) {
  using U = DurationUnit;
  struct Case {
    long long seconds;
    U finest;
    U largest;
    const char* expected;
  };
  // Units that come to zero are left out, and zero or negative spans give empty text. The largest
  // unit caps the split, so a day capped at hours reads "24 Hours"; the finest unit drops the
  // rest, so 125 seconds in minutes reads "2 Minutes". A span shorter than the finest unit falls
  // back to smaller ones, as 59 seconds does with hours.
  const Case cases[] = {
      {0, U::Second, U::Day, ""},
      {-5, U::Second, U::Day, ""},
      {1, U::Second, U::Day, "1 Second"},
      {86400 + 3600 + 60 + 1, U::Second, U::Day, "1 Day, 1 Hour, 1 Minute, 1 Second"},
      {2 * 3600 + 2 * 60 + 2, U::Second, U::Day, "2 Hours, 2 Minutes, 2 Seconds"},
      {3600, U::Second, U::Day, "1 Hour"},
      {86400, U::Second, U::Hour, "24 Hours"},
      {2 * 86400 + 5, U::Second, U::Day, "2 Days, 5 Seconds"},
      // The career slots: whole hours once there is one, else minutes, else seconds.
      {3600 + 59 * 60 + 59, U::Hour, U::Hour, "1 Hour"},
      {1500LL * 3600 + 7, U::Hour, U::Hour, "1,500 Hours"},
      {30 * 60 + 12, U::Hour, U::Hour, "30 Minutes"},
      {59, U::Hour, U::Hour, "59 Seconds"},
      {50 * 3600, U::Second, U::Hour, "50 Hours"},
      {125, U::Minute, U::Minute, "2 Minutes"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DurationText(c.seconds, c.finest, c.largest), c.expected) << c.seconds;
  }
}

}  // namespace
}  // namespace kv
