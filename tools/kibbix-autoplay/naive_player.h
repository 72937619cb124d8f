#pragma once

#include <array>
#include <utility>
#include <vector>

#include "match/match_services.h"
#include "model/model_state.h"

namespace kv {

// A new player who knows none of the rules commands every fighter by one
// rule: the first move the command menu allows, at the first opponent the
// target lists offer; RECOVER when the lists refuse that opponent, or when
// the menu refuses every move. Never PREPARE, and no withdrawal. The
// autoplayer gives the rule to the real screens by keys; an in-process
// match asks it through `NaivePlayer`.

// What the menu and the lists have refused in the turn so far.
struct NaiveTurn {
  std::array<bool, kMoveSlotCount + 1> refused{};  // [1..5]: moves the menu refused
  int move = 0;                                    // the move tried last, 0 for none
  bool target_refused = false;                     // the lists refused its first opponent
};

// The naive command: RECOVER once the first opponent was refused, else
// the first move in the menu not refused this turn (RECOVER when none is
// left).
int NaiveAction(const KibbixRecord& fighter, const NaiveTurn& tried);

// The opponents' fighters (breeder, hand) in the order the target lists
// offer them; the naive player aims at the first.
std::vector<std::pair<int, int>> OpponentsOffered(const BreederSlots& slots, int acting_breeder);

// The rule asked of the match's own checks, as the menu and the lists
// would answer it: for matches run in process (RunMatch).
class NaivePlayer final : public PlayerActionSource {
 public:
  PlayerChoice ChoosePlayerAction(MatchContext& context, int breeder, int hand, int zone) override;
};

}  // namespace kv
