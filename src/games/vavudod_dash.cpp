/*
 * Plays the dash on a grid: a train runs through a fenced pen and grows by one segment for each
 * waiting vavudod its head reaches. BuildDashPen, StartDashTrain and PlaceDashVavudod set up the
 * DashState; after that SteerDash records the wanted heading and StepDash moves everything by one
 * step. A segment has a cell and a pixel offset towards the next cell, and it takes new decisions
 * only when the offset is 0. DashSpeed 0 is the stopped state, reached by a crash, a full train or
 * a pen without free floor.
 */
#include "games/vavudod_dash.h"

#include "model/rules/flag_strings.h"
#include "util/leading_number.h"
#include "util/rounding.h"

namespace kv {

namespace {

constexpr int kTopBottomFence = 577;
constexpr int kSideFence = 578;
constexpr int kBottomLeft = 579;
constexpr int kTopLeft = 580;
constexpr int kTopRight = 581;
constexpr int kBottomRight = 582;
constexpr int kGate = 583;
constexpr int kVariantRoll = 3;
constexpr int kObstacles = 6;
// A cell is 40 pixels, so an offset of 40 has reached the next one.
constexpr int kMostOffset = 39;
// The waiting vavudod's climb: frames 1..12, then 9..12 over and over.
constexpr int kLastClimbFrame = 12;
constexpr int kClimbLoopFrame = 9;
constexpr int kStartX = 2;
constexpr int kStartY = 9;

// Later tests override earlier ones, so the order matters: the corner at 1, 1 is set as top fence,
// then side fence, then corner. The gates come last and replace a piece of fence.
int FloorTile(int x, int y, int rolled) {
  int tile = rolled;
  if (y == 1 || y == kPenRows) tile = kTopBottomFence;
  if (x == 1 || x == kPenColumns) tile = kSideFence;
  if (x == 1 && y == kPenRows) tile = kBottomLeft;
  if (x == 1 && y == 1) tile = kTopLeft;
  if (x == kPenColumns && y == 1) tile = kTopRight;
  if (x == kPenColumns && y == kPenRows) tile = kBottomRight;
  if ((x == 2 && y == kPenRows) || (x == kPenColumns - 1 && y == 1)) tile = kGate;
  return tile;
}

// Looks at the cell and its eight neighbours, so two obstacles do not touch even diagonally.
bool TouchesObstacle(const DashState& state, int x, int y) {
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (state.Pen(x + dx, y + dy) >= kObstacle) return true;
  return false;
}

// Stops at the first inactive segment, so stale positions behind the train's end are not read.
// Only cells are compared, not offsets.
bool TrainOn(const DashState& state, int x, int y, int from, int to = kTrainLength) {
  for (int b = from; b <= to && state.Segment(b).Active; ++b)
    if (state.Segment(b).X == x && state.Segment(b).Y == y) return true;
  return false;
}

bool FreeFloor(const DashState& state, int x, int y) {
  // Only plain floor counts; the variant tiles look walkable to the train but never receive a
  // vavudod.
  return state.Pen(x, y) == kPlainFloor && !TrainOn(state, x, y, 1);
}

bool AnyFreeFloor(const DashState& state) {
  for (int x = 1; x <= kPenColumns; ++x)
    for (int y = 1; y <= kPenRows; ++y)
      if (FreeFloor(state, x, y)) return true;
  return false;
}

// The first step already sets a full speed's offset, since an offset of 0 would read as standing
// still. With speed 0 the segment stays where it is.
void StartMove(DashSegment& s, int speed) {
  s.OffsetX = 0;
  s.OffsetY = 0;
  switch (s.Direction) {
    case kDashUp:
      s.OffsetY = -speed;
      break;
    case kDashDown:
      s.OffsetY = speed;
      break;
    case kDashLeft:
      s.OffsetX = -speed;
      break;
    default:
      s.OffsetX = speed;
      break;
  }
}

// An offset grown by the speed away from 0; past the cell's edge the
// segment arrives at the next cell.
void Slide(int& offset, int& cell, int speed) {
  if (offset > 0) {
    offset += speed;
    if (offset > kMostOffset) {
      offset = 0;
      ++cell;
    }
  } else if (offset < 0) {
    offset -= speed;
    if (offset < -kMostOffset) {
      offset = 0;
      --cell;
    }
  }
}

void Ahead(const DashSegment& s, int& x, int& y) {
  x = s.X;
  y = s.Y;
  if (s.Direction == kDashUp) --y;
  if (s.Direction == kDashDown) ++y;
  if (s.Direction == kDashLeft) --x;
  if (s.Direction == kDashRight) ++x;
}

// Called only when the head stands exactly on a cell. Collecting comes first, then the turn, then
// the crash tests, which therefore use the new heading.
void StepHead(DashState& state, int length, Dice& dice, DashStepEvents& events) {
  DashSegment& head = state.Segment(1);
  DashSegment& waiting = state.DashVavudod;
  if (head.X == waiting.X && head.Y == waiting.Y && length < kTrainLength) {
    const DashSegment& last = state.Segment(length);
    // The new segment starts on the last one's cell and waits there until that one has moved off.
    // It is copied into the train before PlaceDashVavudod moves the waiting one elsewhere.
    waiting = {.Active = true, .X = last.X, .Y = last.Y, .Direction = last.Direction, .Frame = 1};
    state.Segment(length + 1) = waiting;
    ++state.DashScore;
    events.collected = true;
    if (length + 1 == kTrainLength)
      state.DashSpeed = 0;
    else
      events.placed = PlaceDashVavudod(state, dice);
  }
  head.Direction = state.DashHeading;
  StartMove(head, state.DashSpeed);
  int x = 0;
  int y = 0;
  Ahead(head, x, y);
  if (x >= 1 && x <= kPenColumns && y >= 1 && y <= kPenRows && state.Pen(x, y) >= kBlockingTile)
    state.DashSpeed = 0;
  // Starts at 3 because segment 2 follows right behind, and a second segment just collected shares
  // the head's cell.
  if (TrainOn(state, head.X, head.Y, 3, length)) state.DashSpeed = 0;
}

}  // namespace

int DashState::Length() const {
  int l = 0;
  while (l < kTrainLength && Segment(l + 1).Active) ++l;
  return l;
}

void BuildDashPen(DashState& state, Dice& dice) {
  for (auto& column : state.DashPen) column.fill(0);
  for (int x = 1; x <= kPenColumns; ++x) {
    for (int y = 1; y <= kPenRows; ++y) {
      const int a = dice.RollDice(18, 1);
      // Rolled for each cell, needed or not. One cell in 18 on average takes a variant, numbered 1
      // to 3 above plain floor, unless fence replaces it.
      const int b = dice.RollDice(3, 1);
      state.DashPen[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] =
          FloorTile(x, y, a == kVariantRoll ? kPlainFloor + b : kPlainFloor);
    }
  }
  for (int n = 0; n < kObstacles; ++n) {
    int x = 0;
    int y = 0;
    do {
      // Columns 3 to 12 and rows 3 to 8, which keeps the start cell at 2, 9 clear. Five earlier
      // obstacles rule out at most 45 of these 60 cells.
      x = dice.RollDice(10, 1) + 2;
      y = dice.RollDice(6, 1) + 2;
    } while (TouchesObstacle(state, x, y));
    state.DashPen[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = kObstacle;
  }
}

bool PlaceDashVavudod(DashState& state, Dice& dice) {
  // Without this scan the random search below would never end on a pen with no free floor.
  if (!AnyFreeFloor(state)) {
    state.DashSpeed = 0;
    return false;
  }
  int x = 0;
  int y = 0;
  do {
    x = dice.RollDice(kPenColumns, 1);
    y = dice.RollDice(kPenRows, 1);
  } while (!FreeFloor(state, x, y));
  state.DashVavudod.X = x;
  state.DashVavudod.Y = y;
  state.DashVavudod.Frame = 1;
  state.DashVavudod.OffsetX = 0;
  state.DashVavudod.OffsetY = 0;
  return true;
}

void StartDashTrain(DashState& state) {
  for (DashSegment& s : state.Segments) {
    s.Active = false;
    s.OffsetX = 0;
    s.OffsetY = 0;
  }
  DashSegment& head = state.Segment(1);
  head.Active = true;
  head.Direction = kDashUp;
  head.X = kStartX;
  head.Y = kStartY;
  head.Frame = 1;
}

// Pixels per step, fewer the more impaired: 29 gives 5 and 30 gives 4. Each speed divides 40, so a
// cell takes 8, 10, 20 or 40 steps.
int DashSpeedFor(int impairment) {
  if (impairment >= 90) return 1;
  if (impairment >= 60) return 2;
  if (impairment >= 30) return 4;
  return 5;
}

void SteerDash(DashState& state, const DashKeys& held) {
  // Compares with the direction being travelled, not the last heading asked for. Going up, a quick
  // left and then down within one cell still cannot turn the head back on its train.
  const int facing = state.Segment(1).Direction;
  if (held.left && facing != kDashRight) state.DashHeading = kDashLeft;
  if (held.up && facing != kDashDown) state.DashHeading = kDashUp;
  if (held.right && facing != kDashLeft) state.DashHeading = kDashRight;
  if (held.down && facing != kDashUp) state.DashHeading = kDashDown;
}

DashStepEvents StepDash(DashState& state, Dice& dice) {
  DashStepEvents events;
  DashSegment& waiting = state.DashVavudod;
  waiting.Frame = waiting.Frame == kLastClimbFrame ? kClimbLoopFrame : waiting.Frame + 1;
  // Taken before the loop, so a segment added in this step first moves in the next.
  const int length = state.Length();
  // Runs from the tail to the head, so each segment copies the direction the one ahead has just
  // used. From the head down, segment 2 would take the new turn too early and leave the track.
  for (int b = length; b >= 1; --b) {
    DashSegment& s = state.Segment(b);
    s.Frame = s.Frame >= kRunFrames ? 1 : s.Frame + 1;
    if (s.OffsetX != 0 || s.OffsetY != 0) {
      Slide(s.OffsetX, s.X, state.DashSpeed);
      Slide(s.OffsetY, s.Y, state.DashSpeed);
    } else if (b == 1) {
      StepHead(state, length, dice, events);
    } else {
      const DashSegment& ahead = state.Segment(b - 1);
      s.Direction = ahead.Direction;
      // A segment sharing its leader's cell, as a new one does, waits until the leader has gone
      // on.
      if (s.X != ahead.X || s.Y != ahead.Y) StartMove(s, state.DashSpeed);
    }
  }
  return events;
}

DashBest FindDashBest(const std::string& flags) {
  static constexpr std::string_view kOpening = "DASH_SCORE=";
  // The view points into flags and is read before returning. With no such flag the result is a
  // default DashBest.
  const std::optional<std::string_view> token = FirstFlagOpeningWith(flags, kOpening);
  if (!token) return {};
  return {true, static_cast<int>(NearestWhole(LeadingNumber(token->substr(kOpening.size()))))};
}

}  // namespace kv
