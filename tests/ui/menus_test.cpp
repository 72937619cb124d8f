/*
 * Runs the list menu and the title menu on scripted input and checks the result, the sounds, the
 * frame count and the pixels left on the page. A test puts the entry texts into the game's 1-based
 * menu arrays and schedules its keys or mouse events before it calls the menu, because the call
 * does not return until that input has settled it. The result is the number of the chosen entry, 0
 * for a cancel or, in the title menu, a negative value for a delete.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/virtual_keys.h"
#include "ui/menus.h"
#include "ui/screen_stack.h"
#include "ui/unseen_menu_input.h"
#include "ui/widget_sound.h"
#include "ui_fixture.h"
#include "util/game_error.h"

namespace kv {
namespace {

using testing::UiFixture;

// Element i of a vector lands in slot i + 1, so the first text goes to MenuText[1] and slot 0 is
// not written. Slots past the end of either vector keep what they held.
void Fill(Game& game, const std::vector<std::string>& entries,
          const std::vector<std::string>& help = {}) {
  for (std::size_t i = 0; i < entries.size(); ++i) game.ui.Menu.MenuText[i + 1] = entries[i];
  for (std::size_t i = 0; i < help.size(); ++i) game.ui.Menu.MenuHelp[i + 1] = help[i];
}

// Where ShowListMenu puts entry i of a menu of `count` entries whose longest
// entry has `longest` characters, without a title: the middle of its region.
struct ListLayout {
  int x, y, width, height;
  // Rows are 18 pixels apart although the box grows by 15 an entry. With three entries and y =
  // 200, entry 1 is aimed at 216 and entry 3 at 252.
  int EntryY(int i) const { return y + 8 + 18 * (i - 1) + 1 + 7; }
  int EntryX() const { return x + width / 2; }
};
ListLayout LayoutOf(int count, int longest) {
  const int width = 10 * longest + 24, height = 15 * (count + 1);
  const double top = 230 - height / 2.0;
  // In the default rounding mode nearbyint takes a half to the even number: two entries give a
  // height of 45 and a top of 207.5, which becomes 208, where a plain cast would give 207.
  return {320 - width / 2, static_cast<int>(std::nearbyint(top)), width, height};
}

struct KeyCase {
  const char* name;
  int count, initial;
  std::vector<int> keys;
  // 0 stands for a cancelled menu and also decides which closing sound is expected.
  int expected;
  int move_sounds;
};

// The W and S case traced: from entry 2, W goes to 1, the second W wraps to 4 and S wraps back to
// 1, so three moves sound.
TEST(ListMenuTest, KeysMoveWithWrapAndChoose) {
  const KeyCase cases[] = {
      {"up from the first wraps", 3, 1, {vk::kUp, vk::kEnter}, 3, 1},
      {"down from the last wraps", 3, 3, {vk::kDown, vk::kSpace}, 1, 1},
      {"W and S move", 4, 2, {vk::Letter('W'), vk::Letter('W'), vk::Letter('S'), vk::kEnter}, 1, 3},
      {"one entry still sounds", 1, 1, {vk::kUp, vk::kDown, vk::kEnter}, 1, 2},
      {"escape cancels", 3, 2, {vk::kEscape}, 0, 0},
      {"other keys are ignored", 3, 2, {vk::Letter('A'), vk::kEnter}, 2, 0},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    UiFixture f;
    // Four texts are set whatever the case's count, so the wrap has to follow the count passed to
    // the menu and not the filled slots.
    Fill(f.game, {"One", "Two", "Three", "Four"});
    // Keys are scheduled one step apart, so the menu meets them singly and in order.
    for (std::size_t i = 0; i < c.keys.size(); ++i) f.Key(static_cast<int>(i) + 1, c.keys[i]);
    EXPECT_EQ(ShowListMenu(f.game, c.count, c.initial), c.expected);
    EXPECT_EQ(f.CountSounds(ui_sound::kMove), c.move_sounds);
    EXPECT_EQ(f.Sounds().back(), c.expected ? ui_sound::kSplut : ui_sound::kBack);
    // The key that closed the menu has to be used up, or the next reader of LastKey would act on
    // it too.
    EXPECT_EQ(f.game.platform.Input.LastKey, vk::kNone);
    for (const HotRegion& r : f.game.platform.Input.HotRegions) EXPECT_FALSE(r.Enabled);
  }
}

// Escape and the right click both come before Enter, so a menu that still took either as a cancel
// would return 0 instead of entry 2.
TEST(ListMenuTest, CancelDisabledLeavesEscapeWaiting) {
  UiFixture f;
  Fill(f.game, {"One", "Two"});
  f.Key(1, vk::kEscape);
  f.Click(3, 5, 5, MouseButton::Right);
  f.Key(5, vk::kEnter);
  const auto before = f.Frames();
  EXPECT_EQ(ShowListMenu(f.game, 2, 2, {.cancel_disabled = true}), 2);
  // The keys wait out the frames before the menu is seen.
  EXPECT_EQ(f.Frames() - before, kUnseenMenuFrames + 5);
  EXPECT_EQ(f.CountSounds(ui_sound::kBack), 0);
}

TEST(ListMenuTest, MouseHoverSelectsAndClickChooses) {
  UiFixture f;
  Fill(f.game, {"One", "Two", "Three"});
  const ListLayout l = LayoutOf(3, 5);
  // Checks the helper's own arithmetic first, 230 - 60 / 2 = 200, since the pointer positions
  // below depend on it.
  EXPECT_EQ(l.y, 200);
  // Hovering entry 3 selects it; a click on entry 2 moves there and chooses it.
  f.Move(1, l.EntryX(), l.EntryY(3));
  f.Click(3, l.EntryX(), l.EntryY(2));
  EXPECT_EQ(ShowListMenu(f.game, 3, 1), 2);
  // One sound for the hover from 1 to 3 and one for the click's move from 3 to 2.
  EXPECT_EQ(f.CountSounds(ui_sound::kMove), 2);

  // A click with no movement since the menu opened chooses what was selected.
  f.PressAt(1, l.EntryX(), l.EntryY(3));
  // The pointer rests on entry 3, yet the initial entry 1 is returned.
  EXPECT_EQ(ShowListMenu(f.game, 3, 1), 1);
}

TEST(ListMenuTest, SizesTheBoxOnTheBareTextAndKeepsIt) {
  UiFixture f;
  Surface& page = f.game.platform.GFXPage;
  page.Reset(640, 480, 0);
  Fill(f.game, {"{BOLD:TRUE}Word{BOLD:FALSE}"});
  f.Key(1, vk::kEnter);
  EXPECT_EQ(ShowListMenu(f.game, 1, 1), 1);
  // The menu writes the stripped text back into the array. Sized on the 27 characters with markup,
  // the box would be 294 wide instead of 64.
  EXPECT_EQ(f.game.ui.Menu.MenuText[1], "Word");
  // Four characters: 64 wide at x 288, 30 high at y 215 (230 - 15).
  const Colour cream = Rgb(252, 240, 180);
  // The samples straddle both sides of the box, which spans about x 288 to 352: 290 and 351 lie
  // inside, 285 and 355 outside.
  EXPECT_EQ(page.Pixel(290, 225), cream);
  EXPECT_EQ(page.Pixel(285, 225), 0u);
  EXPECT_EQ(page.Pixel(351, 225), cream);
  EXPECT_EQ(page.Pixel(355, 225), 0u);
  EXPECT_EQ(FindFreePersistPage(f.game), 1);
}

// Title characters count double at 10 pixels each. The one-letter entries alone would need a width
// of just 34, so the title decides here.
TEST(ListMenuTest, ALongTitleWidensTheBox) {
  UiFixture f;
  Surface& page = f.game.platform.GFXPage;
  page.Reset(640, 480, 0);
  Fill(f.game, {"A", "B"});
  f.Key(1, vk::kEnter);
  // 12 title characters: 24 x 10 + 24 = 264 wide; 45 + 30 high.
  ShowListMenu(f.game, 2, 1, {.title = "A LONG TITLE"});
  // Half of 264 is 132, giving x = 188; the top of 192.5 rounds to the even 192.
  const int x = 320 - 132, y = static_cast<int>(std::nearbyint(230 - 75 / 2.0));
  EXPECT_EQ(page.Pixel(x + 2, y + 25), Rgb(252, 240, 180));
  EXPECT_EQ(page.Pixel(x + 264, y + 25), Rgb(252, 240, 180));
  EXPECT_EQ(page.Pixel(x + 267, y + 25), 0u);
}

TEST(ListMenuTest, RestoresTheScreenOnlyWhenAsked) {
  for (bool restore : {false, true}) {
    SCOPED_TRACE(restore);
    UiFixture f;
    Surface& page = f.game.platform.GFXPage;
    page.Reset(640, 480, 0x203040);
    const Surface before = page;
    Fill(f.game, {"One", "Two"}, {"Help for one", ""});
    f.Key(1, vk::kEnter);
    ShowListMenu(f.game, 2, 1, {.show_help = true, .restore_screen = restore});
    // Comparing with the flag checks both ways: the page must match the copy when restoring is
    // asked for and must differ when it is not.
    EXPECT_EQ(testing::SamePixels(page, before), restore);
    if (!restore) {
      // The help panel sits 50 pixels under the menu.
      const ListLayout l = LayoutOf(2, 3);
      // Two entries put the box at y 208 with height 45, so row 305 is sampled, two pixels into
      // the panel.
      EXPECT_EQ(page.Pixel(52, l.y + l.height + 52), testing::kWhite);
    }
  }
}

TEST(ListMenuTest, ACountBeyondTheListIsAnError) {
  UiFixture f;
  EXPECT_THROW(ShowListMenu(f.game, 21, 1), GameError);
  EXPECT_THROW(ShowTitleMenu(f.game, 0, 1), GameError);
}

// Where delete is refused, the key that follows settles the result, 0 for Escape or 1 for Enter;
// an accepted delete would have ended the menu below zero. Entries are matched by their text, so
// the odd capitals of the third one check that case is ignored.
TEST(TitleMenuTest, DeleteIsRefusedForEmptyAndBack) {
  struct Case {
    const char* name;
    bool allow_delete;
    int initial;
    std::vector<int> keys;
    int expected;
  };
  const Case cases[] = {
      {"delete a career", true, 1, {vk::kDelete}, -1},
      {"not on (empty)", true, 2, {vk::kDelete, vk::kEscape}, 0},
      {"not on back, any case", true, 3, {vk::kDelete, vk::kEscape}, 0},
      {"not when not allowed", false, 1, {vk::kDelete, vk::kEnter}, 1},
      {"enter chooses", false, 3, {vk::kDown, vk::kEnter}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiFixture f;
    Fill(f.game, {"Career", "(empty)", "bAcK"});
    for (std::size_t i = 0; i < c.keys.size(); ++i) f.Key(static_cast<int>(i) + 1, c.keys[i]);
    EXPECT_EQ(ShowTitleMenu(f.game, 3, c.initial, {.allow_delete = c.allow_delete}), c.expected);
    // The sign of the result picks the sound expected last: chosen, deleted or cancelled.
    const char* last = c.expected > 0   ? ui_sound::kSelect
                       : c.expected < 0 ? ui_sound::kSpeak
                                        : ui_sound::kBack;
    EXPECT_EQ(f.Sounds().back(), last);
  }
}

TEST(TitleMenuTest, HelpBoxOnlyForAHelpLineAndTheHintBelowIt) {
  struct Case {
    const char* help;
    int hint_y;  // the delete hint's box moves down when a help box is shown
  };
  // Help is switched on in both cases; the empty line alone must suppress the box, which moves the
  // hint up by 30 pixels.
  for (const Case& c : {Case{"Start your career here", 328}, Case{"", 298}}) {
    SCOPED_TRACE(c.help);
    UiFixture f;
    Fill(f.game, {"Career", "Back"}, {c.help, ""});
    f.Key(1, vk::kEscape);
    EXPECT_EQ(ShowTitleMenu(f.game, 2, 1, {.allow_delete = true, .show_help = true}), 0);
    // Width 160 (the longest entry, 6 + 2 characters at 20): from x 240; the
    // boxes are merged over the black title page.
    const Surface& page = f.game.platform.GFXPage;
    // Row 308 belongs to the help box when there is one. Without it the hint box has moved up to
    // 298, so this check and the next read the same pixel.
    EXPECT_EQ(page.Pixel(243, 308), *c.help ? Rgb(0, 40, 0) : Rgb(0, 0, 40));
    EXPECT_EQ(page.Pixel(243, c.hint_y + 10), Rgb(0, 0, 40));
  }
}

}  // namespace
}  // namespace kv
