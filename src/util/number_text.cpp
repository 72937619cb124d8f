/*
 * Turns numbers, version numbers and durations into display text without changing any state.
 * NumberText builds on PlainDecimal, which gives bare digits with at most a leading minus; sign
 * choice and comma grouping are then applied to that text. NumberWords works down from millions to
 * units by calling itself on each part, with WithRemainder linking a head to what follows.
 * VersionText and DurationText send their numbers through NumberText, so they follow the same
 * format.
 */
#include "util/number_text.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "util/concat.h"

namespace kv {

namespace {

// Plain decimal text of a finite value, rounded to 15 significant digits.
std::string PlainDecimal(double value) {
  // NaN and the infinities print without an exponent, so they must leave before the parsing below,
  // which relies on finding an 'e'.
  if (std::isnan(value)) return "0";
  if (std::isinf(value)) return value > 0 ? "999999999999999" : "-999999999999999";
  // The longest output is 22 characters (sign, digit, point, 14 digits and an exponent such as
  // e+308) plus the terminator, so 40 is ample.
  char buffer[40];
  // d.dddddddddddddde+XX: 15 significant digits and the exponent.
  std::snprintf(buffer, sizeof buffer, "%.14e", value);
  std::string text(buffer);
  const bool negative = text.front() == '-';
  if (negative) text.erase(0, 1);
  const std::size_t e = text.find('e');
  const int exponent = std::atoi(text.c_str() + e + 1);
  // Joins the digit before the point to those after it, skipping the point by position. 1234.5
  // prints as 1.23450000000000e+03, which leaves the digits 12345 and the exponent 3 once the
  // zeros are stripped.
  std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  // Leaves before the sign is put back, so a negative zero loses its minus here.
  if (digits == "0") return "0";

  std::string whole;
  std::string fraction;
  if (exponent >= 0) {
    // The number of digits before the decimal point. For 1234.5 it is 4, giving "1234" and "5";
    // for 100000 the lone digit 1 is padded with five zeros to reach 6.
    const std::size_t point = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= point) {
      whole = digits + std::string(point - digits.size(), '0');
    } else {
      whole = digits.substr(0, point);
      fraction = digits.substr(point);
    }
  } else {
    whole = "0";
    // An exponent of -1 needs no zero after the point, and each step lower needs one more: 0.05
    // has the digit 5 and exponent -2, so one zero goes in front.
    fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  std::string result = negative ? "-" : "";
  result += whole;
  if (!fraction.empty()) result += "." + fraction;
  return result;
}

std::string GroupThousands(const std::string& digits) {
  std::string result;
  // The length of the short first group. With 1234567 it is 1, so commas go in before indexes 1
  // and 4: "1,234,567". When it is 0, the test on i keeps a comma from opening the text.
  const std::size_t lead = digits.size() % 3;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && i % 3 == lead) result += ',';
    result += digits[i];
  }
  return result;
}

constexpr std::array<const char*, 20> kSmall = {
    "zero",     "one",     "two",     "three",     "four",     "five",    "six",
    "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
    "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
// Indexed by the tens digit. The first two entries are never read, since numbers below 20 come
// from kSmall.
constexpr std::array<const char*, 10> kTens = {"",      "",      "twenty",  "thirty", "forty",
                                               "fifty", "sixty", "seventy", "eighty", "ninety"};

// The remainder after "thousand" or "million": " and " before a small one.
std::string WithRemainder(std::string head, int remainder, std::string_view joiner) {
  if (remainder <= 0) return head;
  return head + (remainder < 100 ? " and " : ", ") + NumberWords(remainder, joiner);
}

}  // namespace

std::string NumberText(double value, NumberTextOptions options) {
  std::string text = PlainDecimal(value);
  std::string_view sign;
  // The sign is taken off before grouping, which counts characters: "-100" would otherwise come
  // out as "-,100".
  if (!text.empty() && text.front() == '-') {
    sign = "-";
    text.erase(0, 1);
  }
  // -0 and values that round to nothing read as plain 0.
  if (text == "0") sign = {};
  // A negative value keeps its minus; only an unsigned text gets a sign here, so zero_as_minus has
  // no effect without show_plus.
  if (options.show_plus && sign.empty()) {
    sign = (text == "0" && options.zero_as_minus) ? "-" : "+";
  }
  if (options.thousands) {
    // Only the part before the point is grouped. Without a point, substr takes the whole text and
    // the tail is empty.
    const std::size_t point = text.rfind('.');
    const std::string front = text.substr(0, point);
    const std::string tail = point == std::string::npos ? "" : text.substr(point);
    text = GroupThousands(front) + tail;
  }
  return Concat({sign, text});
}

std::string NumberWords(int n, std::string_view joiner) {
  if (n < 0) return {};
  if (n < 20) return kSmall[static_cast<std::size_t>(n)];
  if (n < 100) {
    std::string words = kTens[static_cast<std::size_t>(n / 10)];
    if (n % 10 != 0) words += std::string(joiner) + kSmall[static_cast<std::size_t>(n % 10)];
    return words;
  }
  if (n == 100) return "one hundred";
  if (n < 1000) {
    std::string words = NumberWords(n / 100, joiner);
    if (n % 100 == 0) return words + " hundred";
    // The remainder is 1 to 99 here, so the call ends in one of the two branches above: 342 gives
    // "three hundred and forty-two".
    return words + " hundred and " + NumberWords(n % 100, joiner);
  }
  if (n < 1000000) {
    return WithRemainder(NumberWords(n / 1000, joiner) + " thousand", n % 1000, joiner);
  }
  if (n < 1000000000) {
    // The remainder may itself hold thousands, and the recursion spells them out: 2001100 gives
    // "two million, one thousand, one hundred".
    return WithRemainder(NumberWords(n / 1000000, joiner) + " million", n % 1000000, joiner);
  }
  if (n == 1000000000) return "one billion";
  return "over a billion";
}

std::string VersionText(int alpha, int beta, bool always_show_revision) {
  std::string text = Concat({"v", NumberText(kVersionMajor), ".", NumberText(kVersionMinor)});
  // While kVersionRevision is above 0 the first test already holds, so always_show_revision makes
  // a difference only at 0.
  if (kVersionRevision > 0 || always_show_revision) {
    text.append(".").append(NumberText(kVersionRevision));
  }
  if (alpha + beta > 0) {
    if (alpha > 0) {
      text.append(" Alpha ").append(NumberText(alpha));
    } else if (beta > 0) {
      text.append(" Beta ").append(NumberText(beta));
    }
  }
  return text;
}

std::string DurationText(long long seconds, DurationUnit finest, DurationUnit largest) {
  if (seconds <= 0) return {};
  struct Unit {
    DurationUnit unit;
    long long length;
    const char* word;
  };
  // Must run from the longest unit to the shortest, as each step divides what the one before it
  // left over.
  static constexpr std::array<Unit, 4> kUnits = {{{DurationUnit::Day, 86400, " Day"},
                                                  {DurationUnit::Hour, 3600, " Hour"},
                                                  {DurationUnit::Minute, 60, " Minute"},
                                                  {DurationUnit::Second, 1, " Second"}}};
  long long remaining = seconds;
  bool larger_all_zero = true;
  std::string text;
  for (const Unit& u : kUnits) {
    // A unit above the largest is skipped without reducing the remainder, so its time falls to the
    // next one: 90000 seconds with Hour as largest gives "25 Hours".
    if (u.unit > largest) continue;
    // Below the finest unit, counting goes on only until something has been shown. With Hour as
    // finest, 90 seconds gives "1 Minute"; the minute clears the flag, so the other 30 seconds are
    // dropped.
    if (u.unit < finest && !larger_all_zero) continue;
    const long long count = remaining / u.length;
    remaining %= u.length;
    if (count > 0) {
      larger_all_zero = false;
      text += NumberText(static_cast<double>(count), {.thousands = true});
      text += u.word;
      if (count > 1) text += "s";
      text += ", ";
    }
  }
  // Each shown unit leaves a separator behind it, so the last one is cut off.
  if (text.ends_with(", ")) text.resize(text.size() - 2);
  return text;
}

}  // namespace kv
