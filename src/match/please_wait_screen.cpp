/*
 * Draws and presents one waiting frame, then handles pending events and reports whether the last
 * key was Space. The key is cleared on the way out, so one press cannot answer two calls.
 */
#include "match/please_wait_screen.h"

#include "platform/frame_pacing.h"
#include "platform/platform.h"
#include "platform/virtual_keys.h"
#include "ui/game.h"
#include "ui/text_layout.h"

namespace kv {

namespace {

constexpr int kEyesWidth = 180;
constexpr int kEyesHeight = 75;
constexpr int kEyesPitch = 76;
constexpr Point kEyesAt{230, 200};
constexpr int kTitleY = 300;
constexpr int kHintY = 320;

}  // namespace

bool ShowPleaseWaitFrame(Game& game, const MatchContext& context) {
  // Frames count from 1: 1 and 2 show picture 0, 3 and 4 picture 1, whose cell starts at row 76,
  // one row past the 75 of the first.
  const int picture = (context.please_wait_frame - 1) / 2;
  Blit(game.platform.GFXPage, {kEyesAt.x, kEyesAt.y, kEyesWidth, kEyesHeight},
       game.pictures.EyePics, {0, picture * kEyesPitch}, rop::kSrcCopy);
  DrawTextCentred(game, "PLEASE WAIT", kTitleY, 0, kNoBound,
                  {.mask_op = rop::kSrcPaint, .bold = true});
  DrawTextCentred(game, "(SPACE to watch match)", kHintY, 0, kNoBound,
                  {.glyph_op = rop::kSrcAnd, .mask_op = rop::kSrcPaint});
  PresentFrame(game.platform);
  ProcessEvents(game.platform);
  InputState& input = game.platform.Input;
  const bool watch = input.LastKey == vk::kSpace;
  input.LastKey = vk::kNone;
  return watch;
}

}  // namespace kv
