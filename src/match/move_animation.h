#pragma once

#include <string_view>

namespace kv {

struct Game;
struct KibbixRecord;
struct TurnRecord;

// Plays one resolved action in the arena view, a blocking loop of 0.03 s
// frames: the attacker's motion, the target's reaction and the overlay, with
// the move sounds. It changes only the two display copies it is given (the
// target's fall, web and fire, the attacker's fall, fire and new shields, at
// the moment they happen), never the records the match keeps. `action` is the
// move slot whose effectiveness a new shield takes; `quiet` is carried and
// unused. The last frame drawn is not presented: the caller redraws the
// arena. A motion the engine never writes plays as "NONE".
void PlayMoveAnimation(Game& game, const TurnRecord& result, KibbixRecord& attacker,
                       KibbixRecord& target, bool quiet, int action);

// Plays every entry of a "|"-separated list of move sounds at once
// ("gmdat\sfx\mov\<entry>.dat"), each on the next round-robin channel;
// "none" (any case) and empty entries play nothing.
void PlayMoveSounds(Game& game, std::string_view list);

}  // namespace kv
