/*
 * Breaks a data text into lines, joins those into statements and reads a statement piece by piece.
 * NotationLines drops comments and empty lines but keeps their count, NotationStatements folds
 * indented lines into the one above, and a NotationCursor then moves a single position forward
 * through the result. Faults are thrown through NotationPlace, so they carry file and line.
 */
#include "model/notation_reader.h"

#include <cctype>
#include <charconv>
#include <limits>

#include "util/game_error.h"

namespace kv {

namespace {

// The line without a "#" comment that stands outside quotes.
std::string_view WithoutComment(std::string_view line) {
  // Quotes are tracked per line, so in 'a "b#c" # d' the first "#" is kept and the second cuts the
  // line.
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') quoted = !quoted;
    if (line[i] == '#' && !quoted) return line.substr(0, i);
  }
  return line;
}

// Cutting "\r" as well makes a file with Windows line ends read like any other.
std::string_view TrimRight(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

}  // namespace

void NotationPlace::Fail(const std::string& what) const {
  throw GameError(Failure::BadFileFormat,
                  std::string(file_name_) + ":" + std::to_string(line_) + ": " + what);
}

void NotationCursor::SkipBlanks() {
  while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
}

bool NotationCursor::AtEnd() {
  SkipBlanks();
  return pos_ >= text_.size();
}

char NotationCursor::Peek() {
  SkipBlanks();
  // '\0' stands for the end, so Accept with an ordinary character simply fails there.
  return pos_ < text_.size() ? text_[pos_] : '\0';
}

bool NotationCursor::Accept(char c) {
  if (Peek() != c) return false;
  ++pos_;
  return true;
}

std::string NotationCursor::Word() {
  SkipBlanks();
  // The cast to unsigned char below is needed because isalnum is undefined for negative char
  // values.
  const std::size_t start = pos_;
  while (pos_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[pos_])) ||
                                 text_[pos_] == '-' || text_[pos_] == '_')) {
    ++pos_;
  }
  if (pos_ == start) place_.Fail("a word was expected at '" + std::string(Rest()) + "'");
  return std::string(text_.substr(start, pos_ - start));
}

std::string NotationCursor::Quoted() {
  if (!Accept('"')) place_.Fail("a quoted text was expected at '" + std::string(Rest()) + "'");
  // There is no escape for a quote: the text runs to the next one and keeps its blanks as written.
  const std::size_t end = text_.find('"', pos_);
  if (end == std::string_view::npos) place_.Fail("a quoted text is not closed");
  std::string result(text_.substr(pos_, end - pos_));
  pos_ = end + 1;
  return result;
}

bool NotationCursor::NextIsNumber() {
  const char c = Peek();
  return std::isdigit(static_cast<unsigned char>(c)) || c == '-';
}

std::int16_t NotationCursor::Number() {
  SkipBlanks();
  long long value = 0;
  const char* begin = text_.data() + pos_;
  const char* end = text_.data() + text_.size();
  const auto [stop, error] = std::from_chars(begin, end, value);
  // A number too large even for long long ends here too, while 40000 is read and then refused as
  // not fitting 16 bits.
  if (error != std::errc() || stop == begin) {
    place_.Fail("a whole number was expected at '" + std::string(Rest()) + "'");
  }
  if (value < std::numeric_limits<std::int16_t>::min() ||
      value > std::numeric_limits<std::int16_t>::max()) {
    place_.Fail("the number " + std::to_string(value) + " does not fit 16 bits");
  }
  pos_ += static_cast<std::size_t>(stop - begin);
  return static_cast<std::int16_t>(value);
}

NumberSet NotationCursor::Numbers() {
  const std::string_view rest = Rest();
  // The list takes the whole rest of the statement, so nothing can follow it. A fault from the
  // parser is thrown again with the place added.
  pos_ = text_.size();
  try {
    return NumberSet::Parse(rest);
  } catch (const GameError& fault) {
    place_.Fail(fault.what());
  }
}

void NotationCursor::ExpectEnd() {
  if (!AtEnd()) place_.Fail("unexpected '" + std::string(Rest()) + "'");
}

std::vector<NotationLine> NotationLines(std::string_view file_name, std::string_view text) {
  std::vector<NotationLine> lines;
  int number = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view raw = text.substr(start, end - start);
    start = end + 1;
    ++number;
    // The raw line is tested, so a tab inside a comment is a fault too.
    if (raw.find('\t') != std::string_view::npos) {
      NotationPlace(file_name, number).Fail("tab character; indent with spaces");
    }
    const std::string_view line = TrimRight(WithoutComment(raw));
    // The kept line is a view into the caller's text, which must outlive the result.
    if (!line.empty()) lines.push_back({number, line});
  }
  return lines;
}

std::vector<NotationStatement> NotationStatements(std::string_view file_name,
                                                  std::string_view text) {
  std::vector<NotationStatement> statements;
  for (const NotationLine& line : NotationLines(file_name, text)) {
    if (line.text.front() != ' ') {
      statements.push_back({line.number, std::string(line.text)});
      continue;
    }
    if (statements.empty()) {
      NotationPlace(file_name, line.number).Fail("an indented line before any statement");
    }
    // "2, 11," followed by an indented "20-23" becomes "2, 11, 20-23", still under the number of
    // the first line.
    const std::size_t from = line.text.find_first_not_of(' ');
    statements.back().text.append(" ").append(line.text.substr(from));
  }
  return statements;
}

}  // namespace kv
