/*
 * Lists the breeder flags that also stand in the model's task list, nine to a page, and opens a
 * notes editor on the selected one. ShowTasks builds the list once, then loops: restore the
 * background, draw, end the frame, and apply scroll bar, pointer, wheel and key input to the
 * ItemListState that the next drawing reads. Selected counts tasks from 1 and TopOffset counts the
 * rows scrolled off above, so row i of the page shows task TopOffset + i. Drawing also sets the
 * hot regions, so input after a frame meets the page just drawn.
 */
#include "screens/tasks_screen.h"
#include "screens/panel_drawing.h"

#include <string>
#include <vector>

#include "model/model_state.h"
#include "model/rules/task_list.h"
#include "model/rules/task_note_entries.h"
#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "platform/virtual_keys.h"
#include "screens/item_list_model.h"
#include "screens/shown_screen.h"
#include "screens/task_notes.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/panel_colours.h"
#include "ui/screen_names.h"
#include "ui/screen_stack.h"
#include "ui/scroll_bar.h"
#include "ui/text_layout.h"
#include "ui/text_panel.h"
#include "ui/text_render.h"
#include "ui/widget_sound.h"
#include "util/bar_list.h"
#include "util/data_path.h"
#include "util/text_edit.h"
#include "util/text_file.h"

namespace kv {

namespace {

constexpr int kTaskRows = 9;

// Only the line is upper-cased for the search, so key has to come in upper case, as BuildOpenTasks
// passes it. The title is cut from the line as read and keeps the file's own case: "[ROPE] Find
// the rope" gives "Find the rope".
std::string TaskTitle(const std::vector<std::string>& lines, const std::string& key) {
  const std::string wanted = "[" + key + "]";
  for (const std::string& line : lines) {
    if (UpperCase(line).find(wanted) == std::string::npos) continue;
    return TrimBlanks(std::string_view(line).substr(line.find(']') + 1));
  }
  return "";
}

struct TasksScreen {
  Game& game;
  std::vector<OpenTask> tasks;
  ItemListState s;
  int count() const { return static_cast<int>(tasks.size()); }
};

void DrawTasks(TasksScreen& t) {
  Game& game = t.game;
  Surface& gfx = game.platform.GFXPage;
  const ItemListState& s = t.s;
  DrawTaskWindow(game, "TASKS", 105, 280);
  if (HasScrollBar(s)) {
    ScrollBar bar(ItemListScrollLayout(s), ItemListScrollGeometry(s));
    bar.set_offset(s.TopOffset);
    bar.Draw(gfx);
    bar.SetRegions(game.platform.Input);
  }
  const bool wide = t.count() <= kTaskRows;
  // A list shorter than the page ends the loop early. With 12 tasks and TopOffset 3, rows 1 to 9
  // show tasks 4 to 12, taken from indexes 3 to 11.
  for (int i = 1; i <= kTaskRows && s.TopOffset + i <= t.count(); ++i) {
    const OpenTask& task = t.tasks[static_cast<std::size_t>(s.TopOffset + i - 1)];
    if (!task.title.empty())
      DrawText(game, TitleCase(task.title), 75, 120 + 30 * (i - 1), kDarkText);
    SetHotRegion(game.platform.Input, i, 69, 114 + 30 * (i - 1), wide ? 505 : 487, 23);
  }
  // The page can be scrolled away from the selection, and then no frame is drawn. With TopOffset 3
  // and Selected 5 the frame sits on the second row, at y 145.
  if (s.TopOffset < s.Selected && s.Selected <= s.TopOffset + kTaskRows && t.count() > 0) {
    const bool blue = IsKeyHeld(game.platform, vk::kSpace);
    DrawBox(gfx, {.x = 70,
                  .y = 115 + 30 * (s.Selected - s.TopOffset - 1),
                  .width = wide ? 500 : 482,
                  .height = 18,
                  .border = blue ? Rgb(0, s.Pulse / 2, s.Pulse) : Rgb(0, s.Pulse, 0),
                  .no_fill = true});
  }
  DrawTextCentred(game, "{BOLD:TRUE}ENTER:{BOLD:FALSE} Notes / {BOLD:TRUE}F7:{BOLD:FALSE} Exit",
                  400, 0, kNoBound, kDarkText);
}

// Keeps the selection on the page after a move.
void Follow(ItemListState& s) {
  // The page moves no further than it must: Selected 10 with TopOffset 0 gives TopOffset 1, which
  // puts task 10 on the last row.
  if (s.Selected <= s.TopOffset) s.TopOffset = s.Selected - 1;
  if (s.Selected > s.TopOffset + kTaskRows) s.TopOffset = s.Selected - kTaskRows;
}

void EditNotes(TasksScreen& t) {
  Game& game = t.game;
  const OpenTask& task = t.tasks[static_cast<std::size_t>(t.s.Selected - 1)];
  std::string& notes = BreederInPlay(game.model).TaskNotes;
  const std::string text = TakeTaskNotes(notes, task.key);
  const std::string edited = EditTaskNotes(game, task.title, text);
  ReadMouseWheel(game.platform.Input);
  // Looks the breeder up again, so that the write does not depend on a reference taken before the
  // editor ran.
  PutTaskNotes(BreederInPlay(game.model).TaskNotes, task.key, edited);
}

// One key of LastKey; true when the screen closes.
bool FollowKey(TasksScreen& t) {
  Game& game = t.game;
  InputState& in = game.platform.Input;
  ItemListState& s = t.s;
  const int n = t.count();
  const int key = in.LastKey;
  // Marks the key as used up. Without it the same press would act again on the next pass of the
  // loop in ShowTasks.
  const auto handled = [&] { in.LastKey = vk::kNone; };
  const bool up = key == vk::kUp || key == vk::Letter('W');
  const bool down = key == vk::kDown || key == vk::Letter('S');
  if ((up || down) && n < 1) {
    // Without a task there is no row to move to, and moving the page would
    // take it above the first row.
    handled();
  } else if (up) {
    handled();
    if (s.Selected > 1) {
      --s.Selected;
      PlaySpeakSound(game);
      Follow(s);
    } else if (s.Selected <= s.TopOffset) {
      // Task 1 is already selected but scrolled off the top, so the key only brings the page back
      // to it.
      PlaySpeakSound(game);
      s.TopOffset = s.Selected - 1;
    }
  } else if (down) {
    handled();
    if (s.Selected < n) {
      ++s.Selected;
      PlaySpeakSound(game);
      Follow(s);
    } else if (s.Selected > s.TopOffset + kTaskRows) {
      // Likewise at the end: with 12 tasks and TopOffset 0, task 12 is out of sight and the offset
      // becomes 3.
      PlaySpeakSound(game);
      s.TopOffset = s.Selected - kTaskRows;
    }
  } else if (key == vk::kPageUp || key == vk::kPageDown || key == vk::kHome || key == vk::kEnd) {
    handled();
    if (n > 0 && KeyItemList(s, key) == ItemListKey::kMoved) PlaySpeakSound(game);
  } else if (key == vk::kEnter || key == vk::kSpace) {
    handled();
    // EditNotes indexes the tasks with Selected - 1, so an empty list or a selection below 1 must
    // not reach it.
    if (n > 0 && s.Selected >= 1) EditNotes(t);
  } else if (key == vk::kEscape || key == vk::FunctionKey(7) || key == vk::Digit(7)) {
    handled();
    PlayWidgetSound(game, key == vk::kEscape ? ui_sound::kBack : ui_sound::kMove);
    return true;
  }
  return false;
}

void FollowScrollBar(TasksScreen& t) {
  Platform& p = t.game.platform;
  if (FollowListBar(p.Input, t.s, ItemListScrollLayout(t.s), IsKeyHeld(p, vk::kLeftButton)))
    PlaySpeakSound(t.game);
}

}  // namespace

std::vector<OpenTask> BuildOpenTasks(const DataFolder& data, const ViduzirRecord& breeder,
                                     const std::string& task_list) {
  std::vector<OpenTask> tasks;
  std::vector<std::string> lines;
  bool read = false;
  for (const std::string& flag : BarListEntries(breeder.Flags)) {
    // The doubled bars round a flag added with its own bars hold no task.
    if (flag.empty()) continue;
    const std::string token = UpperCase(flag);
    if (!BarListHolds(task_list, token)) continue;
    // The title file is read at the first match and then reused, so a breeder without open tasks
    // costs no read.
    if (!read) {
      lines = ReadTextLines(data.Resolve(kTaskFilePath));
      read = true;
    }
    tasks.push_back({token, TaskTitle(lines, token)});
  }
  return tasks;
}

void ShowTasks(Game& game, bool restore_background) {
  ShownScreen shown(game, screen::kTasks);
  Platform& p = game.platform;
  InputState& in = p.Input;
  DrawTextPanel(game, "", 210, 225, 220, 10,
                {.title = "Loading{WIDTH:10}...", .fill = Rgb(252, 240, 180), .border = kDarkRed});
  PresentFrame(p);
  TasksScreen t{.game = game,
                .tasks = BuildOpenTasks(game.data, BreederInPlay(game.model), game.model.TaskList),
                .s = {.ViewMode = kListView, .PageSize = kTaskRows}};
  SetItemPaging(t.s, t.count());
  PlayWidgetSound(game, ui_sound::kMove);
  const bool cursor_shown = in.CursorShown;
  ShowMouseCursor(p, true);
  // Regions, wheel turns and a key left over from the screen before must not act on this list.
  ClearHotRegions(in);
  ReadMouseWheel(in);
  in.LastKey = vk::kNone;
  {
    BorrowedScreen screen(game);
    StartFrame(p);
    for (;;) {
      screen.Restore();
      DrawTasks(t);
      EndFrame(p, kMenuFrameTime);
      StepPulse(t.s);
      FollowScrollBar(t);
      if (FollowListPointer(in, t.s, kTaskRows)) PlaySpeakSound(game);
      if (WheelItemList(t.s, ReadMouseWheel(in))) PlaySpeakSound(game);
      if (FollowKey(t)) break;
    }
    ShowMouseCursor(p, cursor_shown);
    in.LastKey = vk::kNone;
    ClearHotRegions(in);
    if (restore_background) screen.Restore();
  }
}

}  // namespace kv
