// The document reader: its pages, the keys and the wheel with their page
// sound, and the frames it draws on the paper panel.

#include "screens/document_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/virtual_keys.h"
#include "screens/item_screens_fixture.h"
#include "screens/own_data_folder.h"
#include "ui/draw_kit.h"
#include "ui/screen_stack.h"
#include "util/text_edit.h"

namespace kv {
namespace {

constexpr const char* kPageSound = "gmdat\\sfx\\msc\\Page.dat";

struct DocumentFixture : testing::ItemScreensFixture {
  DocumentFixture() { LoadGraphic(game.platform.Screens, game.data, "gmdat\\pxl\\scr\\Game.dat"); }
  // A document of this many short lines, in a data folder of the test's own.
  std::string Document(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i) text += "Line " + std::to_string(i) + "\r\n";
    folder.Write("str/doc/Lines" + std::to_string(n) + ".dat", text);
    game.data = folder.Data();
    return "Lines" + std::to_string(n);
  }
  testing::OwnDataFolder folder;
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

TEST(LayOutDocument, PagesAndThumbForFifteenSixteenAndThirtyLines) {
  struct Case {
    int lines, last_page;
    double thumb, step;
  };
  // h = Int(30 / (P + 30) x 294), s = (294 - h) / P; no bar for one page.
  for (const Case& c :
       {Case{15, 0, 294, 0}, Case{16, 1, 284, 10}, Case{30, 1, 284, 10}, Case{61, 4, 259, 8.75}}) {
    SCOPED_TRACE(c.lines);
    DocumentFixture f;
    const DocumentPages doc = LayOutDocument(f.game, f.Document(c.lines));
    EXPECT_EQ(doc.last_page, c.last_page);
    const ScrollGeometry g = DocumentScrollGeometry(doc.last_page);
    EXPECT_EQ(g.thumb_length, c.thumb);
    EXPECT_EQ(g.pixels_per_offset, c.step);
  }
}

TEST(ShowDocument, TheWheelMovesWholeNotchesRoundedUpAndTheEndsAreSilent) {
  DocumentFixture f;
  const std::string name = f.Document(61);  // pages 0 to 4
  f.Key(2, vk::kUp);                        // page 0: silent
  f.Key(4, vk::kHome);                      // silent
  f.Click(6, 545, 380);                     // the track, released at once: nothing
  f.Wheel(8, -60);                          // 1
  f.Wheel(10, -120);                        // 2
  f.Wheel(12, -240);                        // 4
  f.Key(14, vk::kDown);                     // the last page: silent
  f.Wheel(16, -120);                        // silent
  f.Wheel(18, 120);                         // 3
  f.Wheel(20, 60);                          // 2
  f.Shot(22, "document_page_three");
  f.Keys({vk::kUp, vk::kUp, vk::kUp, vk::kEscape}, 24);  // 1, 0, silent
  ShowDocument(f.game, name, false);
  // Opening, five wheel moves, two Ups, closing.
  EXPECT_EQ(f.CountSounds(kPageSound), 1 + 5 + 2 + 1);
}

TEST(ShowDocument, EveryDocumentOfTheDataSetOpensLaysOutAndCloses) {
  for (const char* name :
       {"WorldMap1", "WorldMap2", "WorldMap3", "WorldMap4", "WorldMap5", "WorldMap6", "WorldMap7",
        "WorldMap8", "WorldMap9", "WorldMap10", "MayorsLetter", "InnNotice"}) {
    SCOPED_TRACE(name);
    DocumentFixture f;
    const DocumentPages doc = LayOutDocument(f.game, name);
    EXPECT_GT(doc.wrapped.size(), 20u);
    f.Key(2, vk::kEnd);
    f.Key(4, vk::kEscape);
    ShowDocument(f.game, name, false);
    EXPECT_EQ(f.CountSounds(kPageSound), 2 + (doc.last_page > 0 ? 1 : 0));
    EXPECT_EQ(FindFreePersistPage(f.game), 1);
  }
}

}  // namespace
}  // namespace kv
