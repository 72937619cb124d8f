#pragma once

#include <string>

namespace kv {

struct Game;
struct FrontEnd;

// What the player is told when a career goes into play before the world can
// be played.
inline constexpr const char* kWorldNotOpenText =
    "The world of Viduzir is not open yet.&NEWLINE&Your career has been saved.";

// Until the world can be played: adds the time since SessionClock to the
// breeder's play time, saves the careers, tells the player and returns with
// the music faded out.
void RunWorldLoopStandIn(Game& game, FrontEnd& front);

// Until the world's maps are read: the starting town is left unprepared.
void PrepareStartingTownStandIn(Game& game, FrontEnd& front);

}  // namespace kv
