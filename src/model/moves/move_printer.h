#pragma once

#include <string>
#include <vector>

#include "model/moves/move_catalogue.h"
#include "model/moves/move_record.h"

namespace kv {

// The record as text, one "Field = value" line per field in declaration
// order; each weight on a line of its own ("AttackerWeights.Strength = 3"),
// texts in quotes, truth values as True or False.
std::vector<std::string> MoveRecordLines(const MoveRecord& record);
std::string PrintMoveRecord(const MoveRecord& record);

// The lines of the record that differ from a move with no values of its
// own (MoveName left out).
std::vector<std::string> MoveRecordChangedLines(const MoveRecord& record);

// The lines a lucky roll of the move's chance part changes; none for a
// move without one.
std::vector<std::string> ChanceChangedLines(const CataloguedMove& move);

// Every move of the catalogue, one block each in catalogue order: its name
// and aliases, its skill with the body-plan phrase, its prerequisite, the
// lines that differ from the defaults and, for a move with a chance part,
// the lines the lucky roll changes ("one-in 9: ..."); the move any other
// name gets closes the dump.
std::string DumpMoves(const MoveCatalogue& catalogue);

// The block of one catalogued move as DumpMoves prints it.
std::string PrintCataloguedMove(const CataloguedMove& move);

}  // namespace kv
