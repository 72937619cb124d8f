/*
 * These tests parse short scripts of timed lines and check what Deliver hands out for a frame
 * count and a millisecond clock that the test passes in itself. Lines leave strictly in order and
 * are used up as they go, so each call carries on where the one before stopped, and a line that is
 * not yet due holds back those behind it. Postpone moves the lines still waiting to later frames,
 * and a bad line fails while parsing, before any delivery.
 */
#include "platform/input_script.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/virtual_keys.h"
#include "util/game_error.h"

namespace kv {
namespace {

using Kind = InputEvent::Kind;

// Returns only what this call released; events from earlier calls do not come again.
std::vector<InputEvent> DeliverAll(InputScript& s, std::int64_t frames, std::int64_t now_ms) {
  std::vector<InputEvent> got;
  s.Deliver(frames, now_ms, [&](const InputEvent& e) { got.push_back(e); });
  return got;
}

TEST(InputScriptTest, LinesBecomeTimedEvents) {
  InputScript s;
  s.Parse(
      "# drive the title screen\n"
      "\n"
      "after frame 2: key 40\n"
      "after frame 2: key 13\r\n"
      "after frame 5 +300ms: char 'q'\n"
      "after frame 5: click right 10 20\n"
      "after frame 6: wheel -120\n"
      "after frame 6: hold 16\n"
      "after frame 7 +50 ms: quit\n",
      "test.script");

  EXPECT_TRUE(DeliverAll(s, 1, 0).empty());
  auto got = DeliverAll(s, 2, 0);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].kind, Kind::KeyDown);
  EXPECT_EQ(got[0].key, vk::kDown);
  EXPECT_EQ(got[1].key, vk::kEnter);
  EXPECT_EQ(got[2].kind, Kind::KeyChar) << "Enter also types its character";
  EXPECT_EQ(got[2].key, vk::kEnter);

  // The 300 ms start when the clock is first seen at frame 5, here 1000, so the character is due
  // at 1300. The click has no delay of its own but stays behind it.
  EXPECT_TRUE(DeliverAll(s, 5, 1000).empty()) << "waits 300 ms from the frame";
  EXPECT_TRUE(DeliverAll(s, 5, 1299).empty());
  got = DeliverAll(s, 5, 1300);
  // One character and one click, which arrives as a move to the spot and then the button press.
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].kind, Kind::KeyChar);
  EXPECT_EQ(got[0].key, 'q');
  EXPECT_EQ(got[1].kind, Kind::MouseMove);
  EXPECT_EQ(got[2].kind, Kind::MouseDown);
  EXPECT_EQ(got[2].button, MouseButton::Right);
  EXPECT_EQ(got[2].x, 10);
  EXPECT_EQ(got[2].y, 20);

  // Frame 6 was never passed in, yet its wheel and hold lines come now: a line is due at its frame
  // or any later one. The quit line's 50 ms start here, at 1400.
  got = DeliverAll(s, 7, 1400);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].amount, -120);
  EXPECT_EQ(got[1].kind, Kind::KeyHold);
  got = DeliverAll(s, 7, 1450);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].kind, Kind::Quit);
  EXPECT_TRUE(s.empty());

  // A line counted from a delivery at the last frame there is comes at once.
  InputScript last;
  last.Parse("after frame 1: key 13\nafter frame +5: key 13\n", "last.script");
  constexpr std::int64_t kLastFrame = std::numeric_limits<std::int64_t>::max();
  // Adding 5 to the largest 64-bit frame number would overflow, so the second line's due frame
  // cannot be a plain sum. Four events are two Enters, each a press and a character.
  EXPECT_EQ(last.Deliver(kLastFrame, kLastFrame, [](const InputEvent&) {}), 4);
  EXPECT_TRUE(last.empty());
}

// "frame +N" counts from the frame the previous line came at, "wait" holds
// the next line back, and a shot goes to its own handler in its turn.
TEST(InputScriptTest, RelativeFramesWaitsAndShotsKeepTheirPlaceInLine) {
  InputScript s;
  s.Parse(
      "after frame 10: key 13\n"
      "after frame +1: char 'a'\n"
      "wait 500 ms\n"
      "after frame +2: shot out/name entry.png  \n"
      "after frame +0: click left 3 4\n",
      "test.script");
  // Both handlers write to one list, so the order between events and shots can be checked too.
  std::vector<std::string> order;
  const auto run = [&](std::int64_t frames, std::int64_t now_ms) {
    return s.Deliver(
        frames, now_ms,
        [&](const InputEvent& e) { order.push_back("event " + std::to_string(e.key)); },
        [&](const std::string& path) { order.push_back("shot " + path); });
  };

  // Due at frame 10 but delivered at 12, so the +1 line after it is due at 13, not 11.
  EXPECT_EQ(run(12, 0), 2) << "Enter's press and its character";
  EXPECT_EQ(run(12, 0), 0) << "the next frame counts from frame 12";
  EXPECT_EQ(run(13, 100), 1) << "the character; the wait starts with it";
  EXPECT_EQ(run(20, 599), 0);
  // The wait began at 100 and ends at 600. It counts as one delivered line without calling either
  // handler, and the shot's +2 runs from this frame, 20, to 22.
  EXPECT_EQ(run(20, 600), 1) << "the wait is over, the shot waits two frames more";
  EXPECT_EQ(run(21, 700), 0);
  EXPECT_EQ(run(22, 700), 3) << "the shot and the click with it";
  // The click's move and press carry no key, hence the two zeros at the end. The shot's path keeps
  // its inner space and loses the trailing ones.
  const std::vector<std::string> expected = {
      "event 13", "event 13", "event 97", "shot out/name entry.png", "event 0", "event 0"};
  EXPECT_EQ(order, expected);
  EXPECT_TRUE(s.empty());
}

// A player who stops to look at a menu goes on as before: a held line and
// every line after it come a frame later for each frame held, absolute
// frames and counted ones alike, and "hurry on|off" says, in its turn,
// whether the lines may reach a menu unseen.
TEST(InputScriptTest, PostponedLinesKeepTheirSpacingAndHurryComesInItsTurn) {
  InputScript s;
  s.Parse(
      "after frame 10: key 13\n"
      "hurry on\n"
      "after frame +2: key 40\n"
      "after frame 20: key 38\n"
      "hurry off\n",
      "test.script");
  s.Postpone(9);
  EXPECT_EQ(DeliverAll(s, 10, 0).size(), 2u) << "Enter was not yet due at frame 9: not held";
  EXPECT_TRUE(s.Hurried()) << "the hurry line comes with the key before it";
  s.Postpone(11);
  // Each call finds Down due and pushes it one frame on, from 12 to 13, 14 and then 15. The call
  // for frame 11 came before it was due and moved nothing. Up shifts by the same three frames,
  // from 20 to 23.
  for (const std::int64_t frame : {12, 13, 14}) s.Postpone(frame);
  EXPECT_TRUE(DeliverAll(s, 14, 0).empty()) << "Down, due at 12, is held three frames";
  EXPECT_EQ(DeliverAll(s, 15, 0).size(), 1u);
  EXPECT_TRUE(DeliverAll(s, 22, 0).empty()) << "Up, at frame 20, keeps its spacing";
  EXPECT_EQ(DeliverAll(s, 23, 0).size(), 1u);
  EXPECT_FALSE(s.Hurried());
  EXPECT_TRUE(s.empty());
}

TEST(InputScriptTest, BadLinesFailNamingSourceAndLine) {
  // Each entry breaks one rule, such as a missing time, a negative frame, a unit other than ms, a
  // missing argument or a word too many.
  const char* bad[] = {"key 13",
                       "after frame x: key 13",
                       "after frame +x: key 13",
                       "after frame -1: key 13",
                       "after frame 1: shot",
                       "wait 5 s",
                       "wait ms",
                       "after frame 1: jump",
                       "after frame 1: click up 1 2",
                       "after frame 1 +5s: quit",
                       "after frame 1: move 5",
                       "hurry",
                       "hurry up",
                       "hurry on now"};
  for (const char* line : bad) {
    InputScript s;
    try {
      // The comment line in front puts the bad line second, so the reported number shows that
      // comment lines are counted.
      s.Parse(std::string("# ok\n") + line + "\n", "run.script");
      ADD_FAILURE() << line;
    } catch (const GameError& e) {
      EXPECT_NE(std::string(e.what()).find("run.script line 2"), std::string::npos) << e.what();
    }
  }
  InputScript s;
  EXPECT_THROW(s.LoadFile("no/such/input.script"), GameError);
}

}  // namespace
}  // namespace kv
