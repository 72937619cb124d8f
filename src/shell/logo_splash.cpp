/*
 * Plays the opening logo as a small state machine stepped once a frame. ShowLogoSplash draws the
 * logo page, Step advances the stage, its counter and the sounds, and from the reveal on DrawLogo
 * paints the frame anew from the Splash state. Left alone it runs 219 frames: 64 of fade, 7 for
 * each of the 11 letters, 18 before the scratches and 60 after them.
 */
#include "shell/logo_splash.h"

#include <array>

#include "model/files/media_paths.h"
#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "platform/virtual_keys.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/screen_name.h"
#include "ui/screen_names.h"
#include "ui/screen_transition.h"
#include "ui/sound.h"

namespace kv {

namespace {

constexpr int kLetters = 11;

// The columns of the logo's letter cells on page 2; each cell spans rows 228
// to 251.
struct LetterCell {
  int left;
  int right;
};
// Cells start 21 pixels apart, except that 236 to 278 leaves one cell without a cover and the
// eighth cell is 3 pixels wider.
constexpr std::array<LetterCell, kLetters> kLetterCovers = {{{194, 211},
                                                             {215, 232},
                                                             {236, 253},
                                                             {278, 295},
                                                             {299, 316},
                                                             {320, 337},
                                                             {341, 358},
                                                             {362, 382},
                                                             {386, 403},
                                                             {407, 424},
                                                             {428, 445}}};

// The order matters: stages are compared with >=, so the logo stays drawn from kReveal on and the
// scratches from kScratched on.
enum class Stage { kFadeIn, kReveal, kPause, kBeforeScratch, kScratched, kDone };

struct Splash {
  Stage stage = Stage::kFadeIn;
  // Frames spent in the stage, or the fade level. The timed stages share it, so each must leave it
  // at 0 for the next.
  int counter = 0;
  std::array<bool, kLetters> revealed{};
  int revealed_count = 0;
};

void Step(Game& game, Splash& s) {
  Platform& p = game.platform;
  switch (s.stage) {
    case Stage::kFadeIn:
      FillRectangle(p.GFXPage, 0, 0, 640, 480, Rgb(s.counter, s.counter, s.counter));
      s.counter += 4;
      // The level runs 0, 4 ... 252. On the 64th frame it reaches 256 and the stage changes, so
      // DrawLogo already covers that frame's fill.
      if (s.counter >= 256) {
        s.counter = 0;
        s.stage = Stage::kReveal;
      }
      break;
    case Stage::kReveal: {
      int letter = 0;
      // Rolls again until it hits a covered letter. This ends because kPause returns here only
      // while at least one is left.
      do {
        letter = game.cosmetic_dice.RollDice(kLetters, 1);
      } while (s.revealed[letter - 1]);
      s.revealed[letter - 1] = true;
      ++s.revealed_count;
      PlaySound(game, "gmdat\\sfx\\mnu\\blip.dat");
      s.stage = Stage::kPause;
      break;
    }
    case Stage::kPause:
      if (++s.counter == 6) {
        s.counter = 0;
        s.stage = s.revealed_count == kLetters ? Stage::kBeforeScratch : Stage::kReveal;
      }
      break;
    case Stage::kBeforeScratch:
      if (++s.counter == 18) {
        s.counter = 0;
        PlaySound(game, media::kHowlSound);
        PlaySound(game, "gmdat\\sfx\\mov\\slash.dat");
        s.stage = Stage::kScratched;
      }
      break;
    case Stage::kScratched:
      if (++s.counter == 60) {
        PlaySound(game, media::kAttackSound);
        PlaySound(game, "gmdat\\sfx\\mov\\bite.dat");
        s.stage = Stage::kDone;
      }
      break;
    case Stage::kDone:
      break;
  }
}

// Letters are not drawn one by one: the page holds them all, and white covers hide those not yet
// revealed.
void DrawLogo(Game& game, const Splash& s) {
  Platform& p = game.platform;
  DrawScreenPage(p, 2);
  for (int i = 0; i < kLetters; ++i) {
    if (s.revealed[i]) continue;
    FillRectangle(p.GFXPage, kLetterCovers[i].left, 228, kLetterCovers[i].right, 251,
                  Rgb(255, 255, 255), pen::kCopy);
  }
  // The claw scratches: the overlay at the left of page 4, ANDed over the
  // logo's middle.
  if (s.stage >= Stage::kScratched)
    Blit(p.GFXPage, {135, 0, 370, 480}, p.Screens, {0, 1440}, rop::kSrcAnd);
}

}  // namespace

void ShowLogoSplash(Game& game) {
  Platform& p = game.platform;
  const ScreenNameScope screen(game.ui, screen::kLogo);
  LoadGraphic(p.Screens, game.data, media::kTitlePicture);
  ClearHotRegions(p.Input);
  Splash s;
  StartFrame(p);
  for (;;) {
    FillRectangle(p.GFXPage, 0, 0, 640, 480, 0, pen::kCopy);
    DrawScreenPage(p, 2);
    // Step runs before DrawLogo so that a new letter shows in the same frame as its sound starts.
    Step(game, s);
    if (s.stage >= Stage::kReveal) DrawLogo(game, s);
    EndFrame(p, kMenuFrameTime);
    const int key = p.Input.LastKey;
    // A skip leaves at once, without the transition that ends the full run.
    if (key == vk::kEnter || key == vk::kSpace || key == vk::kLeftClick) {
      p.Input.LastKey = vk::kNone;
      return;
    }
    if (s.stage == Stage::kDone) {
      ScreenTransition(game, 7);
      p.Input.LastKey = vk::kNone;
      return;
    }
  }
}

}  // namespace kv
