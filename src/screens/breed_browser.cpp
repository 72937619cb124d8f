/*
 * Runs a modal list of the breeds the current breeder knows, from which one can be opened on its
 * own page. BuildBrowserRows turns the known-breeds text into sorted, numbered and perhaps grouped
 * rows, and Rebuild fits the scroll bar to them. In each frame Draw paints the list and sets the
 * hot regions, FollowPointer reads those regions and turns a click into Enter, and HandleKey acts
 * on the waiting key. Drawing must therefore come before the pointer step. Rows are counted from 1
 * on screen and in the selection, but from 0 in the vector.
 */
#include "screens/breed_browser.h"

#include <algorithm>
#include <map>

#include "breeds/breed_lookup.h"
#include "breeds/breed_names.h"
#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "platform/virtual_keys.h"
#include "screens/shown_screen.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/panel_colours.h"
#include "ui/screen_names.h"
#include "ui/screen_stack.h"
#include "ui/scroll_bar.h"
#include "ui/text_layout.h"
#include "ui/text_render.h"
#include "ui/widget_sound.h"
#include "util/bar_list.h"
#include "util/concat.h"
#include "util/number_text.h"
#include "util/text_edit.h"

namespace kv {

namespace {

constexpr int kBrowserRows = 9;
constexpr int kBrowserTrack = 264;
// One less than the rows in view, so a page step down from the top row lands on the bottom one.
constexpr int kPageStep = 8;
// In characters, not pixels; BrowserRowText pads each line to it.
constexpr int kLineWidth = 34;

// Keeps the order of the list, which is the browser's unsorted order. Empty entries are skipped,
// as atoi would make them breed 0.
std::vector<int> KnownIds(const std::string& known) {
  std::vector<int> ids;
  for (const std::string& id : BarListEntries(known))
    if (!id.empty()) ids.push_back(std::atoi(id.c_str()));
  return ids;
}

bool Knows(const std::string& known, int id) {
  return BarListHolds(known, NumberText(id));
}

// The row a later instar follows: the instar before it, else the one
// before that, when known; 0 for none. Each breed is the base of at most one.
int BaseOf(const std::string& known, int id) {
  // Stages of a lineage are taken to have neighbouring ids. If 10, 11 and 12 are stages 1 to 3 and
  // only 10 and 12 are known, 12 follows 10; once 11 is known, 12 follows 11 instead.
  if (BreedStage(id) <= 1) return 0;
  if (Knows(known, id - 1)) return id - 1;
  if (Knows(known, id - 2)) return id - 2;
  return 0;
}

// Each later instar right after its base: the bases keep their order (the
// moves of the grouping pass shift other rows without reordering them) and
// each is followed by the chain of instars that grew from it.
std::vector<BrowserRow> Group(const std::vector<BrowserRow>& rows, const std::string& known) {
  // Holds pointers into rows, so rows must stay unchanged while the chains are walked.
  std::map<int, const BrowserRow*> child_of;
  for (const BrowserRow& row : rows)
    if (const int base = BaseOf(known, row.id)) child_of[base] = &row;
  std::vector<BrowserRow> grouped;
  int lineages = 0;
  for (const BrowserRow& row : rows) {
    if (BaseOf(known, row.id) != 0) continue;
    // Only the base gets a number. With 10, 11, 12 and 20 known at stages 1, 2, 3 and 1, the list
    // reads 10 as number 1, then 11 and 12 unnumbered, then 20 as number 2.
    grouped.push_back({row.name, row.id, NumberText(++lineages)});
    for (auto it = child_of.find(row.id); it != child_of.end(); it = child_of.find(it->second->id))
      grouped.push_back({it->second->name, it->second->id, ""});
  }
  return grouped;
}

}  // namespace

// Regions 10 to 12 belong to the bar because the nine rows use regions 1 to 9; more visible rows
// would need these moved.
ScrollBar BreedBrowserScrollBar(int rows) {
  return ScrollBar({.track_x = 485,
                    .track_y = 110,
                    .track_width = 10,
                    .track_height = 270,
                    .thumb_x = 488,
                    .thumb_top = 113,
                    .thumb_width = 4,
                    .region_x = 487,
                    .region_width = 9,
                    .above_top = 112,
                    .region_top = 112,
                    .below_extent = 265,
                    .regions = {10, 11, 12},
                    .drag_top = 112,
                    .drag_sound = ui_sound::kSpeak,
                    .wheel_sound = ui_sound::kMove},
                   ListScrollGeometry(kBrowserRows, rows, kBrowserTrack));
}

namespace {

struct Browser {
  Game& game;
  // A copy, so the list keeps to the breeds known when the browser was opened.
  std::string known;
  BrowserOrder order{};
  std::vector<BrowserRow> rows{};
  ScrollBar bar = BreedBrowserScrollBar(0);
  // Counted from 1, and still 1 when the list is empty, so test count() before using it as an
  // index.
  int selected = 1;
  // Green part of the selection frame's colour.
  int pulse = 255;
  bool rising = false;
  bool closing = false;

  int count() const { return static_cast<int>(rows.size()); }
};

// The bar's geometry depends on the number of rows, so a new bar is made and the old offset
// carried over. The selection keeps its position, not its breed: after a re-sort it may rest on
// another one.
void Rebuild(Browser& b) {
  const int offset = b.bar.offset();
  b.rows = BuildBrowserRows(b.known, b.order);
  b.bar = BreedBrowserScrollBar(b.count());
  b.bar.set_offset(offset);
  if (b.selected > b.count()) {
    b.selected = std::max(b.count(), 1);
    if (b.count() > kBrowserRows) b.bar.set_offset(b.count() - kBrowserRows);
  }
}

// Counts lineages only in a grouped list, where later instars have an empty number; ungrouped,
// every row has one.
int Lineages(const Browser& b) {
  return static_cast<int>(std::count_if(b.rows.begin(), b.rows.end(),
                                        [](const BrowserRow& r) { return !r.number.empty(); }));
}

void Draw(Browser& b) {
  Game& game = b.game;
  Surface& gfx = game.platform.GFXPage;
  InputState& in = game.platform.Input;
  DrawBox(gfx, {.x = 130,
                .y = 40,
                .width = 380,
                .height = 400,
                .fill = Rgb(252, 240, 180),
                .border = kDarkRed});
  DrawTextCentred(game, "BREED DETAILS", 50, 0, kNoBound, {.font = 2, .glyph_op = rop::kSrcAnd});
  const int count = b.order.grouped ? Lineages(b) : b.count();
  const std::string what = b.order.grouped ? " Known Lineages" : " Known Breeds";
  DrawTextCentred(game, Concat({"(", count == 0 ? "No" : NumberText(count), what, ")"}), 82, 0,
                  kNoBound, {.font = 1, .glyph_op = rop::kSrcAnd, .char_width = 9});
  DrawBox(gfx, {.x = 140,
                .y = 105,
                .width = 360,
                .height = 280,
                .fill = Rgb(239, 239, 239),
                .border = kDarkRed});
  const bool scrolls = b.count() > kBrowserRows;
  if (scrolls) {
    b.bar.Draw(gfx);
    b.bar.SetRegions(in);
  }
  // The narrower frame ends at x 477, clear of the scroll bar's track at 485; without a bar it may
  // run to 495.
  const int w = scrolls ? 332 : 350;
  for (int i = 1; i <= kBrowserRows; ++i) {
    const int r = i + b.bar.offset();
    if (r > b.count()) {
      // Switched off so that a region set for an earlier, longer list cannot select a row that is
      // not there.
      in.HotRegions[i].Enabled = false;
      continue;
    }
    // Rows stand 30 pixels apart: the first at 115, the ninth at 355.
    const int y = 115 + 30 * (i - 1);
    DrawText(game, BrowserRowText(b.rows[static_cast<std::size_t>(r - 1)], scrolls), 152, y + 5,
             {.font = 1, .glyph_op = rop::kSrcAnd});
    SetHotRegion(in, i, 145, y, w + 4, 21);
    if (r == b.selected)
      DrawBox(gfx, {.x = 145,
                    .y = y,
                    .width = w,
                    .height = 18,
                    .border = Rgb(0, b.pulse, 0),
                    .no_fill = true});
  }
  const TextStyle help{.font = 1, .glyph_op = rop::kSrcAnd, .char_width = 9};
  // The help names what each key would do next, so its words are the opposite of the present
  // order.
  DrawTextCentred(game,
                  std::string("{BOLD:TRUE}TAB:{BOLD:FALSE} Sort By ") +
                      (b.order.by_name ? "Order" : "Name") + "{BOLD:TRUE}, " +
                      (b.order.descending ? "+" : "-") + ":{BOLD:FALSE} Sort " +
                      (b.order.descending ? "Ascending" : "Descending"),
                  400, 0, kNoBound, help);
  DrawTextCentred(game,
                  std::string("{BOLD:TRUE}#:{BOLD:FALSE} ") +
                      (b.order.grouped ? "Ungroup Lineages" : "Group By Lineage") +
                      "{BOLD:TRUE}, ENTER:{BOLD:FALSE} View",
                  420, 0, kNoBound, help);
}

// Moves the green between 255 and 200 in steps of 5: 11 frames down and 11 up, within the range of
// a colour part.
void StepPulse(Browser& b) {
  if (b.rising) {
    b.pulse += 5;
    if (b.pulse >= 255) b.rising = false;
  } else {
    b.pulse -= 5;
    if (b.pulse <= 200) b.rising = true;
  }
}

void FollowPointer(Browser& b) {
  InputState& in = b.game.platform.Input;
  if (b.count() > kBrowserRows) {
    b.bar.FollowWheel(b.game, ReadMouseWheel(in));
    b.bar.FollowDrag(b.game);
  }
  // During a drag the pointer may cross rows, which must not change the selection.
  if (b.bar.dragging()) return;
  for (int i = 1; i <= kBrowserRows; ++i) {
    HotRegion& r = in.HotRegions[i];
    if (!r.Enabled) continue;
    const int row = i + b.bar.offset();
    // Testing for a change keeps a resting pointer from playing the sound every frame.
    if (r.Hover && row != b.selected) {
      b.selected = row;
      PlayWidgetSound(b.game, ui_sound::kSpeak);
    }
    // Hover is handled first, so a click on the row under the pointer opens that row. The flag is
    // cleared so that one click opens it once.
    if (r.Clicked) {
      r.Clicked = false;
      in.LastKey = vk::kEnter;
    }
  }
}

// Expects a row from 1 to count(). Going up, a row above the view becomes the top one; going down,
// a row below it becomes the bottom one. At offset 0, stepping from row 9 to 10 sets offset 1 and
// shows rows 2 to 10.
void Select(Browser& b, int row) {
  const bool up = row < b.selected;
  b.selected = row;
  PlayWidgetSound(b.game, ui_sound::kSpeak);
  if (up && b.selected <= b.bar.offset()) b.bar.set_offset(b.selected - 1);
  if (!up && b.selected > b.bar.offset() + kBrowserRows)
    b.bar.set_offset(b.selected - kBrowserRows);
}

void Reorder(Browser& b, void (*change)(BrowserOrder&)) {
  change(b.order);
  PlayWidgetSound(b.game, ui_sound::kPage);
  Rebuild(b);
}

void Open(Browser& b) {
  InputState& in = b.game.platform.Input;
  // The count is tested first, as an empty list has no row to index.
  if (b.count() == 0 || !Knows(b.known, b.rows[static_cast<std::size_t>(b.selected - 1)].id)) {
    PlayWidgetSound(b.game, ui_sound::kNoWay);
    return;
  }
  b.game.seams.show_breed_page(b.game, b.rows[static_cast<std::size_t>(b.selected - 1)].id);
  // The wheel reading is dropped so that it does not go to the list, and the regions are cleared
  // for the next Draw to set its own.
  ReadMouseWheel(in);
  ClearHotRegions(in);
}

bool HandleKey(Browser& b) {
  InputState& in = b.game.platform.Input;
  const int n = b.count();
  switch (in.LastKey) {
    case vk::kTab:
      Reorder(b, [](BrowserOrder& o) { o.by_name = !o.by_name; });
      break;
    // The help line shows this key as #.
    case vk::kQuote:
      Reorder(b, [](BrowserOrder& o) { o.grouped = !o.grouped; });
      break;
    case vk::kNumpadPlus:
    case vk::kEquals:
      if (b.order.descending) Reorder(b, [](BrowserOrder& o) { o.descending = false; });
      break;
    case vk::kNumpadMinus:
    case vk::kMinus:
      if (!b.order.descending) Reorder(b, [](BrowserOrder& o) { o.descending = true; });
      break;
    case vk::kUp:
    case vk::Letter('W'):
      if (b.selected > 1) Select(b, b.selected - 1);
      break;
    case vk::kDown:
    case vk::Letter('S'):
      if (b.selected < n) Select(b, b.selected + 1);
      break;
    case vk::kPageUp:
      // Without the test of n, an empty list would give std::clamp an upper bound below its lower
      // one, which is undefined.
      if (n > 0 && b.selected > 1) Select(b, std::clamp(b.selected - kPageStep, 1, n));
      break;
    case vk::kPageDown:
      // With 20 rows, row 1 goes to 9 and row 17 stops at 20. Here selected < n already rules out
      // an empty list.
      if (b.selected < n) Select(b, std::clamp(b.selected + kPageStep, 1, n));
      break;
    case vk::kHome:
      if (n > 0 && b.selected > 1) Select(b, 1);
      break;
    case vk::kEnd:
      if (b.selected < n) Select(b, n);
      break;
    case vk::kEnter:
    case vk::kSpace:
      // Cleared before the page opens, so that the page does not find the Enter still waiting.
      in.LastKey = vk::kNone;
      Open(b);
      return true;
    // A right click arrives with the same code, so it closes the browser too.
    case vk::kEscape:
      PlayWidgetSound(b.game, ui_sound::kBack);
      b.closing = true;
      break;
    case vk::FunctionKey(5):
      PlayWidgetSound(b.game, ui_sound::kMove);
      b.closing = true;
      break;
    default:
      return false;
  }
  in.LastKey = vk::kNone;
  return true;
}

}  // namespace

std::vector<BrowserRow> BuildBrowserRows(const std::string& known, const BrowserOrder& order) {
  std::vector<BrowserRow> rows{};
  // Names are put in capitals here, so sorting by name ignores case; BrowserRowText restores title
  // case for display.
  for (const int id : KnownIds(known))
    rows.push_back({UpperCase(GetBreedDetails(id).Name), id, ""});
  if (order.by_name) {
    // The stable sort leaves breeds of equal name in the order of the known list, in both
    // directions.
    std::stable_sort(rows.begin(), rows.end(), [&](const BrowserRow& a, const BrowserRow& b) {
      return order.descending ? a.name > b.name : a.name < b.name;
    });
  } else if (order.descending) {
    std::reverse(rows.begin(), rows.end());
  }
  // Grouping comes after sorting, because the lineages keep the order in which their bases stand.
  if (order.grouped) return Group(rows, known);
  // Numbers are given last and count positions, so the top row is 1 in descending order too.
  for (std::size_t i = 0; i < rows.size(); ++i)
    rows[i].number = NumberText(static_cast<int>(i + 1));
  return rows;
}

std::string BrowserRowText(const BrowserRow& row, bool scroll_bar) {
  const std::string name = TitleCase(row.name);
  const int width = kLineWidth - (scroll_bar ? 2 : 0);
  // The sizes are made int before subtracting, since an unsigned difference would wrap for a long
  // name. Number "7" and a six-letter name leave 34 - 1 - 6 = 27 fill characters, or 25 beside a
  // scroll bar; a name too long gets none and overruns the width.
  const int gap =
      std::max(0, width - static_cast<int>(row.number.size()) - static_cast<int>(name.size()));
  const char fill = row.number.empty() ? ' ' : '.';
  return row.number + std::string(static_cast<std::size_t>(gap), fill) + name;
}

void ShowBreedBrowser(Game& game, bool restore_screen) {
  ShownScreen shown(game, screen::kBreedBrowser);
  Platform& p = game.platform;
  InputState& in = p.Input;
  ClearHotRegions(in);
  ReadMouseWheel(in);
  PlayWidgetSound(game, ui_sound::kMove);
  // Remembered before the cursor is forced on, so that the caller gets it back as it was.
  const bool cursor_shown = in.CursorShown;
  ShowMouseCursor(p, true);
  BorrowedScreen screen(game);
  // Order and selection start afresh at each opening, since they live only in this object.
  Browser b{.game = game, .known = BreederInPlay(game.model).KnownBreeds};
  Rebuild(b);
  StartFrame(p);
  while (!b.closing) {
    // Each frame is drawn anew over the screen behind, so nothing of the previous frame shows
    // through.
    screen.Restore();
    Draw(b);
    EndFrame(p, kMenuFrameTime);
    StepPulse(b);
    FollowPointer(b);
    HandleKey(b);
  }
  in.LastKey = vk::kNone;
  ClearHotRegions(in);
  // Without this the browser's last frame stays on the page for the caller to draw over.
  if (restore_screen) screen.Restore();
  ShowMouseCursor(p, cursor_shown);
}

}  // namespace kv
