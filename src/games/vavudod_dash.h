#pragma once

#include <array>
#include <string>

#include "util/dice.h"

namespace kv {

struct KibbixRecord;

// The pen of Ruderav Edur: 14 x 10 cells of 40 pixels, addressed from 1.
inline constexpr int kPenColumns = 14;
inline constexpr int kPenRows = 10;
inline constexpr int kPenCell = 40;
// The frames of a vavudod's run, one row of the sprite sheet a direction.
inline constexpr int kRunFrames = 6;
inline constexpr int kTrainLength = 90;
inline constexpr int kCompletedTrain = 60;
// Tile numbers of the pen: below kBlockingTile a runner passes.
inline constexpr int kPlainFloor = 20;
inline constexpr int kObstacle = 31;
inline constexpr int kBlockingTile = 24;

enum DashDirection { kDashUp = 1, kDashDown = 2, kDashLeft = 3, kDashRight = 4 };

struct DashSegment {
  bool Active = false;
  int X = 0;
  int Y = 0;
  int OffsetX = 0;  // pixels from the cell, -39..39; at most one of the two is not 0
  int OffsetY = 0;
  int Direction = kDashUp;
  int Frame = 1;
};

// One game of Ruderav Edur: it lives for one call of PlayVavudodDash.
struct DashState {
  // DashPen[x][y], x 1..14, y 1..10.
  std::array<std::array<int, kPenRows + 1>, kPenColumns + 1> DashPen{};
  // The train, segment 1 the runner; active segments are 1..l without gaps.
  std::array<DashSegment, kTrainLength + 1> Segments{};
  DashSegment DashVavudod;  // the one waiting to be collected
  int DashSpeed = 0;        // pixels a frame; 0 ends the game
  int DashScore = 1;        // the train's length
  int DashHeading = kDashUp;

  int Pen(int x, int y) const {
    return DashPen[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
  }
  DashSegment& Segment(int b) { return Segments[static_cast<std::size_t>(b)]; }
  const DashSegment& Segment(int b) const { return Segments[static_cast<std::size_t>(b)]; }
  // The highest active segment.
  int Length() const;
};

// Fills the pen anew: the floor rolls, fence, corners, gates, then six
// obstacles that touch nothing.
void BuildDashPen(DashState& state, Dice& dice);

// Draws cells until one is plain floor and free of the train, and puts the
// waiting vavudod there. When no such cell is left there is nothing to
// draw: the train has filled the pen, which ends the game as a full train
// does (DashSpeed 0), and false comes back.
bool PlaceDashVavudod(DashState& state, Dice& dice);

// The train at the start: the runner alone at (2, 9) facing up.
void StartDashTrain(DashState& state);

// The runner's speed for its impairment in skill 60.
int DashSpeedFor(int impairment);

struct DashKeys {
  bool left = false;
  bool up = false;
  bool right = false;
  bool down = false;
};
// The heading the held keys choose, never straight back.
void SteerDash(DashState& state, const DashKeys& held);

// What one frame of movement did, for the sounds.
struct DashStepEvents {
  bool collected = false;
  bool placed = false;  // a new vavudod climbs out of its burrow
};
// One frame: the animations, every segment between cells moved on or
// started from its cell, collection and crashes. Only placement rolls dice.
DashStepEvents StepDash(DashState& state, Dice& dice);

// The best-score flag: "DASH_SCORE=" and the digits (exact, case-sensitive).
struct DashBest {
  bool stored = false;  // the flag is there
  int old = 0;
};
DashBest FindDashBest(const std::string& flags);

}  // namespace kv
