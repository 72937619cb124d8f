#pragma once

#include <string>
#include <string_view>

namespace kv {

class DataFolder;

// The move and talent text tables: one entry a line, found by the first line
// that holds "[" + name + "]" anywhere (exact, case-sensitive, file order).
// A missing entry, or a talent line without "|", is a GameError naming the
// file and the entry: every move a slot can hold and every talent has its
// line.

// Moves.dat: the phrase after the first "]", trimmed; it follows "Your kibbix ".
std::string MovePhrase(const DataFolder& data, std::string_view move);
// Talents.dat: the summary between the first "]" and the first "|", trimmed.
std::string TalentSummary(const DataFolder& data, std::string_view talent);

// Talents.dat: the text after the line's first "|", trimmed (what the talent
// does, as the teaching details say it).
std::string TalentDetail(const DataFolder& data, std::string_view talent);

}  // namespace kv
