#pragma once

namespace kv {

struct Game;

// Puts the creature and breeder screens into game.seams, over the stand-ins
// a new game or the script interpreter holds: the skill details, the
// injuries view and the injuries grid the healing and surgery verbs open.
void InstallScreens(Game& game);

}  // namespace kv
