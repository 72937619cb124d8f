// The inventory with its item actions in a headless game: opening and
// closing, reordering by SHIFT and the arrows and by dragging, the item menu,
// and the exact command lines of using and discarding, read in order from a
// recording script seam that acts as the interpreter would on the list.

#include "screens/inventory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/virtual_keys.h"
#include "screens/item_list_frame.h"
#include "screens/item_screens_fixture.h"
#include "screens/item_texts.h"
#include "ui/screen_stack.h"
#include "ui/widget_sound.h"
#include "util/text_file.h"

namespace kv {
namespace {

constexpr int kF8 = vk::kF1 + 7;

using InventoryFixture = testing::ItemScreensFixture;

// One unit of each item, so that units and groups are the same here. The icon view puts four
// groups in a row, which makes the fifth the one below the first.
const char* kEightGroups =
    "|ROD|TELESCOPE|BINOCULARS|MOONCAP|RIVERPEARL|GREASE_POT|VENOM_VIAL|SHELL_FILLER|";

TEST(ShowInventory, NoInventoryIsRefusedBySoundAlone) {
  InventoryFixture f;
  f.Breeder().Flags = "|NO_INVENTORY|";
  f.Open("|ROD|");
  // The refusal comes before anything is presented, and no page stays taken.
  EXPECT_EQ(f.Frames(), 0);
  EXPECT_EQ(f.Sounds(), std::vector<std::string>{ui_sound::kNoWay});
  EXPECT_EQ(FindFreePersistPage(f.game), 1);
}

TEST(ShowInventory, ClosesOnEscapeEightAndF8WithTheirSounds) {
  struct Case {
    int key;
    const char* sound;
  };
  for (const Case c : {Case{vk::kEscape, ui_sound::kBack}, Case{vk::Digit(8), ui_sound::kMove},
                       Case{kF8, ui_sound::kMove}}) {
    InventoryFixture f;
    f.Key(2, c.key);
    f.Open("|ROD|ROD|TELESCOPE|");
    EXPECT_EQ(f.Sounds().front(), ui_sound::kMove);
    EXPECT_EQ(f.Sounds().back(), c.sound) << c.key;
    // The closing key is cleared, so that whatever reads the keys next does not act on it a second
    // time.
    EXPECT_EQ(f.game.platform.Input.LastKey, vk::kNone);
    EXPECT_EQ(FindFreePersistPage(f.game), 1);  // the page is given back
    EXPECT_FALSE(f.MenuOpened());
  }
}

TEST(ShowInventory, ShiftEdgesThatCannotMoveDoNothingAndPlayNothing) {
  InventoryFixture f;
  f.Hold(1, vk::kShift, true);
  // The first group is selected, so Up and Left have nowhere to go, and the paging keys do not
  // move a group. TAB still changes to the list view, where Up, Left and Right are tried again.
  f.Keys({vk::kUp, vk::kLeft, vk::kPageDown, vk::kEnd, vk::kHome, vk::kTab, vk::kUp, vk::kLeft,
          vk::kRight});
  f.Hold(40, vk::kShift, false);
  f.Key(42, vk::kEscape);
  f.Open("|ROD|TELESCOPE|ROD|");
  // The two rods are still apart, so the list was not even regrouped.
  EXPECT_EQ(f.Breeder().InventoryList, "|ROD|TELESCOPE|ROD|");
  EXPECT_EQ(f.CountSounds(ui_sound::kSpeak), 0);
  EXPECT_EQ(f.CountSounds(ui_sound::kMove), 2);  // opening and TAB
}

TEST(ShowInventory, ShiftArrowsMoveTheSelectedGroup) {
  struct Case {
    const char* name;
    std::vector<int> keys;  // before SHIFT
    std::vector<int> shifted;
    const char* after;
  };
  // Down from the sixth place would be the tenth, which does not exist, so the group goes to the
  // end. In the third case the selection travels with the telescope: left to place 1, then right
  // to 2 and 3. In the list view Up moves one place, and the third Up finds the group already
  // first. A null result means that the list must stay as it was.
  const Case cases[] = {
      {"sixth of eight, down: to the end",
       {vk::kDown, vk::kRight},
       {vk::kDown},
       "|ROD|TELESCOPE|BINOCULARS|MOONCAP|RIVERPEARL|VENOM_VIAL|SHELL_FILLER|GREASE_POT|"},
      {"ninth of nine, down: nothing", {vk::kEnd}, {vk::kDown}, nullptr},
      {"second, left then right and right",
       {vk::kRight},
       {vk::kLeft, vk::kRight, vk::kRight},
       "|ROD|BINOCULARS|TELESCOPE|MOONCAP|RIVERPEARL|GREASE_POT|VENOM_VIAL|SHELL_FILLER|"},
      {"list view, third up twice",
       {vk::kTab, vk::kDown, vk::kDown},
       {vk::kUp, vk::kUp, vk::kUp},
       "|BINOCULARS|ROD|TELESCOPE|MOONCAP|RIVERPEARL|GREASE_POT|VENOM_VIAL|SHELL_FILLER|"},
  };
  for (const Case& c : cases) {
    InventoryFixture f;
    std::string list = kEightGroups;
    // A ninth group, alone in the third row, for the case where Down has nothing to move past.
    if (c.after == nullptr) list += "TORCHLIGHT|";
    f.Keys(c.keys);
    // Keys are played four steps apart from step 2. Two keys fall on 2 and 6, so SHIFT goes down
    // at 10, the first shifted key comes at 12, and with one such key SHIFT is released at 18 and
    // Escape follows at 20.
    const int shift_at = 2 + 4 * static_cast<int>(c.keys.size());
    f.Hold(shift_at, vk::kShift, true);
    f.Keys(c.shifted, shift_at + 2);
    const int done = shift_at + 4 + 4 * static_cast<int>(c.shifted.size());
    f.Hold(done, vk::kShift, false);
    f.Key(done + 2, vk::kEscape);
    f.Open(list);
    EXPECT_EQ(f.Breeder().InventoryList, c.after == nullptr ? list : c.after) << c.name;
  }
}

TEST(ShowInventory, AStillClickOpensTheMenuADragOnlyReorders) {
  {
    InventoryFixture f;  // the second icon dragged left past its edge
    // The button must already be down when the click arrives, or the click would count as a still
    // one and open the menu.
    f.Hold(1, vk::kLeftButton, true);
    f.Click(2, 256, 170);
    f.Move(4, 189, 170);
    f.Hold(6, vk::kLeftButton, false);
    f.Key(8, vk::kEscape);
    f.Open(kEightGroups);
    EXPECT_EQ(f.Breeder().InventoryList.substr(0, 15), "|TELESCOPE|ROD|");
    EXPECT_FALSE(f.MenuOpened());
    // Opening and the one reorder; Escape closes with the back sound instead.
    EXPECT_EQ(f.CountSounds(ui_sound::kMove), 2);
  }
  {
    InventoryFixture f;  // not past the edge: nothing moves, nothing opens
    f.Hold(1, vk::kLeftButton, true);
    f.Click(2, 256, 170);
    // Two pixels short of the drag above: the edge that has to be crossed lies between 191 and
    // 189.
    f.Move(4, 191, 170);
    f.Hold(6, vk::kLeftButton, false);
    f.Key(8, vk::kEscape);
    f.Open(kEightGroups);
    EXPECT_EQ(f.Breeder().InventoryList, kEightGroups);
    EXPECT_FALSE(f.MenuOpened());
  }
  {
    InventoryFixture f;  // a still click: the menu on the clicked group
    f.Click(2, 256, 170);
    // Enter takes the menu's first entry, so the script that runs shows which group the click
    // selected.
    f.Keys({vk::kEnter, vk::kEscape}, 5);
    f.Open(kEightGroups);
    EXPECT_TRUE(f.MenuOpened());
    const std::vector<std::string> lines = f.Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "SEAM SCRIPT itm\\TELESCOPE @12,34"),
              lines.end());
  }
  {
    InventoryFixture f;  // with SHIFT down a click neither selects nor holds
    f.Hold(1, vk::kShift, true);
    f.Click(2, 256, 170);
    f.Hold(4, vk::kShift, false);
    // The first Enter opens the menu and the second uses the item. The rod's script shows that the
    // selection stayed on the first group.
    f.Keys({vk::kEnter, vk::kEnter, vk::kEscape}, 6);
    f.Open(kEightGroups);
    const std::vector<std::string> lines = f.Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "SEAM SCRIPT itm\\ROD @12,34"), lines.end());
  }
}

// The menu's first entry on the first group, then Escape.
std::vector<std::string> UseFirst(InventoryFixture& f, const std::string& list) {
  f.Keys({vk::kEnter, vk::kEnter, vk::kEscape});
  f.Open(list);
  return f.Lines();
}

// The transcript's line for the menu, to which each test adds the number picked: 1 for using, 2
// for discarding.
const char* kMenu = "MENU ITEM: Examine / Use | Discard | Back -> ";

TEST(UseInventoryItem, RunsTheScriptAndUsesUpOneUnitOnlyWhenAsked) {
  {
    InventoryFixture f;
    // This script does not ask for its removal, so both rods stay and no remove command is sent.
    EXPECT_EQ(UseFirst(f, "|ROD|ROD|"),
              (std::vector<std::string>{std::string(kMenu) + "1", "SEAM SCRIPT itm\\ROD @12,34"}));
    EXPECT_EQ(f.Breeder().InventoryList, "|ROD|ROD|");
  }
  // The request is a yes or no and not a count: an item listed twice as removing itself still
  // loses a single unit.
  for (const bool twice : {false, true}) {
    InventoryFixture f;
    f.self_removing = {"KIBBIXTREAT"};
    if (twice) f.self_removing.push_back("KIBBIXTREAT");
    // The flag is raised before the removal and lowered after it, so the remove command runs while
    // Self_Removal is set. The exact comparison also fails on an extra or misplaced command.
    EXPECT_EQ(UseFirst(f, "|KIBBIXTREAT|ROD|KIBBIXTREAT|"),
              (std::vector<std::string>{
                  std::string(kMenu) + "1", "SEAM SCRIPT itm\\KIBBIXTREAT @12,34",
                  "SEAM FLAG Self_Removal @12,34", "SEAM REMOVEITEM KIBBIXTREAT @12,34",
                  "SEAM UNFLAG Self_Removal @12,34"}));
    EXPECT_EQ(f.Breeder().InventoryList, "|KIBBIXTREAT|ROD|");
    // The request has been used up, so it cannot take a unit of the next item used.
    EXPECT_FALSE(f.game.session.RemoveSelfRequest);
  }
  {
    InventoryFixture f;  // a request left from before the inventory opened
    // Must be dropped before the script runs, or the rod would be removed though its script never
    // asked for that.
    f.game.session.RemoveSelfRequest = true;
    UseFirst(f, "|ROD|");
    EXPECT_EQ(f.Breeder().InventoryList, "|ROD|");
  }
}

struct DiscardCase {
  const char* name;
  const char* list;
  std::vector<int> keys;  // after choosing Discard
  // The amount entered in the box; empty for the cases where no amount is asked.
  std::string typed;
  std::vector<std::string> lines;
  const char* after;
};

TEST(DiscardInventoryItem, AsksTheAmountConfirmsAndRemovesEachUnitWithItsFloat) {
  const std::string menu = std::string(kMenu) + "2";
  // The question starts on NO: Enter alone refuses, and Left has to come first for YES. A single
  // unit skips the amount. Discarding_Item is raised once around the whole discard, with a remove
  // and a float for every unit inside it. Too large an amount ends in a message before any
  // question, and so do the 21 digits, which would not fit a 64-bit integer. Zero ends without a
  // word, and the kept item is refused before the question.
  const std::vector<DiscardCase> cases = {
      {"one unit",
       "|NET_REGULAR|ROD|",
       {vk::kLeft, vk::kEnter, vk::kEnter},
       "",
       {menu, "SEAM SIGN Are you sure you want to drop this item? @12,34", "ASK YES",
        "MESSAGE You discard a kibbix net!", "SEAM FLAG Discarding_Item @12,34",
        "SEAM REMOVEITEM NET_REGULAR @12,34", "SEAM FLOAT? NET_REGULAR @12,34",
        "SEAM UNFLAG Discarding_Item @12,34"},
       "|ROD|"},
      {"one unit, NO",
       "|NET_REGULAR|",
       {vk::kEnter},
       "",
       {menu, "SEAM SIGN Are you sure you want to drop this item? @12,34", "ASK NO"},
       "|NET_REGULAR|"},
      {"1 of 3",
       "|ROD|ROD|ROD|",
       {vk::kLeft, vk::kEnter, vk::kEnter},
       "1",
       {menu, "TYPED 1", "SEAM SIGN Discard one fishing rods? @12,34", "ASK YES",
        "MESSAGE You discard a fishing rod!", "SEAM FLAG Discarding_Item @12,34",
        "SEAM REMOVEITEM ROD @12,34", "SEAM FLOAT? ROD @12,34",
        "SEAM UNFLAG Discarding_Item @12,34"},
       "|ROD|ROD|"},
      {"3 of 3",
       "|ROD|ROD|ROD|",
       {vk::kLeft, vk::kEnter, vk::kEnter},
       "3",
       {menu, "TYPED 3", "SEAM SIGN Discard three fishing rods? @12,34", "ASK YES",
        "MESSAGE You discard three fishing rods!", "SEAM FLAG Discarding_Item @12,34",
        "SEAM REMOVEITEM ROD @12,34", "SEAM FLOAT? ROD @12,34", "SEAM REMOVEITEM ROD @12,34",
        "SEAM FLOAT? ROD @12,34", "SEAM REMOVEITEM ROD @12,34", "SEAM FLOAT? ROD @12,34",
        "SEAM UNFLAG Discarding_Item @12,34"},
       "|"},
      {"4 of 3",
       "|ROD|ROD|ROD|",
       {vk::kEnter},
       "4",
       {menu, "TYPED 4", "MESSAGE You only have three fishing rods!"},
       "|ROD|ROD|ROD|"},
      {"21 digits",
       "|ROD|ROD|ROD|",
       {vk::kEnter},
       "999999999999999999999",
       {menu, "TYPED 999999999999999999999", "MESSAGE You only have three fishing rods!"},
       "|ROD|ROD|ROD|"},
      {"0 typed", "|ROD|ROD|", {}, "0", {menu, "TYPED 0"}, "|ROD|ROD|"},
      {"kept",
       "|WORLDMAP1|",
       {},
       "",
       {menu, "SEAM SIGN Discarding this item is a silly idea. @12,34"},
       "|WORLDMAP1|"},
  };
  for (const DiscardCase& c : cases) {
    InventoryFixture f;
    f.Keys({vk::kEnter, vk::kDown, vk::kEnter});
    // The three keys above fall on steps 2, 6 and 10, so 14 is the next free one.
    int n = 14;
    if (!c.typed.empty()) {
      f.Type(n, c.typed);
      // Leaves a step for each character and two to spare: "1" typed at 14 is entered at 17, and
      // the answer keys start at 21.
      n += static_cast<int>(c.typed.size()) + 2;
      f.Key(n, vk::kEnter);
      n += 4;
    }
    f.Keys(c.keys, n);
    // Comes after the last answer key: three keys at 14, 18 and 22 put Escape at 30. It closes the
    // inventory that the discard returns to.
    f.Key(n + 4 * static_cast<int>(c.keys.size()) + 4, vk::kEscape);
    f.Open(c.list);
    EXPECT_EQ(f.Lines(), c.lines) << c.name;
    EXPECT_EQ(f.Breeder().InventoryList, c.after) << c.name;
  }
}

TEST(ShowInventory, TheEmptyInventoryShowsAnEmptyViewAndItsMenuDoesNothing) {
  for (const char* list : {"", "|"}) {
    InventoryFixture f;
    // The menu opens twice, once for using and once for discarding, with no item under the
    // selection.
    f.Keys({vk::kTab, vk::kDown, vk::kEnter, vk::kEnter, vk::kEnter, vk::kDown, vk::kEnter,
            vk::kEscape});
    f.Open(list);
    // Only the menu's own lines appear: no script runs and no question is asked.
    EXPECT_EQ(f.Lines(),
              (std::vector<std::string>{std::string(kMenu) + "1", std::string(kMenu) + "2"}));
    // Both ways of writing an empty list are kept as they are; "" does not turn into "|".
    EXPECT_EQ(f.Breeder().InventoryList, list);
  }
}

// Every item of the data set, one unit each, shows its picture in its cell:
// each page of the icon view composed in turn, a cell counted as drawn when
// a twentieth of its pixels differ from the view's fill (the thinnest picture,
// the kib-nip pendant, colours about 1,600 of 10,000). A name without a picture
// file leaves its cell empty, which the count tells apart.
TEST(ItemListFrame, EveryItemOfTheDataSetShowsItsPicture) {
  InventoryFixture f;
  const std::vector<std::string> names = [&] {
    std::vector<std::string> out;
    // Item names are the bracketed heads of the text file: for "[ROD]" the bracket closes at 4, so
    // three characters are taken from position 1.
    for (const std::string& line : ReadTextLines(f.game.data.Resolve(kItemTextFile)))
      if (line.size() > 2 && line[0] == '[') out.push_back(line.substr(1, line.find(']') - 1));
    return out;
  }();
  // Fixes the size of the data set. A new item means changing this number and the 52 used below,
  // which counts the extra entry as well.
  ASSERT_EQ(names.size(), 51u);
  std::string list = "|";
  for (const std::string& name : names) list += name + "|";
  // The frame reads the list through this callback. The return type is spelled out because a
  // lambda would otherwise return a copy, and the reference would then point to a string already
  // gone. The list must outlive the frame.
  ItemListFrame frame(f.game, {.title = "INVENTORY"},
                      [&list]() -> const std::string& { return list; });
  frame.Rebuild();
  // One more entry, without a picture file: what an empty cell counts.
  frame.entries.push_back(
      {.Name = "NO_SUCH_PICTURE", .Text = "nothing", .Plural = "", .Value = "", .Count = "1"});
  SetItemPaging(frame.state, 52);
  frame.state.Selected = 0;  // no selection frame over a cell
  const Surface& gfx = f.game.platform.GFXPage;
  std::vector<std::string> empty;
  // Pages of two rows, the last one at the foot of the list.
  const int last_top = frame.state.MaxTopOffset;
  // Moves on by eight cells but not past the last top, so the final page may overlap the one
  // before: with a last top of 44 the pages start at 0, 8 and so on to 40, then 44. Adding one at
  // the last top ends the loop, which the minimum alone would hold there for ever.
  for (int top = 0; top <= last_top;
       top = top == last_top ? top + 1 : std::min(top + 8, last_top)) {
    frame.state.TopOffset = top;
    frame.Draw({});
    // Places count from 1 and entries from 0, hence the minus one where the name is read.
    for (int place = 1; place <= 8 && top + place <= 52; ++place) {
      const CellCorner at = IconCellCorner(frame.state, place);
      int drawn = 0;
      for (int y = at.y; y < at.y + 100; ++y)
        for (int x = at.x; x < at.x + 100; ++x) drawn += gfx.Pixel(x, y) != Rgb(239, 239, 239);
      if (drawn < 500)
        empty.push_back(frame.entries[static_cast<std::size_t>(top + place - 1)].Name + " " +
                        std::to_string(drawn));
    }
  }
  // The extra entry must be reported too, with a count of exactly 0. That shows that an empty cell
  // is pure fill and that the count can find a missing picture.
  EXPECT_EQ(empty, std::vector<std::string>{"NO_SUCH_PICTURE 0"});
}

}  // namespace
}  // namespace kv
