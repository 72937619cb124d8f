// The document reader: its pages, the keys and the wheel with their page
// sound, and the frames it draws on the paper panel.

#include "screens/document_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/virtual_keys.h"
#include "screens/item_screens_fixture.h"
#include "ui/draw_kit.h"
#include "ui/screen_stack.h"
#include "util/text_edit.h"

namespace kv {
namespace {

constexpr const char* kPageSound = "gmdat\\sfx\\msc\\Page.dat";

struct DocumentFixture : testing::ItemScreensFixture {
  DocumentFixture() { LoadGraphic(game.platform.Screens, game.data, "gmdat\\pxl\\scr\\Game.dat"); }
};

TEST(LayOutDocument, FifteenWrappedLinesAPage) {
  DocumentFixture f;
  const DocumentPages map = LayOutDocument(f.game, "WorldMap1");
  const int returns = CountOccurrences(map.wrapped, "\r");
  EXPECT_GE(map.last_page, 1);  // it runs past a page
  EXPECT_EQ(map.last_page, returns / 15);
}

TEST(ShowDocument, PagesMoveByKeysAndTheWheelWithTheirSound) {
  DocumentFixture f;
  const int last = LayOutDocument(f.game, "WorldMap1").last_page;
  f.Keys({vk::kUp, vk::kHome, vk::kDown, vk::kEnd, vk::kDown, vk::Digit(6)});
  f.Shot(12, "document_page_two");
  f.Wheel(26, 120);
  f.Wheel(30, -60);
  f.Key(34, vk::kSpace);
  ShowDocument(f.game, "WorldMap1", false);
  // Opening, the first Down, End only when it moves, the wheel twice, closing.
  const int moves = 1 + (last > 1 ? 1 : 0) + 2;
  EXPECT_EQ(f.CountSounds(kPageSound), 2 + moves);
  EXPECT_EQ(FindFreePersistPage(f.game), 1);
}

TEST(ShowDocument, ClosesOnEnterEscapeAndSpaceOnly) {
  for (const int key : {vk::kEnter, vk::kEscape, vk::kSpace}) {
    DocumentFixture f;
    f.Key(2, vk::Digit(6));
    f.Key(4, key);
    ShowDocument(f.game, "MayorsLetter", false);
    EXPECT_EQ(f.game.platform.Input.LastKey, vk::kNone);
    EXPECT_EQ(f.CountSounds(kPageSound), 2);
  }
}

}  // namespace
}  // namespace kv
