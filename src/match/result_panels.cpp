/*
 * Supplies the panels of the result screens and the loop that slides them into place. The loop
 * passes its current offset to the screen's draw callback, and the panel functions add that offset
 * to their y positions, so the whole layout moves together. Once the offset reaches 0 the screen
 * stays until a leaving key is pressed, then a silent transition ends it.
 */
#include "match/result_panels.h"

#include "model/rules/skill_impairment.h"
#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "platform/virtual_keys.h"
#include "records/truth.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/kibbix_sprite.h"
#include "ui/screen_transition.h"

namespace kv {

namespace {

constexpr int kSlideStep = 12;
// A fighter's panels are 170 high, so this leaves 10 rows between the two hands.
constexpr int kHandPitch = 180;
constexpr int kPortraitCell = 100;
constexpr int kPortraitPitch = 101;
constexpr Colour kResultPanelFill = Rgb(239, 239, 239);
constexpr Colour kResultPanelBorder = Rgb(170, 0, 0);
constexpr float kFrameSeconds = 0.03f;

bool LeavingKey(int key) {
  return key == vk::kLeftClick || key == vk::kEnter || key == vk::kEscape || key == vk::kSpace;
}

}  // namespace

void ResultPanel(Game& game, int x, int y, int width, int height) {
  DrawBox(game.platform.GFXPage, {.x = x,
                                  .y = y,
                                  .width = width,
                                  .height = height,
                                  .fill = kResultPanelFill,
                                  .border = kResultPanelBorder});
}

void ResultBreederPanels(Game& game, int portrait, int slide) {
  ResultPanel(game, 10, slide + 10, 170, 100);
  ResultPanel(game, 190, slide + 10, 440, 100);
  // Portraits count from 1: number 3 starts at column 202. The masks stand in the row below the
  // pictures.
  const int cell_x = (portrait - 1) * kPortraitPitch;
  const Rect to{45, slide + 7, kPortraitCell, kPortraitCell};
  Blit(game.platform.GFXPage, to, game.pictures.PlayerPortraits, {cell_x, kPortraitPitch},
       rop::kSrcAnd);
  Blit(game.platform.GFXPage, to, game.pictures.PlayerPortraits, {cell_x, 0}, rop::kSrcPaint);
}

int ResultKibbixTop(const ViduzirRecord& breeder, int hand, int slide) {
  const bool second_alone =
      breeder.Kibbix[1].InMatch == kFalse && breeder.Kibbix[2].InMatch != kFalse;
  // Hand 2 normally sits 180 lower; fighting alone it moves up into the first place, 180 + slide -
  // 180.
  return (hand - 1) * kHandPitch + slide - (second_alone ? kHandPitch : 0);
}

void ResultKibbixPanels(Game& game, const KibbixRecord& kibbix, int y0, bool prone) {
  ResultPanel(game, 10, y0 + 120, 170, 170);
  ResultPanel(game, 190, y0 + 120, 440, 170);
  DrawKibbixSprite(game, {.breed = kibbix.Breed,
                          .x = 10,
                          .y = y0 + 120,
                          .prone = prone,
                          .grounded = UsesGroundPose(kibbix),
                          .colour_tags = kibbix.ColourTags,
                          .barding = kibbix.Barding});
}

void RunResultSlide(Game& game, const ResultSlide& screen) {
  int slide = kResultSlideStart;
  StartFrame(game.platform);
  for (;;) {
    screen.draw(slide);
    // The start offset must be a positive multiple of 12. Otherwise the slide never lands exactly
    // on 0 from above, and neither arrive nor the exit below would happen.
    if (slide > 0) {
      slide -= kSlideStep;
      if (slide == 0) {
        screen.arrive();
        // Drops a key pressed during the slide, so that it cannot close the screen on arrival.
        game.platform.Input.LastKey = vk::kNone;
      }
    }
    EndFrame(game.platform, kFrameSeconds);
    int& key = game.platform.Input.LastKey;
    if (LeavingKey(key)) {
      key = vk::kNone;
      if (slide == 0) break;
    }
  }
  ScreenTransition(game, 0, TransitionSound::kSilent);
}

}  // namespace kv
