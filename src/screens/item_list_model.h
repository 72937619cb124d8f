#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/scroll_bar.h"

namespace kv {

class DataFolder;
struct InputState;

// One group of an item list: every unit of one name.
struct ItemEntry {
  std::string Name;
  std::string Text;    // one unit's wording (Inventory.dat)
  std::string Plural;  // the wording with a count (Multi.dat)
  std::string Value;   // one unit's coins as decimal text; only when asked for
  std::string Count;   // units of the name, decimal text
};
using ItemEntries = std::vector<ItemEntry>;

struct ItemGrouping {
  bool upper_case = false;  // the list is upper-cased before grouping
  bool with_value = false;  // Value is looked up
  // A name without its Inventory.dat or Multi.dat line is a data error; the
  // tools that report such names ask for "" instead.
  bool texts_required = true;
};

// The groups of a "|"-list (its units as BarListEntries reads them, an empty
// unit skipped) in the order of each name's first unit, names compared
// exactly. Each new name is looked up once; a name without its
// Inventory.dat or Multi.dat line is the lookup's GameError when the texts
// are required.
ItemEntries GroupItemList(const DataFolder& data, std::string_view list,
                          const ItemGrouping& grouping);

// n units of an entry as a sentence names them: "a kibbix net",
// "three kibbix nets" (the plural after n in words).
std::string CountedItemText(const ItemEntry& e, int n);

// The units of a "|"-list that name an item, as GroupItemList reads them;
// -1 for "" (a list never written to), 0 for "|".
int CountItemUnits(std::string_view list);

inline constexpr int kListView = 1;
inline constexpr int kIconView = 2;
// The icons a row of the icon view holds.
inline constexpr int kIconRowWidth = 4;

// The paging of one opening of an item list screen.
struct ItemListState {
  int ViewMode = kIconView;
  int PageSize = 8;
  int Selected = 1;
  int EntryCount = 0;  // the groups; the unit count (0 or -1) when there is none
  int TopOffset = 0;
  int MaxTopOffset = 0;
  int ThumbLength = 0;
  float ScrollStep = 0;
  int IconGap = 26;
  int Pulse = 255;
  bool PulseFalling = true;
  bool Dragging = false;
  double GrabOffset = 0;
};

// The paging values for a rebuild that found entry_count groups, keeping the
// selection within the entries. TopOffset ends within 0..MaxTopOffset, and in
// the icon view on a row boundary with the selection on the page whenever the
// selection had to be pulled back.
void SetItemPaging(ItemListState& s, int entry_count);

// The scroll unit: one entry in the list view, one row of four in the icons.
int ScrollUnit(const ItemListState& s);
bool HasScrollBar(const ItemListState& s);
// The selected entry is on the page (its frame is drawn).
bool SelectionOnPage(const ItemListState& s);

// The corner of an icon cell (1..8 on the page).
struct CellCorner {
  int x = 0;
  int y = 0;
};
CellCorner IconCellCorner(const ItemListState& s, int place);
// The corner of the selected entry's cell.
CellCorner SelectedCellCorner(const ItemListState& s);

// The frame's scroll bar, as the shared ScrollBar works it.
ScrollBarLayout ItemListScrollLayout(const ItemListState& s);
ScrollGeometry ItemListScrollGeometry(const ItemListState& s);

// One step of the pulse of the selection frame: 255 down to 200 and back.
void StepPulse(ItemListState& s);

// The wheel moves the page, never the selection. True when it moved.
bool WheelItemList(ItemListState& s, int wheel);
// The same for a list whose bar has its own places.
bool WheelItemList(ItemListState& s, const ScrollBarLayout& layout, int wheel);
// The pointer rests on the entry at this place of the page. True when the
// selection moved to it.
bool HoverItemList(ItemListState& s, int place);
// A press on the scroll bar (region 10, 11 or 12 and that region's top).
void GrabItemListBar(ItemListState& s, ScrollBarPart part, int pointer_y, int region_y);
// One frame of the bar's drag. True when the page moved.
bool DragItemListBar(ItemListState& s, int pointer_y, bool button_held);
// The presses on the bar's regions (each consumed) and the drag of a list
// whose bar has the given places. True when the page moved.
bool FollowListBar(InputState& input, ItemListState& s, const ScrollBarLayout& layout,
                   bool button_held);

// The pointer over the page's rows 1..rows (hot regions of those numbers):
// resting on one selects it, a click becomes Enter. Nothing while the bar is
// dragged. True when the selection moved.
bool FollowListPointer(InputState& input, ItemListState& s, int rows);

// What a key does to the frame.
enum class ItemListKey {
  kIgnored,  // not the frame's: left in LastKey
  kHandled,  // handled; nothing more to do (maybe nothing changed)
  kMoved,    // the selection or page moved (speak)
  kToggled,  // TAB: the view changed; the texts are regrouped (move sound)
  kAction,   // Enter or Space
  kClose,    // Escape
};
ItemListKey KeyItemList(ItemListState& s, int key);

// Whether the key's move would act (its condition holds), for the screens
// that reorder with the arrow keys.
bool ItemListKeyActs(const ItemListState& s, int key);

}  // namespace kv
