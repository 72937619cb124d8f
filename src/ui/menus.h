#pragma once

#include <string>

namespace kv {

struct Game;

// Both menus show game.ui.Menu.MenuText(1 .. count), which the caller fills
// first, run their own frame loop and return the chosen entry (1 .. count).
// Their first kUnseenMenuFrames frames take no key that answers them and no
// click, and a key down as they open answers nothing until it is let go
// (ui/unseen_menu_input.h).
// Up/W and Down/S move with wrap-around, Enter, Space or a click choose,
// Escape or a right click cancel. They own the 53 hot regions while open
// (cleared at entry and exit) and consume the key that ends them. A count
// outside 1 to 20 is a GameError; an initial selection outside 1 .. count
// starts on the nearest entry.

struct TitleMenuOptions {
  bool allow_delete = false;  // Delete returns minus the selection (not on "(EMPTY)" or "Back")
  bool show_help = false;     // the selection's MenuHelp line in a box under the menu
};

// The front end's vertical menu over page 1 of Screens (the title picture).
// Returns the entry, 0 when cancelled, or minus the entry after Delete.
int ShowTitleMenu(Game& game, int count, int initial_selection,
                  const TitleMenuOptions& options = {});

struct ListMenuOptions {
  std::string title{};           // empty for none
  bool cancel_disabled = false;  // Escape is ignored (and left in LastKey)
  int top_y = 0;                 // 0 centres the menu vertically
  bool show_help = false;        // the selection's MenuHelp line in a panel below
  bool restore_screen = false;   // put the screen under the menu back afterwards
};

// The boxed list menu used everywhere in play. Removes the markup tags of
// MenuText(1 .. count) in place. Returns the entry, or 0 when cancelled.
int ShowListMenu(Game& game, int count, int initial_selection, const ListMenuOptions& options = {});

}  // namespace kv
