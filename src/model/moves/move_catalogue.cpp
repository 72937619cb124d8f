/*
 * Finds moves by name and builds from them the records that other rules work with. Names are
 * upper-cased on the way to Find, and an unknown one falls back to the move that does nothing, so
 * a caller needs no check for a missing move. GetMoveRecord may roll the dice, GetMoveDefinition
 * never does; both return copies and leave the catalogue unchanged.
 */
#include "model/moves/move_catalogue.h"

#include <array>

#include "util/dice.h"
#include "util/text_edit.h"

namespace kv {

const CataloguedMove* MoveCatalogue::Find(std::string_view name) const {
  const auto found = by_name_.find(std::string(name));
  return found == by_name_.end() ? nullptr : &moves_[found->second];
}

const MoveCatalogue& BuiltInMoves() {
  // Built on the first call, and only once even when threads race for it.
  static const MoveCatalogue catalogue = MoveCatalogue::FromText("moves.txt", BuiltInMoveText());
  return catalogue;
}

namespace {

const CataloguedMove& Lookup(const MoveCatalogue& catalogue, std::string_view name) {
  const CataloguedMove* found = catalogue.Find(UpperCase(name));
  return found != nullptr ? *found : catalogue.Fallback();
}

}  // namespace

MoveRecord GetMoveRecord(const MoveCatalogue& catalogue, std::string_view name, Dice& dice) {
  const CataloguedMove& move = Lookup(catalogue, name);
  // The dice stay untouched when a move has no chance part; with 4 sides, a roll of 1 in 4 selects
  // chance_record.
  const bool chance = move.chance_sides > 0 && dice.RollDice(move.chance_sides, 1) == 1;
  MoveRecord record = chance ? move.chance_record : move.record;
  record.MoveName = std::string(name);
  return record;
}

MoveRecord GetMoveRecord(std::string_view name, Dice& dice) {
  return GetMoveRecord(BuiltInMoves(), name, dice);
}

MoveRecord GetMoveDefinition(const MoveCatalogue& catalogue, std::string_view name) {
  MoveRecord record = Lookup(catalogue, name).record;
  record.MoveName = std::string(name);
  return record;
}

MoveRecord GetMoveDefinition(std::string_view name) {
  return GetMoveDefinition(BuiltInMoves(), name);
}

bool MotionLeavesPlace(std::string_view motion) {
  static constexpr std::array<std::string_view, 7> kLeaving = {
      "FALL",   "HITDIRT", "WITHDRAW_LEFT", "WITHDRAW_DOWN", "FAST_WITHDRAW_LEFT",
      "VANISH", "DETONATE"};
  const std::string upper = UpperCase(motion);
  // Whole names are compared, so WITHDRAW alone does not match.
  for (std::string_view leaving : kLeaving) {
    if (upper == leaving) return true;
  }
  return false;
}

}  // namespace kv
