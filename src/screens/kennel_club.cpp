/*
 * Draws the kennel list screen and runs its loop until Escape. RebuildKennelClub fills the rows in
 * the current sort order and resets the paging, and the shared item list functions then move the
 * selection and the page in k.s. Each pass redraws everything, which also registers the hot
 * regions anew, and only then takes the wheel, the pointer, the bar and the key, in that order.
 * Withdrawing and disowning are handed to WithdrawSelected and DisownSelected.
 */
#include "screens/kennel_club.h"
#include "screens/panel_drawing.h"

#include <string>

#include "model/model_state.h"
#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "platform/virtual_keys.h"
#include "screens/kennel_club_screen.h"
#include "screens/shown_screen.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/panel_colours.h"
#include "ui/screen_names.h"
#include "ui/screen_stack.h"
#include "ui/text_layout.h"
#include "ui/text_render.h"
#include "ui/widget_sound.h"
#include "util/data_path.h"
#include "util/number_text.h"
#include "util/text_edit.h"

namespace kv {

namespace {

// The rows drawn per page. It has to agree with k.s.PageSize, from which the offsets and the
// selection's visibility are worked out.
constexpr int kKennelRows = 9;
// The bar uses regions 10 to 12, directly after the rows' 1 to 9; more rows would run into them.
constexpr int kFirstKennelBarRegion = 10;
constexpr int kPlusPad = 107;
constexpr int kPlusMain = 187;
constexpr int kMinusPad = 109;
constexpr int kMinusMain = 189;

std::string RowText(const KennelRow& row) {
  return row.name + "{BOLD:FALSE}{FONT:4}{WIDTH:9} ({BOLD:TRUE}" + TitleCase(row.breed_name) +
         "{BOLD:FALSE}, Prowess " + std::to_string(row.prowess) + ")";
}

// The bar object lives for one drawing only, so the offset kept in k.s must be set before it draws
// and places its regions.
void DrawScrollBar(KennelClubScreen& k) {
  ScrollBar bar(KennelScrollLayout(), KennelScrollGeometry(k.s));
  bar.set_offset(k.s.TopOffset);
  bar.Draw(k.game.platform.GFXPage);
  bar.SetRegions(k.game.platform.Input);
}

void DrawRows(KennelClubScreen& k) {
  Game& game = k.game;
  // Rows give up 18 pixels of width when the bar is there: a region then ends at 142 + 341 = 483,
  // short of the bar's regions at 492.
  const bool wide = k.count() <= kKennelRows;
  for (int i = 1; i <= kKennelRows && k.s.TopOffset + i <= k.count(); ++i) {
    const KennelRow& row = k.rows[static_cast<std::size_t>(k.s.TopOffset + i - 1)];
    DrawText(game, RowText(row), 146, 125 + 30 * (i - 1),
             {.font = 1, .glyph_op = rop::kSrcAnd, .bold = true});
    SetHotRegion(game.platform.Input, i, 142, 120 + 30 * (i - 1), wide ? 359 : 341, 23);
  }
  // The wheel and the bar can move the page away from the selection, and then no frame is drawn.
  if (SelectionOnPage(k.s)) {
    DrawBox(game.platform.GFXPage, {.x = 142,
                                    .y = 120 + 30 * (k.s.Selected - k.s.TopOffset - 1),
                                    .width = wide ? 356 : 338,
                                    .height = 18,
                                    .border = Rgb(0, k.s.Pulse, 0),
                                    .no_fill = true});
  }
}

void Resort(KennelClubScreen& k, const KennelSort& sort) {
  PlayWidgetSound(k.game, ui_sound::kPage);
  // Stored before the rebuild, which sorts by k.sort. The selection keeps its row number, so it
  // may rest on another kibbix afterwards.
  k.sort = sort;
  RebuildKennelClub(k);
}

// Left and Right are absent because the rows form a single column. Tab, Enter and Escape are
// absent because FollowKey gives them its own meaning before KeyItemList could see them.
bool IsNavigation(int key) {
  for (const int k : {vk::kUp, vk::Letter('W'), vk::kDown, vk::Letter('S'), vk::kPageUp,
                      vk::kPageDown, vk::kHome, vk::kEnd})
    if (key == k) return true;
  return false;
}

// One key of LastKey; true when the screen closes.
bool FollowKey(KennelClubScreen& k) {
  Game& game = k.game;
  InputState& in = game.platform.Input;
  const int key = in.LastKey;
  if (IsNavigation(key)) {
    // Each key that is acted on is cleared first, so it is not served again in the next pass; an
    // unknown key stays in LastKey.
    in.LastKey = vk::kNone;
    if (KeyItemList(k.s, key) == ItemListKey::kMoved) PlaySpeakSound(game);
  } else if (key == vk::kTab) {
    in.LastKey = vk::kNone;
    Resort(k, NextSort(k.sort));
  } else if (key == kPlusPad || key == kPlusMain) {
    in.LastKey = vk::kNone;
    // Plus in a list already ascending is consumed without a sound or a rebuild; minus does the
    // same in a descending one.
    if (k.sort.direction == kDescending) Resort(k, {.key = k.sort.key, .direction = kAscending});
  } else if (key == kMinusPad || key == kMinusMain) {
    in.LastKey = vk::kNone;
    if (k.sort.direction == kAscending) Resort(k, {.key = k.sort.key, .direction = kDescending});
  } else if (key == vk::kEnter || key == vk::kSpace) {
    in.LastKey = vk::kNone;
    if (k.s.Selected > 0) WithdrawSelected(k);
  } else if (key == vk::kDelete) {
    in.LastKey = vk::kNone;
    if (k.s.Selected > 0) DisownSelected(k);
  } else if (key == vk::kEscape) {
    in.LastKey = vk::kNone;
    PlayWidgetSound(game, ui_sound::kBack);
    return true;
  }
  return false;
}

}  // namespace

// Null when the list is empty, where Selected is 0. The pointer leads into rows, so a caller must
// copy the row before anything rebuilds the list.
const KennelRow* KennelClubScreen::SelectedRow() const {
  if (s.Selected < 1 || s.Selected > count()) return nullptr;
  return &rows[static_cast<std::size_t>(s.Selected - 1)];
}

void RebuildKennelClub(KennelClubScreen& k) {
  ClearHotRegions(k.game.platform.Input);
  k.rows =
      BuildKennelList(k.game.data, k.game.model.CurrentSlot, k.sort, BreederInPlay(k.game.model));
  // Paging comes after the rows are replaced, since it pulls the selection back into the new
  // count.
  SetItemPaging(k.s, k.count());
}

// The item list's bar moved 70 pixels left and 5 down. The extent of 264 matches the track length
// behind ThumbLength and ScrollStep, so the two must change together.
ScrollBarLayout KennelScrollLayout() {
  return {.track_x = 490,
          .track_y = 115,
          .track_width = 10,
          .track_height = 270,
          .thumb_x = 493,
          .thumb_top = 118,
          .thumb_width = 4,
          .region_x = 492,
          .region_width = 9,
          .above_top = 117,
          .region_top = 117,
          .below_extent = 264,
          .regions = {kFirstKennelBarRegion, kFirstKennelBarRegion + 1, kFirstKennelBarRegion + 2},
          .drag_top = 117,
          .offset_step = 1};
}

ScrollGeometry KennelScrollGeometry(const ItemListState& s) {
  return {.thumb_length = static_cast<double>(s.ThumbLength),
          .pixels_per_offset = static_cast<double>(s.ScrollStep),
          .max_offset = s.MaxTopOffset};
}

void DrawKennelClub(KennelClubScreen& k) {
  Game& game = k.game;
  Surface& gfx = game.platform.GFXPage;
  DrawBox(gfx, {.x = 130,
                .y = 40,
                .width = 380,
                .height = 420,
                .fill = Rgb(252, 240, 180),
                .border = kDarkRed});
  DrawTextCentred(game, "KENNEL CLUB", 54, 0, kNoBound, {.font = 2, .glyph_op = rop::kSrcAnd});
  DrawTextCentred(game, "(Viewing " + std::to_string(k.count()) + " Kibbix)", 86, 0, kNoBound,
                  kDarkText);
  DrawBox(gfx, {.x = 135,
                .y = 110,
                .width = 370,
                .height = 280,
                .fill = Rgb(239, 239, 239),
                .border = kDarkRed});
  if (HasScrollBar(k.s)) DrawScrollBar(k);
  DrawRows(k);
  const KennelSort& sort = k.sort;
  // The hint names the key that Tab would sort by next, taken from the same NextSort that
  // FollowKey uses.
  DrawTextCentred(game,
                  std::string("{BOLD:TRUE}ENTER:{BOLD:FALSE} Select, {BOLD:TRUE}TAB:{BOLD:FALSE} "
                              "Sort By ") +
                      SortKeyName(NextSort(sort).key),
                  412, 0, kNoBound, kDarkText);
  // Only the sign that would change the direction is offered, as FollowKey ignores the other one.
  const bool ascending = sort.direction == kAscending;
  DrawTextCentred(game,
                  std::string("{BOLD:TRUE}DEL:{BOLD:FALSE} Disown, {BOLD:TRUE}") +
                      (ascending ? "-" : "+") + ":{BOLD:FALSE} Sort " +
                      (ascending ? "Descending" : "Ascending"),
                  432, 0, kNoBound, kDarkText);
}

void ShowKennelClub(Game& game, bool restore_background) {
  ShownScreen shown(game, screen::kKennelClub);
  Platform& p = game.platform;
  InputState& in = p.Input;
  KennelClubScreen k{.game = game};
  game.session.RemoveSelfRequest = false;
  RebuildKennelClub(k);
  ClearHotRegions(in);
  PlayWidgetSound(game, ui_sound::kMove);
  // Noted before the cursor is turned on, so that closing can put back the caller's setting.
  const bool cursor_shown = in.CursorShown;
  ShowMouseCursor(p, true);
  ReadMouseWheel(in);
  // A key pressed before the screen opened must not act on the first row.
  in.LastKey = vk::kNone;
  BorrowedScreen screen(game);
  StartFrame(p);
  for (;;) {
    screen.Restore();
    ClearHotRegions(in);
    // Drawing registers the regions that the pointer and bar steps below read, so it has to follow
    // the clearing and come before them.
    DrawKennelClub(k);
    EndFrame(p, kMenuFrameTime);
    StepPulse(k.s);
    if (WheelItemList(k.s, KennelScrollLayout(), ReadMouseWheel(in))) PlaySpeakSound(game);
    // Must run before FollowKey: a click on a row is turned into Enter here and is acted on in the
    // same pass.
    if (FollowListPointer(in, k.s, kKennelRows)) PlaySpeakSound(game);
    // The bar's drag plays no sound.
    FollowListBar(in, k.s, KennelScrollLayout(), IsKeyHeld(p, vk::kLeftButton));
    if (FollowKey(k)) break;
  }
  ShowMouseCursor(p, cursor_shown);
  ClearHotRegions(in);
  if (restore_background) screen.Restore();
}

}  // namespace kv
