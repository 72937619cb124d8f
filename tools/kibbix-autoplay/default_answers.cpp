// What a step does when it has nothing to say: the waits of talks and
// signs moved on, questions refused, a menu left by its way out, a match
// commanded, a passing screen closed.

#include <array>

#include "breeder_reading.h"
#include "match_commander.h"
#include "platform/virtual_keys.h"
#include "step_context.h"
#include "ui/game.h"
#include "ui/screen_names.h"

namespace kv {

namespace {

// Entries that leave a menu the plan did not ask about.
constexpr std::array kLeavingEntries = {"Goodbye", "Not yet", "Leave", "Back",
                                        "Cancel",  "Nothing", "No",    "Done"};

// The entry that leaves the list menu on show, from 1; 0 for none.
int LeavingEntry(const StepContext& c) {
  const auto& text = c.game.ui.Menu.MenuText;
  for (const char* leaving : kLeavingEntries)
    for (int i = 1; i <= c.seen.entries; ++i)
      if (BeginsWith(text[i], leaving)) return i;
  return 0;
}

// The kibbix chooser a trainer's lesson opens: the entry of the hand the
// lesson goes to; 0 for any other menu.
int TrainedHandEntry(const StepContext& c) {
  if (!c.lesson_chosen || !HandChooserOnShow(c)) return 0;
  const ViduzirRecord& b = c.Breeder();
  return c.lesson_to_stronger ? DrilledHand(b, c.lesson_breed) : TrainedHand(HeldProwess(b));
}

}  // namespace

bool HandChooserOnShow(const StepContext& c) {
  if (c.seen.widget != Widget::kListMenu || !c.InPlay() || c.seen.entries != kHandCount + 1)
    return false;
  const ViduzirRecord& b = c.Breeder();
  const auto& text = c.game.ui.Menu.MenuText;
  for (int hand = 1; hand <= kHandCount; ++hand)
    if (b.Kibbix[hand].Breed == 0 || text[hand] != b.Kibbix[hand].Name) return false;
  return true;
}

bool AnswerByDefault(StepContext& c) {
  switch (c.seen.widget) {
    case Widget::kYesNo:
      c.keys.Press({vk::kEnter}, 8);  // NO, chosen as the question opens
      return true;
    case Widget::kSign:
      c.keys.Press({vk::kEnter}, 8);
      return true;
    case Widget::kListMenu:
      if (const int entry = TrainedHandEntry(c); entry != 0) {
        c.keys.PickEntry(entry);
      } else if (const int leaving = LeavingEntry(c); leaving != 0) {
        c.keys.PickEntry(leaving);
      } else {
        // A list menu wraps: Up from the first entry is the last.
        c.keys.Press({vk::kUp, vk::kEnter}, 10);
      }
      return true;
    case Widget::kTitleMenu:
      Halt("a menu the plan did not expect on the screen \"" + c.seen.screen + "\"");
    case Widget::kNone:
      break;
  }
  const std::string& screen = c.seen.screen;
  if (InMatch(screen)) return c.match.Turn(c);
  if (const int key = PassingKey(screen); key != 0) {
    c.keys.Press({key}, 10);
    return true;
  }
  if (screen.rfind(screen::kIntroStory, 0) == 0) {
    c.keys.Press({vk::kSpace}, kStoryPace);
    return true;
  }
  // A talk's speech, a message or a story line waits: Space moves it on
  // and, on a map, only shows the banner.
  if (c.OnMap() || screen == screen::kEncounter) return c.keys.MoveTalkOn();
  return false;
}

}  // namespace kv
