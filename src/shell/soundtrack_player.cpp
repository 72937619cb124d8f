#include "shell/soundtrack_player.h"

#include <algorithm>
#include <cmath>

#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "platform/virtual_keys.h"
#include "shell/music_cues.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/screen_name.h"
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

constexpr int kRows = 12;
constexpr int kListPanelTop = 135;
constexpr int kListPanelHeight = 305;
constexpr int kTrackHeight = 242;  // the scroll bar's travel, in pixels
constexpr int kUpRegion = 13;      // the track above the thumb
constexpr int kThumbRegion = 14;
constexpr int kDownRegion = 15;  // the track below the thumb

struct Player {
  explicit Player(std::vector<std::string> list) : entries(std::move(list)) {}

  std::vector<std::string> entries;
  int selected = 1;
  int offset = 0;   // entries above the first visible row
  int playing = 0;  // 0: none
  int level = 255;  // red of the selection's frame, pulsing
  bool falling = true;
  bool dragging = false;
  double grab = 0;  // where on the thumb it was taken, in pixels from its top
  std::uint32_t last_check = 0;

  int count() const { return static_cast<int>(entries.size()); }
  int rows() const { return std::min(count(), kRows); }
  int max_offset() const { return std::max(count() - kRows, 0); }
  // Pixels of scroll bar per entry; a short list fills the bar.
  double unit() const { return static_cast<double>(kTrackHeight) / std::max(count(), kRows); }
  const std::string& entry(int i) const { return entries[static_cast<std::size_t>(i - 1)]; }

  // Brings the selection into view; true when the view moved.
  bool Reveal() {
    const int before = offset;
    if (selected < offset + 1) offset = selected - 1;
    if (selected > offset + kRows) offset = selected - kRows;
    return offset != before;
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
    const int i = pl.offset + k;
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

  const double u = pl.unit();
  const double top = u * pl.offset;
  DrawBox(p.GFXPage, {.x = 591,
                      .y = 184,
                      .width = 8,
                      .height = 250,
                      .fill = Rgb(238, 238, 238),
                      .border = Rgb(170, 0, 0)});
  DrawBox(p.GFXPage, {.x = 594,
                      .y = NearestInt(188 + top),
                      .width = 2,
                      .height = NearestInt(12 * u),
                      .fill = Rgb(170, 0, 0),
                      .border = Rgb(170, 0, 0)});
  if (pl.offset > 0)
    SetHotRegion(in, kUpRegion, 592, 186, 9, NearestInt(top + 1));
  else
    DisableRegion(in, kUpRegion);
  SetHotRegion(in, kThumbRegion, 592, NearestInt(187 + top), 9, NearestInt(12 * u + 5));
  if (pl.offset < pl.max_offset())
    SetHotRegion(in, kDownRegion, 592, NearestInt(top + 187 + 12 * u + 5), 9,
                 NearestInt(250 - top - 12 * u - 8));
  else
    DisableRegion(in, kDownRegion);
}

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
  if (now - pl.last_check <= 1000 && now >= pl.last_check) return;
  pl.last_check = now;
  if (!IsMusicPlaying(game)) pl.playing = 0;
}

void FollowPointer(Game& game, Player& pl) {
  InputState& in = game.platform.Input;
  if (pl.dragging) return;
  for (int k = 1; k <= pl.rows(); ++k) {
    HotRegion& r = in.HotRegions[k];
    if (!r.Enabled) continue;
    if (r.Hover && pl.selected != pl.offset + k) {
      pl.selected = pl.offset + k;
      PlayMove(game);
    }
    if (r.Clicked) {
      r.Clicked = false;
      in.LastKey = vk::kEnter;
    }
  }
}

void FollowWheel(Game& game, Player& pl) {
  const int w = ReadMouseWheel(game.platform.Input);
  if (w > 0 && pl.offset > 0) {
    pl.offset = Clamp(pl.offset - static_cast<int>(RoundUpTo(w / 120.0, 1)), 0, pl.max_offset());
    PlayMove(game);
  } else if (w < 0 && pl.offset < pl.max_offset()) {
    pl.offset = Clamp(pl.offset - static_cast<int>(std::floor(w / 120.0)), 0, pl.max_offset());
    PlayMove(game);
  }
}

void FollowScrollBar(Game& game, Player& pl) {
  Platform& p = game.platform;
  InputState& in = p.Input;
  const double u = pl.unit();
  if (in.HotRegions[kUpRegion].Clicked) {
    in.HotRegions[kUpRegion].Clicked = false;
    pl.dragging = true;
    pl.grab = 1;
  }
  if (in.HotRegions[kThumbRegion].Clicked) {
    in.HotRegions[kThumbRegion].Clicked = false;
    pl.dragging = true;
    pl.grab = in.MouseY - in.HotRegions[kThumbRegion].Y;
  }
  if (in.HotRegions[kDownRegion].Clicked) {
    in.HotRegions[kDownRegion].Clicked = false;
    pl.dragging = true;
    pl.grab = 12 * u;
  }
  if (!pl.dragging) return;
  if (!IsKeyHeld(p, vk::kLeftButton)) {
    pl.dragging = false;
    return;
  }
  const auto grab_point = [&] { return 187 + u * pl.offset + pl.grab; };
  bool moved = false;
  while (grab_point() > in.MouseY && pl.offset > 0) {
    --pl.offset;
    moved = true;
  }
  while (grab_point() + u < in.MouseY && pl.offset < pl.max_offset()) {
    ++pl.offset;
    moved = true;
  }
  if (moved) PlayMove(game);
}

void PlaySelected(Game& game, Player& pl) {
  RevealWithSound(game, pl);
  PlayWidgetSound(game, ui_sound::kSelect);
  if (IsMusicPlaying(game)) FadeOutMusic(game);
  PlayMusic(game, "gmdat\\thm\\" + NumberText(pl.selected) + ".dat", MusicRepeat::kOnce);
  pl.playing = pl.selected;
  pl.last_check = game.platform.Device->TickCount();
}

// Handles the key; false when the player has left.
bool HandleKey(Game& game, Player& pl) {
  InputState& in = game.platform.Input;
  const int key = in.LastKey;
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
        RevealWithSound(game, pl);
      }
      break;
    case vk::kEnd:
      in.LastKey = vk::kNone;
      if (pl.selected < pl.count()) {
        PlayMove(game);
        pl.selected = pl.count();
        pl.offset = pl.max_offset();
      }
      break;
    case vk::kHome:
      in.LastKey = vk::kNone;
      if (pl.selected > 1) {
        PlayMove(game);
        pl.selected = 1;
        pl.offset = 0;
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
  const ScreenNameScope screen(game.ui, "soundtrack player");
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
    Draw(game, pl);
    Pulse(pl);
    CheckPlaying(game, pl);
    FollowPointer(game, pl);
    FollowWheel(game, pl);
    FollowScrollBar(game, pl);
    EndFrame(p, kMenuFrameTime);
    if (!HandleKey(game, pl)) break;
  }
  FadeOutMusic(game);
  ClearHotRegions(in);
  ShowMouseCursor(p, cursor_shown);
}

}  // namespace kv
