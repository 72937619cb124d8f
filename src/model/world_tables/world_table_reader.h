#pragma once

// The one reader of the world's tables (zones.txt, tiles.txt,
// populations.txt in src/model/data). Every statement has the form
//     <keyword> <values>: <numbers>
// described at the top of zones.txt; this reader splits it, and the table
// that owns the keyword reads the values with a cursor that names the file
// and line of any fault.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/notation_reader.h"
#include "model/world_tables/number_set.h"

namespace kv {

struct WorldTableRow {
  NotationPlace place;
  std::string keyword;
  std::string values;                // between the keyword and the colon
  std::optional<NumberSet> numbers;  // after the colon; none without one

  // Fails unless the row has no values.
  void ExpectNoValues() const;
  // The numbers; fails for a row without a colon.
  const NumberSet& Numbers() const;
};

// The rows of a table text in file order. A fault (a tab, a statement
// without a keyword, a number list that is not whole numbers and rising
// ranges, "40x" included) throws GameError(BadFileFormat) "<file>:<line>:".
std::vector<WorldTableRow> ReadWorldTable(std::string_view file_name, std::string_view text);

}  // namespace kv
