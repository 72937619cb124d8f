// The tasks screen: which flags are open tasks and their titles, the notes'
// bookkeeping around the real notes editor with typed keys, a list longer
// than a page with the wheel, and the keys that close it.

#include "screens/tasks_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/rules/task_list.h"
#include "model/rules/task_note_entries.h"
#include "platform/virtual_keys.h"
#include "screens/item_screens_fixture.h"
#include "screens/own_data_folder.h"
#include "ui/text_render.h"
#include "ui/widget_sound.h"
#include "util/text_edit.h"

namespace kv {
namespace {

// Twelve tasks, one with a lower-case key and a padded title, one whose
// line holds no title after its key.
std::string TwelveTasks() {
  std::string text = "[lower_key]   A padded title   \r\n";
  for (int i = 2; i <= 11; ++i)
    text += "[TASK_" + std::to_string(i) + "] Task number " + std::to_string(i) + "\r\n";
  return text + "[UNTITLED]\r\n";
}

struct TasksFixture : testing::ItemScreensFixture {
  explicit TasksFixture(bool twelve = false) {
    if (twelve) {
      folder.Write("str/tasks.dat", TwelveTasks());
      game.data = folder.Data();
    }
    LoadTaskList(game.model, game.data);
  }
  // Enter on the selected task, the text typed into its notes, Escape; from
  // frame n on. Returns the frame after it.
  int EditNotes(int n, const std::string& typed) {
    Key(n, vk::kEnter);
    Type(n + 4, typed);
    Key(n + 6 + static_cast<int>(typed.size()), vk::kEscape);
    return n + 10 + static_cast<int>(typed.size());
  }
  testing::OwnDataFolder folder;
};

TEST(BuildOpenTasks, FlagsInTheTaskListInTheirOrderWithTitles) {
  TasksFixture f;
  f.Breeder().Flags = "|first_map|KENNEL_MEMBER|LOST_LANTERN=3|JOIN_KENNEL_CLUB|";
  const std::vector<OpenTask> tasks =
      BuildOpenTasks(f.game.data, f.Breeder(), f.game.model.TaskList);
  ASSERT_EQ(tasks.size(), 2u);
  EXPECT_EQ(tasks[0].key, "FIRST_MAP");
  EXPECT_EQ(tasks[0].title, "Ask Maud Wicket, the map maker, for a map");
  EXPECT_EQ(tasks[1].key, "JOIN_KENNEL_CLUB");
  TasksFixture g(true);
  g.Breeder().Flags = "|UNTITLED|Lower_Key|";
  const std::vector<OpenTask> own = BuildOpenTasks(g.game.data, g.Breeder(), g.game.model.TaskList);
  ASSERT_EQ(own.size(), 2u);
  EXPECT_EQ(own[0].title, "");
  EXPECT_EQ(own[1].key, "LOWER_KEY");
  EXPECT_EQ(own[1].title, "A padded title");
}

// The flags read as every other list is read: a first flag without its
// leading bar is still a task, and doubled bars (a flag added with bars of
// its own) hold none.
TEST(BuildOpenTasks, EveryFormOfTheFlagsFindsTheSameTasks) {
  for (const char* flags :
       {"|FIRST_MAP|KENNEL_MEMBER|JOIN_KENNEL_CLUB|", "FIRST_MAP|KENNEL_MEMBER|JOIN_KENNEL_CLUB|",
        "|FIRST_MAP|KENNEL_MEMBER|JOIN_KENNEL_CLUB", "FIRST_MAP|JOIN_KENNEL_CLUB",
        "|FIRST_MAP||KENNEL_MEMBER||JOIN_KENNEL_CLUB||", "||FIRST_MAP|||JOIN_KENNEL_CLUB|"}) {
    TasksFixture f;
    f.Breeder().Flags = flags;
    std::vector<std::string> keys;
    for (const OpenTask& task : BuildOpenTasks(f.game.data, f.Breeder(), f.game.model.TaskList))
      keys.push_back(task.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"FIRST_MAP", "JOIN_KENNEL_CLUB"})) << flags;
  }
}

// Every task of the game's own list, title-cased as the rows show it, fits
// inside the row's frame even when a scroll bar narrows it: the frame runs
// from x 70 for 482 pixels and the title starts at x 75.
TEST(BuildOpenTasks, EveryTitleOfTheGamesListFitsItsRow) {
  TasksFixture f;
  const std::string& list = f.game.model.TaskList;
  f.Breeder().Flags = list;
  const std::vector<OpenTask> tasks =
      BuildOpenTasks(f.game.data, f.Breeder(), f.game.model.TaskList);
  ASSERT_GT(tasks.size(), 9u) << "the list is longer than a page, so the bar shows";
  for (const OpenTask& task : tasks)
    EXPECT_LE(MeasureText(f.game, TitleCase(task.title)), 70 + 482 - 75 - 4) << task.key;
}

TEST(TaskNotes, EachVisitMovesTheEntryToTheEnd) {
  std::string notes;
  EXPECT_EQ(TakeTaskNotes(notes, "A"), "");
  EXPECT_EQ(notes, "|");
  PutTaskNotes(notes, "A", "first");
  TakeTaskNotes(notes, "B");
  PutTaskNotes(notes, "B", "");
  EXPECT_EQ(notes, "|[A]first|[B]|");
  EXPECT_EQ(TakeTaskNotes(notes, "A"), "first");
  EXPECT_EQ(notes, "|[B]|");
  PutTaskNotes(notes, "A", "first\rsecond");
  EXPECT_EQ(notes, "|[B]|[A]first\rsecond|");
}

TEST(ShowTasks, TheRealEditorKeepsEveryVisitedEntryAtTheEnd) {
  struct Case {
    const char* notes_before;
    const char* notes_after;
  };
  // Down, Enter, " today" typed, Escape; Up, Enter, nothing typed, Escape; 7.
  for (const Case& c :
       {Case{"|[JOIN_KENNEL_CLUB]ask Corvin|", "|[JOIN_KENNEL_CLUB]ask Corvin today|[FIRST_MAP]|"},
        Case{"", "|[JOIN_KENNEL_CLUB] today|[FIRST_MAP]|"},
        // Notes that lost a bar show the player's note and keep one entry.
        Case{"|[JOIN_KENNEL_CLUB]ask Corvin", "|[JOIN_KENNEL_CLUB]ask Corvin today|[FIRST_MAP]|"},
        Case{"[JOIN_KENNEL_CLUB]ask Corvin|",
             "|[JOIN_KENNEL_CLUB]ask Corvin today|[FIRST_MAP]|"}}) {
    SCOPED_TRACE(c.notes_before);
    TasksFixture f;
    f.Breeder().Flags = "|FIRST_MAP|JOIN_KENNEL_CLUB|";
    f.Breeder().TaskNotes = c.notes_before;
    f.Key(2, vk::kDown);
    int n = f.EditNotes(6, " today");
    f.Key(n, vk::kUp);
    n = f.EditNotes(n + 4, "");
    f.Shot(n - 1, "tasks");
    f.Key(n + 2, vk::Digit(7));
    ShowTasks(f.game, false);
    EXPECT_EQ(f.Breeder().TaskNotes, c.notes_after);
    EXPECT_EQ(f.Sounds().back(), ui_sound::kMove);
  }
}

// With no open task every key and the wheel leave the empty list as it is:
// nothing is selected, the page stays on the first row (a row above it
// would be read from before the list), Enter edits nothing, and the keys
// that close still close it.
TEST(ShowTasks, AnEmptyListIgnoresEveryMoveAndStillCloses) {
  struct Case {
    const char* what;
    std::vector<int> keys;  // before the closing key
    int wheel;
  };
  const Case cases[] = {
      {"Enter and Down", {vk::kEnter, vk::kDown}, 0},
      {"Up", {vk::kUp, vk::kEnter}, 0},
      {"W then S", {vk::Letter('W'), vk::Letter('S'), vk::kSpace}, 0},
      {"Up twice then Down", {vk::kUp, vk::kUp, vk::kDown}, 0},
      {"the paging keys", {vk::kPageUp, vk::kHome, vk::kPageDown, vk::kEnd, vk::kUp}, 0},
      {"the wheel, then Up", {vk::kUp}, 120},
  };
  for (const Case& c : cases) {
    for (const int close : {vk::kEscape, vk::kF1 + 6}) {
      SCOPED_TRACE(c.what);
      TasksFixture g;
      if (c.wheel != 0) g.Wheel(2, c.wheel);
      std::vector<int> keys = c.keys;
      keys.push_back(close);
      g.Keys(keys, 4);
      ShowTasks(g.game, false);
      EXPECT_EQ(g.Breeder().TaskNotes, "");
      EXPECT_EQ(g.Sounds().back(), close == vk::kEscape ? ui_sound::kBack : ui_sound::kMove);
      EXPECT_EQ(g.Sounds().size(), 2u) << "the opening and the closing sound only";
    }
  }
}

TEST(ShowTasks, UpBringsBackASelectionTheWheelScrolledAway) {
  TasksFixture f(true);
  std::string flags = "|LOWER_KEY|";
  for (int i = 2; i <= 11; ++i) flags += "TASK_" + std::to_string(i) + "|";
  f.Breeder().Flags = flags + "UNTITLED|";
  // Three notches down leave task 1 selected above the page; Up cannot move
  // it but brings the page back, so a click on the second row picks task 2,
  // not task 5.
  f.Wheel(2, -360);
  f.Shot(4, "tasks_scrolled");
  f.Key(6, vk::kUp);
  f.Move(9, 100, 150);
  f.Click(10, 100, 150);  // the click is Enter
  f.Type(14, "two");
  f.Key(20, vk::kEscape);
  f.Key(24, vk::kEnd);
  f.Key(28, vk::kEnter);  // the last task, untitled, is selectable
  f.Key(32, vk::kEscape);
  f.Key(36, vk::kEscape);
  ShowTasks(f.game, false);
  EXPECT_EQ(f.Breeder().TaskNotes, "|[TASK_2]two|[UNTITLED]|");
}

}  // namespace
}  // namespace kv
