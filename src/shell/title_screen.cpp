#include "shell/title_screen.h"

#include <cmath>

#include "model/files/media_paths.h"
#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "platform/virtual_keys.h"
#include "shell/credits.h"
#include "shell/front_end.h"
#include "shell/main_menu.h"
#include "shell/music_cues.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/screen_names.h"
#include "ui/screen_transition.h"
#include "ui/sound.h"
#include "ui/text_layout.h"
#include "ui/time_of_day.h"

namespace kv {

namespace {

// Frames after a start before the end of the title music is looked for.
constexpr int kSettleFrames = 30;

// The eyes close and open again over three frames: frames 1, 2, 1 of the
// eye pictures on page 4.
struct Blink {
  int step = 0;  // 0 when the eyes are open, else 1 to 3

  void MaybeStart(Game& game) {
    if (game.cosmetic_dice.RollDice(30, 1) == 3 && step == 0) step = 1;
  }
  void Draw(Platform& p) {
    if (step == 0) return;
    const int frame = step == 2 ? 2 : 1;
    const int row = 1441 + 76 * (frame - 1);
    Blit(p.GFXPage, {253, 152, 90, 75}, p.Screens, {459, row}, rop::kSrcCopy);
    Blit(p.GFXPage, {430, 152, 90, 75}, p.Screens, {550, row}, rop::kSrcCopy);
    step = step == 3 ? 0 : step + 1;
  }
};

void StartTitle(Game& game) {
  Platform& p = game.platform;
  game.ui.ScreenName = screen::kTitle;
  LoadGraphic(p.Screens, game.data, media::kTitlePicture);
  PlayMusic(game, media::ThemePath(41), MusicRepeat::kOnce);
  PlayGrowl(game);
  FillScreen(p, 0, {.wait_seconds = 0.04f});
  p.Input.LastKey = vk::kNone;
  ClearHotRegions(p.Input);
}

// Runs the title until something leads away from it.
void RunTitle(Game& game, FrontEnd& front) {
  Platform& p = game.platform;
  Blink blink;
  int frames = 0;
  StartFrame(p);
  for (;;) {
    blink.MaybeStart(game);
    DrawScreenPage(p, 3);
    blink.Draw(p);
    if (static_cast<long long>(std::floor(TimeOfDay(game))) % 2 == 1) {
      DrawTextCentred(game, "- PRESS START -", 450, 5, 645,
                      {.font = 1, .mask_op = rop::kSrcPaint, .bold = true});
    }
    EndFrame(p, kMenuFrameTime);

    if (frames < kSettleFrames) {
      ++frames;
    } else if (game.audio.music_paused()) {
      // Minimised meanwhile: the track stood still, so give it time again.
      frames = 0;
    } else if (!IsMusicPlaying(game)) {
      ScreenTransition(game, 0);
      FadeOutMusic(game);
      FillScreen(p, 0, {.wait_seconds = 0.04f});
      ShowCredits(game);
      return;
    }

    const int key = p.Input.LastKey;
    if (key == vk::kEnter || key == vk::kSpace || key == vk::kLeftClick) {
      p.Input.LastKey = vk::kNone;
      PlayGrowl(game);
      ScreenTransition(game, 0);
      FadeOutMusic(game);
      ShowMainMenu(game, front);
      return;
    }
  }
}

}  // namespace

void ShowTitleScreen(Game& game, FrontEnd& front) {
  for (;;) {
    StartTitle(game);
    RunTitle(game, front);
  }
}

}  // namespace kv
