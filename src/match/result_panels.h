#pragma once

#include <functional>

#include "records/viduzir_record.h"

namespace kv {

struct Game;

// What the two result screens of a match share, won or lost: their panels,
// the breeder's portrait panel, the place of each kibbix's panel and the
// slide that brings the panels up from the bottom of the screen.

inline constexpr int kResultSlideStart = 480;
inline constexpr int kResultTextX = 200;
inline constexpr int kResultLinePitch = 20;

// A panel in the result screens' grey with the dark red border.
void ResultPanel(Game& game, int x, int y, int width, int height);
// The breeder's two panels, the portrait in the first, slide pixels low.
void ResultBreederPanels(Game& game, int portrait, int slide);
// The top of a kibbix's panels: hand 2 takes the first place when it was
// fielded alone.
int ResultKibbixTop(const ViduzirRecord& breeder, int hand, int slide);
// A kibbix's two panels at top y0, its sprite in the first, lying down when
// prone.
void ResultKibbixPanels(Game& game, const KibbixRecord& kibbix, int y0, bool prone);

struct ResultSlide {
  // One frame, the panels slide pixels below their places (0: arrived).
  std::function<void(int slide)> draw;
  // Once, as the panels arrive.
  std::function<void()> arrive;
};
// Slides the panels up in 40 frames of 0.03 s, keys swallowed meanwhile,
// then waits for a click, Enter, Escape or Space; a random wipe ends it.
void RunResultSlide(Game& game, const ResultSlide& slide);

}  // namespace kv
