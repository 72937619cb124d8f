/*
 * Runs the player's own item list: a loop draws the grouped items, waits out the frame, then takes
 * the wheel, the pointer, the scroll bar and the keys in turn. Drawing comes first because it
 * registers the regions the pointer steps read. A reorder edits the breeder's InventoryList itself
 * and regroups it, so the new order is kept there and not in the screen. The pointer step runs
 * before the keys because it reports a plain click by putting Enter in LastKey, which the key step
 * then turns into the item menu.
 */
#include "screens/inventory.h"

#include <string>

#include "model/model_state.h"
#include "model/rules/flag_strings.h"
#include "model/rules/item_list_order.h"
#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "platform/virtual_keys.h"
#include "screens/item_actions.h"
#include "screens/item_list_frame.h"
#include "screens/shown_screen.h"
#include "ui/game.h"
#include "ui/menus.h"
#include "ui/screen_names.h"
#include "ui/screen_stack.h"
#include "ui/widget_sound.h"
#include "util/numeric.h"

namespace kv {

namespace {

enum class Arrow { kUp = 0, kDown = 1, kLeft = 2, kRight = 3 };

struct Inventory {
  Game& game;
  ItemListFrame& frame;
  // Set from a press on an entry until the button is seen up; meanwhile hover and wheel leave the
  // selection alone.
  bool item_drag = false;
  bool drag_moved = false;
  int press_x = 0;
  int press_y = 0;

  ItemListState& s() { return frame.state; }
  ViduzirRecord& breeder() { return BreederInPlay(game.model); }
  bool ShiftHeld() { return IsKeyHeld(game.platform, vk::kShift); }
  bool ButtonHeld() { return IsKeyHeld(game.platform, vk::kLeftButton); }
};

// Moves the selected group the places later (positive) or earlier, and
// regroups at once.
void MoveGroup(Inventory& inv, int places) {
  // Selected decides which group moves, so callers move first and step Selected afterwards; the
  // other way round the neighbour would move.
  const ItemEntry* e = inv.frame.SelectedEntry();
  if (e == nullptr) return;
  const std::string name = e->Name;
  std::string& list = inv.breeder().InventoryList;
  if (places > 0) {
    MoveListEntryRight(list, name, places);
  } else {
    MoveListEntryLeft(list, name, -places);
  }
  inv.frame.Rebuild();
}

void PlayMove(Game& game) {
  PlayWidgetSound(game, ui_sound::kMove);
}

void DrawArrow(Game& game, Arrow arrow, int x, int y) {
  Surface& gfx = game.platform.GFXPage;
  const int sx = 11 * static_cast<int>(arrow);
  // The mask, 11 pixels down, is ANDed in first to blacken the arrow's shape and the picture is
  // then ORed over it, which leaves the pixels around the arrow as they were.
  Blit(gfx, {x, y, 10, 10}, game.pictures.ArrowPics, {sx, 11}, rop::kSrcAnd);
  Blit(gfx, {x, y, 10, 10}, game.pictures.ArrowPics, {sx, 0}, rop::kSrcPaint);
}

void DrawMoveArrows(Game& game, const ItemListState& s) {
  if (!SelectionOnPage(s)) return;
  const int r = s.Selected - s.TopOffset - 1;
  if (s.ViewMode == kListView) {
    // The arrow is 10 wide and centred on the selection frame: 315 + 5 is the middle of 70 to 570,
    // and 305 + 5 that of the 480 wide frame used beside a scroll bar.
    const int x = s.EntryCount >= 10 ? 305 : 315;
    if (s.Selected >= 2) DrawArrow(game, Arrow::kUp, x, 107 + 30 * r);
    if (s.Selected < s.EntryCount) DrawArrow(game, Arrow::kDown, x, 132 + 30 * r);
    return;
  }
  const CellCorner c = SelectedCellCorner(s);
  if (s.Selected > kIconRowWidth) DrawArrow(game, Arrow::kUp, c.x + 45, c.y - 8);
  // Integer division leaves out a part-filled last row: in rows of 4 with 10 entries the bound is
  // 8, so entries 9 and 10 get no Down arrow.
  if (s.Selected <= (s.EntryCount / kIconRowWidth) * kIconRowWidth)
    DrawArrow(game, Arrow::kDown, c.x + 45, c.y + 99);
  if ((s.Selected - 1) % kIconRowWidth >= 1) DrawArrow(game, Arrow::kLeft, c.x - 8, c.y + 45);
  if (s.Selected % kIconRowWidth >= 1 && s.Selected < s.EntryCount)
    DrawArrow(game, Arrow::kRight, c.x + 99, c.y + 45);
}

std::string HelpLine(Inventory& inv) {
  const bool icons = inv.s().ViewMode == kIconView;
  if (inv.ShiftHeld() && !inv.item_drag) {
    return icons ? "{BOLD:TRUE}UP, DOWN, LEFT, RIGHT:{BOLD:FALSE} Move Item"
                 : "{BOLD:TRUE}UP, DOWN:{BOLD:FALSE} Move Item";
  }
  return std::string(
             "{BOLD:TRUE}ENTER:{BOLD:FALSE} Select / {BOLD:TRUE}SHIFT:{BOLD:FALSE} Move / "
             "{BOLD:TRUE}TAB:{BOLD:FALSE} ") +
         (icons ? "List" : "Icons");
}

void DrawInventory(Inventory& inv) {
  const bool move_mode = inv.ShiftHeld() || inv.drag_moved;
  const int pulse = inv.s().Pulse;
  inv.frame.Draw({.selection = move_mode ? Rgb(0, pulse / 2, pulse) : Rgb(0, pulse, 0),
                  .help = HelpLine(inv)});
  if (move_mode) DrawMoveArrows(inv.game, inv.s());
}

// The held group follows the pointer down the rows, as many places a frame
// as the pointer is away.
void DragInList(Inventory& inv) {
  ItemListState& s = inv.s();
  const int my = inv.game.platform.Input.MouseY;
  // Measured afresh at each test, because a step changes Selected. With TopOffset 0, Selected 5
  // and the pointer at y 170, the tops 235 and 205 each allow a step up and 175 does not, so the
  // group lands in place 3.
  const auto top = [&] { return 115 + 30 * (s.Selected - s.TopOffset - 1); };
  bool stepped = false;
  while (my < top() - 6 && s.Selected > 1) {
    MoveGroup(inv, -1);
    --s.Selected;
    stepped = true;
  }
  if (stepped) {
    PlayMove(inv.game);
    if (s.Selected <= s.TopOffset) s.TopOffset = s.Selected - 1;
  }
  if (my > top() + 29 && s.Selected < s.EntryCount) {
    do {
      MoveGroup(inv, 1);
      ++s.Selected;
    } while (my > top() + 28 && s.Selected != s.EntryCount);
    PlayMove(inv.game);
    if (s.Selected > s.TopOffset + s.PageSize) s.TopOffset = s.Selected - s.PageSize;
  }
}

// In the icons the held group takes at most one step each way a frame.
void DragInIcons(Inventory& inv) {
  ItemListState& s = inv.s();
  const InputState& in = inv.game.platform.Input;
  auto step = [&](int places, int selected) {
    MoveGroup(inv, places);
    // Clamp catches a step down into a short last row: in rows of 4 with 10 entries, 8 + 4 becomes
    // 10.
    s.Selected = Clamp(selected, 1, s.EntryCount);
    PlayMove(inv.game);
  };
  if ((s.Selected - 1) % kIconRowWidth >= 1 && in.MouseX < SelectedCellCorner(s).x - 16)
    step(-1, s.Selected - 1);
  if (in.MouseX > SelectedCellCorner(s).x + s.IconGap + 98 && s.Selected % kIconRowWidth >= 1 &&
      s.Selected < s.EntryCount)
    step(1, s.Selected + 1);
  if (in.MouseY < SelectedCellCorner(s).y - 15 && s.Selected >= 5) {
    step(-kIconRowWidth, s.Selected - kIconRowWidth);
    if (s.TopOffset >= s.Selected)
      s.TopOffset = Clamp(s.TopOffset - kIconRowWidth, 0, s.MaxTopOffset);
  }
  if (in.MouseY > SelectedCellCorner(s).y + 120 &&
      s.Selected <= (s.EntryCount / kIconRowWidth) * kIconRowWidth) {
    step(kIconRowWidth, s.Selected + kIconRowWidth);
    if (s.Selected > s.TopOffset + s.PageSize)
      s.TopOffset = Clamp(s.TopOffset + kIconRowWidth, 0, s.MaxTopOffset);
  }
}

// Hover selects and a press takes hold of a group; a release where the
// press was opens the item menu, any other only reorders.
void FollowItemPointer(Inventory& inv) {
  InputState& in = inv.game.platform.Input;
  ItemListState& s = inv.s();
  if (!s.Dragging) {
    for (int i = 1; i <= 9; ++i) {
      HotRegion& r = in.HotRegions[i];
      if (!r.Enabled) continue;
      // Hover comes before the press, so the pressed entry is already selected when the hold
      // begins.
      if (r.Hover && !inv.ShiftHeld() && !inv.item_drag && HoverItemList(s, i)) inv.frame.Speak();
      if (r.Clicked) {
        r.Clicked = false;
        if (!inv.ShiftHeld()) {
          inv.item_drag = true;
          inv.press_x = in.MouseX;
          inv.press_y = in.MouseY;
        }
      }
    }
  }
  const bool away = in.MouseX != inv.press_x || in.MouseY != inv.press_y;
  inv.drag_moved = inv.item_drag && away;
  if (inv.item_drag) {
    if (s.ViewMode == kListView) {
      DragInList(inv);
    } else {
      DragInIcons(inv);
    }
  }
  if (!inv.ButtonHeld() && inv.item_drag) {
    // Only the release point is compared with the press point. Enter goes through LastKey, so a
    // click and the key share one path to the menu.
    if (!away && !inv.ShiftHeld()) in.LastKey = vk::kEnter;
    inv.item_drag = false;
    inv.drag_moved = false;
  }
}

bool IsDirectionKey(int key) {
  switch (key) {
    case vk::kUp:
    case vk::kDown:
    case vk::kLeft:
    case vk::kRight:
    case vk::Letter('W'):
    case vk::Letter('S'):
    case vk::Letter('A'):
    case vk::Letter('D'):
      return true;
    default:
      return false;
  }
}

// Only for keys IsDirectionKey accepts: whatever is not up, down or left counts as right. Up and
// down jump a whole row of icons but a single row of the list.
int MovePlaces(const ItemListState& s, int key) {
  const bool icons = s.ViewMode == kIconView;
  if (key == vk::kUp || key == vk::Letter('W')) return icons ? -kIconRowWidth : -1;
  if (key == vk::kDown || key == vk::Letter('S')) return icons ? kIconRowWidth : 1;
  if (key == vk::kLeft || key == vk::Letter('A')) return -1;
  return 1;
}

// SHIFT with a direction key: one move step, then the frame's navigation
// step keeps the selection on the moved group.
void FollowShiftedKey(Inventory& inv) {
  InputState& in = inv.game.platform.Input;
  const int key = in.LastKey;
  // These keys would carry the selection away from the group, so they are dropped while SHIFT is
  // held.
  if (key == vk::kPageUp || key == vk::kPageDown || key == vk::kHome || key == vk::kEnd) {
    in.LastKey = vk::kNone;
    return;
  }
  if (!IsDirectionKey(key)) return;
  // A key that cannot act here is dropped before the list is touched, or the group would move and
  // the selection stay.
  if (!ItemListKeyActs(inv.s(), key)) {
    in.LastKey = vk::kNone;
    return;
  }
  // LastKey stays set, because the frame's FollowKeys reads it next and steps Selected after the
  // group.
  MoveGroup(inv, MovePlaces(inv.s(), key));
  PlayMove(inv.game);
}

void ShowItemMenu(Inventory& inv) {
  Game& game = inv.game;
  game.platform.Input.LastKey = vk::kNone;
  auto& menu = game.ui.Menu.MenuText;
  menu[1] = "Examine / Use";
  menu[2] = "Discard";
  menu[3] = "Back";
  PushScreen(game);
  PlayMove(game);
  const int result = ShowListMenu(game, 3, 1, {.title = "ITEM"});
  game.session.LastMenuResult = static_cast<std::int16_t>(result);
  PopScreen(game);
  if (result == 1) UseInventoryItem(game, inv.frame);
  if (result == 2) DiscardInventoryItem(game, inv.frame);
}

// Handles LastKey; true when the screen closes.
bool FollowInventoryKeys(Inventory& inv) {
  InputState& in = inv.game.platform.Input;
  if (inv.ShiftHeld()) FollowShiftedKey(inv);
  // Read after the SHIFT step, which may have cleared it. The closing keys are tested before the
  // frame sees them, because only kAction is acted on below.
  const int key = in.LastKey;
  if (key == vk::kEscape || key == vk::Digit(8) || key == vk::FunctionKey(8)) {
    PlayWidgetSound(inv.game, key == vk::kEscape ? ui_sound::kBack : ui_sound::kMove);
    in.LastKey = vk::kNone;
    return true;
  }
  if (inv.frame.FollowKeys() == ItemListKey::kAction) ShowItemMenu(inv);
  return false;
}

}  // namespace

void ShowInventory(Game& game, bool restore_background) {
  ViduzirRecord& breeder = BreederInPlay(game.model);
  if (HasFlag(breeder.Flags, "NO_INVENTORY")) {
    PlayWidgetSound(game, ui_sound::kNoWay);
    return;
  }
  ShownScreen shown(game, screen::kInventory);
  // Drops a request left from before, which would otherwise use up the first item used here even
  // if its script never asked.
  game.session.RemoveSelfRequest = false;
  ItemListFrame frame(game, {.title = "INVENTORY"}, [&game]() -> const std::string& {
    return BreederInPlay(game.model).InventoryList;
  });
  frame.Rebuild();
  frame.Open();
  Inventory inv{.game = game, .frame = frame};
  Platform& p = game.platform;
  StartFrame(p);
  for (;;) {
    DrawInventory(inv);
    EndFrame(p, kMenuFrameTime);
    StepPulse(frame.state);
    // The wheel is read even during a hold, so turns made then are thrown away and do not scroll
    // the list at release.
    const int wheel = ReadMouseWheel(p.Input);
    if (!inv.item_drag && WheelItemList(frame.state, wheel)) frame.Speak();
    FollowItemPointer(inv);
    frame.FollowScrollBar();
    if (FollowInventoryKeys(inv)) break;
  }
  frame.Close(restore_background);
}

}  // namespace kv
