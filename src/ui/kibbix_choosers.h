#pragma once

#include <string>

namespace kv {

struct Game;

// The two menus that ask the player about the kibbix of the breeder in play.
// Both fill game.ui.Menu.MenuText from entry 1 and change nothing else.

// "SELECT KIBBIX": both hands' names (an empty hand's too) and Back.
// Returns 1 or 2, or 0 for Back and Escape.
int SelectKibbix(Game& game, int first_highlighted);

struct FieldedKibbixOptions {
  int prowess_limit = 0;     // 0: none
  bool single_only = false;  // no "Field Both Kibbix"
  std::string decline_text;  // e.g. "Decline Match"
  bool no_decline = false;
};

// The fielding menu's entries: this followed by a kibbix's name, and the
// entry for both (the headless player reads them to field its pair).
inline constexpr const char* kFieldEntry = "Field ";
inline constexpr const char* kFieldBothEntry = "Field Both Kibbix";

// "CHOOSE KIBBIX": "Field <name>" for each fit hand (a kibbix, no
// chrysalis, not recovering, within the limit), "Field Both Kibbix" when both
// are fit together, and the decline entry. Returns 1, 2, 3 (both), or 0 for
// the decline entry and Escape. When the only kibbix that could be fielded
// are recovering, a message says so and what brings them back in place of
// the menu, and it returns 0; a recovering kibbix left off a menu is named
// with the same words in a message before it, which Enter closes (like every
// menu, its first frames take no key that answers it and no click, and the
// closing key answers nothing until it is let go).
int ChooseFieldedKibbix(Game& game, const FieldedKibbixOptions& options);

}  // namespace kv
