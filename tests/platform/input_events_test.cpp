/*
 * Most tests here hand presses, clicks, moves and characters to a bare InputState, with
 * coordinates and millisecond stamps picked by hand, and read its fields back, so no clock or
 * device takes part. Keys and clicks meet in LastKey under one minimum interval, hot regions take
 * a click before it can become a key, and typed characters wait in a queue of their own. The last
 * test instead runs a headless platform, where scripted events reach the same state through
 * ProcessEvents.
 */
#include "platform/input_events.h"

#include <gtest/gtest.h>

#include "headless_fixture.h"
#include "platform/virtual_keys.h"
#include "util/game_error.h"

namespace kv {
namespace {

// A dropped press leaves LastKeyTime alone as well as LastKey, so the interval counts from the
// last accepted press and a stream of quick repeats cannot hold the keyboard shut.
TEST(InputEventsTest, KeyPressesWithinFifteenMillisecondsAreDropped) {
  struct Case {
    const char* name;
    std::uint32_t last_time;
    std::uint32_t tick;
    bool accepted;
  };
  // The gap is an unsigned 32-bit difference, which stays right across the wrap: 3 - 0xFFFFFFF0 is
  // 19, so that press is accepted, while 0xFFFFFFFA - 0xFFFFFFF5 is 5 and too soon.
  const Case cases[] = {
      {"10 ms later", 1000, 1010, false},
      {"14 ms later", 1000, 1014, false},
      {"15 ms later", 1000, 1015, true},
      {"same tick", 1000, 1000, false},
      {"after the counter wrapped", 0xFFFFFFF0u, 3, true},
      {"just below the wrap, too soon", 0xFFFFFFF5u, 0xFFFFFFFAu, false},
      {"just below the wrap, in time", 0xFFFFFFE0u, 0xFFFFFFF0u, true},
  };
  for (const Case& c : cases) {
    InputState in;
    in.LastKey = vk::Letter('A');
    in.LastKeyTime = c.last_time;
    OnKeyDown(in, vk::Letter('B'), c.tick);
    EXPECT_EQ(in.LastKey, c.accepted ? vk::Letter('B') : vk::Letter('A')) << c.name;
    EXPECT_EQ(in.LastKeyTime, c.accepted ? c.tick : c.last_time) << c.name;
  }
}

TEST(InputEventsTest, ClickOutsideRegionsIsKeyOneUnderTheSameRule) {
  InputState in;
  OnKeyDown(in, vk::kEnter, 5000);
  OnMouseDown(in, MouseButton::Left, 10, 10, 5010);  // 10 ms later: dropped
  EXPECT_EQ(in.LastKey, vk::kEnter);
  // Only 10 ms after the dropped click but 20 ms after Enter, the last accepted key, so it counts.
  OnMouseDown(in, MouseButton::Left, 10, 10, 5020);
  EXPECT_EQ(in.LastKey, vk::kLeftClick);
  OnMouseDown(in, MouseButton::Right, 10, 10, 5040);
  EXPECT_EQ(in.LastKey, vk::kEscape);
  // Cleared first so that a key from the middle button would show; the stamp 6000 is far past the
  // interval, so timing cannot be what drops it.
  in.LastKey = vk::kNone;
  OnMouseDown(in, MouseButton::Middle, 10, 10, 6000);
  EXPECT_EQ(in.LastKey, vk::kNone);
  for (const HotRegion& r : in.HotRegions) EXPECT_FALSE(r.Clicked);
}

TEST(InputEventsTest, HighestEnabledRegionTakesHoverAndClick) {
  InputState in;
  SetHotRegion(in, 3, 0, 0, 100, 100);
  SetHotRegion(in, 7, 50, 50, 100, 100);
  SetHotRegion(in, 9, 60, 60, 10, 10);
  in.HotRegions[9].Enabled = false;  // disabled: neither hover nor click

  // The point lies in all three squares: region 3 spans 0 to 99, region 7 spans 50 to 149 and
  // region 9 spans 60 to 69. With 9 disabled, the highest number left is 7.
  OnMouseMove(in, 65, 65);
  EXPECT_EQ(in.MouseX, 65);
  EXPECT_EQ(in.MouseY, 65);
  EXPECT_FALSE(in.HotRegions[3].Hover);
  EXPECT_TRUE(in.HotRegions[7].Hover);
  EXPECT_FALSE(in.HotRegions[9].Hover);

  in.HotRegions[3].Clicked = true;  // an older click is cleared by a new one
  OnMouseDown(in, MouseButton::Left, 65, 65, 1000);
  EXPECT_FALSE(in.HotRegions[3].Clicked);
  EXPECT_TRUE(in.HotRegions[7].Clicked);
  EXPECT_EQ(in.LastKey, vk::kNone) << "a click inside a region never arrives as a key";

  // Moving into region 3 only: hover moves, the click flag stays.
  OnMouseMove(in, 10, 10);
  EXPECT_TRUE(in.HotRegions[3].Hover);
  EXPECT_FALSE(in.HotRegions[7].Hover);
  EXPECT_TRUE(in.HotRegions[7].Clicked);
}

TEST(InputEventsTest, RegionEndsAtItsLastColumnAndRow) {
  struct Case {
    int x, y;
    bool inside;
  };
  // Region x 10, y 20, w 5, h 3: columns 10..14, rows 20..22.
  const Case cases[] = {{10, 20, true},  {14, 22, true}, {15, 21, false},
                        {12, 23, false}, {9, 21, false}, {12, 19, false}};
  for (const Case& c : cases) {
    InputState in;
    SetHotRegion(in, 1, 10, 20, 5, 3);
    OnMouseDown(in, MouseButton::Left, c.x, c.y, 1000);
    EXPECT_EQ(in.HotRegions[1].Clicked, c.inside) << c.x << "," << c.y;
    // A miss falls through as the left-click key, 1; a hit leaves LastKey at 0.
    EXPECT_EQ(in.LastKey, c.inside ? 0 : 1) << c.x << "," << c.y;
  }
}

TEST(InputEventsTest, DisabledRegionClickBecomesKeyOne) {
  InputState in;
  SetHotRegion(in, 5, 0, 0, 640, 480);
  // Clearing must switch off a region that covers the whole 640 by 480 area, or it would swallow
  // the click below.
  ClearHotRegions(in);
  OnMouseMove(in, 100, 100);
  OnMouseDown(in, MouseButton::Left, 100, 100, 1000);
  EXPECT_FALSE(in.HotRegions[5].Hover);
  EXPECT_FALSE(in.HotRegions[5].Clicked);
  EXPECT_EQ(in.LastKey, vk::kLeftClick);
}

TEST(InputEventsTest, TypedCharactersQueueBehindTheOneWaiting) {
  InputState in;
  OnKeyPress(in, 'a');
  OnKeyPress(in, 'b');
  OnKeyPress(in, 'c');
  EXPECT_EQ(in.LastKeyChar, 'a');
  EXPECT_EQ(TakeTypedChar(in), 'a');
  EXPECT_EQ(in.LastKeyChar, 'b');
  EXPECT_EQ(TakeTypedChar(in), 'b');
  // By now 'c' has moved up into LastKeyChar, so 'd' lines up behind it; a take with nothing
  // waiting gives 0.
  OnKeyPress(in, 'd');
  EXPECT_EQ(TakeTypedChar(in), 'c');
  EXPECT_EQ(TakeTypedChar(in), 'd');
  EXPECT_EQ(TakeTypedChar(in), 0);

  // A flood nobody reads is bounded; clearing forgets all of it.
  for (int i = 0; i < 1000; ++i) OnKeyPress(in, 'x');
  // One more character sits in LastKeyChar, outside this count. All are the same letter, so the
  // test does not fix which ones are dropped.
  EXPECT_EQ(in.TypedAhead.size(), 256u);
  ClearTypedChars(in);
  EXPECT_EQ(in.LastKeyChar, 0);
  EXPECT_TRUE(in.TypedAhead.empty());
}

TEST(InputEventsTest, RegionNumbersOutsideOneToFiftyThreeFail) {
  InputState in;
  for (int n : {0, 54, -1}) {
    try {
      SetHotRegion(in, n, 0, 0, 1, 1);
      ADD_FAILURE() << n;
    } catch (const GameError& e) {
      EXPECT_EQ(e.failure(), Failure::OutOfRange);
      EXPECT_NE(std::string(e.what()).find(std::to_string(n)), std::string::npos);
    }
  }
  SetHotRegion(in, 53, 1, 2, 3, 4);
  EXPECT_TRUE(in.HotRegions[53].Enabled);
}

TEST(InputEventsTest, WheelAndHeldKeysComeThroughThePump) {
  testing::HeadlessPlatform h;
  h.device.Script().Add(0, InputEvent{.kind = InputEvent::Kind::Wheel, .amount = 240});
  h.device.Script().Add(0, InputEvent{.kind = InputEvent::Kind::Wheel, .amount = -120});
  h.device.Script().Add(0, InputEvent{.kind = InputEvent::Kind::KeyHold, .key = vk::kLeft});
  // Frame 0 makes all three events due before anything is presented, so a single pass delivers
  // them. The wheel amounts add up, 240 - 120 = 120, and reading the sum resets it to 0.
  ProcessEvents(h.p);
  EXPECT_EQ(ReadMouseWheel(h.p.Input), 120);
  EXPECT_EQ(ReadMouseWheel(h.p.Input), 0);
  EXPECT_TRUE(IsKeyHeld(h.p, vk::kLeft));
  EXPECT_FALSE(IsKeyHeld(h.p, vk::kRight));

  // A held key does not count while another window is in front.
  h.device.Script().Add(0, InputEvent{.kind = InputEvent::Kind::FocusLost});
  ProcessEvents(h.p);
  EXPECT_FALSE(IsKeyHeld(h.p, vk::kLeft));

  ShowMouseCursor(h.p, true);
  EXPECT_TRUE(h.p.Input.CursorShown);
  EXPECT_TRUE(h.device.PointerShown());
}

}  // namespace
}  // namespace kv
