#pragma once

// The pieces shared by the readers of the game's data notations (the move
// catalogue, the world's tables): lines without comments, statements that
// continue on indented lines, and a cursor over words, numbers and quoted
// texts whose faults name the file and line.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/world_tables/number_set.h"

namespace kv {

// Where a piece of a data file stands, for the message of a fault.
class NotationPlace {
 public:
  NotationPlace(std::string_view file_name, int line) : file_name_(file_name), line_(line) {}

  // Throws GameError(BadFileFormat) "<file>:<line>: <what>".
  [[noreturn]] void Fail(const std::string& what) const;

 private:
  std::string_view file_name_;
  int line_;
};

// Reads words, whole numbers, quoted texts and number lists from one
// statement; blanks between them are skipped.
class NotationCursor {
 public:
  NotationCursor(std::string_view text, const NotationPlace& place) : text_(text), place_(place) {}

  bool AtEnd();
  char Peek();
  bool Accept(char c);
  // Letters, digits, "-" and "_".
  std::string Word();
  std::string Quoted();
  bool NextIsNumber();
  // A whole number that fits 16 bits.
  std::int16_t Number();
  // The rest of the statement as numbers and rising ranges separated by
  // commas ("2, 11, 20-23").
  NumberSet Numbers();
  // Fails unless nothing but blanks is left.
  void ExpectEnd();
  std::string_view Rest() const { return text_.substr(pos_); }

 private:
  void SkipBlanks();

  std::string_view text_;
  std::size_t pos_ = 0;
  const NotationPlace& place_;
};

// A line that holds more than blanks and a comment: "#" outside quotes
// starts a comment; trailing blanks are cut.
struct NotationLine {
  int number = 0;  // from 1
  std::string_view text;
};

// The lines of a data file that hold something; a tab anywhere is a fault
// (indentation is made of spaces).
std::vector<NotationLine> NotationLines(std::string_view file_name, std::string_view text);

// A statement starts at the left margin and goes on over the indented lines
// below it, joined with one blank.
struct NotationStatement {
  int line = 0;  // where it starts
  std::string text;
};

std::vector<NotationStatement> NotationStatements(std::string_view file_name,
                                                  std::string_view text);

}  // namespace kv
