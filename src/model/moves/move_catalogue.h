#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/moves/move_record.h"

namespace kv {

class Dice;

// One move as the catalogue defines it.
struct CataloguedMove {
  std::string name;                  // upper case
  std::vector<std::string> aliases;  // further names that select it
  MoveRecord record;                 // every value but MoveName, ready to copy
  // When above 0, one roll of a die of these sides is made for every record
  // built, and a 1 gives chance_record in place of record.
  int chance_sides = 0;
  MoveRecord chance_record;
  int line = 0;  // where its block starts in the data text
};

// The moves read from the catalogue text, in its order.
class MoveCatalogue {
 public:
  // Reads a text in the move notation (described at the top of
  // src/model/data/moves.txt). A fault throws GameError(BadFileFormat) naming
  // the file, the line and what is wrong.
  static MoveCatalogue FromText(std::string_view file_name, std::string_view text);

  // The move whose name or alias equals the name exactly, or nullptr.
  const CataloguedMove* Find(std::string_view name) const;
  // The move that any other name gets: one that does nothing.
  const CataloguedMove& Fallback() const { return fallback_; }
  // The catalogued moves in catalogue order, without the fallback.
  std::span<const CataloguedMove> Moves() const { return moves_; }

 private:
  std::vector<CataloguedMove> moves_;
  std::unordered_map<std::string, std::size_t> by_name_;  // names and aliases
  CataloguedMove fallback_;
};

// The catalogue text compiled into the program.
std::string_view BuiltInMoveText();

// The catalogue of the compiled-in text, read once on first use.
const MoveCatalogue& BuiltInMoves();

// The record of a move by name: the name is upper-cased (not trimmed) and
// matched exactly against the catalogue; any other name, "NOTHING" among
// them, gives the move that does nothing. MoveName keeps the name exactly as
// passed. A move with a chance part (HIBERNATE) rolls for it once.
MoveRecord GetMoveRecord(std::string_view name, Dice& dice);
MoveRecord GetMoveRecord(const MoveCatalogue& catalogue, std::string_view name, Dice& dice);

// The same without the roll: the move's fixed values only. For rules that
// describe or judge a move rather than perform it, so that a text or a
// choice does not change at random between two looks.
MoveRecord GetMoveDefinition(std::string_view name);
MoveRecord GetMoveDefinition(const MoveCatalogue& catalogue, std::string_view name);

// Whether the upper-cased motion makes the attacker leave its place in the
// animation ("FALL", "HITDIRT", "WITHDRAW_LEFT", "WITHDRAW_DOWN",
// "FAST_WITHDRAW_LEFT", "VANISH", "DETONATE").
bool MotionLeavesPlace(std::string_view motion);

}  // namespace kv
