// The task notes editor: which characters it stores, its capacity, and
// that Escape returns the text as typed.

#include "screens/task_notes.h"

#include <gtest/gtest.h>

#include "platform/virtual_keys.h"
#include "screens/screens_fixture.h"
#include "ui/widget_sound.h"

namespace kv {
namespace {

using testing::ScreensFixture;

int TypingSounds(ScreensFixture& f) {
  int n = 0;
  for (int i = 1; i <= 3; ++i) n += f.CountSounds(WriteSoundPath(i));
  return n;
}

TEST(TaskNotes, TheCharacterSet) {
  for (const char c : std::string("aZ09 !\"&'(),-./?@{\r")) EXPECT_TRUE(IsNoteCharacter(c)) << c;
  for (const char c : std::string("[]|;:#}*+=<>_~`$%^\t")) EXPECT_FALSE(IsNoteCharacter(c)) << c;
  EXPECT_FALSE(IsNoteCharacter(0xE9));
}

TEST(EditTaskNotes, TypesErasesAndReturnsOnEscape) {
  ScreensFixture f;
  f.Type(2, "ab[|c{");
  f.Char(9, 8);  // erases "{"
  f.Char(10, 13);
  f.Type(11, "d");
  f.Key(13, vk::kEscape);
  int frame = 0;
  f.device.SetFrameHook([&](HeadlessBackend&) {
    if (++frame == 12) f.SaveFrame("task_notes");
  });
  EXPECT_EQ(EditTaskNotes(f.game, "Find the lost ring", "Old:"), "Old:abc\rd");
  EXPECT_EQ(TypingSounds(f), 7) << "a, b, c, {, the erasure, Enter and d; [ and | are silent";
  EXPECT_EQ(f.CountSounds("gmdat\\sfx\\msc\\page.dat"), 2);
}

// The Escape key, the Escape character and a right click (which arrives as
// Escape) each return the text as typed, with the page sound.
TEST(EditTaskNotes, EveryEscapeReturnsTheText) {
  for (const int how : {0, 1, 2}) {
    ScreensFixture f;
    f.Type(2, "ab");
    if (how == 0) f.Key(5, vk::kEscape);
    if (how == 1) f.Char(5, 27);
    if (how == 2) f.Click(5, 600, 460, MouseButton::Right);
    EXPECT_EQ(EditTaskNotes(f.game, "T", "Old:"), "Old:ab") << how;
    EXPECT_EQ(f.CountSounds("gmdat\\sfx\\msc\\page.dat"), 2) << how;
    EXPECT_LT(f.Frames(), 10) << how;
  }
}

TEST(EditTaskNotes, BackspaceOnNothingIsSilentAndAFullPageRefusesMore) {
  ScreensFixture f;
  f.Char(2, 8);
  f.Key(4, vk::kEscape);
  EXPECT_EQ(EditTaskNotes(f.game, "T", ""), "");
  EXPECT_EQ(TypingSounds(f), 0);
  ScreensFixture g;
  const std::string full(17, '\r');  // 18 lines with the cursor's
  g.Char(2, 'x');                    // fits on the last line
  g.Char(3, '\r');                   // a 19th line: refused
  g.Char(4, 8);
  g.Key(6, vk::kEscape);
  EXPECT_EQ(EditTaskNotes(g.game, "T", full), std::string(17, '\r'));
  EXPECT_EQ(TypingSounds(g), 2);
}

}  // namespace
}  // namespace kv
