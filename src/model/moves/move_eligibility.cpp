/*
 * Answers two separate questions: whether a breed may learn a list of moves, and whether a move
 * fits beside those a kibbix already has. The first follows each move back through its
 * prerequisites and wants a non-zero rating in every skill on the way. The second never looks at
 * skills; it weighs the candidate's fixed values against the moves in the slots. Neither changes
 * the kibbix.
 */
#include "model/moves/move_eligibility.h"

#include <string>

#include "breeds/skill_ids.h"
#include "breeds/skill_of_move.h"
#include "model/moves/move_catalogue.h"
#include "model/moves/move_prerequisites.h"
#include "model/rules/kibbix_breed.h"
#include "records/move_slot.h"
#include "util/text_edit.h"

namespace kv {

bool MayLearnMoves(const KibbixRecord& kibbix, std::string_view list) {
  return MayLearnMoves(GetKibbixBreedDetails(kibbix), list);
}

bool MayLearnMoves(const BreedDetails& breed, std::string_view list) {
  // The work list grows behind the item being read: each move's
  // prerequisites are appended to it, closed by a bar.
  std::string work(list);
  // The last item must end in a bar too, so that the find below cannot fail: "A|B" becomes "A|B|".
  if (work.empty() || work.back() != '|') work += '|';
  std::string visited = "|";
  std::size_t start = 0;
  while (start < work.size()) {
    const std::size_t bar = work.find('|', start);
    const std::string name = UpperCase(std::string_view(work).substr(start, bar - start));
    start = bar + 1;
    // The bars make this a whole-name match: CLAW is not found in |CLAWS|. Skipping visited names
    // also ends the loop when prerequisites lead back to each other.
    if (name == kNoMove || visited.find("|" + name + "|") != std::string::npos) continue;
    const int skill = SkillOfMove(name);
    if (skill == kBornOnlySkill || breed.SkillRating[skill] == 0) {
      return false;
    }
    visited += name + "|";
    work += PrerequisiteMove(name) + "|";
  }
  return true;
}

namespace {

// A slot move that can be used on a foe in the ordinary way.
bool IsPlainMove(const MoveRecord& move) {
  if (move.NeedsDownedTarget || move.NeedsBurrowedTarget || move.NotAgainstFlyer || move.Friendly) {
    return false;
  }
  // An untargeted move counts only with AreaEffect.
  return !move.Untargeted || move.AreaEffect;
}

bool IsStanceOrShow(std::string_view name) {
  return name == "DODGE" || name == "TAUNT" || name == "SHOWBOAT" || name == "DANCE" ||
         name == "PARRY";
}

}  // namespace

// The name must be in upper case for the tests on literal names below, though GetMoveDefinition
// takes any case.
bool MayTakeMove(const KibbixRecord& kibbix, std::string_view name, bool allow_friendly) {
  const MoveRecord candidate = GetMoveDefinition(name);
  if (candidate.Friendly && !allow_friendly) return false;

  const auto any_slot = [&kibbix](auto&& holds) {
    for (const MoveSlot& slot : kibbix.Moves) {
      if (holds(slot)) return true;
    }
    return false;
  };

  if (candidate.NeedsPinnedTarget && !any_slot([](const MoveSlot& slot) {
        const MoveRecord move = GetMoveDefinition(slot.Name);
        return move.MakesGrip &&
               (move.GripKind == kGripByStrength || move.GripKind == kGripByImpalement);
      })) {
    return false;
  }
  if ((candidate.NeedsDownedTarget || candidate.NeedsBurrowedTarget || candidate.NotAgainstFlyer ||
       candidate.Friendly) &&
      !any_slot([](const MoveSlot& slot) { return IsPlainMove(GetMoveDefinition(slot.Name)); })) {
    return false;
  }
  // Refused when every slot holds one of the five names in IsStanceOrShow.
  if ((name == "DODGE" || name == "PARRY") &&
      !any_slot([](const MoveSlot& slot) { return !IsStanceOrShow(slot.Name); })) {
    return false;
  }
  if (name == "DANCE" || name == "TAUNT" || name == "SHOWBOAT") return false;
  return !candidate.SelfDestructs;
}

}  // namespace kv
