// The fielding menu with a kibbix left off it: the note that names it and
// the menu never share a key.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/model_state.h"
#include "model/rules/fielding_fitness.h"
#include "platform/program_end.h"
#include "platform/virtual_keys.h"
#include "ui/kibbix_choosers.h"
#include "ui/unseen_menu_input.h"
#include "ui/widget_on_show.h"
#include "ui_fixture.h"

namespace kv::testing {
namespace {

constexpr int kMostEndurance = 23;

// Nib is knocked out (left off the menu), Tok fit: the menu is "Field Tok"
// and "Decline Match", and Nib is named in a note.
struct LeftOutFixture : UiFixture {
  LeftOutFixture() {
    game.transcript.on = true;
    game.model.CurrentSlot = 1;
    ViduzirRecord& b = BreederInPlay(game.model);
    b.Name = "Ada";
    const char* names[] = {"Nib", "Tok"};
    for (int hand = 1; hand <= 2; ++hand) {
      KibbixRecord& k = b.Kibbix[hand];
      k.Breed = static_cast<std::int16_t>(3 + hand);
      k.Name = names[hand - 1];
      k.Prowess = 10;
      k.EnduranceBase = kMostEndurance;
      k.Endurance = kMostEndurance;
    }
    b.Kibbix[1].Endurance = 1;
  }
  int Choose() { return ChooseFieldedKibbix(game, {.decline_text = "Decline Match"}); }
  // The note names Nib in the words every refusal for her uses.
  std::string Note() const {
    return "MESSAGE " + LeftOutReason(BreederInPlay(game.model), 0) + ".";
  }
  std::vector<std::string> Said() const {
    std::vector<std::string> said;
    for (const std::string& line : game.transcript.lines)
      if (line.rfind("MESSAGE ", 0) == 0 || line.rfind("MENU ", 0) == 0) said.push_back(line);
    return said;
  }
};

// The Enter that closes the note does not field Tok, nor do the repeats of
// an Enter held on after it: the menu waits for a key of its own (Escape
// here, which declines).
TEST(KibbixChoosers, TheKeyThatClosesTheNoteNeverChoosesAnEntry) {
  for (const bool held : {false, true}) {
    SCOPED_TRACE(held ? "held" : "pressed");
    LeftOutFixture f;
    f.Key(1, vk::kEnter);
    if (held) {
      f.Hold(1, vk::kEnter, true);
      for (int repeat = 20; repeat <= 40; repeat += 2) f.Key(repeat, vk::kEnter);
      f.Hold(45, vk::kEnter, false);
    }
    f.Key(60, vk::kEscape);
    EXPECT_EQ(f.Choose(), 0);
    EXPECT_EQ(f.Said(), (std::vector<std::string>{
                            f.Note(), "MENU CHOOSE KIBBIX: Field Tok | Decline Match -> 0"}));
  }
}

// A second key hurried after the one that closed the note, or a click on
// "Field Tok", reaches the menu in its first frames, before the player
// could have seen it: it fields nobody, and the menu then takes Escape.
// Without a note the menu drops them just the same (it opens straight after
// the words of the challenge or the marshal), and takes a key once seen.
TEST(KibbixChoosers, TheMenuAfterTheNoteTakesNoKeyNorClickInItsFirstFrames) {
  struct Case {
    const char* storm;
    std::vector<int> enters{};  // the frames of the Enters
    int click = 0;              // the frame of a click on "Field Tok", 0: none
    bool noted = true;
    int chosen = 0;  // the hand fielded: Tok's is 2
  };
  const Case cases[] = {
      {.storm = "a second Enter three frames on", .enters = {1, 4}},
      {.storm = "a second Enter four frames on", .enters = {1, 5}},
      {.storm = "Enter on three frames running", .enters = {1, 2, 3}},
      {.storm = "Enter, then a click", .enters = {1}, .click = 4},
      {.storm = "no note: the first Enter", .enters = {1}, .noted = false},
      {.storm = "no note: a click", .click = 2, .noted = false},
      {.storm = "no note: Enter in the last unseen frame",
       .enters = {kUnseenMenuFrames},
       .noted = false},
      {.storm = "no note: Enter once seen",
       .enters = {kUnseenMenuFrames + 1},
       .noted = false,
       .chosen = 2},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.storm);
    LeftOutFixture f;
    f.LetKeysHurry();
    if (!row.noted) BreederInPlay(f.game.model).Kibbix[1].Breed = 0;
    for (const int frame : row.enters) f.Key(frame, vk::kEnter);
    if (row.click != 0) f.Click(row.click, 320, 238);
    f.Key(60, vk::kEscape);
    EXPECT_EQ(f.Choose(), row.chosen);
    if (row.noted) {
      EXPECT_EQ(f.Said(), (std::vector<std::string>{
                              f.Note(), "MENU CHOOSE KIBBIX: Field Tok | Decline Match -> 0"}));
    }
  }
}

// An Enter held on and never let go while the window closes does not keep
// the chooser waiting for the key to come up: the close ends the run.
TEST(KibbixChoosers, AWindowClosedWhileTheClosingKeyIsHeldEndsTheWait) {
  LeftOutFixture f;
  f.Key(1, vk::kEnter);
  f.Hold(1, vk::kEnter, true);
  InputEvent quit;
  quit.kind = InputEvent::Kind::Quit;
  f.Script().Add(f.Frames() + 30, quit);
  EXPECT_THROW(f.Choose(), QuitRequested);
  EXPECT_EQ(f.Said(), std::vector<std::string>{f.Note()});
}

// The reason is not drawn as a box beside the open menu, where it was taken
// for a message waiting for a key: below the menu, the screen shows what it
// showed before the chooser opened.
TEST(KibbixChoosers, TheNoteIsGoneFromTheScreenOnceTheMenuOpens) {
  LeftOutFixture f;
  constexpr Colour kDetails = 0x204060;
  FillRect(f.game.platform.GFXPage, {0, 0, 640, 480}, kDetails, pen::kCopy);
  int below_menu = -1;
  // The menu's first frame: a frame hook, held with the script while the
  // menu drops keys, would see its ninth.
  f.device.SetFrameWatcher([&](const HeadlessBackend& device) {
    if (below_menu < 0 && ListMenuEntries(f.game.platform.Input) > 0)
      below_menu = CountNot(device.LastFrame(), 0, 290, 639, 479, kDetails);
  });
  f.Key(1, vk::kEnter);
  f.Key(10, vk::kEscape);
  EXPECT_EQ(f.Choose(), 0);
  f.device.SetFrameWatcher(nullptr);
  EXPECT_EQ(below_menu, 0);
}

}  // namespace
}  // namespace kv::testing
