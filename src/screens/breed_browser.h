#pragma once

#include <string>
#include <vector>

#include "ui/scroll_bar.h"

namespace kv {

struct Game;

// The BREED DETAILS list of the breeds the breeder in play has identified:
// sorted by discovery or name either way, lineages grouped or not, each
// breed's page a key away.
void ShowBreedBrowser(Game& game, bool restore_screen);

struct BrowserRow {
  std::string name;  // upper case
  int id = 0;
  std::string number;  // as shown; empty for a grouped later instar
};

struct BrowserOrder {
  bool by_name = false;
  bool descending = false;
  bool grouped = false;
};

// The rows for the known breeds ("|4|17|5|") in the order and numbering the
// list shows them.
std::vector<BrowserRow> BuildBrowserRows(const std::string& known, const BrowserOrder& order);

// One row's text: number, dots and name, the names ending flush at the
// right of 34 characters (32 beside a scroll bar).
std::string BrowserRowText(const BrowserRow& row, bool scroll_bar);

// The list's scroll bar for this many rows (none scrolls up to nine).
ScrollBar BreedBrowserScrollBar(int rows);

}  // namespace kv
