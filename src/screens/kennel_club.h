#pragma once

namespace kv {

struct Game;

// KENNEL CLUB: the breeder's kennelled kibbix, sorted by one of four keys
// either way; Enter withdraws the selected one into a free hand for a
// handling charge (haggled over), Delete disowns it. The kennel and the
// careers change together: a withdrawal pays and moves the kibbix in one
// commit. Closes on Escape.
void ShowKennelClub(Game& game, bool restore_background);

}  // namespace kv
