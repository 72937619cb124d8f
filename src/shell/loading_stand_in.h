#pragma once

namespace kv {

struct Game;
struct FrontEnd;

// Loads what the front end needs until the full loading sequence exists:
// the settings and the four careers, the music volume, the player portraits
// (when the data folder has them) and the title picture into Screens. Leaves
// CurrentSlot at 5 and drops keys pressed meanwhile.
void LoadFrontEndDataStandIn(Game& game, FrontEnd& front);

}  // namespace kv
