// A damaged career continued from the main menu on the headless device, as
// the program plays it: the message of its mended values, however long,
// shows whole, a page at a time; and the town it resumes in is drawn before
// the line of the cell it stands on asks anything.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/picture_file.h"
#include "platform/virtual_keys.h"
#include "shell/character_creation.h"
#include "shell/front_end_fixture.h"
#include "shell/main_menu.h"
#include "shell/run_preparation.h"
#include "shell/session_cells_and_keys.h"
#include "testing/careers_fixture.h"
#include "ui/panel_colours.h"
#include "ui/screen_names.h"
#include "ui/sign_panel.h"
#include "world/town_maps.h"

namespace kv::testing {
namespace {

constexpr const char* kMendedWords = "held values the game cannot use";
// The Sleeping Weabel's bed: a cell no one stands on but a sleeper, whose
// line asks whether to sleep.
constexpr int kBedX = 31, kBedY = 23;
constexpr const char* kBedQuestion = "SIGN A soft bed under the eaves.";
// The inn's start cell, whose line asks nothing.
constexpr int kFloorX = 25, kFloorY = 27;
constexpr int kUnknownItems = 40;

struct MendedStart : FrontEndFixture {
  MendedStart() {
    game.transcript.on = true;
    PrepareRun(game);
  }

  bool Shown(const std::string& words) const {
    for (const std::string& line : game.transcript.lines)
      if (line.find(words) != std::string::npos) return true;
    return false;
  }
  // The signs shown so far, in order, without their verb.
  std::vector<std::string> Signs() const {
    std::vector<std::string> signs;
    for (const std::string& line : game.transcript.lines)
      if (line.rfind("SIGN ", 0) == 0) signs.push_back(line.substr(5));
    return signs;
  }

  // From the main menu into the career of slot 1.
  void Resume(Player& player) {
    player.When(
        "the main menu", [this] { return MainMenuShowing(); },
        [&player] { player.Keys({vk::kEnter}); });
    player.When(
        "the career slots", [this] { return CareerMenuShowing(*this); },
        [&player] { player.Keys({vk::kEnter}); });
  }

  static std::string ShotPath(const std::string& name) {
    const std::filesystem::path folder =
        std::filesystem::path(KV_TEST_OUTPUT_DIR) / "mended_career_start";
    std::filesystem::create_directories(folder);
    return (folder / (name + ".png")).string();
  }
};

// Ada in the Sleeping Weabel at (x, y), her town copy saved there; her
// kibbix's Strength and base Endurance past their limits, and in her
// inventory the unknown items, whose names the item texts do not list.
void WriteDamagedCareerInTheInn(MendedStart& f, int x, int y, int unknown_items) {
  MendedStart prepared;
  CareerRecords careers = FreeCareers();
  ViduzirRecord& b = careers[1];
  b = NewCareerRecord("ada", kMalePortrait);
  b.MapName = "JasperInn";
  b.TownX = static_cast<std::int16_t>(x);
  b.TownY = static_cast<std::int16_t>(y);
  b.WorldX = kJasperX;
  b.WorldY = kJasperY;
  b.Zone = 1;
  b.Coins = 500;
  KibbixRecord& pip = b.Kibbix[1] = PreparedKibbix(7, "Pip", 10);
  pip.Strength = 9999;
  pip.EnduranceBase = 20000;
  for (int n = 1; n <= unknown_items; ++n)
    b.InventoryList += "STRANGE_TRINKET_" + std::to_string(n) + "|";
  prepared.WriteCareers(careers);
  prepared.Load();
  prepared.game.model.CurrentSlot = 1;
  LoadTownMap(prepared.game, "JasperInn");
  SaveTownMap(prepared.game);
  namespace fs = std::filesystem;
  fs::copy(prepared.Gmdat() / "sdf", f.Gmdat() / "sdf",
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  f.Load();
}

// Pixels of rows top..bottom that are the same in both frames.
int SamePixels(const Surface& a, const Surface& b, int top, int bottom) {
  int same = 0;
  for (int y = top; y <= bottom; ++y)
    for (int x = 0; x < a.width(); ++x) same += a.Pixel(x, y) == b.Pixel(x, y);
  return same;
}

// The rows a page's panel spans in the column, on the black it is drawn
// over: from its frame's first row to the row after its last, the screen's
// height when it runs off the bottom.
struct PanelRows {
  int top = 0;
  int end = 0;
};

PanelRows PanelRowsIn(const Surface& page, int column) {
  PanelRows rows;
  while (rows.top < page.height() && page.Pixel(column, rows.top) == kBlack) ++rows.top;
  rows.end = rows.top;
  while (rows.end < page.height() && page.Pixel(column, rows.end) != kBlack) ++rows.end;
  return rows;
}

// The rows from `from` on, one at a time by `step`, on which the colour runs
// across the panel's whole width.
int RowsAcrossThePanel(const Surface& page, int from, int step, Colour colour) {
  const PanelPlace& place = kWarningInTheMiddle;
  int rows = 0;
  for (int y = from; y >= 0 && y < page.height(); y += step, ++rows)
    for (int x = place.x; x <= place.x + place.width; ++x)
      if (page.Pixel(x, y) != colour) return rows;
  return rows;
}

// The panel's frame is drawn whole on the page as shown: its bottom edge,
// below the panel's inside, as deep as its top edge, all of it above the
// screen's last row.
void ExpectFrameWholeOnScreen(const Surface& page, const std::string& name) {
  const int middle = kWarningInTheMiddle.x + kWarningInTheMiddle.width / 2;
  const PanelRows rows = PanelRowsIn(page, middle);
  ASSERT_LT(rows.top, page.height()) << name << " shows no panel";
  const Colour frame = page.Pixel(middle, rows.top);
  const int top_edge = RowsAcrossThePanel(page, rows.top, 1, frame);
  EXPECT_GT(top_edge, 0) << name;
  EXPECT_EQ(RowsAcrossThePanel(page, rows.end - 1, -1, frame), top_edge)
      << name << ": the frame's bottom edge is cut off; the panel ends at row " << rows.end
      << " of " << page.height();
}

// Forty unknown items and a kibbix's stats make a message far taller than
// the screen, which once showed only its first eleven items: each page
// fits the screen below the panel's top, its frame whole (on the pictures
// shown, the fullest page's among them), and every item is told on one.
TEST(MendedCareerStart, ALongMessageShowsWholeAPageAtATime) {
  MendedStart f;
  WriteDamagedCareerInTheInn(f, kFloorX, kFloorY, kUnknownItems);
  Player player(f.device);
  f.Resume(player);
  // Each page, as many as the message takes, is looked at and dismissed on
  // the way to the town.
  int pages = 0;
  std::vector<Surface> shown;
  player.When(
      "the town after the message",
      [&] {
        if (f.SignShowing() && static_cast<int>(f.Signs().size()) > pages) {
          ++pages;
          shown.push_back(f.game.platform.GFXPage);
          SavePng(shown.back(), MendedStart::ShotPath("page_" + std::to_string(pages)));
          f.device.Script().AddKey(f.device.FramesPresented() + 1, vk::kEnter);
          return false;
        }
        return f.game.ui.ScreenName == std::string(screen::kTown) && !f.SignShowing();
      },
      [&] { QuitNow(f); });
  EXPECT_THROW(ShowMainMenu(f.game, f.front), QuitRequested);
  ASSERT_TRUE(player.Finished()) << player.Waiting();

  const std::vector<std::string> signs = f.Signs();
  ASSERT_FALSE(signs.empty());
  EXPECT_NE(signs.front().find(kMendedWords), std::string::npos) << signs.front();
  EXPECT_GT(signs.size(), 1u) << "one page cannot hold it all";
  for (std::size_t page = 0; page < shown.size(); ++page)
    ExpectFrameWholeOnScreen(shown[page], "page " + std::to_string(page + 1));
  std::string told;
  for (const std::string& sign : signs) told += sign + "\n";
  for (int n = 1; n <= kUnknownItems; ++n) {
    const std::string item = "STRANGE_TRINKET_" + std::to_string(n) + " ";
    EXPECT_NE(told.find(item), std::string::npos) << item;
  }
  EXPECT_NE(told.find("Pip's Strength 9999 is now"), std::string::npos);
  EXPECT_NE(told.find("Pip's base Endurance 20000 is now"), std::string::npos);
  // Told in full, the career is saved mended.
  EXPECT_EQ(f.SavedCareers()[1].InventoryList.find("STRANGE"), std::string::npos);
}

// Saved on the inn's bed, the career resumes with the bed's question: it is
// asked over the inn, not over the dismissed message on black.
TEST(MendedCareerStart, TheBedsQuestionStandsOverTheTown) {
  MendedStart f;
  WriteDamagedCareerInTheInn(f, kBedX, kBedY, 0);
  Player player(f.device);
  f.Resume(player);
  player.When(
      "the message of the mended values", [&] { return f.SignShowing() && f.Shown(kMendedWords); },
      [&] { player.Keys({vk::kEnter}); });
  Surface asked;
  player.When(
      "the bed's question", [&] { return f.YesNoShowing() && f.Shown(kBedQuestion); },
      [&] {
        asked = f.game.platform.GFXPage;
        SavePng(asked, MendedStart::ShotPath("bed_question"));
        player.Keys({vk::kEnter});  // NO, which the question offers first
      });
  player.When(
      "the bed left made", [&] { return f.SignShowing() && f.Shown("neatly made"); },
      [&] { player.Keys({vk::kEnter}); });
  Surface town;
  player.When(
      "the town",
      [&] { return f.game.ui.ScreenName == std::string(screen::kTown) && !f.SignShowing(); },
      [&] {
        town = f.game.platform.GFXPage;
        SavePng(town, MendedStart::ShotPath("town"));
        QuitNow(f);
      });
  EXPECT_THROW(ShowMainMenu(f.game, f.front), QuitRequested);
  ASSERT_TRUE(player.Finished()) << player.Waiting();

  // Above the question's panel the inn stands as the loop then draws it.
  constexpr int kAboveTheQuestion = kSignAlongTheBottom.y - 20;
  const int pixels = town.width() * (kAboveTheQuestion + 1);
  EXPECT_GT(SamePixels(asked, town, 0, kAboveTheQuestion), pixels * 9 / 10);
  EXPECT_GT(CountNot(asked, 0, 0, town.width() - 1, kAboveTheQuestion, 0), pixels / 2)
      << "not black";
}

}  // namespace
}  // namespace kv::testing
