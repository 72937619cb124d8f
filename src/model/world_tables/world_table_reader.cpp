/*
 * Splits each statement of a table text into a keyword, its values and, after the first colon
 * outside quotes, a parsed number set. The values stay raw text for the table that owns the
 * keyword, and each row keeps its file and line for later faults.
 */
#include "model/world_tables/world_table_reader.h"

#include <algorithm>

namespace kv {

namespace {

// Where the colon outside quotes stands, or npos.
std::size_t ColonOutsideQuotes(std::string_view text) {
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '"') quoted = !quoted;
    if (text[i] == ':' && !quoted) return i;
  }
  return std::string_view::npos;
}

}  // namespace

void WorldTableRow::ExpectNoValues() const {
  if (values.find_first_not_of(' ') != std::string::npos) {
    place.Fail(keyword + " takes no values before its colon");
  }
}

const NumberSet& WorldTableRow::Numbers() const {
  if (!numbers) place.Fail(keyword + " needs ':' and the numbers it applies to");
  return *numbers;
}

std::vector<WorldTableRow> ReadWorldTable(std::string_view file_name, std::string_view text) {
  std::vector<WorldTableRow> rows;
  for (const NotationStatement& statement : NotationStatements(file_name, text)) {
    const NotationPlace place(file_name, statement.line);
    const std::string_view whole = statement.text;
    // Checked before the split, because an unclosed quote would hide the colon and the row would
    // seem to have no numbers.
    if (std::count(whole.begin(), whole.end(), '"') % 2 != 0) {
      place.Fail("a quoted text is not closed");
    }
    const std::size_t colon = ColonOutsideQuotes(whole);
    const std::string_view head = whole.substr(0, colon);
    NotationCursor cursor(head, place);
    // Braced initializers run left to right, so Word() takes the keyword before Rest() copies what
    // follows it.
    WorldTableRow row{place, cursor.Word(), std::string(cursor.Rest()), std::nullopt};
    if (colon != std::string_view::npos) {
      NotationCursor numbers(whole.substr(colon + 1), place);
      if (numbers.AtEnd()) place.Fail("no numbers after the colon");
      row.numbers = numbers.Numbers();
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace kv
