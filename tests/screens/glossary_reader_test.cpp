// The glossary reader: its scroll range, held keys scrolling by pixels, its
// closing keys and its silence while scrolling.

#include "screens/glossary_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/virtual_keys.h"
#include "screens/item_screens_fixture.h"
#include "ui/screen_stack.h"
#include "ui/widget_sound.h"

namespace kv {
namespace {

using testing::ItemScreensFixture;

TEST(GlossaryScrollRange, FifteenPixelsALineBeyondTwentySixLines) {
  ItemScreensFixture f;
  std::string lines;
  for (int i = 0; i < 26; ++i) lines += "line\r";
  EXPECT_EQ(GlossaryScrollRange(f.game, lines), 0);
  EXPECT_EQ(GlossaryScrollRange(f.game, lines + "one more\r"), 15);
}

TEST(ShowGlossary, ClosesOnItsFiveKeysWithTheMoveSoundOnly) {
  for (const int key : {vk::kEnter, vk::kSpace, vk::kEscape, vk::Digit(6), vk::kF1 + 5}) {
    ItemScreensFixture f;
    f.Hold(2, vk::kDown, true);
    f.Hold(8, vk::kDown, false);
    f.Wheel(9, -120);
    f.Key(12, key);
    f.game.seams.show_glossary(f.game, "WorldControls", "Game Controls", false);
    EXPECT_EQ(f.Sounds(), (std::vector<std::string>{ui_sound::kMove, ui_sound::kMove}));
    EXPECT_EQ(FindFreePersistPage(f.game), 1);
  }
}

TEST(ShowGlossary, FramesToLookAt) {
  ItemScreensFixture f;
  f.Shot(3, "glossary_top");
  f.Hold(4, vk::kDown, true);
  f.Hold(12, vk::kDown, false);
  f.Shot(14, "glossary_scrolled");
  f.Key(15, vk::kEscape);
  ShowGlossary(f.game, "WorldControls", "Game Controls", false);
}

}  // namespace
}  // namespace kv
