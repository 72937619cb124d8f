// Edge cases and mends of the breeder-state and presentation verbs that the
// verb groups' own tests leave open: where a sign's text starts, a document
// page on the screen, REPLACEALL's separator, and which hand the barding
// verbs show.

#include <algorithm>
#include <filesystem>

#include "platform/picture_file.h"
#include "ui/draw_kit.h"
#include "ui/screen_stack.h"
#include "verb_fixture.h"
#include "verb_test_breeds.h"

namespace kv::testing {
namespace {

constexpr int kSignPanelTop = 358;
constexpr int kAboveTheSign = 350;  // the sign's frame reaches a little above its panel
constexpr int kScreenBottom = 479;
constexpr int kItemTextIndent = 130;  // right of the item picture
constexpr int kLinePixels = 15;

void SaveForLooking(const Surface& screen, const std::string& name) {
  const std::filesystem::path folder = std::filesystem::path(KV_TEST_OUTPUT_DIR) / "script_verbs";
  std::filesystem::create_directories(folder);
  SavePng(screen, (folder / name).string());
}

// The leftmost column in which two screens differ below the top row, or -1.
int LeftmostDifference(const Surface& a, const Surface& b, int top) {
  for (int x = 0; x < a.width(); ++x)
    for (int y = top; y < a.height(); ++y)
      if (a.Pixel(x, y) != b.Pixel(x, y)) return x;
  return -1;
}

// Whether the two screens agree on every row above the given one.
bool SameAbove(const Surface& a, const Surface& b, int row) {
  const auto end = a.Pixels().begin() + static_cast<std::ptrdiff_t>(row) * a.width();
  return std::equal(a.Pixels().begin(), end, b.Pixels().begin());
}

TEST(ShowItemSign, TheTextStartsRightOfThePictureOrAtThePanelsEdge) {
  struct Case {
    const char* item;
    bool picture;
  };
  for (const Case& c : {Case{"Net_Regular", true}, Case{"Pebble", false}}) {
    SCOPED_TRACE(c.item);
    // The same sign with and without its text: they differ where the text is.
    ScriptFixture blank, written;
    blank.Run(std::string("SHOWITEMSIGN ") + c.item + ":");
    written.Run(std::string("SHOWITEMSIGN ") + c.item + ":Just a pebble, or a net.");
    const int text_left = LeftmostDifference(blank.game.platform.GFXPage,
                                             written.game.platform.GFXPage, kSignPanelTop);
    ASSERT_GE(text_left, 0);
    if (c.picture)
      EXPECT_GE(text_left, kItemTextIndent);
    else
      EXPECT_LT(text_left, 20);
  }
}

// Mend: a document page of 15 lines was drawn from the message row and ran
// off the bottom of the screen.
TEST(ReadVerb, AFullPageStaysOnTheScreen) {
  ScriptFixture f;
  std::string page;
  for (int i = 1; i <= 15; ++i) page += "Line " + std::to_string(i) + " of the notice\r\n";
  f.WriteText("str/doc/Full.dat", page);
  Surface& screen = f.game.platform.GFXPage;
  const Colour ground = Rgb(0, 90, 0);
  FillRectangle(screen, 0, 0, screen.width() - 1, screen.height() - 1, ground, pen::kCopy);
  f.Run("READ Full");
  SaveForLooking(screen, "read_full_page.png");
  int highest_drawn = -1, lowest_drawn = -1;
  for (int y = 0; y < screen.height(); ++y)
    for (int x = 0; x < screen.width(); ++x)
      if (screen.Pixel(x, y) != ground) {
        lowest_drawn = y;
        if (highest_drawn < 0) highest_drawn = y;
      }
  EXPECT_GE(lowest_drawn - highest_drawn, 15 * kLinePixels);  // a panel for all 15 lines
  EXPECT_LT(lowest_drawn, kScreenBottom);                     // whose bottom edge shows
}

// Mend: REPLACEALL without its comma is the script error, as every
// argument read before a missing separator is.
TEST(ReplaceAll, WithoutItsCommaIsTheScriptError) {
  ScriptFixture f;
  f.Breeder().InventoryList = "|ROPE|";
  EXPECT_EQ(ErrorOf([&] { f.Run("REPLACEALL Rope"); }).failure(), Failure::InvalidCall);
  EXPECT_EQ(f.Breeder().InventoryList, "|ROPE|");
}

// ARMOUR and REPAIRARMOUR show the kibbix they worked on: the second hand,
// chosen from the menu, not the first.
TEST(BardingVerbs, ShowTheHandTheyWorkedOn) {
  for (const char* verb : {"ARMOUR 4,1,40", "REPAIRARMOUR 2.5"}) {
    SCOPED_TRACE(verb);
    VerbFixture f;
    f.Give(1, kMoosquee, "Moo");
    KibbixRecord& nib = f.Give(2, kHeesquee, "Nib", 35);
    if (std::string(verb).starts_with("REPAIR")) {
      nib.Barding = 1;
      nib.BardingWear = {5, 50};
    }
    f.Breeder().Coins = 500;
    // The chooser: the second hand; then the offer's sign and YES.
    f.keys = {vk::kDown, vk::kEnter};
    f.SignThenYes();
    f.Script("msc/Work.dat", std::string(verb) + "\r\nSOUND after\r\n");
    f.Run("SCRIPT Work");
    ASSERT_EQ(f.Marks(), (Marks{"after"}));
    ASSERT_GT(f.game.session.SavedScreenPage, 0);
    Surface& screen = f.game.platform.GFXPage;
    const Surface shown = screen;
    // The same screen shown again with each hand: only the second matches.
    for (const int hand : {1, 2}) {
      f.Run("PERSIST");
      f.Run("SHOWKIB " + std::to_string(hand));
      EXPECT_EQ(SameAbove(shown, screen, kAboveTheSign), hand == 2) << "hand " << hand;
    }
  }
}

}  // namespace
}  // namespace kv::testing
