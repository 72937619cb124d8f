#include "util/leading_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "util/game_error.h"
#include "util/rounding.h"

namespace kv {
namespace {

struct NumberCase {
  const char* text;
  double value;
};

TEST(LeadingNumber, ReadsTheFormsOfTheGame) {
  const NumberCase cases[] = {
      {"12,5", 12},        {"3 4", 34},  {"x1", 0},    {"", 0},      {"  -7", -7},
      {"+2.5 coins", 2.5}, {"\t\n9", 9}, {"1E2", 100}, {"1D2", 100}, {"2.5e-1", 0.25},
      {"&H10", 16},        {"&h1F", 31}, {"&O17", 15}, {"&X1", 0},   {".5", 0.5},
      {"1.2.3", 1.2},      {"- 3", -3},  {"5E", 5},    {"007", 7},   {"12abc", 12},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << c.text;
}

// Every form the separate readers of zone triggers, talent levels, breeder
// flags, chrysalis counts, markup tags, colour tags and story headings
// accepted before they shared this one, with their result. Where an old
// reader went against the general rule, the rule's value stands and the old
// one is in the comment.
TEST(LeadingNumber, ReadsEveryFormTheFormerSiteReadersAccepted) {
  const NumberCase cases[] = {
      {"12", 12},       {"+12", 12},     {"-3", -3},     {"12.5", 12.5}, {"1.", 1},
      {"+.5", 0.5},     {"-.5", -0.5},   {".", 0},       {"+", 0},       {"-", 0},
      {"45|", 45},      {"3:4", 3},      {"1,45", 1},    {"  12px", 12}, {"\t3", 3},
      {" -18", -18},    {" 3.5.1", 3.5}, {" 42 ", 42},   {"007x", 7},    {"1000000000000", 1e12},
      {"99999", 99999}, {"14 ]", 14},    {"Scene 3", 0}, {"1e3", 1000},  // was 1
      {"1 2", 12},  // was 1: blanks between digits are skipped
      {"-7|", -7},  // a talent level read 0 for a sign
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << c.text;
}

// The sites round what they read to the whole numbers their records hold.
TEST(LeadingNumber, WholeReadingsRoundHalvesToEvenAndStopAtTheRecordsRange) {
  EXPECT_EQ(NearestInt16(LeadingNumber("99999")), 32767);  // talent levels capped here too
  EXPECT_EQ(NearestInt16(LeadingNumber("-99999")), -32768);
  EXPECT_EQ(NearestInt16(LeadingNumber("2.5")), 2);
  EXPECT_EQ(NearestInt16(LeadingNumber("3.5")), 4);
  EXPECT_EQ(NearestInt16(LeadingNumber("2.7")), 3);  // a breeder flag's number read 2
  EXPECT_EQ(NearestInt16(LeadingNumber("1E999")), 32767);
  EXPECT_EQ(NearestInt(LeadingNumber("1E999")), std::numeric_limits<int>::max());
  EXPECT_EQ(NearestInt(std::nan("")), std::numeric_limits<int>::min());
  EXPECT_EQ(NearestInt(-2.5), -2);
}

TEST(LeadingNumber, FieldsStartAfterTheirSeparatorOrAtTheStart) {
  EXPECT_DOUBLE_EQ(NumberAfter("10,20,30", FieldSeparator::FirstComma), 20);
  EXPECT_DOUBLE_EQ(NumberAfter("10,20,30", FieldSeparator::LastComma), 30);
  EXPECT_DOUBLE_EQ(NumberAfter("BRAVADO:4", FieldSeparator::FirstColon), 4);
  EXPECT_DOUBLE_EQ(NumberAfter("a;7", FieldSeparator::FirstSemicolon), 7);
  EXPECT_DOUBLE_EQ(NumberAfter("1/2/3", FieldSeparator::FirstSlash), 2);
  EXPECT_DOUBLE_EQ(NumberAfter("1/2/3", FieldSeparator::LastSlash), 3);
  EXPECT_DOUBLE_EQ(NumberAfter("15", FieldSeparator::FirstComma), 15);
  EXPECT_DOUBLE_EQ(NumberAfter("x", FieldSeparator::LastSlash), 0);
}

TEST(Rounding, CheckedWidthsRoundHalvesToEvenAndRefuseWhatDoesNotFit) {
  EXPECT_EQ(Round16(2.5), 2);
  EXPECT_EQ(Round16(3.5), 4);
  EXPECT_EQ(Round16(-32768.4), -32768);
  EXPECT_EQ(Round32(2147483647.0), 2147483647);
  for (double bad : {32767.5 + 1, -32769.0, std::nan("")}) {
    try {
      Round16(bad);
      ADD_FAILURE() << bad;
    } catch (const GameError& e) {
      EXPECT_EQ(e.failure(), Failure::Overflow);
    }
  }
  EXPECT_THROW(Round32(2147483648.0), GameError);
}

}  // namespace
}  // namespace kv
