#include "ui/screen_transition.h"

#include <array>

#include "model/files/media_paths.h"
#include "platform/frame_pacing.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/sound.h"

namespace kv {
namespace {

constexpr Colour kBlack = 0;
constexpr float kFrameTime = 0.03f;

// Blocks already blacked; the spiral walks a grid of 8 x 6 inside a frame of
// flagged blocks (columns 0 and 9, rows 0 and 7). The random blocks use
// columns 1 to 16 and rows 1 to 12.
using BlockGrid = std::array<std::array<bool, 18>, 14>;  // [row][column]

enum Direction { kUp = 1, kDown = 2, kLeft = 3, kRight = 4 };

int TurnClockwise(int d) {
  switch (d) {
    case kUp:
      return kRight;
    case kRight:
      return kDown;
    case kDown:
      return kLeft;
    default:
      return kUp;
  }
}

int TurnAnticlockwise(int d) {
  switch (d) {
    case kUp:
      return kLeft;
    case kLeft:
      return kDown;
    case kDown:
      return kRight;
    default:
      return kUp;
  }
}

void Step(int direction, int& column, int& row) {
  switch (direction) {
    case kUp:
      --row;
      break;
    case kDown:
      ++row;
      break;
    case kLeft:
      --column;
      break;
    default:
      ++column;
      break;
  }
}

// One wipe in progress: draws one frame's step and tells when it is done.
class Wipe {
 public:
  Wipe(Game& game, int style) : game_(game), page_(game.platform.GFXPage), style_(style) {}

  // Draws this frame's step; true when the screen is covered.
  bool DrawStep() {
    switch (style_) {
      case 1:
        return ClosingFrame();
      case 2:
        return RandomBlocks();
      case 3:
        return SideCurtains();
      case 4:
        return TopAndBottomBars();
      case 5:
        return ClosingIris();
      case 6:
        return GrowingDiscs();
      case 7:
        return Curtains();
      default:
        return SpiralOfBlocks();
    }
  }

 private:
  void Fill(int x1, int y1, int x2, int y2) { FillRectangle(page_, x1, y1, x2, y2, kBlack); }
  int Roll(int sides) { return game_.cosmetic_dice.RollDice(sides, 1); }

  bool ClosingFrame() {
    for (int j = 9; j >= 0; --j)
      DrawRectangle(page_, progress_ - j, progress_ - j, 640 - progress_ + j, 480 - progress_ + j,
                    kBlack, 0, page_.draw_mode);
    progress_ += 10;
    return progress_ == 320;
  }

  bool RandomBlocks() {
    for (int n = 0; n < 4; ++n) {
      int c = 0, r = 0;
      do {
        c = Roll(16);
        r = Roll(12);
      } while (blocks_[r][c]);
      blocks_[r][c] = true;
      Fill((c - 1) * 40, (r - 1) * 40, c * 40, r * 40);
      ++count_;
    }
    return count_ == 192;
  }

  bool SideCurtains() {
    Fill(progress_, 0, progress_ + 10, 480);
    Fill(640 - progress_, 0, 640 - (progress_ + 10), 480);
    progress_ += 10;
    return progress_ == 320;
  }

  bool TopAndBottomBars() {
    Fill(0, progress_, 640, progress_ + 10);
    Fill(0, 480 - progress_, 640, 480 - (progress_ + 10));
    progress_ += 10;
    return progress_ == 240;
  }

  bool ClosingIris() {
    // Neighbouring radii of one centre leave pinholes between them; the four
    // centres one pixel off close them.
    static constexpr int kCentres[5][2] = {
        {320, 240}, {320, 239}, {320, 241}, {321, 240}, {319, 240}};
    for (int j = progress_ - 10; j <= progress_; ++j)
      for (const auto& c : kCentres) DrawCircle(page_, c[0], c[1], 400 - j, kBlack);
    progress_ += 10;
    return progress_ == 410;
  }

  bool GrowingDiscs() {
    progress_ += 6;
    for (int k = 1; k <= 16; ++k) {
      auto& [x, y] = discs_[k - 1];
      if (x == 0 && y == 0) {
        // Four discs in each quarter of the screen.
        x = Roll(320) + ((k - 1) / 4 % 2) * 320;
        y = Roll(240) + ((k - 1) / 8) * 240;
      }
      DrawDisc(page_, x, y, progress_, kBlack);
    }
    return progress_ == 300;
  }

  bool Curtains() {
    const Surface& mask = game_.ui.BlackoutScreens;
    const int p = progress_;
    Fill(0, p - 480, 640, p - 240);
    Blit(page_, {0, p - 240, 640, 240}, mask, {0, 0}, rop::kSrcAnd);
    Fill(0, 720 - p, 640, 960 - p);
    Blit(page_, {0, 480 - p, 640, 240}, mask, {0, 240}, rop::kSrcAnd);
    progress_ += 15;
    return progress_ == 510;
  }

  bool SpiralOfBlocks() {
    if (count_ == 0) {
      for (int r = 0; r <= 7; ++r)
        for (int c = 0; c <= 9; ++c) blocks_[r][c] = c == 0 || c == 9 || r == 0 || r == 7;
      // Start corner, turn sense and first direction by the roll.
      static constexpr int kStarts[8][4] = {{1, 1, 1, kRight}, {1, 1, 2, kDown}, {8, 1, 1, kDown},
                                            {8, 1, 2, kLeft},  {8, 6, 1, kLeft}, {8, 6, 2, kUp},
                                            {1, 6, 1, kUp},    {1, 6, 2, kRight}};
      const auto& s = kStarts[Roll(8) - 1];
      column_ = s[0];
      row_ = s[1];
      turn_ = s[2];
      direction_ = s[3];
    } else {
      int c = column_, r = row_;
      Step(direction_, c, r);
      if (blocks_[r][c]) {
        direction_ = turn_ == 1 ? TurnClockwise(direction_) : TurnAnticlockwise(direction_);
        c = column_;
        r = row_;
        Step(direction_, c, r);
      }
      // The walker never leaves the flagged frame around the grid.
      if (c >= 0 && c <= 9 && r >= 0 && r <= 7) {
        column_ = c;
        row_ = r;
      }
    }
    Fill((column_ - 1) * 80, (row_ - 1) * 80, column_ * 80, row_ * 80);
    blocks_[row_][column_] = true;
    ++count_;
    return count_ == 48;
  }

  Game& game_;
  Surface& page_;
  int style_;
  int progress_ = 0;
  int count_ = 0;
  BlockGrid blocks_{};
  std::array<std::array<int, 2>, 16> discs_{};
  int column_ = 0, row_ = 0, direction_ = 0, turn_ = 0;
};

}  // namespace

void ScreenTransition(Game& game, int style, TransitionSound sound) {
  // A style the game has no wipe for (a script's "BLACKOUT 12") is taken as
  // a random one: it would otherwise never reach an end.
  if (style < 1 || style > 8) style = game.cosmetic_dice.RollDice(8, 1);
  Platform& p = game.platform;
  const bool with_sound = sound == TransitionSound::kJingle;
  if (with_sound) PlayMusic(game, media::ThemePath(30), MusicRepeat::kOnce);
  StartFrame(p);
  Wipe wipe(game, style);
  while (!wipe.DrawStep()) EndFrame(p, kFrameTime);
  PresentFrame(p);
  WaitSeconds(p, kFrameTime);
  // Waiting for the jingle in short sleeps rather than a busy loop keeps the
  // processor free and still lets the window's events run.
  if (with_sound)
    while (IsMusicPlaying(game)) WaitSeconds(p, 0.01f);
}

}  // namespace kv
