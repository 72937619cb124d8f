/*
 * Offers the moves and talents named in a breeder's flags as lessons for one kibbix.
 * ShowTeachSkills gets the sorted entries from TeachList and loops over drawing, pointer and key
 * handling until closing is set. The pointer step turns a click on a row into an Enter key, so
 * mouse and keyboard both reach Teach through HandleKey. Teach asks for consent in
 * ShowTeachingDetails and closes the list only when the lesson is learned. The scroll offset lives
 * in the ScrollBar even when the list is too short to draw one, and selected counts entries from
 * 1.
 */
#include "screens/teach_skills.h"

#include <algorithm>

#include "model/moves/move_catalogue.h"
#include "model/moves/move_description.h"
#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "platform/virtual_keys.h"
#include "screens/learn_move.h"
#include "screens/shown_screen.h"
#include "screens/text_tables.h"
#include "ui/dialogs.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/panel_colours.h"
#include "ui/screen_names.h"
#include "ui/screen_stack.h"
#include "ui/scroll_bar.h"
#include "ui/text_layout.h"
#include "ui/text_markup.h"
#include "ui/text_render.h"
#include "ui/widget_sound.h"
#include "util/bar_list.h"
#include "util/number_text.h"
#include "util/text_edit.h"

namespace kv {

namespace {

constexpr int kMoveRows = 12;
constexpr int kRowHeight = 26;
constexpr int kW = 320;
constexpr int kH = kMoveRows * kRowHeight + 85;
constexpr int kX = 320 - kW / 2;
constexpr int kY = 40;
constexpr int kMoveListTrack = 301;
// Hot regions 1 to 3 belong to the scroll bar, so rows 1 to 12 use 4 to 15.
constexpr int kFirstRowRegion = 4;
// Less than a page, so rows already seen stay in view: in a long list a page down from entry 1
// selects 9 without scrolling, and the next one selects 17 and moves the offset to 5.
constexpr int kMovePageStep = 8;

// State of one showing of the list. selected is 0 when there are no entries and otherwise 1 to
// count(), so Teach tests for an empty list before it indexes entries.
struct TeachScreen {
  Game& game;
  int slot;
  int hand;
  std::vector<TeachEntry> entries;
  ScrollBar bar;
  int selected = 1;
  int glow = 255;
  bool rising = false;
  bool closing = false;

  int count() const { return static_cast<int>(entries.size()); }
  bool scrolls() const { return count() > kMoveRows; }
};

}  // namespace

ScrollBar TeachSkillsScrollBar(int entries) {
  const double t = kY + 53;
  return ScrollBar({.track_x = kX + kW - 20,
                    .track_y = kY + 50,
                    .track_width = 10,
                    .track_height = 307,
                    .thumb_x = kX + kW - 17,
                    .thumb_top = t,
                    .thumb_width = 4,
                    .region_x = kX + kW - 18,
                    .region_width = 9,
                    .above_top = kY + 52,
                    .region_top = t - 1,
                    .below_extent = kMoveListTrack,
                    .regions = {1, 2, 3},
                    .drag_top = t - 1,
                    .drag_sound = ui_sound::kSpeak,
                    .wheel_sound = ui_sound::kSpeak},
                   ListScrollGeometry(kMoveRows, entries, kMoveListTrack));
}

namespace {

void Draw(TeachScreen& s) {
  Game& game = s.game;
  Surface& gfx = game.platform.GFXPage;
  InputState& in = game.platform.Input;
  DrawBox(gfx, {.x = kX,
                .y = kY,
                .width = kW,
                .height = kH,
                .fill = Rgb(252, 240, 180),
                .border = kDarkRed});
  DrawTextCentred(
      game, "TEACH SKILLS", kY + 12, 0, kNoBound,
      {.font = 1, .glyph_op = rop::kSrcAnd, .bold = true, .char_width = 20, .char_height = 20});
  DrawBox(gfx, {.x = kX + 5,
                .y = kY + 45,
                .width = kW - 10,
                .height = kMoveRows * kRowHeight + 5,
                .fill = Rgb(248, 248, 248),
                .border = kDarkRed});
  if (s.scrolls()) {
    s.bar.Draw(gfx);
    s.bar.SetRegions(in);
  }
  const int narrower = s.scrolls() ? 18 : 0;
  for (int r = 1; r <= kMoveRows; ++r) {
    const int e = s.bar.offset() + r;
    if (e > s.count()) {
      // A row past the last entry must not answer the pointer, or FollowPointer would select an
      // entry that does not exist. With 5 entries, regions 9 to 15 are switched off.
      in.HotRegions[kFirstRowRegion + r - 1].Enabled = false;
      continue;
    }
    const TeachEntry& entry = s.entries[static_cast<std::size_t>(e - 1)];
    DrawText(game, TitleCase(entry.name), kX + 15, kY + 56 + kRowHeight * (r - 1),
             {.font = entry.talent ? 4 : 1, .glyph_op = rop::kSrcAnd, .bold = true});
    SetHotRegion(in, kFirstRowRegion + r - 1, kX + 9, kY + 50 + kRowHeight * (r - 1),
                 kW - 15 - narrower, 19);
  }
  // Dragging or the wheel can move the page off the selection; row then falls outside 1 to 12 and
  // no frame is drawn. Offset 5 and selected 7 give row 2.
  const int row = s.selected - s.bar.offset();
  if (s.count() > 0 && row >= 1 && row <= kMoveRows) {
    const bool space = IsKeyHeld(game.platform, vk::kSpace);
    DrawBox(gfx, {.x = kX + 10,
                  .y = kY + 51 + kRowHeight * (row - 1),
                  .width = kW - 20 - narrower,
                  .height = 18,
                  .border = space ? Rgb(0, s.glow / 2, s.glow) : Rgb(0, s.glow, 0),
                  .no_fill = true});
  }
  DrawTextCentred(game, "{BOLD:TRUE}F8:{BOLD:FALSE} Exit", kY + kH - 20, 0, kNoBound,
                  {.font = 1, .glyph_op = rop::kSrcAnd});
}

// One step a frame: glow falls from 255 to 200 and climbs back in steps of 5, eleven steps each
// way, so it stays inside the range of a colour channel.
void StepGlow(TeachScreen& s) {
  if (s.rising) {
    s.glow += 5;
    if (s.glow >= 255) s.rising = false;
  } else {
    s.glow -= 5;
    if (s.glow <= 200) s.rising = true;
  }
}

void Sound(TeachScreen& s) {
  PlayWidgetSound(s.game, ui_sound::kSpeak);
}

void FollowView(TeachScreen& s) {
  // Scrolls just far enough: selected 13 at offset 0 gives offset 1, so the entry lands on the
  // last row.
  if (s.selected <= s.bar.offset()) s.bar.set_offset(s.selected - 1);
  if (s.selected > s.bar.offset() + kMoveRows) s.bar.set_offset(s.selected - kMoveRows);
}

void FollowPointer(TeachScreen& s) {
  InputState& in = s.game.platform.Input;
  if (s.scrolls() && s.bar.FollowDrag(s.game)) return;
  if (s.bar.dragging() || s.count() == 0) return;
  for (int r = 1; r <= kMoveRows; ++r) {
    HotRegion& region = in.HotRegions[kFirstRowRegion + r - 1];
    if (!region.Enabled) continue;
    const int e = r + s.bar.offset();
    // The comparison keeps a pointer resting on one row from repeating the sound each frame.
    if (region.Hover && e != s.selected) {
      s.selected = e;
      Sound(s);
    }
    if (region.Clicked) {
      region.Clicked = false;
      // HandleKey runs next in the loop and takes this as a press of Enter on the selected entry.
      in.LastKey = vk::kEnter;
    }
  }
  // The wheel comes last, so that the loop above matches regions with the offset they were drawn
  // with.
  if (s.scrolls()) s.bar.FollowWheel(s.game, ReadMouseWheel(in));
}

void Teach(TeachScreen& s) {
  PlayWidgetSound(s.game, ui_sound::kSplut);
  if (s.count() == 0) return;
  const TeachEntry entry = s.entries[static_cast<std::size_t>(s.selected - 1)];
  const std::string& kibbix = BreederInSlot(s.game.model, s.slot).Kibbix[s.hand].Name;
  if (!ShowTeachingDetails(s.game, entry.name, kibbix, entry.talent)) return;
  const bool learned = entry.talent ? LearnTalent(s.game, entry.name, s.hand)
                                    : LearnMove(s.game, entry.name, s.hand);
  if (learned) s.closing = true;
}

void Step(TeachScreen& s, int step) {
  const int edge = step < 0 ? 1 : s.count();
  if (s.count() == 0) return;
  // At either end the selection stays put, but a page scrolled away from it is brought back: a
  // step up at entry 1 with offset 4 sets the offset to 0.
  if (s.selected == edge) {
    const int offset = step < 0 ? 0 : s.bar.geometry().max_offset;
    const bool hidden = step < 0 ? s.bar.offset() > 0 : s.bar.offset() < offset;
    if (hidden) {
      s.bar.set_offset(offset);
      Sound(s);
    }
    return;
  }
  s.selected += step;
  Sound(s);
  FollowView(s);
}

void TurnPage(TeachScreen& s, int step) {
  // Also turns away an empty list, where selected and count() are both 0. The clamp below would
  // then have an upper bound under its lower one, which std::clamp does not allow. With 20
  // entries, a page down from 15 asks for 23 and gets 20.
  if (step < 0 ? s.selected <= 1 : s.selected >= s.count()) return;
  s.selected = std::clamp(s.selected + step * kMovePageStep, 1, s.count());
  Sound(s);
  FollowView(s);
}

void HandleKey(TeachScreen& s) {
  InputState& in = s.game.platform.Input;
  const int key = in.LastKey;
  switch (key) {
    case vk::kEnter:
    case vk::kSpace:
      // The key is cleared before Teach because the dialogs it opens share this input state.
      in.LastKey = vk::kNone;
      return Teach(s);
    case vk::kUp:
    case vk::Letter('W'):
      in.LastKey = vk::kNone;
      return Step(s, -1);
    case vk::kDown:
    case vk::Letter('S'):
      in.LastKey = vk::kNone;
      return Step(s, +1);
    case vk::kPageUp:
      in.LastKey = vk::kNone;
      return TurnPage(s, -1);
    case vk::kPageDown:
      in.LastKey = vk::kNone;
      return TurnPage(s, +1);
    case vk::kHome:
      in.LastKey = vk::kNone;
      if (s.count() > 0 && s.selected > 1) {
        s.selected = 1;
        s.bar.set_offset(0);
        Sound(s);
      }
      return;
    case vk::kEnd:
      in.LastKey = vk::kNone;
      if (s.selected < s.count()) {
        s.selected = s.count();
        s.bar.set_offset(s.bar.geometry().max_offset);
        Sound(s);
      }
      return;
    case vk::kEscape:
      in.LastKey = vk::kNone;
      PlayWidgetSound(s.game, ui_sound::kBack);
      s.closing = true;
      return;
    case vk::FunctionKey(8):
    case '0':
      in.LastKey = vk::kNone;
      PlayWidgetSound(s.game, ui_sound::kMove);
      s.closing = true;
      return;
    default:
      return;
  }
}

// MovePhrase and TalentDetail throw a GameError for a name without a line. Their search is
// case-sensitive and TeachList gives upper-case names, so the tables need those keys in upper
// case.
std::string TeachingText(Game& game, const std::string& name, bool is_talent) {
  if (is_talent) return "{BOLD:TRUE}" + TalentDetail(game.data, name) + ".{BOLD:FALSE}";
  const MoveRecord move = GetMoveDefinition(name);
  return "{BOLD:TRUE}Your kibbix " + MovePhrase(game.data, name) + ".{BOLD:FALSE}" + kCr + kCr +
         "{FONT:4}" + MoveDescription(name) + kCr + kCr +
         "Attack Speed:{WIDTH:5} {WIDTH:10}{FONT:1}" + NumberText(move.AttackSpeed) + "{FONT:4}" +
         kCr + "Accuracy:{WIDTH:5} {WIDTH:10}{FONT:1}" + NumberText(move.Accuracy) + "{FONT:4}";
}

}  // namespace

std::vector<TeachEntry> TeachList(const std::string& flags) {
  const std::string upper = UpperCase(flags);
  std::vector<TeachEntry> entries;
  // One pass for each kind over the same upper-cased text. The flag "Move_Available:Dig" becomes
  // an entry DIG that is no talent; tokens with neither prefix are passed over.
  for (const bool talent : {false, true}) {
    const std::string_view key = talent ? "TALENT_AVAILABLE:" : "MOVE_AVAILABLE:";
    BarListWalk walk(upper);
    for (std::string_view token; walk.Next(token);)
      if (token.starts_with(key))
        entries.push_back({talent, std::string(token.substr(key.size()))});
  }
  std::stable_sort(entries.begin(), entries.end(), [](const TeachEntry& a, const TeachEntry& b) {
    if (a.talent != b.talent) return a.talent;
    return a.name < b.name;
  });
  return entries;
}

bool ShowTeachingDetails(Game& game, const std::string& name, const std::string& kibbix_name,
                         bool is_talent) {
  const std::string text = TeachingText(game, name, is_talent);
  // This call is for its line count, which the panel's height needs before the panel is drawn.
  const int lines =
      DrawTextBlock(game, text, 0, 0, 625, {.font = 1, .bold = true, .run_below_screen = true});
  // The bottom edge stays at 477 and the panel grows upwards: 10 lines give a height of 340 and a
  // top of 137. At 20 pixels a line the text ends at 377 whatever the count, 15 above the question
  // box.
  const int height = 20 * lines + 140;
  const int top = 480 - (height + 3);
  Surface& gfx = game.platform.GFXPage;
  DrawBox(gfx, {.x = 2,
                .y = top,
                .width = 635,
                .height = height,
                .fill = Rgb(240, 240, 240),
                .border = kDarkRed});
  DrawText(
      game, name, 7, top + 10,
      {.font = 1, .glyph_op = rop::kSrcAnd, .bold = true, .char_width = 20, .char_height = 20});
  DrawTextBlock(game, text, 7, top + 40, 625,
                {.font = 1, .bold = true, .glyph_op = rop::kSrcAnd, .spacing = 2});
  DrawBox(gfx, {.x = 22,
                .y = 392,
                .width = 595,
                .height = 69,
                .fill = Rgb(252, 240, 180),
                .border = kDarkRed});
  DrawTextCentred(game,
                  "Train " + kibbix_name + " in this " + (is_talent ? "talent" : "skill") + "?",
                  418, 0, kNoBound, {.font = 1, .glyph_op = rop::kSrcAnd, .bold = true});
  return AskYesNo(game, 453) == kYes;
}

void ShowTeachSkills(Game& game, int slot, int hand, bool restore_screen) {
  ShownScreen shown(game, screen::kTeachSkills);
  Platform& p = game.platform;
  InputState& in = p.Input;
  PlayWidgetSound(game, ui_sound::kMove);
  const bool cursor_shown = in.CursorShown;
  ShowMouseCursor(p, true);
  ClearHotRegions(in);
  ReadMouseWheel(in);
  in.LastKeyChar = 0;
  in.LastKey = vk::kNone;
  BorrowedScreen screen(game);
  std::vector<TeachEntry> entries = TeachList(BreederInSlot(game.model, slot).Flags);
  // Counted before the entries are moved into s, since the bar and the selection need the number
  // afterwards.
  const int n = static_cast<int>(entries.size());
  TeachScreen s{.game = game,
                .slot = slot,
                .hand = hand,
                .entries = std::move(entries),
                .bar = TeachSkillsScrollBar(n),
                .selected = n > 0 ? 1 : 0};
  StartFrame(p);
  while (!s.closing) {
    screen.Restore();
    Draw(s);
    EndFrame(p, kMenuFrameTime);
    StepGlow(s);
    FollowPointer(s);
    HandleKey(s);
  }
  ShowMouseCursor(p, cursor_shown);
  in.LastKey = vk::kNone;
  ClearHotRegions(in);
  if (restore_screen) screen.Restore();
}

}  // namespace kv
