#pragma once

#include <string>

#include "ui/scroll_bar.h"

namespace kv {

struct Game;

// The pages of a document: the file's lines wrapped to the panel, 15 lines a
// page, and the last page number.
struct DocumentPages {
  std::string wrapped;
  int last_page = 0;
};
DocumentPages LayOutDocument(Game& game, const std::string& name);
// The page bar's thumb and step for the last page number.
ScrollGeometry DocumentScrollGeometry(int last_page);

// A document ("gmdat\str\doc\<name>.dat") page by page on the paper panel,
// with a page scroll bar, the wheel and the keys; closes on Enter, Escape or
// Space. A missing file is the resolver's error; an empty one is one empty
// page.
void ShowDocument(Game& game, const std::string& name, bool restore_background);

}  // namespace kv
