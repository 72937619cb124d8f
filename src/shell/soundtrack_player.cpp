/*
 * Shows a list of music tracks and plays the chosen one, in a loop that keeps control until
 * Escape. TrackListEntries turns the file's lines into marked-up entries; Player holds them with
 * the selection, the playing track and the scroll offset. Each pass draws the rows and sets their
 * hot regions, reads pointer, wheel and drag, ends the frame and then handles the key. A click on
 * a row becomes Enter, so HandleKey alone starts tracks.
 */
#include "shell/soundtrack_player.h"

#include <algorithm>

#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "platform/virtual_keys.h"
#include "shell/music_cues.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/screen_name.h"
#include "ui/screen_names.h"
#include "ui/scroll_bar.h"
#include "ui/sound.h"
#include "ui/text_layout.h"
#include "ui/text_markup.h"
#include "ui/text_panel.h"
#include "ui/text_render.h"
#include "ui/widget_sound.h"
#include "util/number_text.h"
#include "util/numeric.h"
#include "util/rounding.h"
#include "util/text_edit.h"
#include "util/text_file.h"

namespace kv {

namespace {

// Rows use hot regions 1 to 12 and the scroll bar 13 to 15, so more rows need the bar's regions
// moved.
constexpr int kRows = 12;
constexpr int kListPanelTop = 135;
constexpr int kListPanelHeight = 305;
constexpr int kTrackHeight = 242;  // the scroll bar's travel, in pixels

// Pixels of scroll bar per entry; a short list fills the bar.
double Unit(int count) {
  // The floor of kRows also keeps an empty list from dividing by zero. 24 entries give about 10.08
  // pixels each, 12 or fewer about 20.17.
  return static_cast<double>(kTrackHeight) / std::max(count, kRows);
}

}  // namespace

// Thumb and travel together make up the 242 pixels: with 24 entries the thumb is 121 long and the
// greatest offset, 12, moves it another 121.
ScrollBar SoundtrackScrollBar(int count) {
  const double u = Unit(count);
  return ScrollBar(
      {.track_x = 591,
       .track_y = 184,
       .track_width = 8,
       .track_height = 250,
       .track_fill = Rgb(238, 238, 238),
       .thumb_x = 594,
       .thumb_top = 188,
       .thumb_width = 2,
       .thumb_fill = Rgb(170, 0, 0),
       .region_x = 592,
       .region_width = 9,
       .above_top = 186,
       .region_top = 187,
       .below_extent = kTrackHeight,
       .regions = {13, 14, 15},
       .drag_top = 187,
       // A click below the thumb holds it by its foot.
       .grab_below_at_foot = true,
       .drag_sound = ui_sound::kMove,
       .wheel_sound = ui_sound::kMove},
      {.thumb_length = 12 * u, .pixels_per_offset = u, .max_offset = std::max(count - kRows, 0)});
}

namespace {

struct Player {
  explicit Player(std::vector<std::string> list)
      : entries(std::move(list)), bar(SoundtrackScrollBar(count())) {}

  // Must stay declared before bar: members are initialised in this order, and bar's initialiser
  // calls count(), which reads entries.
  std::vector<std::string> entries;
  ScrollBar bar;  // its offset: the entries above the first visible row
  int selected = 1;
  int playing = 0;  // 0: none
  int level = 255;  // red of the selection's frame, pulsing
  bool falling = true;
  std::uint32_t last_check = 0;

  int count() const { return static_cast<int>(entries.size()); }
  int rows() const { return std::min(count(), kRows); }
  int offset() const { return bar.offset(); }
  int max_offset() const { return bar.geometry().max_offset; }
  // Entry numbers run from 1 to count() and are not checked here.
  const std::string& entry(int i) const { return entries[static_cast<std::size_t>(i - 1)]; }

  // Brings the selection into view; true when the view moved.
  bool Reveal() {
    // Moves the view no further than needed: at offset 0, selecting 13 gives offset 1 and shows 2
    // to 13; at offset 5, selecting 3 gives offset 2.
    const int before = offset();
    if (selected < offset() + 1) bar.set_offset(selected - 1);
    if (selected > offset() + kRows) bar.set_offset(selected - kRows);
    return offset() != before;
  }
};

void PlayMove(Game& game) {
  PlayWidgetSound(game, ui_sound::kMove);
}

void RevealWithSound(Game& game, Player& pl) {
  if (pl.Reveal()) PlayMove(game);
}

void DisableRegion(InputState& in, int n) {
  HotRegion& r = in.HotRegions[n];
  r.Enabled = false;
  r.Hover = false;
  r.Clicked = false;
}

void Draw(Game& game, Player& pl) {
  Platform& p = game.platform;
  InputState& in = p.Input;
  DrawScreenPage(p, 1);
  DrawBox(p.GFXPage, {.x = kWidePanelLeft,
                      .y = kListPanelTop,
                      .width = kWidePanelWidth,
                      .height = kListPanelHeight,
                      .fill = Rgb(252, 240, 180),
                      .border = Rgb(240, 0, 0),
                      .fill_mode = pen::kMerge,
                      .border_mode = pen::kMask});
  DrawTextCentred(game, "SOUNDTRACK", 145, 0, kNoBound,
                  {.font = 2, .glyph_op = rop::kSrcAnd, .char_width = 30, .char_height = 20});
  for (int k = 1; k <= kRows; ++k) {
    // At offset 5 the top row is entry 6. The greatest offset, count - 12, keeps the bottom row
    // within the list.
    const int i = pl.offset() + k;
    if (k > pl.rows()) {
      DisableRegion(in, k);
      continue;
    }
    const int y = 170 + 20 * k;
    const TextStyle style{
        .font = i == pl.playing ? 1 : 4, .glyph_op = rop::kSrcAnd, .char_width = 9};
    DrawText(game, NumberText(i) + ".", 45, y, style);
    DrawTextCentred(game, pl.entry(i), y, 0, kNoBound, style);
    const int length = TextLength(pl.entry(i));
    // The box starts 5 pixels left of the centred text and is 8 wider: 20 characters of 9 pixels
    // give x 225 and width 188.
    const int box_x = NearestInt(320 - 9.0 * length / 2 - 5);
    if (i == pl.selected) {
      DrawBox(p.GFXPage, {.x = box_x,
                          .y = y - 5,
                          .width = 9 * length + 8,
                          .height = 18,
                          .border = Rgb(pl.level, 0, 0),
                          .no_fill = true});
    }
    SetHotRegion(in, k, box_x, y - 5, 9 * length + 8, 18);
  }

  pl.bar.Draw(p.GFXPage);
  pl.bar.SetRegions(in);
}

// Red runs from 255 down to 155 and back in steps of 5, one step a frame, so a full pulse takes 40
// frames.
void Pulse(Player& pl) {
  if (pl.falling) {
    pl.level -= 5;
    if (pl.level <= 155) pl.falling = false;
  } else {
    pl.level += 5;
    if (pl.level >= 255) pl.falling = true;
  }
}

// Once a second: a track that has ended no longer counts as playing.
void CheckPlaying(Game& game, Player& pl) {
  const std::uint32_t now = game.platform.Device->TickCount();
  // A tick count below last_check means the counter has wrapped, and the check runs at once.
  // Otherwise it waits for more than 1000 ticks: after 5000, 6000 is too early and 6001 is not.
  if (now - pl.last_check <= 1000 && now >= pl.last_check) return;
  pl.last_check = now;
  if (!IsMusicPlaying(game)) pl.playing = 0;
}

void FollowPointer(Game& game, Player& pl) {
  InputState& in = game.platform.Input;
  if (pl.bar.dragging()) return;
  for (int k = 1; k <= pl.rows(); ++k) {
    HotRegion& r = in.HotRegions[k];
    if (!r.Enabled) continue;
    if (r.Hover && pl.selected != pl.offset() + k) {
      pl.selected = pl.offset() + k;
      PlayMove(game);
    }
    // The click itself does not select: the hover test above does that, and HandleKey then plays
    // the selection.
    if (r.Clicked) {
      r.Clicked = false;
      in.LastKey = vk::kEnter;
    }
  }
}

void PlaySelected(Game& game, Player& pl) {
  RevealWithSound(game, pl);
  PlayWidgetSound(game, ui_sound::kSelect);
  if (IsMusicPlaying(game)) FadeOutMusic(game);
  PlayMusic(game, "gmdat\\thm\\" + NumberText(pl.selected) + ".dat", MusicRepeat::kOnce);
  pl.playing = pl.selected;
  // Restarts the wait, so CheckPlaying gives the new track a second before it can clear playing.
  pl.last_check = game.platform.Device->TickCount();
}

// Handles the key; false when the player has left.
bool HandleKey(Game& game, Player& pl) {
  InputState& in = game.platform.Input;
  const int key = in.LastKey;
  // Tested before the empty-list return, so a player with no tracks can still be left.
  if (key == vk::kEscape) {
    PlayWidgetSound(game, ui_sound::kBack);
    return false;
  }
  // An empty list has nothing to move through or play.
  if (pl.count() == 0) return true;
  switch (key) {
    case vk::kEnter:
    case vk::kSpace:
      in.LastKey = vk::kNone;
      PlaySelected(game, pl);
      break;
    case vk::kPageUp:
      in.LastKey = vk::kNone;
      if (pl.selected > 1) {
        PlayMove(game);
        // Eleven is one less than a page: from the bottom row, 20 at offset 8, it lands on 9, the
        // top row of the same view.
        pl.selected = std::max(pl.selected - 11, 1);
      }
      pl.Reveal();
      break;
    case vk::kPageDown:
      in.LastKey = vk::kNone;
      if (pl.selected < pl.count()) {
        PlayMove(game);
        pl.selected = std::min(pl.selected + 11, pl.count());
        pl.Reveal();
      } else {
        // The wheel or the bar can have scrolled the selection out of sight; on the last entry the
        // key only brings it back.
        RevealWithSound(game, pl);
      }
      break;
    case vk::kEnd:
      in.LastKey = vk::kNone;
      if (pl.selected < pl.count()) {
        PlayMove(game);
        pl.selected = pl.count();
        pl.bar.set_offset(pl.max_offset());
      }
      break;
    case vk::kHome:
      in.LastKey = vk::kNone;
      if (pl.selected > 1) {
        PlayMove(game);
        pl.selected = 1;
        pl.bar.set_offset(0);
      }
      break;
    case vk::kUp:
    case vk::Letter('W'):
      in.LastKey = vk::kNone;
      if (pl.selected > 1) {
        PlayMove(game);
        --pl.selected;
        pl.Reveal();
      } else {
        RevealWithSound(game, pl);
      }
      break;
    case vk::kDown:
    case vk::Letter('S'):
      in.LastKey = vk::kNone;
      if (pl.selected < pl.count()) {
        PlayMove(game);
        ++pl.selected;
        pl.Reveal();
      } else {
        RevealWithSound(game, pl);
      }
      break;
    default:
      break;
  }
  return true;
}

}  // namespace

std::vector<std::string> TrackListEntries(const std::vector<std::string>& lines) {
  std::vector<std::string> entries;
  for (const std::string& line : lines) {
    if (TrimBlanks(line).empty()) break;
    const std::size_t open = line.find('[');
    // The search for "]" starts at the "[", so an earlier "]" is ignored, and text before the "["
    // is dropped: "x [A] B" gives title B and label A.
    const std::size_t close = open == std::string::npos ? open : line.find(']', open);
    if (close == std::string::npos) {
      entries.push_back("{BOLD:TRUE}" + TrimBlanks(line) + "{BOLD:FALSE}");
      continue;
    }
    const std::string label = line.substr(open + 1, close - open - 1);
    const std::string title = TrimBlanks(line.substr(close + 1));
    entries.push_back("{BOLD:TRUE}" + title + "{BOLD:FALSE} (" + label + ")");
  }
  return entries;
}

void ShowSoundtrackPlayer(Game& game) {
  Platform& p = game.platform;
  const ScreenNameScope screen(game.ui, screen::kSoundtrackPlayer);
  InputState& in = p.Input;
  Player pl(TrackListEntries(ReadTextLines(game.data.Resolve("gmdat\\str\\music.dat"))));
  pl.last_check = p.Device->TickCount();

  StopMusic(game);
  ClearHotRegions(in);
  const bool cursor_shown = in.CursorShown;
  ShowMouseCursor(p, true);
  in.LastKey = vk::kNone;
  ReadMouseWheel(in);  // wheel turns from before the player opened are dropped

  StartFrame(p);
  for (;;) {
    // Draw comes first because it sets the regions for the current offset, which FollowPointer
    // reads; wheel and drag come after that, and the next Draw shows their scrolling.
    Draw(game, pl);
    Pulse(pl);
    CheckPlaying(game, pl);
    FollowPointer(game, pl);
    pl.bar.FollowWheel(game, ReadMouseWheel(in));
    pl.bar.FollowDrag(game);
    EndFrame(p, kMenuFrameTime);
    if (!HandleKey(game, pl)) break;
  }
  FadeOutMusic(game);
  ClearHotRegions(in);
  ShowMouseCursor(p, cursor_shown);
}

}  // namespace kv
