#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/surface.h"
#include "screens/item_list_model.h"
#include "ui/screen_stack.h"

namespace kv {

struct Game;

// What one item list screen shows: its title, how it groups its list and
// what it adds to a row and to the caption.
struct ItemListLook {
  std::string title{};
  ItemGrouping grouping{};
  std::function<std::string(const ItemEntry&)> row_suffix{};      // empty: none
  std::function<std::string(const ItemEntry&)> caption_suffix{};  // empty: none
};

// How one frame is drawn beyond the look: the selection frame's colour and
// the help line.
struct ItemFrameDraw {
  Colour selection = 0;
  std::string help{};
};

// The frame shared by the item list screens: the grouped entries of a source
// list with their paging, drawn as rows or icons, with the wheel, the
// pointer, the scroll bar and the navigation keys. The screens keep their
// own loops and actions around it.
class ItemListFrame {
 public:
  ItemListFrame(Game& game, ItemListLook look, std::function<const std::string&()> source);

  // Regroups the source list and sets the paging.
  void Rebuild();
  // Shows the pointer, drops earlier wheel turns, plays the opening sound and
  // borrows the screen beneath as every frame's background.
  void Open();
  // Gives the pointer back, clears the regions, puts the screen beneath back
  // when asked and frees it.
  void Close(bool restore_background);

  // The background, boxes, title, scroll bar, rows or cells, selection frame,
  // caption panel and help line, with the regions of this frame.
  void Draw(const ItemFrameDraw& look);
  // The help lines every screen but the inventory shows.
  std::string StandardHelp() const;
  Colour PulseGreen() const;

  // One frame's input steps, in their order.
  void FollowWheel();
  void FollowPointer();  // hover selects, a click becomes Enter
  void FollowScrollBar();
  // The keys of LastKey; a handled key is cleared. TAB regroups.
  ItemListKey FollowKeys();

  // The entry's wording as rows and captions show it.
  std::string EntryWording(const ItemEntry& e) const;
  // The selected entry, or nullptr when none is selected.
  const ItemEntry* SelectedEntry() const;
  void Speak();

  ItemListState state;
  ItemEntries entries;
  int units = 0;  // units of the source list at the last rebuild

 private:
  void DrawScrollBar();
  void DrawRows(const ItemFrameDraw& look);
  void DrawCells(const ItemFrameDraw& look);
  void DrawCell(const ItemEntry& e, int place);

  Game& game_;
  ItemListLook look_;
  std::function<const std::string&()> source_;
  bool cursor_shown_ = false;
  std::optional<BorrowedScreen> background_;
};

// Runs a script command line at the breeder's town cell, as the item
// screens change coins, items and flags.
void RunBreederCommand(Game& game, const std::string& line);

// "ADDCASH" lines for a change of coins, none beyond the 16-bit range the
// verb reads: a large amount goes as several lines.
void ChangeCoinsByCommand(Game& game, std::int32_t amount);

// The quantity prompt of the item screens: the digits typed, saturating at
// the largest int; 0 for Escape or an answer of 0.
int AskItemQuantity(Game& game, std::string_view question, std::string_view title, int x, int y,
                    int width);

}  // namespace kv
