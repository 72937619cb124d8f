/*
 * Saves copies of GFXPage in a fixed set of buffers and puts them back. PushScreen and PopScreen
 * keep their order in the ScreenStack text, while a BorrowedScreen holds a buffer for its own
 * lifetime without entering the stack. Both mark a buffer as taken through its tag, so neither
 * overwrites the other's picture.
 */
#include "ui/screen_stack.h"

#include <string>

#include "ui/game.h"
#include "util/game_error.h"
#include "util/text_edit.h"

namespace kv {
namespace {

Surface& Page(Game& game, int n) {
  if (n < 1 || n > kPersistPages)
    throw GameError(Failure::OutOfRange, "There is no saved-screen buffer " + std::to_string(n));
  Surface& page = game.ui.PersistPage[n - 1];
  const Surface& screen = game.platform.GFXPage;
  // Keeps the buffer the same size as the screen, so that CopyWhole covers all of it.
  if (page.width() != screen.width() || page.height() != screen.height())
    page.Reset(screen.width(), screen.height());
  return page;
}

void CopyWhole(Surface& to, const Surface& from) {
  Blit(to, {0, 0, from.width(), from.height()}, from, {0, 0}, rop::kSrcCopy);
}

// The buffer number at the top of the stack; an empty stack is a failure.
int TopOfStack(const Game& game, const char* routine) {
  // The newest number comes first, each followed by a bar: "2|1|" has buffer 2 on top.
  const std::string& stack = game.ui.ScreenStack;
  const std::size_t bar = stack.find('|');
  int n = 0;
  if (bar != std::string::npos && bar > 0) {
    for (std::size_t i = 0; i < bar; ++i) {
      if (stack[i] < '0' || stack[i] > '9') {
        n = 0;
        break;
      }
      n = n * 10 + (stack[i] - '0');
      // Stops before a long run of digits can overflow n; the range check below then rejects it.
      if (n > kPersistPages) break;
    }
  }
  if (n < 1 || n > kPersistPages)
    throw GameError(
        Failure::InvalidCall,
        std::string(routine) + " with no saved screen on the stack (\"" + stack + "\")");
  return n;
}

}  // namespace

int FindFreePersistPage(const Game& game) {
  for (int n = 1; n <= kPersistPages; ++n)
    if (TrimBlanks(game.ui.PersistPage[n - 1].tag).empty()) return n;
  return 0;
}

void PushScreen(Game& game) {
  const int n = FindFreePersistPage(game);
  if (n == 0)
    throw GameError(Failure::OutOfRange,
                    "PushScreen with all six saved-screen buffers taken (stack \"" +
                        game.ui.ScreenStack + "\")");
  Surface& page = Page(game, n);
  // With buffer 1 already stacked, "1|" becomes "2|1|".
  game.ui.ScreenStack = std::to_string(n) + "|" + game.ui.ScreenStack;
  page.tag = kInUse;
  CopyWhole(page, game.platform.GFXPage);
}

void PopScreen(Game& game) {
  const int n = TopOfStack(game, "PopScreen");
  // The copy comes before DropScreen, which frees the buffer and removes its number.
  CopyWhole(game.platform.GFXPage, Page(game, n));
  DropScreen(game);
}

void DropScreen(Game& game) {
  const int n = TopOfStack(game, "DropScreen");
  Page(game, n).tag.clear();
  std::string& stack = game.ui.ScreenStack;
  // Erases up to and including the first bar, so "2|1|" becomes "1|".
  stack.erase(0, stack.find('|') + 1);
}

BorrowedScreen::BorrowedScreen(Game& game) : game_(game), page_(FindFreePersistPage(game)) {
  if (page_ != 0) {
    Surface& page = Page(game, page_);
    page.tag = kInUse;
    CopyWhole(page, game.platform.GFXPage);
  } else {
    // With every buffer taken, the object keeps a copy itself, so borrowing does not fail as
    // PushScreen does.
    own_ = game.platform.GFXPage;
  }
}

BorrowedScreen::~BorrowedScreen() {
  if (page_ != 0) game_.ui.PersistPage[page_ - 1].tag.clear();
}

void BorrowedScreen::Restore() {
  CopyWhole(game_.platform.GFXPage, page_ != 0 ? game_.ui.PersistPage[page_ - 1] : own_);
}

}  // namespace kv
