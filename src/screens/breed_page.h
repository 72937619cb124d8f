#pragma once

#include <string>

#include "ui/scroll_bar.h"

namespace kv {

struct Game;

// The page of one breed: its name and instar, sprite, description, ratings
// (the earlier instars' added in for four of them), rarity and designer.
// Shows any id it is given; draws over the screen and leaves it so.
void ShowBreedPage(Game& game, int breed);

// The ratings the page's bars show.
struct BreedPageRatings {
  int stage = 1;
  int strength = 0, power = 0, psyche = 0, endurance = 0;  // lineage totals
  int stamina = 0, agility = 0;                            // the breed's own
  int rarity = 0;
};
BreedPageRatings BreedRatings(const Game& game, int breed);

// The description's scroll bar for a description of this many lines.
ScrollBar BreedTextScrollBar(int lines);

}  // namespace kv
