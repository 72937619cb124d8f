/*
 * Draws the turn clock as a grid of breeders, each with a name above the bars of its fighters.
 * DrawClockPanel places the breeders and picks the fighters that may act, and DrawFighterBar draws
 * one bar from the fighter's clock value against the action threshold. Everything is redrawn on
 * each call, with the flashing taken from the ClockFrame passed in.
 */
#include "match/clock_panel.h"

#include "match/report_pages.h"
#include "match/turn_clock.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/text_layout.h"

namespace kv {

namespace {

// A bar runs from 33 to 308 in its column, so the second column's bars start at 333, 25 pixels
// further on.
constexpr int kColumnWidth = 300;
constexpr int kRowHeight = 57;
constexpr int kFirstBarY = 254;
constexpr int kBarPitch = 20;
constexpr int kNameY = 237;
constexpr int kBarLeft = 33;
constexpr int kFighterBarWidth = 275;
constexpr int kFighterBarHeight = 11;
constexpr Colour kBarTrack = Rgb(85, 85, 85);
constexpr Colour kConscious = Rgb(187, 0, 187);
constexpr Colour kKnockedOut = Rgb(187, 0, 0);
constexpr Colour kFlash = Rgb(255, 255, 255);
constexpr float kRunningSeconds = 0.02f;
constexpr float kFlashingSeconds = 0.03f;

void DrawFighterBar(Game& game, const MatchContext& c, const ClockFrame& frame, FighterRef f,
                    int x0, int y) {
  Surface& gfx = game.platform.GFXPage;
  const KibbixRecord& k = c.Kibbix(f);
  const int x = x0 + kBarLeft;
  DrawBox(gfx, {.x = x,
                .y = y,
                .width = kFighterBarWidth,
                .height = kFighterBarHeight,
                .fill = kBarTrack,
                .border = 0});
  const Colour bar = Flag(k, kUnconscious) ? kKnockedOut : kConscious;
  DrawBar(gfx, {.x = x,
                .y = y,
                .width = kFighterBarWidth,
                .height = kFighterBarHeight,
                .border = 0,
                .bar = bar,
                .maximum = c.action_threshold,
                .value = MatchContext::At(c.clock, f.breeder, f.hand)});
  // Drawn over the normal bar, and only for the last actor while the frame is marked due.
  if (frame.due && c.last_actor == f) {
    if (frame.flash_phase == 0)
      DrawBox(gfx, {.x = x,
                    .y = y,
                    .width = kFighterBarWidth,
                    .height = kFighterBarHeight,
                    .fill = kFlash,
                    .border = kFlash});
    else
      DrawBar(gfx, {.x = x,
                    .y = y,
                    .width = kFighterBarWidth,
                    .height = kFighterBarHeight,
                    .border = 0,
                    .bar = bar,
                    .maximum = 1,
                    .value = 1});
  }
  // The name comes last, so neither the bar nor the white flash box hides it.
  DrawTextCentred(game, k.Name, y + 1, x, x0 + kBarLeft + kFighterBarWidth,
                  {.mask_op = rop::kSrcPaint});
}

}  // namespace

void DrawClockPanel(Game& game, const MatchContext& c, const ClockFrame& frame) {
  DrawReportBox(game);
  // Counts the breeders drawn so far, not the slots, so a slot left out makes no gap in the grid.
  int n = 0;
  for (int b = 1; b <= kBreederSlotCount; ++b) {
    if (c.Breeder(b).InMatch == kFalse) continue;
    // Even n goes left and odd n right: n = 3 gives x0 = 300 and row_y = 57, the second place in
    // the second row.
    const int x0 = (n % 2) * kColumnWidth;
    const int row_y = (n / 2) * kRowHeight;
    int shown = 0;
    for (int h = 1; h <= kHandCount; ++h) {
      if (!ActingRule(c, b, h)) continue;
      // Bars stack by fighters shown, not by hand number: if only hands 2 and 5 may act, their
      // bars in the first row lie at y 254 and 274.
      DrawFighterBar(game, c, frame, {b, h}, x0, row_y + kFirstBarY + shown * kBarPitch);
      ++shown;
    }
    // No bar means no name either, and n stays as it is, so the next breeder takes this place.
    if (shown == 0) continue;
    const TextStyle ink{.glyph_op = rop::kSrcAnd};
    const std::string& name = c.Breeder(b).Name;
    // The name is drawn twice with its bounds moved by one pixel, which thickens the letters.
    DrawTextCentred(game, name, row_y + kNameY, x0 + kBarLeft - 1, x0 + kBarLeft + kFighterBarWidth,
                    ink);
    DrawTextCentred(game, name, row_y + kNameY, x0 + kBarLeft, x0 + kBarLeft + kFighterBarWidth + 1,
                    ink);
    ++n;
  }
}

float ClockFrameSeconds(const ClockFrame& frame) {
  return frame.due ? kFlashingSeconds : kRunningSeconds;
}

}  // namespace kv
