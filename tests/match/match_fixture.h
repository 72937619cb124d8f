#pragma once

// Matches for the match's own tests: the engine's small arena (Rex of Ann
// in slot 1, Spot of Bob in slot 2, both BEASTIEs), a context over it, and a
// resolver that hands out prepared turn records and draws no dice.
#include <deque>
#include <functional>
#include <string>

#include "breeds/breed_lookup.h"
#include "breeds/skill_of_move.h"
#include "combat/combat_fixture.h"
#include "match/match_context.h"
#include "match/match_services.h"
#include "model/moves/move_catalogue.h"
#include "testing/dice_script.h"

namespace kv::testing {

// Returns the next prepared record, or one made from the request; changes
// no record and draws no dice.
class ScriptedResolver final : public ActionResolver {
 public:
  std::function<TurnRecord(const ActionRequest&)> make;
  std::deque<TurnRecord> queued;
  std::vector<ActionRequest> requests;

  TurnRecord Resolve(const ActionRequest& action, const BreederSlots&, Dice&) override {
    requests.push_back(action);
    if (!queued.empty()) {
      TurnRecord r = queued.front();
      queued.pop_front();
      return r;
    }
    if (make) return make(action);
    return TurnRecord(GetMoveDefinition("NOTHING"));
  }
};

// A record of the move's definition with nothing happened yet.
inline TurnRecord Turn(const std::string& move) {
  return TurnRecord(GetMoveDefinition(move));
}

// A move the BEASTIE's breed rates, so that its talents work.
inline std::string RatedMove() {
  const BreedDetails beastie = GetBreedDetails(kBeastie);
  for (const MoveSkill& m : SkillOfMoveTable()) {
    if (beastie.SkillRating[static_cast<std::size_t>(m.skill)] > 0) return std::string(m.move);
  }
  return "";
}

struct MatchArena : Arena {
  Dice dice{1};
  MatchContext context{slots, dice, {.arena = 2, .zone = 1}};

  MatchArena() {
    slots[1].ComputerControlled = kTrue;
    slots[2].ComputerControlled = kTrue;
  }
  // Rex (1/1) acts on Spot (2/1) with the action.
  void Choose(int action, FighterRef actor = {1, 1}, FighterRef target = {2, 1}) {
    context.choice = {action, actor, target, 0};
  }
  ViduzirRecord& Ann() { return slots[1]; }
  ViduzirRecord& Bob() { return slots[2]; }
};

}  // namespace kv::testing
