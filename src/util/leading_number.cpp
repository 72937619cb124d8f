/*
 * Reads a number from the front of a text in a single pass, without ever failing. A cursor steps
 * over blanks and hands out one character at a time; LeadingNumber looks at the prefix to choose
 * hexadecimal, octal or signed decimal, and all three gather their digits through ReadRadix.
 * NumberAfter only picks where the reading starts.
 */
#include "util/leading_number.h"

#include <cctype>
#include <cmath>

namespace kv {

namespace {

bool IsWhitespace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Reads characters one at a time, passing over blanks wherever they stand.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}

  // Stops on the character it returns, so Take must follow a Peek to consume that character and
  // not a blank before it. The end of the text gives '\0', which is no digit, sign or letter and
  // so ends every loop.
  char Peek() {
    while (pos_ < text_.size() && IsWhitespace(text_[pos_])) ++pos_;
    return pos_ < text_.size() ? text_[pos_] : '\0';
  }
  void Take() { ++pos_; }
  bool TakeIf(char upper) {
    const char c = Peek();
    if (std::toupper(static_cast<unsigned char>(c)) != upper) return false;
    Take();
    return true;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// The 99 for other characters fails every radix. In decimal, "E" is 14 and gives -1, which leaves
// it for the exponent.
int DigitValue(char c, int radix) {
  const int u = std::toupper(static_cast<unsigned char>(c));
  int v = 99;
  if (u >= '0' && u <= '9') v = u - '0';
  if (u >= 'A' && u <= 'F') v = u - 'A' + 10;
  return v < radix ? v : -1;
}

double ReadRadix(Cursor& in, int radix) {
  double value = 0;
  for (int d = DigitValue(in.Peek(), radix); d >= 0; d = DigitValue(in.Peek(), radix)) {
    value = value * radix + d;
    in.Take();
  }
  return value;
}

double ReadExponent(Cursor& in) {
  double sign = 1;
  if (in.Peek() == '+' || in.Peek() == '-') {
    sign = in.Peek() == '-' ? -1 : 1;
    in.Take();
  }
  return sign * ReadRadix(in, 10);
}

double ReadDecimal(Cursor& in) {
  double value = ReadRadix(in, 10);
  if (in.Peek() == '.') {
    in.Take();
    double scale = 0.1;
    for (int d = DigitValue(in.Peek(), 10); d >= 0; d = DigitValue(in.Peek(), 10)) {
      value += d * scale;
      scale /= 10;
      in.Take();
    }
  }
  // "1.5E2" gives 1.5 x 100 = 150; an "E" without digits after it multiplies by 1.
  if (in.TakeIf('E') || in.TakeIf('D')) value *= std::pow(10.0, ReadExponent(in));
  return value;
}

}  // namespace

double LeadingNumber(std::string_view text) {
  Cursor in(text);
  if (in.Peek() == '&') {
    in.Take();
    if (in.TakeIf('H')) return ReadRadix(in, 16);
    if (in.TakeIf('O')) return ReadRadix(in, 8);
    return 0;
  }
  double sign = 1;
  if (in.Peek() == '+' || in.Peek() == '-') {
    sign = in.Peek() == '-' ? -1 : 1;
    in.Take();
  }
  return sign * ReadDecimal(in);
}

double NumberAfter(std::string_view text, FieldSeparator separator) {
  std::size_t at = std::string_view::npos;
  switch (separator) {
    case FieldSeparator::FirstComma:
      at = text.find(',');
      break;
    case FieldSeparator::LastComma:
      at = text.rfind(',');
      break;
    case FieldSeparator::FirstColon:
      at = text.find(':');
      break;
    case FieldSeparator::FirstSemicolon:
      at = text.find(';');
      break;
    case FieldSeparator::FirstSlash:
      at = text.find('/');
      break;
    case FieldSeparator::LastSlash:
      at = text.rfind('/');
      break;
  }
  if (at == std::string_view::npos) return LeadingNumber(text);
  // A separator at the very end leaves an empty text, which reads 0.
  return LeadingNumber(text.substr(at + 1));
}

}  // namespace kv
