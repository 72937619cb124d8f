// The teach skills list: its order, its scrolling keys, the teaching details
// and what a lesson taken or refused does to the list.

#include "screens/teach_skills.h"

#include <gtest/gtest.h>

#include "platform/virtual_keys.h"
#include "screens/screens_fixture.h"
#include "ui/screen_stack.h"
#include "ui/widget_sound.h"
#include "util/game_error.h"

namespace kv {
namespace {

using testing::ScreensFixture;

TEST(TeachList, TalentsFirstThenMovesEachAscending) {
  // The flags name PUNCH before BITE and write the talent in lower case, so the sorting and the
  // upper-casing both show. X is no offer and is skipped.
  const std::vector<TeachEntry> list =
      TeachList("|MOVE_AVAILABLE:PUNCH|talent_available:speed|MOVE_AVAILABLE:BITE|X|");
  ASSERT_EQ(list.size(), 3u);
  EXPECT_TRUE(list[0].talent);
  EXPECT_EQ(list[0].name, "SPEED");
  EXPECT_EQ(list[1].name, "BITE");
  EXPECT_EQ(list[2].name, "PUNCH");
  EXPECT_TRUE(TeachList("|MOVE_COMPLETED:BITE|").empty());
}

// Names run MA, MB and so on, already in ascending order, so an entry's number in the list is its
// place in the flags. The single letter limits n to 26.
std::string ManyMoves(int n) {
  std::string flags = "|";
  for (int i = 0; i < n; ++i) flags += "MOVE_AVAILABLE:M" + std::string(1, char('A' + i)) + "|";
  return flags;
}

struct TeachFixture : ScreensFixture {
  TeachFixture() {
    // A lesson in a talent needs a move to put it on; this is the one the chooser offers.
    Kibbix().Moves[1].Name = "BITE";
    Kibbix().Moves[1].Skill = 100;
  }
};

TEST(ShowTeachSkills, NoOnTheDetailsKeepsTheListAndEscapeLeavesWithTheBackSound) {
  TeachFixture f;
  f.Breeder().Flags = "|MOVE_AVAILABLE:HEADBUTT|TALENT_AVAILABLE:SPEED|";
  f.Key(2, vk::kDown);   // HEADBUTT, after the talent
  f.Key(3, vk::kEnter);  // its details
  f.Key(5, vk::kEnter);  // NO
  f.Key(7, vk::kEscape);
  int frame = 0;
  f.device.SetFrameHook([&](HeadlessBackend&) {
    ++frame;
    if (frame == 2) f.SaveFrame("teach_skills");
    if (frame == 4) f.SaveFrame("teaching_details");
  });
  ShowTeachSkills(f.game, 1, 1, false);
  // NOTHING marks an empty slot: answering NO has taught no move.
  EXPECT_EQ(f.Kibbix().Moves[2].Name, "NOTHING");
  // Only the Escape plays the back sound; leaving the details with NO does not.
  EXPECT_EQ(f.CountSounds(ui_sound::kBack), 1);
  EXPECT_EQ(FindFreePersistPage(f.game), 1);
}

TEST(ShowTeachSkills, ALessonTakenClosesTheList) {
  TeachFixture f;
  f.Breeder().Flags = "|TALENT_AVAILABLE:SPEED|";
  // No Escape is queued, so the list has to close by itself after the lesson.
  f.Key(2, vk::kEnter);
  f.Key(4, vk::kLeft);  // YES
  f.Key(5, vk::kEnter);
  f.Key(7, vk::kEnter);  // the chooser on BITE
  ShowTeachSkills(f.game, 1, 1, false);
  // A newly taught talent starts at level 1.
  EXPECT_EQ(f.Kibbix().Moves[1].Talents, "|SPEED:1|");
  EXPECT_EQ(FindFreePersistPage(f.game), 1);
}

TEST(ShowTeachSkills, PagingAndTheEndsOfALongList) {
  TeachFixture f;
  f.Breeder().Flags = ManyMoves(20);
  f.Key(2, vk::kPageDown);  // entry 9, offset 0
  // Twelve rows fit on a page: entry 9 is still visible from offset 0, while entry 20 needs offset
  // 20 - 12 = 8.
  f.Key(3, vk::kEnd);       // entry 20, offset 8
  f.Key(4, vk::kHome);
  f.Key(5, vk::kUp);  // at entry 1: nothing
  f.Key(6, vk::kEnd);
  f.Key(7, vk::Digit(8));  // "8" does nothing
  f.Key(9, vk::Digit(0));
  int frame = 0;
  f.device.SetFrameHook([&](HeadlessBackend&) {
    if (++frame == 8) f.SaveFrame("teach_skills_scrolled");
  });
  ShowTeachSkills(f.game, 1, 1, false);
  // The "0" arrives at frame 9 and closes the list there; had "8" closed it, the count would be 7.
  EXPECT_EQ(frame, 9) << "\"8\" left it open";
  EXPECT_EQ(f.CountSounds(ui_sound::kMove), 2) << "opening and \"0\"";
  // The four sounds belong to Page Down, End, Home and the second End, the keys that change the
  // selection.
  EXPECT_EQ(f.CountSounds(ui_sound::kSpeak), 4) << "Up at entry 1 and \"8\" are silent";
}

TEST(ShowTeachingDetails, ANameWithoutItsLineIsAnErrorNamingTheFile) {
  TeachFixture f;
  try {
    ShowTeachingDetails(f.game, "NO SUCH MOVE", "Biter", false);
    FAIL() << "no error";
  } catch (const GameError& e) {
    // The message has to name both the file and the missing entry, so that a gap in the data can
    // be found from the error alone.
    EXPECT_NE(std::string(e.what()).find("Moves.dat has no line for NO SUCH MOVE"),
              std::string::npos);
  }
}

}  // namespace
}  // namespace kv
