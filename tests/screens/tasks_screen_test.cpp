// The tasks screen: which flags are open tasks and their titles, the notes'
// bookkeeping around the editor, and the keys that close it.

#include "screens/tasks_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/rules/task_list.h"
#include "platform/virtual_keys.h"
#include "screens/item_screens_fixture.h"
#include "ui/widget_sound.h"

namespace kv {
namespace {

struct TasksFixture : testing::ItemScreensFixture {
  TasksFixture() {
    LoadTaskList(game.model, game.data);
    game.seams.edit_task_notes = [this](Game&, const std::string& title, const std::string& notes) {
      edits.push_back(title + ":" + notes);
      return notes + "+";
    };
  }
  std::vector<std::string> edits;
};

TEST(BuildOpenTasks, FlagsInTheTaskListInTheirOrderWithTitles) {
  TasksFixture f;
  f.Breeder().Flags = "|first_map|KENNEL_MEMBER|LOST_LANTERN=3|JOIN_KENNEL_CLUB|";
  const std::vector<OpenTask> tasks =
      BuildOpenTasks(f.game.data, f.Breeder(), f.game.model.TaskList);
  ASSERT_EQ(tasks.size(), 2u);
  EXPECT_EQ(tasks[0].key, "FIRST_MAP");
  EXPECT_EQ(tasks[0].title, "Ask Maud Wicket at Curios and Oddments for a map");
  EXPECT_EQ(tasks[1].key, "JOIN_KENNEL_CLUB");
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

TEST(ShowTasks, EnterEditsTheSelectedTasksNotesAndTheKeysClose) {
  TasksFixture f;
  f.Breeder().Flags = "|FIRST_MAP|JOIN_KENNEL_CLUB|";
  f.Breeder().TaskNotes = "|[JOIN_KENNEL_CLUB]ask Corvin|";
  f.Keys({vk::kDown, vk::kEnter, vk::kUp, vk::kEnter, vk::Digit(7)});
  f.Shot(3, "tasks");
  ShowTasks(f.game, false);
  EXPECT_EQ(f.edits,
            (std::vector<std::string>{"Join the Jasper kennel club:ask Corvin",
                                      "Ask Maud Wicket at Curios and Oddments for a map:"}));
  EXPECT_EQ(f.Breeder().TaskNotes, "|[JOIN_KENNEL_CLUB]ask Corvin+|[FIRST_MAP]+|");
  EXPECT_EQ(f.Sounds().back(), ui_sound::kMove);
  for (const int key : {vk::kEscape, vk::kF1 + 6}) {
    TasksFixture g;  // no open task: Enter does nothing
    g.Keys({vk::kEnter, vk::kDown, key});
    ShowTasks(g.game, false);
    EXPECT_TRUE(g.edits.empty());
    EXPECT_EQ(g.Sounds().back(), key == vk::kEscape ? ui_sound::kBack : ui_sound::kMove);
  }
}

}  // namespace
}  // namespace kv
