// The item list frame's model without frames: grouping, the paging values of
// both views, the keys, the wheel, the scroll bar's drag, and the paging
// after a rebuild that lost an entry.

#include "screens/item_list_model.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/virtual_keys.h"
#include "util/data_path.h"
#include "util/game_error.h"
#include "util/temp_folder.h"

namespace kv {
namespace {

struct Texts {
  Texts() {
    temp.Write("gmdat/str/Inventory.dat", "[A] an apple\r\n[B] a bun\r\n");
    temp.Write("gmdat/str/Multi.dat", "[A] apples\r\n[B] buns\r\n");
    temp.Write("gmdat/str/Value.dat", "[A] 7\r\n");
  }
  testing::TempFolder temp;
  DataFolder data{temp.path() / "gmdat"};
};

std::vector<std::string> Summary(const ItemEntries& entries) {
  std::vector<std::string> out;
  for (const ItemEntry& e : entries)
    out.push_back(e.Name + " x" + e.Count + " " + e.Text + "/" + e.Plural + "/" + e.Value);
  return out;
}

TEST(GroupItemList, GroupsByFirstOccurrenceComparingNamesExactly) {
  const Texts t;
  EXPECT_EQ(Summary(GroupItemList(t.data, "|A|B|A|", {})),
            (std::vector<std::string>{"A x2 an apple/apples/", "B x1 a bun/buns/"}));
  EXPECT_EQ(Summary(GroupItemList(t.data, "|A|A|A|A|A|A|A|A|A|A|", {.with_value = true})),
            (std::vector<std::string>{"A x10 an apple/apples/7"}));
  // A lower-case name is an entry of its own, which no key matches: a data
  // error, unless the list is upper-cased first.
  EXPECT_THROW(GroupItemList(t.data, "|A|a|", {}), GameError);
  EXPECT_EQ(Summary(GroupItemList(t.data, "|a|B|A|", {.upper_case = true, .with_value = true})),
            (std::vector<std::string>{"A x2 an apple/apples/7", "B x1 a bun/buns/0"}));
  EXPECT_TRUE(GroupItemList(t.data, "|", {}).empty());
  EXPECT_TRUE(GroupItemList(t.data, "", {}).empty());
  EXPECT_EQ(CountItemUnits(""), -1);
  EXPECT_EQ(CountItemUnits("|"), 0);
  EXPECT_EQ(CountItemUnits("|A|B|A|"), 3);
}

// Every form a list takes when written by hand or damaged reads as the list
// it stands for: a missing outer bar loses no unit (nor turns "A" into a
// name cut by one), and an empty unit names no item to look up.
TEST(GroupItemList, EveryFormOfAListGroupsItsUnits) {
  const Texts t;
  struct Case {
    const char* list;
    std::vector<std::string> groups;
    int units;
  };
  const std::vector<std::string> a_and_b = {"A x2 an apple/apples/", "B x1 a bun/buns/"};
  const Case cases[] = {
      {"|A|B|A|", a_and_b, 3},
      {"A|B|A|", a_and_b, 3},
      {"|A|B|A", a_and_b, 3},
      {"A|B|A", a_and_b, 3},
      {"|A||B|A|", a_and_b, 3},
      {"||A|B||A||", a_and_b, 3},
      {"A", {"A x1 an apple/apples/"}, 1},
      {"||", {}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Summary(GroupItemList(t.data, c.list, {})), c.groups) << c.list;
    EXPECT_EQ(CountItemUnits(c.list), c.units) << c.list;
  }
}

// Nothing is kept between rebuilds: an edit of a text file shows at the next
// one, and an empty list reads no file at all.
TEST(GroupItemList, EachRebuildReadsTheTextFilesAfresh) {
  Texts t;
  EXPECT_EQ(Summary(GroupItemList(t.data, "|A|", {.with_value = true})),
            std::vector<std::string>{"A x1 an apple/apples/7"});
  t.temp.Write("gmdat/str/Inventory.dat", "[A] a green apple\r\n");
  t.temp.Write("gmdat/str/Value.dat", "[A] 9\r\n");
  EXPECT_EQ(Summary(GroupItemList(t.data, "|A|", {.with_value = true})),
            std::vector<std::string>{"A x1 a green apple/apples/9"});
  std::filesystem::remove(t.temp.path() / "gmdat" / "str" / "Multi.dat");
  EXPECT_TRUE(GroupItemList(t.data, "|", {}).empty());
  EXPECT_THROW(GroupItemList(t.data, "|A|", {}), GameError);  // the missing file, named
}

ItemListState Paged(int view, int entries, int selected = 1, int top = 0) {
  ItemListState s;
  s.ViewMode = view;
  s.PageSize = view == kListView ? 9 : 8;
  s.Selected = selected;
  s.TopOffset = top;
  SetItemPaging(s, entries);
  return s;
}

// A sentence names one unit with its article ("You retrieve a catching
// net"), more than one by their number in words and the plural.
TEST(CountedItemText, OneUnitWithItsArticleMoreInWords) {
  struct Case {
    const char* text;
    int n;
    const char* named;
  };
  const Case cases[] = {
      {"catching net", 1, "a catching net"},
      {"elixir of strength", 1, "an elixir of strength"},
      {"umbrella", 1, "an umbrella"},
      {"catching net", 3, "three catching nets"},
      {"catching net", 21, "twenty-one catching nets"},
  };
  for (const Case& c : cases) {
    const ItemEntry e{.Name = "X",
                      .Text = c.text,
                      .Plural = std::string(c.text) + "s",
                      .Value = "",
                      .Count = "1"};
    EXPECT_EQ(CountedItemText(e, c.n), c.named) << c.text << " x" << c.n;
  }
}

TEST(SetItemPaging, ScrollBarFiguresOfBothViews) {
  struct Case {
    int view, entries, max_top, thumb;
    float step;
    int gap;
  };
  const Case cases[] = {
      {kListView, 9, 0, 0, 0, 26},
      {kListView, 10, 1, 237, 27, 26},
      {kIconView, 8, 0, 0, 0, 26},
      {kIconView, 9, 4, 234, 7.5f, 20},
      {kListView, 20, 11, 118, 13.272727f, 26},
  };
  for (const Case& c : cases) {
    const ItemListState s = Paged(c.view, c.entries);
    EXPECT_EQ(s.MaxTopOffset, c.max_top) << c.entries;
    EXPECT_EQ(HasScrollBar(s), c.max_top > 0);
    if (c.max_top == 0) continue;
    EXPECT_EQ(s.ThumbLength, c.thumb) << c.entries;
    EXPECT_FLOAT_EQ(s.ScrollStep, c.step) << c.entries;
    EXPECT_EQ(s.IconGap, c.gap);
  }
  const ItemListState eight = Paged(kIconView, 8);
  const ItemListState nine = Paged(kIconView, 9);
  std::vector<int> xs8, xs9;
  for (int place = 1; place <= 4; ++place) {
    xs8.push_back(IconCellCorner(eight, place).x);
    xs9.push_back(IconCellCorner(nine, place).x);
  }
  EXPECT_EQ(xs8, (std::vector<int>{80, 206, 332, 458}));
  EXPECT_EQ(xs9, (std::vector<int>{80, 200, 320, 440}));
  EXPECT_EQ(IconCellCorner(nine, 6).y, 240);
}

TEST(KeyItemList, TabBringsTheSelectedRowToTheTopAndBack) {
  ItemListState s = Paged(kListView, 20, 7, 2);
  EXPECT_EQ(KeyItemList(s, vk::kTab), ItemListKey::kToggled);
  EXPECT_EQ(s.ViewMode, kIconView);
  EXPECT_EQ(s.PageSize, 8);
  EXPECT_EQ(s.TopOffset, 4);  // rows from entry 5
  EXPECT_EQ(KeyItemList(s, vk::kTab), ItemListKey::kToggled);
  EXPECT_EQ(s.ViewMode, kListView);
  EXPECT_EQ(s.TopOffset, 4);
  EXPECT_EQ(s.Selected, 7);
}

TEST(WheelItemList, MovesThePageNeverTheSelection) {
  struct Case {
    int wheel, top_before, top_after;
  };
  const Case cases[] = {{60, 5, 4}, {120, 5, 4}, {-240, 5, 7}, {-60, 5, 6}, {240, 1, 0}};
  for (const Case& c : cases) {
    ItemListState s = Paged(kListView, 20, 8, c.top_before);
    EXPECT_EQ(WheelItemList(s, c.wheel), c.top_after != c.top_before) << c.wheel;
    EXPECT_EQ(s.TopOffset, c.top_after) << c.wheel;
    EXPECT_EQ(s.Selected, 8);
  }
  ItemListState icons = Paged(kIconView, 20, 1, 0);
  WheelItemList(icons, -120);
  EXPECT_EQ(icons.TopOffset, 4);  // a row a notch
  EXPECT_FALSE(SelectionOnPage(icons));
}

TEST(KeyItemList, NavigationKeysInBothViews) {
  struct Case {
    int view, entries, selected, top, key, selected_after, top_after;
  };
  const Case cases[] = {
      // The icon view's Down lets the last full row reach the last entry.
      {kIconView, 8, 6, 0, vk::kDown, 8, 0},          {kIconView, 8, 5, 0, vk::kDown, 8, 0},
      {kIconView, 7, 4, 0, vk::kDown, 7, 0},          {kIconView, 9, 9, 4, vk::kDown, 9, 4},
      {kIconView, 12, 7, 0, vk::kDown, 11, 4},        {kIconView, 12, 11, 4, vk::kUp, 7, 4},
      {kIconView, 12, 5, 4, vk::kUp, 1, 0},           {kIconView, 12, 5, 4, vk::kPageUp, 1, 0},
      {kIconView, 12, 1, 0, vk::kPageDown, 5, 0},     {kIconView, 12, 5, 4, vk::kLeft, 5, 4},
      {kIconView, 12, 6, 4, vk::kLeft, 5, 4},         {kIconView, 12, 8, 4, vk::kRight, 8, 4},
      {kIconView, 11, 11, 4, vk::kRight, 11, 4},      {kListView, 20, 10, 1, vk::kPageUp, 2, 1},
      {kListView, 20, 2, 1, vk::kPageUp, 1, 0},       {kListView, 20, 5, 0, vk::kPageDown, 13, 4},
      {kListView, 20, 15, 10, vk::kPageDown, 20, 11}, {kListView, 20, 9, 0, vk::Letter('S'), 10, 1},
      {kListView, 20, 5, 4, vk::Letter('W'), 4, 3},   {kListView, 20, 5, 4, vk::kLeft, 5, 4},
      {kListView, 20, 5, 4, vk::kHome, 1, 0},         {kListView, 20, 5, 4, vk::kEnd, 20, 11},
      {kIconView, 20, 5, 4, vk::kEnd, 20, 12},
  };
  for (const Case& c : cases) {
    ItemListState s = Paged(c.view, c.entries, c.selected, c.top);
    const ItemListKey result = KeyItemList(s, c.key);
    const bool moved = c.selected_after != c.selected;
    EXPECT_EQ(result, moved ? ItemListKey::kMoved : ItemListKey::kHandled)
        << c.view << " " << c.entries << " " << c.selected << " key " << c.key;
    EXPECT_EQ(s.Selected, c.selected_after) << c.selected << " key " << c.key;
    EXPECT_EQ(s.TopOffset, c.top_after) << c.selected << " key " << c.key;
  }
  ItemListState s = Paged(kIconView, 3);
  EXPECT_EQ(KeyItemList(s, vk::kEnter), ItemListKey::kAction);
  EXPECT_EQ(KeyItemList(s, vk::kSpace), ItemListKey::kAction);
  EXPECT_EQ(KeyItemList(s, vk::kEscape), ItemListKey::kClose);
  EXPECT_EQ(KeyItemList(s, vk::Letter('Q')), ItemListKey::kIgnored);
}

TEST(KeyItemList, AnEmptyListMovesNothingAndStillActs) {
  for (const int units : {0, -1}) {
    for (const int view : {kListView, kIconView}) {
      ItemListState s = Paged(view, units);
      EXPECT_EQ(s.Selected, units);
      for (const int key : {vk::kUp, vk::kDown, vk::kLeft, vk::kRight, vk::kHome, vk::kEnd,
                            vk::kPageUp, vk::kPageDown})
        EXPECT_EQ(KeyItemList(s, key), ItemListKey::kHandled);
      EXPECT_FALSE(SelectionOnPage(s));
      EXPECT_EQ(KeyItemList(s, vk::kEnter), ItemListKey::kAction);
      EXPECT_EQ(KeyItemList(s, vk::kTab), ItemListKey::kToggled);
      EXPECT_EQ(s.TopOffset, 0);
    }
  }
}

TEST(DragItemListBar, TheThumbFollowsThePointerInWholeUnits) {
  // 20 rows: 11 places of 13.27 pixels; the thumb's region starts at 112.
  ItemListState s = Paged(kListView, 20);
  GrabItemListBar(s, ScrollBarPart::kThumb, 120, 112);  // held 8 pixels down
  EXPECT_TRUE(s.Dragging);
  EXPECT_DOUBLE_EQ(s.GrabOffset, 8);
  EXPECT_FALSE(DragItemListBar(s, 125, true));  // less than a unit
  EXPECT_TRUE(DragItemListBar(s, 160, true));   // 40 pixels: three units
  EXPECT_EQ(s.TopOffset, 3);
  EXPECT_TRUE(DragItemListBar(s, 400, true));
  EXPECT_EQ(s.TopOffset, 11);
  EXPECT_TRUE(DragItemListBar(s, 100, true));
  EXPECT_EQ(s.TopOffset, 0);
  DragItemListBar(s, 300, false);
  EXPECT_FALSE(s.Dragging);
  EXPECT_EQ(s.TopOffset, 0);
  // In the icons a unit is a row of four.
  ItemListState icons = Paged(kIconView, 20);
  GrabItemListBar(icons, ScrollBarPart::kBelow, 300, 200);
  DragItemListBar(icons, 300, true);
  EXPECT_EQ(icons.TopOffset % 4, 0);
  EXPECT_EQ(icons.TopOffset, 8);
}

TEST(SetItemPaging, ARebuildThatLosesTheLastEntryKeepsThePageWhole) {
  // List view, 12 entries at TopOffset 3 with the fifth selected; one goes.
  ItemListState list = Paged(kListView, 12, 5, 3);
  SetItemPaging(list, 11);
  EXPECT_EQ(list.MaxTopOffset, 2);
  EXPECT_EQ(list.TopOffset, 2);
  EXPECT_EQ(list.Selected, 5);
  // Icon view, 11 entries with the eleventh selected; it goes.
  ItemListState icons = Paged(kIconView, 11, 11, 4);
  SetItemPaging(icons, 10);
  EXPECT_EQ(icons.Selected, 10);
  EXPECT_EQ(icons.TopOffset, 4);  // a whole row, the selection on the page
  EXPECT_TRUE(SelectionOnPage(icons));
  ItemListState left = icons;
  EXPECT_EQ(KeyItemList(left, vk::kLeft), ItemListKey::kMoved);
  EXPECT_EQ(left.Selected, 9);
  // The list view keeps the rule of the rebuild: the selection at the foot.
  ItemListState rows = Paged(kListView, 14, 14, 5);
  SetItemPaging(rows, 13);
  EXPECT_EQ(rows.TopOffset, 4);
  EXPECT_EQ(rows.Selected, 13);
}

TEST(StepPulse, GoesFrom255To200AndBackIn22Frames) {
  ItemListState s;
  std::vector<int> seen;
  for (int i = 0; i < 23; ++i) {
    seen.push_back(s.Pulse);
    StepPulse(s);
  }
  EXPECT_EQ(seen[11], 200);
  EXPECT_EQ(seen[12], 205);
  EXPECT_EQ(seen[22], 255);
  EXPECT_EQ(seen[21], 250);
}

}  // namespace
}  // namespace kv
