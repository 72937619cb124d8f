/*
 * Keeps the grouped entries, the paging and the on-screen regions of an item list in step. Rebuild
 * reads the source list into entries, units and state; Draw paints them and registers the regions;
 * the Follow steps read the regions and the input and change state, and the next Draw shows the
 * result. Open has to come before the first Draw, as it borrows the screen beneath that Draw puts
 * back each frame, and Close ends the loan. The free functions at the end run script commands for
 * the breeder and ask for quantities.
 */
#include "screens/item_list_frame.h"
#include "screens/panel_drawing.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>

#include "model/model_state.h"
#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "platform/virtual_keys.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/item_pictures.h"
#include "ui/panel_colours.h"
#include "ui/text_layout.h"
#include "ui/text_panel.h"
#include "ui/text_render.h"
#include "ui/text_widgets.h"
#include "ui/widget_sound.h"
#include "util/number_text.h"
#include "util/rounding.h"
#include "util/text_edit.h"

namespace kv {

namespace {

constexpr Colour kOuterFill = Rgb(252, 240, 180);
constexpr Colour kInnerFill = Rgb(239, 239, 239);
constexpr int kRowsOnPage = 9;
constexpr int kCellsOnPage = 8;
// Regions 1 to 9 belong to the entries on the page, so the bar's parts take 10, 11 and 12; a tenth
// row would clash with them.
constexpr int kFirstBarRegion = 10;

// place counts from 1: place 1 starts at 115 and place 9 at 355.
int RowTop(int place) {
  return 115 + 30 * (place - 1);
}

ScrollBarPart BarPart(int region) {
  return region == kFirstBarRegion       ? ScrollBarPart::kAbove
         : region == kFirstBarRegion + 1 ? ScrollBarPart::kThumb
                                         : ScrollBarPart::kBelow;
}

}  // namespace

ItemListFrame::ItemListFrame(Game& game, ItemListLook look,
                             std::function<const std::string&()> source)
    : game_(game), look_(std::move(look)), source_(std::move(source)) {}

void ItemListFrame::Rebuild() {
  // The old regions stand for places in the old list, so none may take a click until Draw sets new
  // ones.
  ClearHotRegions(game_.platform.Input);
  const std::string& list = source_();
  units = CountItemUnits(list);
  entries = GroupItemList(game_.data, list, look_.grouping);
  // With no units the paging gets that count itself, whatever grouping made of the empty list.
  SetItemPaging(state, units < 1 ? units : static_cast<int>(entries.size()));
}

void ItemListFrame::Open() {
  Platform& p = game_.platform;
  ClearHotRegions(p.Input);
  // Noted before the pointer is shown, so Close can put back the earlier state.
  cursor_shown_ = p.Input.CursorShown;
  ShowMouseCursor(p, true);
  ReadMouseWheel(p.Input);
  state.Pulse = 255;
  state.PulseFalling = true;
  PlayWidgetSound(game_, ui_sound::kMove);
  background_.emplace(game_);
}

void ItemListFrame::Close(bool restore_background) {
  Platform& p = game_.platform;
  ShowMouseCursor(p, cursor_shown_);
  ClearHotRegions(p.Input);
  if (restore_background && background_) background_->Restore();
  background_.reset();
}

std::string ItemListFrame::EntryWording(const ItemEntry& e) const {
  // Count is text and must hold a number, since std::stoi throws otherwise.
  const int count = std::stoi(e.Count);
  return TitleCase(count > 1 ? NumberWords(count, "-") + " " + e.Plural : e.Text);
}

const ItemEntry* ItemListFrame::SelectedEntry() const {
  // Selected counts from 1, so 0 means none. The pointer returned is good only until entries is
  // filled again, by Rebuild or by TAB.
  if (state.Selected < 1 || state.Selected > static_cast<int>(entries.size())) return nullptr;
  return &entries[static_cast<std::size_t>(state.Selected - 1)];
}

void ItemListFrame::Speak() {
  PlayWidgetSound(game_, ui_sound::kSpeak);
}

Colour ItemListFrame::PulseGreen() const {
  return Rgb(0, state.Pulse, 0);
}

std::string ItemListFrame::StandardHelp() const {
  return std::string(
             "{BOLD:TRUE}ENTER:{BOLD:FALSE} Select / {BOLD:TRUE}ESC:{BOLD:FALSE} Exit / "
             "{BOLD:TRUE}TAB:{BOLD:FALSE} ") +
         (state.ViewMode == kListView ? "Icons" : "List");
}

void ItemListFrame::Draw(const ItemFrameDraw& look) {
  Surface& gfx = game_.platform.GFXPage;
  ClearHotRegions(game_.platform.Input);
  if (background_) background_->Restore();
  DrawBox(gfx,
          {.x = 60, .y = 60, .width = 520, .height = 360, .fill = kOuterFill, .border = kDarkRed});
  DrawTextCentred(game_, look_.title, 70, 0, kNoBound, {.font = 2, .glyph_op = rop::kSrcAnd});
  DrawBox(gfx,
          {.x = 65, .y = 105, .width = 510, .height = 280, .fill = kInnerFill, .border = kDarkRed});
  if (HasScrollBar(state)) DrawScrollBar();
  if (state.ViewMode == kListView) {
    DrawRows(look);
  } else {
    DrawCells(look);
  }
  DrawTextCentred(game_, look.help, 400, 0, kNoBound, kDarkText);
}

void ItemListFrame::DrawScrollBar() {
  ScrollBar bar(ItemListScrollLayout(state), ItemListScrollGeometry(state));
  bar.set_offset(state.TopOffset);
  bar.Draw(game_.platform.GFXPage);
  bar.SetRegions(game_.platform.Input);
}

void ItemListFrame::DrawRows(const ItemFrameDraw& look) {
  // Up to nine entries need no scroll bar; with ten the rows end at 560 instead of 575 to leave it
  // room.
  const bool wide = state.EntryCount <= kRowsOnPage;
  const int right = wide ? 575 : 560;
  for (int i = 1; i <= kRowsOnPage; ++i) {
    const int e = state.TopOffset + i;
    if (e > static_cast<int>(entries.size())) break;
    const ItemEntry& entry = entries[static_cast<std::size_t>(e - 1)];
    std::string text = EntryWording(entry);
    if (look_.row_suffix) text += look_.row_suffix(entry);
    DrawTextCentred(game_, text, 120 + 30 * (i - 1), 65, right, kDarkText);
    // The region's number is the place on the page, not the entry: with TopOffset 4, entry 6 gets
    // region 2.
    SetHotRegion(game_.platform.Input, i, 69, RowTop(i), wide ? 505 : 485, 23);
  }
  if (SelectionOnPage(state)) {
    DrawBox(game_.platform.GFXPage, {.x = 70,
                                     .y = RowTop(state.Selected - state.TopOffset),
                                     .width = wide ? 500 : 480,
                                     .height = 18,
                                     .border = look.selection,
                                     .no_fill = true});
  }
}

void ItemListFrame::DrawCell(const ItemEntry& e, int place) {
  const CellCorner at = IconCellCorner(state, place);
  // A missing picture leaves the cell empty; the picture routine would fail.
  if (game_.data.Exists(game_.pictures.Paths.ItemFolder + e.Name + ".dat"))
    DrawItemPicture(game_, e.Name, at.x, at.y);
  if (e.Count != "1") {
    // Right-aligned at 10 pixels a character, with 3 for the brackets and the x: a count of 12
    // takes 50 and starts at at.x + 50.
    const int x = at.x + 100 - (static_cast<int>(e.Count.size()) + 3) * 10;
    DrawText(game_, "(x" + e.Count + ")", x, at.y + 5, kDarkText);
  }
  SetHotRegion(game_.platform.Input, place, at.x - 1, at.y - 1, 105, 105);
}

void ItemListFrame::DrawCells(const ItemFrameDraw& look) {
  for (int i = 1; i <= kCellsOnPage; ++i) {
    const int e = state.TopOffset + i;
    if (e > static_cast<int>(entries.size())) break;
    DrawCell(entries[static_cast<std::size_t>(e - 1)], i);
  }
  if (SelectionOnPage(state)) {
    const CellCorner at = SelectedCellCorner(state);
    DrawBox(game_.platform.GFXPage, {.x = at.x,
                                     .y = at.y,
                                     .width = 100,
                                     .height = 100,
                                     .border = look.selection,
                                     .no_fill = true});
  }
  // The caption needs only a selection, so it stays when scrolling has moved the selected cell off
  // the page.
  const ItemEntry* selected = SelectedEntry();
  if (selected != nullptr) {
    std::string text = EntryWording(*selected);
    if (look_.caption_suffix) text += look_.caption_suffix(*selected);
    DrawTextPanel(game_, text, 70, 350, state.EntryCount <= state.PageSize ? 500 : 480, 10,
                  {.fill = kWhite, .border = kDarkRed});
  }
}

void ItemListFrame::FollowWheel() {
  if (WheelItemList(state, ReadMouseWheel(game_.platform.Input))) Speak();
}

void ItemListFrame::FollowPointer() {
  if (state.Dragging) return;
  InputState& in = game_.platform.Input;
  for (int i = 1; i <= kRowsOnPage; ++i) {
    HotRegion& r = in.HotRegions[i];
    if (!r.Enabled) continue;
    // Hover selects before the click is turned into Enter, so Enter acts on the clicked entry when
    // FollowKeys reads LastKey.
    if (r.Hover && HoverItemList(state, i)) Speak();
    if (r.Clicked) {
      r.Clicked = false;
      in.LastKey = vk::kEnter;
    }
  }
}

void ItemListFrame::FollowScrollBar() {
  Platform& p = game_.platform;
  InputState& in = p.Input;
  for (int n = kFirstBarRegion; n <= kFirstBarRegion + 2; ++n) {
    HotRegion& r = in.HotRegions[n];
    if (!r.Enabled || !r.Clicked) continue;
    r.Clicked = false;
    GrabItemListBar(state, BarPart(n), in.MouseY, r.Y);
  }
  // Runs every frame, also without a click, because a drag goes on after the press and has to
  // learn when the button is let go.
  if (DragItemListBar(state, in.MouseY, IsKeyHeld(p, vk::kLeftButton))) Speak();
}

ItemListKey ItemListFrame::FollowKeys() {
  InputState& in = game_.platform.Input;
  const int key = in.LastKey;
  const ItemListKey result = KeyItemList(state, key);
  // An ignored key stays in LastKey for the caller.
  if (result == ItemListKey::kIgnored) return result;
  in.LastKey = vk::kNone;
  if (result == ItemListKey::kMoved) Speak();
  if (result == ItemListKey::kToggled) {
    PlayWidgetSound(game_, ui_sound::kMove);
    // The view's paging is set; the texts are read again as every rebuild does.
    entries = GroupItemList(game_.data, source_(), look_.grouping);
  }
  return result;
}

void RunBreederCommand(Game& game, const std::string& line) {
  const ViduzirRecord& b = BreederInPlay(game.model);
  game.seams.run_script_command(game, line, b.TownX, b.TownY);
}

void ChangeCoinsByCommand(Game& game, std::int32_t amount) {
  constexpr std::int32_t kMostInALine = 32767;
  // An amount of 80000 goes as 32767, 32767 and 14466. The loop tests at its end, so an amount of
  // 0 still sends one line.
  do {
    const std::int32_t part = std::clamp(amount, -kMostInALine, kMostInALine);
    RunBreederCommand(game, "ADDCASH " + std::to_string(part));
    amount -= part;
  } while (amount != 0);
}

int AskItemQuantity(Game& game, std::string_view question, std::string_view title, int x, int y,
                    int width) {
  PlayWidgetSound(game, ui_sound::kSpeak);
  const std::string answer = InputTextBox(game, question, x, y, width,
                                          {.title = std::string(title), .refuse_letters = true});
  if (answer.size() == 1 && answer[0] == kEntryCancelled) return 0;
  long long n = 0;
  // Reads the leading digits and stops at the first other character; an empty answer gives 0.
  // Since n is at most INT_MAX before each step, times ten plus nine fits in a long long.
  for (const char c : answer) {
    if (c < '0' || c > '9') break;
    n = n * 10 + (c - '0');
    if (n > INT_MAX) return INT_MAX;
  }
  return static_cast<int>(n);
}

}  // namespace kv
