/*
 * Turns the credits file into one marked-up string and scrolls it up the screen. CreditsText
 * builds the string; ShowCredits takes its line count from a first DrawTextBlock call, then
 * redraws background and text each frame, one pixel higher, until the whole text has passed the
 * top edge or a key ends it.
 */
#include "shell/credits.h"

#include "model/files/media_paths.h"
#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "platform/virtual_keys.h"
#include "shell/music_cues.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/screen_name.h"
#include "ui/screen_names.h"
#include "ui/screen_transition.h"
#include "ui/sound.h"
#include "ui/text_layout.h"
#include "util/text_edit.h"
#include "util/text_file.h"

namespace kv {

namespace {

// 24 pixels from line to line with the 10-pixel cells of font 1.
constexpr float kLineSpacing = 2.4f;
constexpr int kLinePitch = 24;
constexpr int kColumnX = 20;
constexpr int kColumnWidth = 360;

bool EndsCredits(int key) {
  return key == vk::kEscape || key == vk::kEnter || key == vk::kSpace || key == vk::kLeftClick;
}

}  // namespace

std::string CreditsText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    // The untrimmed line is tested, so a blank before the "[" makes it plain text. "[Music]"
    // becomes "{WIDTH:20}{BOLD:TRUE}Music{BOLD:FALSE}{WIDTH:10}".
    if (!line.empty() && line.front() == '[') {
      // DropRight first: a lone "[" leaves nothing rather than failing.
      text += "{WIDTH:20}{BOLD:TRUE}" + DropLeft(DropRight(TrimBlanks(line), 1), 1) +
              "{BOLD:FALSE}{WIDTH:10}";
    } else {
      text += line;
    }
    text += '\r';
  }
  return text;
}

void ShowCredits(Game& game) {
  Platform& p = game.platform;
  const ScreenNameScope screen(game.ui, screen::kCredits);
  ClearHotRegions(p.Input);
  LoadGraphic(p.Screens, game.data, "gmdat\\pxl\\scr\\Credits.dat");
  const int background = game.cosmetic_dice.RollDice(2, 1);
  int y = 480;
  PlayMusic(game, media::ThemePath(10), MusicRepeat::kLoop);

  const std::string text = CreditsText(ReadTextLines(game.data.Resolve("gmdat\\str\\Credits.dat")));
  // Only the line count matters here, and it must include lines below the screen. 50 lines give a
  // height of 1200, so the scroll ends at y = -1200, after 1680 frames.
  const int height =
      kLinePitch * DrawTextBlock(game, text, 0, 0, kColumnWidth,
                                 {.font = 1, .run_below_screen = true, .spacing = kLineSpacing});

  StartFrame(p);
  for (;;) {
    DrawScreenPage(p, background);
    DrawTextBlock(game, text, kColumnX, y, kColumnWidth,
                  {.font = 1, .mask_op = rop::kSrcPaint, .spacing = kLineSpacing});
    --y;
    EndFrame(p, kMenuFrameTime);
    if (y <= -height || EndsCredits(p.Input.LastKey)) break;
  }
  // Keeps the key that ended the credits from reaching the next screen.
  p.Input.LastKey = vk::kNone;
  ScreenTransition(game, 0);
  FadeOutMusic(game);
}

}  // namespace kv
