// Ruderav Edur's rules, frame by frame: the pen, the placement, the speed
// and steering, collecting, crashes and the end.

#include <gtest/gtest.h>

#include "games/vavudod_dash.h"

namespace kv::testing {
namespace {

// A pen of plain floor inside its fence, without obstacles, and the runner
// alone at (2, 9) facing up at the speed.
DashState OpenPen(int speed) {
  DashState s;
  for (int x = 1; x <= kPenColumns; ++x)
    for (int y = 1; y <= kPenRows; ++y) {
      const bool fence = x == 1 || y == 1 || x == kPenColumns || y == kPenRows;
      s.DashPen[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] =
          fence ? 577 : kPlainFloor;
    }
  StartDashTrain(s);
  s.DashSpeed = speed;
  // The vavudod waits in the opposite corner, so a run up column 2 never collects it by chance.
  s.DashVavudod = {.X = 13, .Y = 2};
  return s;
}

// Counts the frames of one crossing. The limit of 100 ends the loop if the runner has stopped; the
// slowest crossing takes 40.
int FramesToLeaveCell(DashState& s, Dice& dice) {
  const int x = s.Segment(1).X;
  const int y = s.Segment(1).Y;
  int frames = 0;
  while (s.Segment(1).X == x && s.Segment(1).Y == y && frames < 100) {
    StepDash(s, dice);
    ++frames;
  }
  return frames;
}

TEST(DashPen, FenceGatesAndObstaclesStandWhereTheyMay) {
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE(seed);
    Dice dice(seed);
    DashState s;
    BuildDashPen(s, dice);
    EXPECT_EQ(s.Pen(1, 10), 579);
    EXPECT_EQ(s.Pen(1, 1), 580);
    EXPECT_EQ(s.Pen(14, 1), 581);
    EXPECT_EQ(s.Pen(14, 10), 582);
    EXPECT_EQ(s.Pen(2, 10), 583);
    EXPECT_EQ(s.Pen(13, 1), 583);
    int obstacles = 0;
    for (int x = 1; x <= kPenColumns; ++x) {
      for (int y = 1; y <= kPenRows; ++y) {
        const int t = s.Pen(x, y);
        const bool edge = x == 1 || y == 1 || x == kPenColumns || y == kPenRows;
        if (edge) {
          EXPECT_GE(t, 577);
          continue;
        }
        if (t != kObstacle) {
          EXPECT_TRUE(t >= 20 && t <= 23) << x << "," << y;
          continue;
        }
        ++obstacles;
        // Obstacles keep one cell off the fence, and the neighbour check covers corners too, so no
        // two touch and a runner can pass between them.
        EXPECT_TRUE(x >= 3 && x <= 12 && y >= 3 && y <= 8) << x << "," << y;
        for (int dx = -1; dx <= 1; ++dx)
          for (int dy = -1; dy <= 1; ++dy)
            if (dx != 0 || dy != 0) {
              EXPECT_LT(s.Pen(x + dx, y + dy), kBlockingTile);
            }
      }
    }
    EXPECT_EQ(obstacles, 6);
    // The runner starts at (2, 9) heading up, so an obstacle in its column could end the run
    // before a key is pressed.
    for (int y = 2; y <= 9; ++y) EXPECT_LT(s.Pen(2, y), kBlockingTile);
  }
}

// Only plain floor takes a vavudod, and the runner's cell is left out; tile 21 below stands for
// floor that does not qualify. Speed 0 marks the end of the game.
TEST(DashPen, TheFirstVavudodNeverWaitsOnTheStartAndAFullPenEndsTheGame) {
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    Dice dice(seed);
    DashState s;
    BuildDashPen(s, dice);
    StartDashTrain(s);
    ASSERT_TRUE(PlaceDashVavudod(s, dice));
    EXPECT_FALSE(s.DashVavudod.X == 2 && s.DashVavudod.Y == 9);
    EXPECT_EQ(s.Pen(s.DashVavudod.X, s.DashVavudod.Y), kPlainFloor);
    EXPECT_EQ(s.DashVavudod.Frame, 1);
  }
  // Only the runner's own cell is plain floor: nothing to draw, no roll.
  DashState s = OpenPen(2);
  for (int x = 2; x <= 13; ++x)
    for (int y = 2; y <= 9; ++y)
      if (x != 2 || y != 9)
        s.DashPen[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = 21;
  Dice dice(1);
  dice.Force({});
  EXPECT_FALSE(PlaceDashVavudod(s, dice));
  EXPECT_EQ(s.DashSpeed, 0);
}

// Crossing a cell is 40 steps, so the frames are 40 / speed: 5 takes 8 and 2 takes 20. The cases
// stand on both sides of each limit: 29 and 30, 59 and 60, 89 and 90.
TEST(DashRun, SpeedFollowsImpairmentAndOneCellTakesItsFrames) {
  struct Case {
    int impairment;
    int speed;
    int frames;
  };
  const Case cases[] = {{29, 5, 8},  {30, 4, 10}, {59, 4, 10}, {60, 2, 20},
                        {89, 2, 20}, {90, 1, 40}, {100, 1, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.impairment);
    EXPECT_EQ(DashSpeedFor(c.impairment), c.speed);
    DashState s = OpenPen(c.speed);
    Dice dice(1);
    EXPECT_EQ(FramesToLeaveCell(s, dice), c.frames);
    EXPECT_EQ(s.Segment(1).Y, 8);
    // The next cell takes as long: arriving and leaving are separate frames.
    EXPECT_EQ(FramesToLeaveCell(s, dice), c.frames);
    EXPECT_EQ(s.Segment(1).Y, 7);
  }
}

TEST(DashRun, TheStraightRunUpCrashesAtTheTopFence) {
  DashState s = OpenPen(5);
  Dice dice(1);
  int frames = 0;
  while (s.DashSpeed != 0 && frames < 1000) {
    StepDash(s, dice);
    ++frames;
  }
  EXPECT_EQ(s.Segment(1).X, 2);
  EXPECT_EQ(s.Segment(1).Y, 2);
  // Row 9 to row 2 is seven cells at 8 frames, and the next frame meets the fence at row 1: 57 in
  // all. The runner stays in row 2.
  EXPECT_EQ(frames, 7 * 8 + 1);
}

// The runner faces up, so down is ignored, alone or beside left. Right goes before left and before
// up; with no key the heading stays.
TEST(DashRun, TheKeysNeverTurnTheRunnerStraightBack) {
  struct Case {
    DashKeys held;
    int heading;
  };
  const Case cases[] = {
      {{.down = true}, kDashUp},
      {{.left = true, .down = true}, kDashLeft},
      {{.left = true, .right = true}, kDashRight},
      {{.up = true, .right = true}, kDashRight},
      {{}, kDashUp},
  };
  for (const Case& c : cases) {
    DashState s = OpenPen(2);
    SteerDash(s, c.held);
    EXPECT_EQ(s.DashHeading, c.heading);
  }
}

// The score starts at 1 because it counts the runner, in step with the train's length.
TEST(DashRun, CollectingGrowsTheTrainWhichFollowsTheRunnersPath) {
  DashState s = OpenPen(5);
  s.DashVavudod = {.X = 2, .Y = 8};
  Dice dice(3);
  while (s.DashScore == 1) StepDash(s, dice);
  EXPECT_EQ(s.Length(), 2);
  EXPECT_EQ(s.Segment(2).X, 2);
  EXPECT_EQ(s.Segment(2).Y, 8) << "the new segment waits on the last one's cell";
  EXPECT_NE(s.DashVavudod.X * 100 + s.DashVavudod.Y, 208) << "a new vavudod was placed";
  // The runner is already on its way from (2, 8) to (2, 7), so it turns only there. Eight frames
  // at speed 5 are one cell: after the first eight, segment 2 is still in row 8; after the next,
  // it reaches (2, 7) and takes the turn.
  s.DashHeading = kDashRight;
  for (int i = 0; i < 8; ++i) StepDash(s, dice);
  EXPECT_EQ(s.Segment(1).Direction, kDashRight);
  EXPECT_EQ(s.Segment(2).Y, 8) << "it left its cell only once the runner had";
  EXPECT_EQ(s.Segment(2).Direction, kDashUp);
  for (int i = 0; i < 8; ++i) StepDash(s, dice);
  EXPECT_EQ(s.Segment(2).Y, 7);
  EXPECT_EQ(s.Segment(2).Direction, kDashRight) << "it turns where the runner turned";
  EXPECT_NE(s.DashSpeed, 0);
}

// Score 89 is the runner and 88 collected; one more makes 90, the full train. No new vavudod is
// drawn then, so the empty forced dice are enough.
TEST(DashRun, The89thCollectedFillsTheTrainAndEndsTheGame) {
  DashState s = OpenPen(5);
  // A train of 89 coiled behind the runner, all on cells already left.
  for (int b = 2; b <= 89; ++b) s.Segment(b) = {.Active = true, .X = 2, .Y = 9};
  s.Segment(1).Y = 8;
  s.DashScore = 89;
  s.DashVavudod = {.X = 2, .Y = 8};
  Dice dice(1);
  dice.Force({});
  StepDash(s, dice);
  EXPECT_EQ(s.Length(), kTrainLength);
  EXPECT_EQ(s.DashScore, 90);
  EXPECT_EQ(s.DashSpeed, 0);
}

// Meeting the train is decided by cell; an offset of 10 does not excuse segment 3. Segment 2 is
// left out because a newly added one waits on the runner's own cell, and testing it would end the
// game at the first vavudod.
TEST(DashRun, RunningIntoTheTrainEndsTheGame) {
  DashState s = OpenPen(5);
  // Runner at (5, 5) heading down into segment 3 at (5, 5).
  s.Segment(1) = {.Active = true, .X = 5, .Y = 5, .Direction = kDashDown};
  s.Segment(2) = {.Active = true, .X = 5, .Y = 4};
  s.Segment(3) = {.Active = true, .X = 5, .Y = 5, .OffsetX = 10};
  s.DashHeading = kDashDown;
  Dice dice(1);
  StepDash(s, dice);
  EXPECT_EQ(s.DashSpeed, 0);
  DashState t = OpenPen(5);
  t.Segment(1) = {.Active = true, .X = 5, .Y = 5, .Direction = kDashDown};
  t.Segment(2) = {.Active = true, .X = 5, .Y = 5};
  t.DashHeading = kDashDown;
  StepDash(t, dice);
  EXPECT_EQ(t.DashSpeed, 5) << "segment 2 is never tested";
}

TEST(DashBestScore, TheTokenIsFoundExactly) {
  struct Case {
    const char* flags;
    bool stored;
    int old;
  };
  // The stored flag tells a missing score from a score of 0: a token with nothing after the equals
  // sign is stored and reads 0. Lower case or a colon does not match.
  const Case cases[] = {
      {"|HEARD_DASH_INTRO|DASH_SCORE=12|", true, 12},
      {"|dash_score=12|", false, 0},
      {"|DASH_SCORE:12|", false, 0},
      {"", false, 0},
      {"|DASH_SCORE=|", true, 0},
  };
  for (const Case& c : cases) {
    const DashBest best = FindDashBest(c.flags);
    EXPECT_EQ(best.stored, c.stored) << c.flags;
    EXPECT_EQ(best.old, c.old) << c.flags;
  }
}

}  // namespace
}  // namespace kv::testing
