/*
 * Draws the grid of injuries and runs it until a leaving key. ListScreen carries the state between
 * the steps: each pass draws the grid, which also sets the cells' hot regions when interactive,
 * ends the frame, moves the pulse, and then lets the pointer and the movement keys change the
 * selection. A click becomes Enter in LastKey, so one test at the end of the pass decides whether
 * to leave. Enter and Space return the selected entry, the other leaving keys -1.
 */
#include "screens/injury_list.h"

#include <algorithm>
#include <string>

#include "model/model_state.h"
#include "model/rules/body_part_words.h"
#include "model/rules/kibbix_breed.h"
#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "platform/virtual_keys.h"
#include "screens/injury_grid.h"
#include "screens/shown_screen.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/panel_colours.h"
#include "ui/screen_names.h"
#include "ui/screen_stack.h"
#include "ui/text_layout.h"
#include "ui/text_render.h"
#include "ui/widget_sound.h"
#include "util/number_text.h"
#include "util/rounding.h"
#include "util/text_edit.h"

namespace kv {

namespace {

constexpr int kGlandType = 19;  // the metamorphic gland, which castration removes
constexpr int kCellHeight = 48;
constexpr Colour kLostRed = Rgb(120, 0, 0);

// request and kibbix are only referred to, while breed and grid are worked out once before the
// loop and stay fixed. selection is an entry, not a position, and is -1 when the grid has no
// cells.
struct ListScreen {
  const InjuryListRequest& request;
  const KibbixRecord& kibbix;
  const BreedDetails breed;
  const InjuryGrid grid;
  int selection = -1;
  int pulse = 255;
  bool falling = true;
};

struct CellPlace {
  int x = 0;
  int y = 0;
  int width = 0;
};

// j counts from 0, and there must be at least one column, as there is whenever a cell exists. With
// 2 columns w is 293, so j = 3 lies at x 27 + 294 = 321 and y 63 + 52 = 115. A seventh row ends at
// 375 + 48 = 423, above the key hints at 440.
CellPlace PlaceOfCell(const InjuryGrid& grid, int j) {
  const int w = NearestInt(586.0 / grid.columns);
  return {27 + (j % grid.columns) * (w + 1), 63 + (j / grid.columns) * 52, w};
}

bool IsRemovedGland(const KibbixRecord& kibbix, int entry) {
  return entry == kGlandType && kibbix.Castrated != kFalse;
}

void DrawFirstAidCross(Surface& gfx, int x, int y, int pulse) {
  const Colour dark = Rgb(pulse - 60, 0, 0);
  const Colour light = Rgb(pulse, 0, 0);
  FillRectangle(gfx, x + 12, y + 33, x + 20, y + 35, dark);
  FillRectangle(gfx, x + 15, y + 30, x + 17, y + 38, dark);
  FillRectangle(gfx, x + 13, y + 34, x + 19, y + 34, light);
  FillRectangle(gfx, x + 16, y + 31, x + 16, y + 37, light);
}

std::string CellLabel(const ListScreen& s, int entry) {
  // More than 3 columns means 22 entries or more and cells under 150 pixels wide, for which
  // BodyPartName is asked for its other form of the name.
  return entry == 0 ? "Barding"
                    : TitleCase(BodyPartName(entry, s.breed.SinglePart[entry], s.grid.columns > 3));
}

void DrawCell(Game& game, const ListScreen& s, int j) {
  Surface& gfx = game.platform.GFXPage;
  const int entry = s.grid.entries[static_cast<std::size_t>(j)];
  const CellPlace at = PlaceOfCell(s.grid, j);
  const bool castrated = s.kibbix.Castrated != kFalse;
  const BodyPart& part = entry == 0 ? s.kibbix.BardingWear : s.kibbix.BodyTable[entry];
  const int d = part.Damage;
  const int c = part.Capacity;
  if (s.request.interactive) {
    // The region's number is the cell's position, which is how FollowPointer finds the entry
    // again. Cells beyond the table's size get no region and are reached by keys.
    if (j + 1 <= HotRegionTable::kCount)
      SetHotRegion(game.platform.Input, j + 1, at.x - 1, at.y - 1, at.width + 5, 53);
    if (entry == s.selection) {
      DrawBox(gfx, {.x = at.x,
                    .y = at.y,
                    .width = at.width,
                    .height = kCellHeight,
                    .border = Rgb(0, s.pulse, 0),
                    .no_fill = true});
    }
  }
  DrawText(game, CellLabel(s, entry), at.x + 8, at.y + 8,
           {.font = 1, .glyph_op = rop::kSrcAnd, .bold = true, .char_width = 9});
  const bool removed = IsRemovedGland(s.kibbix, entry);
  // c must be above 0 for the division below; the removed gland gets no bar.
  if (!removed && c > 0) {
    const DrawBarOptions box{
        .x = at.x + 8, .y = at.y + 26, .width = at.width - 16, .height = 16, .border = kBlack};
    // The full dark red bar goes down first, because the bar for what is left is drawn over it.
    DrawBarOptions lost = box;
    lost.bar = kLostRed;
    lost.maximum = 1;
    lost.value = 1;
    DrawBar(gfx, lost);
    // The loss on a scale of 200 moves the colour from green to red: damage 10 of 40 gives 50, so
    // Rgb(50, 150, 0) and a bar of 30 out of 40.
    const double share = 200.0 / c * d;
    DrawBarOptions left = box;
    left.bar = Rgb(NearestInt(share), NearestInt(200 - share), 0);
    left.maximum = c;
    left.value = c - d;
    DrawBar(gfx, left);
  }
  std::string status;
  // The injury word appears with or without figures, the numbers and the cross only with them. The
  // numbers tell what is left, so damage 10 of 40 reads 30/40.
  if (d == c) {
    status = TitleCase(InjuryWord(entry, castrated)) + "!";
  } else if (s.request.figures) {
    status = NumberText(c - d) + "/" + NumberText(c);
    if (NeedsFirstAid(s.kibbix, entry)) DrawFirstAidCross(gfx, at.x, at.y, s.pulse);
  }
  if (!status.empty()) {
    DrawTextCentred(game, status, at.y + 30, at.x + 2, at.x + at.width + 2,
                    {.font = 1, .glyph_op = removed ? rop::kSrcAnd : 0, .mask_op = rop::kSrcPaint});
  }
}

void DrawGrid(Game& game, const ListScreen& s) {
  DrawBox(game.platform.GFXPage, {.x = 20,
                                  .y = 20,
                                  .width = 600,
                                  .height = 440,
                                  .fill = Rgb(255, 255, 255),
                                  .border = kDarkRed});
  DrawTextCentred(game, "INJURIES", 30, 0, kNoBound, {.font = 2, .glyph_op = rop::kSrcAnd});
  for (int j = 0; j < s.grid.count(); ++j) DrawCell(game, s, j);
  DrawTextCentred(game,
                  std::string("(ARROWS to move, ENTER to select, ESC") +
                      (s.request.allow_f3 ? "/3/F3" : "") + " to return)",
                  440, 0, kNoBound, {.font = 1, .glyph_op = rop::kSrcAnd});
}

// Swings between 255 and 200 in steps of 5, 11 frames each way. The first-aid cross subtracts 60
// from it, so the lower limit keeps its colours in range.
void StepPulse(ListScreen& s) {
  if (s.falling) {
    s.pulse -= 5;
    if (s.pulse <= 200) s.falling = false;
  } else {
    s.pulse += 5;
    if (s.pulse >= 255) s.falling = true;
  }
}

void FollowPointer(Game& game, ListScreen& s) {
  InputState& in = game.platform.Input;
  const int regions = std::min(s.grid.count(), HotRegionTable::kCount);
  for (int n = 1; n <= regions; ++n) {
    HotRegion& r = in.HotRegions[n];
    if (!r.Enabled) continue;
    if (r.Hover && s.grid.EntryAt(n) != s.selection) {
      PlayWidgetSound(game, ui_sound::kSpeak);
      s.selection = s.grid.EntryAt(n);
    }
    if (r.Clicked) {
      // Cleared so that one click picks once. The Enter set below survives FollowMovementKey,
      // which takes only movement keys, and reaches the leaving test in the same pass.
      r.Clicked = false;
      in.LastKey = vk::kEnter;
    }
  }
}

void FollowMovementKey(Game& game, ListScreen& s) {
  InputState& in = game.platform.Input;
  GridStep step;
  switch (in.LastKey) {
    case vk::kUp:
    case vk::Letter('W'):
      step = GridStep::kUp;
      break;
    case vk::kDown:
    case vk::Letter('S'):
      step = GridStep::kDown;
      break;
    case vk::kLeft:
    case vk::Letter('A'):
      step = GridStep::kLeft;
      break;
    case vk::kRight:
    case vk::Letter('D'):
      step = GridStep::kRight;
      break;
    default:
      return;
  }
  // Taken even when the selection cannot move, so that a press at the edge is not tried again on
  // the next frame.
  in.LastKey = vk::kNone;
  const int from = s.grid.PositionOf(s.selection);
  if (from == 0) return;
  const int to = StepInGrid(s.grid, from, step);
  if (to == from) return;
  s.selection = s.grid.EntryAt(to);
  PlayWidgetSound(game, ui_sound::kSpeak);
}

// For the transcript: "INJURIES 1 2: Barding 3/12 | Body 30/40 -> 0", each
// cell with its damage out of its capacity, and the pick.
void NoteGrid(Game& game, const ListScreen& s, int result) {
  if (!game.transcript.on) return;
  std::string line =
      "INJURIES " + NumberText(s.request.slot) + " " + NumberText(s.request.hand) + ":";
  for (int j = 0; j < s.grid.count(); ++j) {
    const int entry = s.grid.entries[static_cast<std::size_t>(j)];
    const BodyPart& part = entry == 0 ? s.kibbix.BardingWear : s.kibbix.BodyTable[entry];
    // Damage comes first here, unlike in the cell: one that shows 30/40 is noted as 10/40.
    line += (j > 0 ? " | " : " ") + CellLabel(s, entry) + " " + NumberText(part.Damage) + "/" +
            NumberText(part.Capacity);
  }
  game.transcript.Add(line + " -> " + NumberText(result));
}

bool IsLeavingKey(int key, bool allow_f3) {
  if (key == vk::kEnter || key == vk::kEscape || key == vk::kSpace) return true;
  // The same flag adds "/3/F3" to the hints in DrawGrid, so the keys named there are the ones that
  // work.
  return allow_f3 && (key == vk::FunctionKey(3) || key == vk::Digit(3));
}

}  // namespace

int ShowInjuryList(Game& game, const InjuryListRequest& request) {
  ShownScreen shown(game, screen::kInjuries);
  Platform& p = game.platform;
  InputState& in = p.Input;
  const KibbixRecord& kibbix = BreederInSlot(game.model, request.slot).Kibbix[request.hand];
  const bool cursor_shown = in.CursorShown;
  ShowMouseCursor(p, true);
  PlayWidgetSound(game, ui_sound::kSpeak);
  ListScreen s{
      .request = request,
      .kibbix = kibbix,
      .breed = GetKibbixBreedDetails(game.model, kibbix),
      .grid = BuildInjuryGrid(kibbix, AllowedParts(request.part_list, request.barding_entry))};
  // A first pick without a cell (a part healed since it was picked) would
  // hand back a part the grid never offered: the first cell stands instead.
  s.selection = s.grid.PositionOf(request.first_part) > 0 ? request.first_part
                : s.grid.count() > 0                      ? s.grid.entries.front()
                                                          : -1;
  BorrowedScreen screen(game);

  StartFrame(p);
  int key = vk::kNone;
  for (;;) {
    screen.Restore();
    DrawGrid(game, s);
    EndFrame(p, kMenuFrameTime);
    StepPulse(s);
    if (request.interactive) {
      FollowPointer(game, s);
      FollowMovementKey(game, s);
    }
    key = in.LastKey;
    if (IsLeavingKey(key, request.allow_f3)) break;
  }
  // In an empty grid the selection is -1, so Enter gives the same result as backing out. A grid
  // that is not interactive still returns its starting selection on Enter or Space.
  const int result = key == vk::kEnter || key == vk::kSpace ? s.selection : -1;
  NoteGrid(game, s, result);
  // The leaving key is used up here and the hot regions are cleared below, so that neither carries
  // over to whatever reads the input next.
  in.LastKey = vk::kNone;
  PlayWidgetSound(game, ui_sound::kMove);
  ShowMouseCursor(p, cursor_shown);
  ClearHotRegions(in);
  if (request.restore) screen.Restore();
  return result;
}

}  // namespace kv
