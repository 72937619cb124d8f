/*
 * Groups a bar-separated list into counted entries and works the paging, selection and scroll bar
 * of the screens that show such lists. GroupItemList makes the entries, and SetItemPaging turns
 * their number into the limits and thumb sizes of ItemListState, which keys, pointer, wheel and
 * drag then work on. Selected is an entry number counted from 1, while TopOffset is the number of
 * entries above the page, so a page holds TopOffset + 1 to TopOffset + PageSize. A change of the
 * entry count, view or page size needs SetItemPaging again, because the steps rely on EntryCount
 * and MaxTopOffset.
 */
#include "screens/item_list_model.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/input_state.h"
#include "platform/virtual_keys.h"
#include "screens/item_texts.h"
#include "util/bar_list.h"
#include "util/data_path.h"
#include "util/number_text.h"
#include "util/numeric.h"
#include "util/text_edit.h"

namespace kv {

namespace {

// Pixels shared by the thumb and its travel: SetItemPaging sizes the thumb first and spreads the
// rest of the 264 over MaxTopOffset.
constexpr int kTrackLength = 264;

// The text files of one rebuild, each read when its first lookup comes: an
// edit made between rebuilds shows at the next one.
struct RebuildTexts {
  const DataFolder& data;
  std::optional<ItemTextTable> text, plural, value;

  // Opens a table at its first call and returns the same one afterwards, so a long list does not
  // read a file per name. A rebuild without values never opens the value file.
  const ItemTextTable& Table(std::optional<ItemTextTable>& table, const char* file) {
    if (!table) table.emplace(data, file);
    return *table;
  }
};

// Only the text and the plural can be required. A missing value line reaches ItemValueText as an
// empty text and becomes "0", whereas Value stays "" when it was not asked for.
ItemEntry NewEntry(RebuildTexts& t, const std::string& name, const ItemGrouping& g) {
  ItemEntry e{.Name = name, .Text = "", .Plural = "", .Value = "", .Count = std::string(1, '1')};
  e.Text = t.Table(t.text, kItemTextFile).Lookup(name, g.texts_required);
  e.Plural = t.Table(t.plural, kItemPluralFile).Lookup(name, g.texts_required);
  if (g.with_value) e.Value = ItemValueText(t.Table(t.value, kItemValueFile).Lookup(name, false));
  return e;
}

// The number of entries above the selection's row: for 7, (6 / 4) * 4 = 4, so its row begins with
// entry 5. Subtracting 1 first keeps entry 4 in the first row.
int RowStart(int selected) {
  return ((selected - 1) / kIconRowWidth) * kIconRowWidth;
}

bool IsAny(int key, int a, int b) {
  return key == a || key == b;
}

ItemListKey MovedOrHandled(bool moved) {
  return moved ? ItemListKey::kMoved : ItemListKey::kHandled;
}

bool StepUp(ItemListState& s) {
  if (s.ViewMode == kListView) {
    if (s.Selected <= 1) return false;
    --s.Selected;
    // The page follows only when the selection has left it at the top: with TopOffset 4, going
    // from 5 to 4 makes the offset 3.
    if (s.Selected <= s.TopOffset) s.TopOffset = s.Selected - 1;
    return true;
  }
  if (s.Selected <= kIconRowWidth) return false;
  s.Selected = Clamp(s.Selected - kIconRowWidth, 1, s.EntryCount);
  if (s.Selected <= s.TopOffset)
    s.TopOffset = Clamp(s.TopOffset - kIconRowWidth, 0, s.MaxTopOffset);
  return true;
}

bool StepDown(ItemListState& s) {
  if (s.ViewMode == kListView) {
    if (s.Selected >= s.EntryCount) return false;
    ++s.Selected;
    if (s.Selected > s.TopOffset + s.PageSize) s.TopOffset = s.Selected - s.PageSize;
    return true;
  }
  // With 10 entries the last full row ends at 8, so 9 and 10 have no row below. From 7 the step
  // would reach 11 and is cut to 10, which is another column.
  if (s.Selected > (s.EntryCount / kIconRowWidth) * kIconRowWidth) return false;
  s.Selected = Clamp(s.Selected + kIconRowWidth, 1, s.EntryCount);
  if (s.Selected > s.TopOffset + s.PageSize)
    s.TopOffset = Clamp(s.TopOffset + kIconRowWidth, 0, s.MaxTopOffset);
  return true;
}

bool StepPageUp(ItemListState& s) {
  if (s.ViewMode == kIconView) return StepUp(s);
  if (s.Selected <= 1) return false;
  // The step is a fixed 8 and does not follow PageSize. Near the top it is cut short, so 5 goes to
  // 1.
  s.Selected = std::max(s.Selected - 8, 1);
  if (s.Selected <= s.TopOffset) s.TopOffset = s.Selected - 1;
  return true;
}

bool StepPageDown(ItemListState& s) {
  if (s.ViewMode == kIconView) return StepDown(s);
  if (s.Selected >= s.EntryCount) return false;
  s.Selected = std::min(s.Selected + 8, s.EntryCount);
  if (s.Selected > s.TopOffset + s.PageSize) s.TopOffset = s.Selected - s.PageSize;
  return true;
}

bool StepLeft(ItemListState& s) {
  // Left stays within its row: entries 1, 5 and 9 give remainder 0 and are refused.
  if (s.ViewMode == kListView || (s.Selected - 1) % kIconRowWidth <= 0) return false;
  --s.Selected;
  return true;
}

bool StepRight(ItemListState& s) {
  // Entries 4, 8 and 12 end a row. The count is tested as well because the last row may be short.
  if (s.ViewMode == kListView || s.Selected % kIconRowWidth <= 0 || s.Selected >= s.EntryCount)
    return false;
  ++s.Selected;
  return true;
}

void ToggleView(ItemListState& s) {
  // Each value flips by subtraction from a fixed sum: the view between 1 and 2, the page size
  // between 8 and 9. Both must change before SetItemPaging, which reads them.
  s.ViewMode = 3 - s.ViewMode;
  s.PageSize = 17 - s.PageSize;
  SetItemPaging(s, s.EntryCount);
  // The list view may start at any entry and keeps its offset if that is in range. The icon view
  // must start on a row, so it takes the selection's row, or an earlier one near the end.
  s.TopOffset = s.ViewMode == kListView ? Clamp(s.TopOffset, 0, s.MaxTopOffset)
                                        : Clamp(RowStart(s.Selected), 0, s.MaxTopOffset);
}

ScrollState BarState(const ItemListState& s) {
  return {.offset = s.TopOffset, .dragging = s.Dragging, .grab = s.GrabOffset};
}

// All three values come back together, since the drag and its grab point must last from one frame
// to the next.
void TakeBarState(ItemListState& s, const ScrollState& b) {
  s.TopOffset = b.offset;
  s.Dragging = b.dragging;
  s.GrabOffset = b.grab;
}

}  // namespace

std::string CountedItemText(const ItemEntry& e, int n) {
  if (n > 1) return NumberWords(n, "-") + " " + e.Plural;
  return ArticleFor(e.Text) + " " + e.Text;
}

int CountItemUnits(std::string_view list) {
  if (list.empty()) return -1;
  const std::vector<std::string> entries = BarListEntries(list);
  return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                        [](const std::string& name) { return !name.empty(); }));
}

ItemEntries GroupItemList(const DataFolder& data, std::string_view list,
                          const ItemGrouping& grouping) {
  ItemEntries entries;
  const std::string working = grouping.upper_case ? UpperCase(list) : std::string(list);
  RebuildTexts texts{.data = data, .text = {}, .plural = {}, .value = {}};
  for (const std::string& name : BarListEntries(working)) {
    // An empty unit names no item: there is nothing to show or look up.
    if (name.empty()) continue;
    // Searching the entries made so far keeps them in order of first appearance.
    const auto same = std::find_if(entries.begin(), entries.end(),
                                   [&](const ItemEntry& e) { return e.Name == name; });
    if (same != entries.end()) {
      // The count is text, so each further unit parses and rewrites it: a name listed three times
      // goes from "1" through "2" to "3".
      same->Count = NumberText(std::stoi(same->Count) + 1);
    } else {
      entries.push_back(NewEntry(texts, name, grouping));
    }
  }
  return entries;
}

void SetItemPaging(ItemListState& s, int entry_count) {
  s.EntryCount = entry_count;
  const bool scrolls = entry_count > s.PageSize;
  if (s.ViewMode == kListView) {
    s.MaxTopOffset = scrolls ? entry_count - s.PageSize : 0;
  } else {
    // Offsets here are row starts, so the count is rounded up to whole rows first: 10 entries take
    // up 12 cells, and 12 - 8 = 4 puts entries 5 to 10 on the last page.
    s.MaxTopOffset =
        scrolls ? static_cast<int>(RoundUpTo(entry_count, kIconRowWidth)) - s.PageSize : 0;
    s.IconGap = scrolls ? 20 : 26;
  }
  if (!scrolls) s.TopOffset = 0;
  if (scrolls) {
    // In a list page of 9 with 12 entries the thumb is 9 / 12 * 264 = 198, and the remaining 66
    // pixels over 3 offsets give a step of 22. MaxTopOffset is above 0 whenever the list scrolls,
    // so the division holds.
    s.ThumbLength =
        static_cast<int>(std::floor(static_cast<double>(s.PageSize) / entry_count * kTrackLength));
    s.ScrollStep =
        static_cast<float>(kTrackLength - s.ThumbLength) / static_cast<float>(s.MaxTopOffset);
  }
  bool pulled_back = false;
  // An empty list takes the selection to 0 or below, so users of Selected must test it before
  // treating it as an entry.
  if (s.Selected > entry_count) {
    s.Selected = entry_count;
    if (s.Selected > s.PageSize) {
      s.TopOffset = s.Selected - s.PageSize;
      pulled_back = true;
    }
  }
  // A rebuild after an action may leave the page past the last entry, or in
  // the icon view mid-row (where Left and Right would act on the wrong
  // column): bring it back.
  if (pulled_back && s.ViewMode == kIconView)
    s.TopOffset = std::max(0, RowStart(s.Selected) - kIconRowWidth);
  // A shorter list can leave the offset beyond its new limit even when the selection was still
  // valid, so this runs in both cases.
  s.TopOffset = Clamp(s.TopOffset, 0, s.MaxTopOffset);
}

int ScrollUnit(const ItemListState& s) {
  return s.ViewMode == kIconView ? kIconRowWidth : 1;
}

bool HasScrollBar(const ItemListState& s) {
  return s.MaxTopOffset > 0;
}

bool SelectionOnPage(const ItemListState& s) {
  return s.EntryCount > 0 && s.TopOffset < s.Selected && s.Selected <= s.TopOffset + s.PageSize;
}

// Place counts from 1 on the page. Place 6 with a gap of 26 has r = 5, second column and second
// row: x = 80 + 126 = 206, y = 120 + 120 = 240.
CellCorner IconCellCorner(const ItemListState& s, int place) {
  const int r = place - 1;
  return {80 + (r % kIconRowWidth) * (s.IconGap + 100), 120 + (r / kIconRowWidth) * 120};
}

CellCorner SelectedCellCorner(const ItemListState& s) {
  return IconCellCorner(s, s.Selected - s.TopOffset);
}

ScrollBarLayout ItemListScrollLayout(const ItemListState& s) {
  return {.track_x = 560,
          .track_y = 110,
          .track_width = 10,
          .track_height = 270,
          .thumb_x = 563,
          .thumb_top = 113,
          .thumb_width = 4,
          .region_x = 562,
          .region_width = 9,
          .above_top = 112,
          .region_top = 112,
          .below_extent = 264,
          .regions = {10, 11, 12},
          .drag_top = 112,
          .offset_step = ScrollUnit(s),
          .drag_sound = "gmdat\\sfx\\msc\\speak.dat",
          .wheel_sound = "gmdat\\sfx\\msc\\speak.dat"};
}

ScrollGeometry ItemListScrollGeometry(const ItemListState& s) {
  return {.thumb_length = static_cast<double>(s.ThumbLength),
          .pixels_per_offset = static_cast<double>(s.ScrollStep),
          .max_offset = s.MaxTopOffset};
}

// Turning at the limits themselves keeps the pulse within 200..255, with 11 steps of 5 each way.
void StepPulse(ItemListState& s) {
  if (s.PulseFalling) {
    s.Pulse -= 5;
    if (s.Pulse <= 200) s.PulseFalling = false;
  } else {
    s.Pulse += 5;
    if (s.Pulse >= 255) s.PulseFalling = true;
  }
}

bool WheelItemList(ItemListState& s, int wheel) {
  return WheelItemList(s, ItemListScrollLayout(s), wheel);
}

bool WheelItemList(ItemListState& s, const ScrollBarLayout& layout, int wheel) {
  if (!HasScrollBar(s)) return false;
  const int before = s.TopOffset;
  TakeBarState(s, ScrollByWheel(layout, ItemListScrollGeometry(s), BarState(s), wheel));
  return s.TopOffset != before;
}

bool FollowListBar(InputState& input, ItemListState& s, const ScrollBarLayout& layout,
                   bool button_held) {
  constexpr ScrollBarPart kParts[] = {ScrollBarPart::kAbove, ScrollBarPart::kThumb,
                                      ScrollBarPart::kBelow};
  for (int i = 0; i < 3; ++i) {
    HotRegion& r = input.HotRegions[layout.regions[static_cast<std::size_t>(i)]];
    if (!r.Enabled || !r.Clicked) continue;
    // Consumed at once, so one press grabs the bar once and the drag below carries on from that
    // grab.
    r.Clicked = false;
    TakeBarState(s, GrabScrollBar(layout, ItemListScrollGeometry(s), BarState(s), kParts[i],
                                  input.MouseY, r.Y));
  }
  const int before = s.TopOffset;
  TakeBarState(
      s, DragScrollBar(layout, ItemListScrollGeometry(s), BarState(s), input.MouseY, button_held));
  return s.TopOffset != before;
}

bool FollowListPointer(InputState& input, ItemListState& s, int rows) {
  if (s.Dragging) return false;
  bool moved = false;
  for (int i = 1; i <= rows; ++i) {
    HotRegion& r = input.HotRegions[i];
    if (!r.Enabled) continue;
    // The hover is handled before the click, so the Enter made from a click finds the clicked
    // entry already selected.
    if (r.Hover && HoverItemList(s, i)) moved = true;
    if (r.Clicked) {
      r.Clicked = false;
      input.LastKey = vk::kEnter;
    }
  }
  return moved;
}

bool HoverItemList(ItemListState& s, int place) {
  const int entry = s.TopOffset + place;
  // The entry already selected gives false, so a pointer at rest does not report a move in each
  // frame.
  if (place == s.Selected - s.TopOffset || entry < 1 || entry > s.EntryCount) return false;
  s.Selected = entry;
  return true;
}

void GrabItemListBar(ItemListState& s, ScrollBarPart part, int pointer_y, int region_y) {
  TakeBarState(s, GrabScrollBar(ItemListScrollLayout(s), ItemListScrollGeometry(s), BarState(s),
                                part, pointer_y, region_y));
}

bool DragItemListBar(ItemListState& s, int pointer_y, bool button_held) {
  const int before = s.TopOffset;
  TakeBarState(s, DragScrollBar(ItemListScrollLayout(s), ItemListScrollGeometry(s), BarState(s),
                                pointer_y, button_held));
  return s.TopOffset != before;
}

bool ItemListKeyActs(const ItemListState& s, int key) {
  // The key is tried on a copy, which leaves the caller's state alone. Tab, Enter, Space and
  // Escape give false, since only kMoved counts.
  ItemListState copy = s;
  return KeyItemList(copy, key) == ItemListKey::kMoved;
}

ItemListKey KeyItemList(ItemListState& s, int key) {
  switch (key) {
    case vk::kTab:
      ToggleView(s);
      return ItemListKey::kToggled;
    case vk::kEnter:
    case vk::kSpace:
      return ItemListKey::kAction;
    case vk::kEscape:
      return ItemListKey::kClose;
    default:
      break;
  }
  const bool navigation =
      IsAny(key, vk::kUp, vk::Letter('W')) || IsAny(key, vk::kDown, vk::Letter('S')) ||
      IsAny(key, vk::kLeft, vk::Letter('A')) || IsAny(key, vk::kRight, vk::Letter('D')) ||
      IsAny(key, vk::kPageUp, vk::kPageDown) || IsAny(key, vk::kHome, vk::kEnd);
  // Tested before the empty list, so a key that is not the frame's stays kIgnored even without
  // entries.
  if (!navigation) return ItemListKey::kIgnored;
  // Without entries there is nothing to move to.
  if (s.EntryCount < 1) return ItemListKey::kHandled;
  if (IsAny(key, vk::kUp, vk::Letter('W'))) return MovedOrHandled(StepUp(s));
  if (IsAny(key, vk::kDown, vk::Letter('S'))) return MovedOrHandled(StepDown(s));
  if (IsAny(key, vk::kLeft, vk::Letter('A'))) return MovedOrHandled(StepLeft(s));
  if (IsAny(key, vk::kRight, vk::Letter('D'))) return MovedOrHandled(StepRight(s));
  if (key == vk::kPageUp) return MovedOrHandled(StepPageUp(s));
  if (key == vk::kPageDown) return MovedOrHandled(StepPageDown(s));
  if (key == vk::kHome) {
    if (s.Selected <= 1) return ItemListKey::kHandled;
    s.Selected = 1;
    s.TopOffset = 0;
    return ItemListKey::kMoved;
  }
  // Only End is left at this point.
  if (s.Selected >= s.EntryCount) return ItemListKey::kHandled;
  s.Selected = s.EntryCount;
  // The limit serves both views: 10 icons end at offset 4, a row start, where Selected - PageSize
  // would give 2.
  s.TopOffset = s.MaxTopOffset;
  return ItemListKey::kMoved;
}

}  // namespace kv
