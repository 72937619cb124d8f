#pragma once

namespace kv {

struct Game;
struct KibbixRecord;
struct MatchContext;
struct TurnRecord;

// Shows a resolved action in the arena view, after its opening pages and
// before its result is applied: the target slides in, the actor enters from
// its burrow, shell or the air, the move animation plays, the actor falls or
// flickers out of invisibility, and in the crowd arena the crowd cheers or
// boos. It draws copies of the two fighters as they stood when the action
// began; the records themselves are never touched. Everything seen or heard
// rolls the cosmetic dice.
void StageAction(Game& game, const MatchContext& context, const TurnRecord& result,
                 const KibbixRecord& actor, const KibbixRecord& target);

}  // namespace kv
