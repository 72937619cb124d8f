// The breeder profile: its rank title, figures and property, the renaming
// of the horse, ship and cottage, and the keys that open other screens.

#include "screens/breeder_profile.h"

#include <gtest/gtest.h>

#include "platform/virtual_keys.h"
#include "screens/screens_fixture.h"
#include "ui/draw_kit.h"
#include "ui/panel_colours.h"
#include "ui/screen_stack.h"

namespace kv {
namespace {

using testing::ScreensFixture;

ViduzirRecord Breeder(int renown, int victories, const char* flags = "") {
  ViduzirRecord b;
  // Renown is a 16-bit field, so the int taken for convenience is narrowed here; the values in the
  // table are far inside its range.
  b.Renown = static_cast<std::int16_t>(renown);
  b.Victories = victories;
  b.Flags = flags;
  return b;
}

TEST(ProfileText, RankTitleByRenownVictoriesAndFlags) {
  struct Case {
    ViduzirRecord b;
    const char* title;
  };
  // The pairs 39 and 40, 159 and 160 stand on either side of a step in renown. With no renown, one
  // victory is enough to change the title. Flags add lines joined by a carriage return, and gold
  // hides bronze when both are held.
  const Case cases[] = {
      {Breeder(0, 0), "Wannabe Kibbix Viduzir"},
      {Breeder(0, 1), "Budding Kibbix Viduzir"},
      {Breeder(1, 0), "Up-And-Coming Kibbix Viduzir"},
      {Breeder(39, 0), "Up-And-Coming Kibbix Viduzir"},
      {Breeder(40, 0), "Distinguished Kibbix Viduzir"},
      {Breeder(80, 0), "Notable Kibbix Viduzir"},
      {Breeder(159, 0), "Famed Kibbix Viduzir"},
      {Breeder(160, 0), "Renowned Kibbix Viduzir"},
      {Breeder(0, 0, "|STAR_VIDUZIR|"), "Star Kibbix Viduzir"},
      {Breeder(100, 3, "|WON_BRONZE|WON_GOLD|"), "Esteemed Kibbix Viduzir\rGold Arena Champion"},
      {Breeder(120, 3, "|WON_SILVER|MASTER_CATCHER|"),
       "Acclaimed Kibbix Viduzir\rSilver Arena Champion\rMaster Catcher"},
  };
  for (const Case& c : cases) EXPECT_EQ(ProfileRankTitle(c.b), c.title) << c.b.Renown;
}

TEST(ProfileText, WinPercentRoundsHalvesToEven) {
  struct Case {
    int wins, losses, percent;
  };
  // The two halves go different ways: 1 win in 8 is 12.5 and gives 12, while 3 in 8 is 37.5 and
  // gives 38. No fights at all gives 0 instead of a division by zero.
  for (const Case c :
       {Case{0, 0, 0}, Case{3, 1, 75}, Case{1, 2, 33}, Case{1, 7, 12}, Case{3, 5, 38}}) {
    ViduzirRecord b;
    b.Victories = c.wins;
    b.Defeats = c.losses;
    EXPECT_EQ(ProfileWinPercent(b), c.percent) << c.wins << "/" << c.losses;
  }
}

TEST(ProfileText, SkillsPropertyAndExistentialLines) {
  ViduzirRecord b;
  b.Catching = 100;
  b.Luck = -5;
  b.Bravado = 7;
  b.Karma = -12;
  // The tracking figure is handed in as 45, while the other skills come from the record. Labels
  // end in one column and values fill five places, which is why 100 has one space fewer before it
  // than 45.
  std::vector<std::string> skills = ProfileSkillLines(b, 45);
  ASSERT_EQ(skills.size(), 5u);
  EXPECT_EQ(skills[0], " Tracking:   45%");
  EXPECT_EQ(skills[1], " Catching:  100%");
  // Two lines appear only with a reason: seafaring because it is above zero, and fishing because a
  // rod is carried, even at 0%. That takes the count from five to seven.
  b.Seafaring = 3;  // no ship, yet the line shows
  b.InventoryList = "|ROD|";
  skills = ProfileSkillLines(b, 45);
  ASSERT_EQ(skills.size(), 7u);
  EXPECT_EQ(skills[5], "Seafaring:    3%");
  EXPECT_EQ(skills[6], "  Fishing:    0%");
  // The luck of -5 set above is shown as 0, whereas karma keeps its minus sign.
  EXPECT_EQ(ProfileExistentialLines(b),
            (std::vector<std::string>{"Bravado:      7%", "Karma:      -12", "Luck:         0"}));
  EXPECT_EQ(ProfilePropertyText(b), "No Additional Property");
  // The numbers belong to the kinds of property and do not close up: with no ship, the cottage is
  // still 3. The rod alone brought no inventory line before; it comes with the horse and the
  // cottage.
  b.HasHorse = kTrue;
  b.Flags = "|OWNS_COTTAGE|HORSENAME:OLD BESS|";
  EXPECT_EQ(ProfilePropertyText(b),
            "{BOLD:TRUE}1/F1:{BOLD:FALSE}{WIDTH:5} {WIDTH:9}Old Bess\r"
            "{BOLD:TRUE}3/F3:{BOLD:FALSE}{WIDTH:5} {WIDTH:9}Cottage\r"
            "{BOLD:TRUE}8/F8:{BOLD:FALSE}{WIDTH:5} {WIDTH:9}Inventory{WIDTH:9}");
}

// The inventory and the glossary are replaced by recorders, so their keys return to the profile at
// once. The lambdas hold the fixture's address, so a fixture must stay where it was made.
struct ProfileFixture : ScreensFixture {
  ProfileFixture() {
    game.seams.show_inventory = [this](Game&) { ++inventories; };
    game.seams.show_glossary = [this](Game&, const std::string& page, const std::string& title,
                                      bool) { glossary.push_back(page + " " + title); };
  }
  int inventories = 0;
  std::vector<std::string> glossary;
};

TEST(ShowViduzirProfile, RenamesTheHorseByFlagLinesAndLeavesOnItsKeys) {
  ProfileFixture f;
  f.Breeder().HasHorse = kTrue;
  f.Breeder().Flags = "|HORSENAME:OLD BESS|";
  f.Key(1, vk::Digit(2));  // no ship: nothing
  f.Key(2, vk::Digit(1));
  // Character 8 is backspace, sent eight times to clear the eight characters of "Old Bess" before
  // the new name is typed.
  for (int i = 0; i < 8; ++i) f.Char(3 + i, 8);
  // The trailing space is deliberate: the command line expected below carries the name without it.
  f.Type(12, "Dapple ");
  f.Key(20, vk::kEnter);
  f.Key(22, vk::Digit(8));  // no cottage, still the inventory
  f.Key(23, vk::Digit(6));
  f.Key(25, vk::Digit(4));
  ShowViduzirProfile(f.game, false);
  // The old name's flag is taken off before the new one is set, so that the horse never carries
  // two names.
  EXPECT_EQ(f.commands, (std::vector<std::string>{"UNFLAG HorseName:Old Bess @12,34",
                                                  "FLAG HorseName:Dapple @12,34"}));
  EXPECT_EQ(f.inventories, 1);
  EXPECT_EQ(f.glossary, std::vector<std::string>{"char Character Statistics"});
  EXPECT_EQ(FindFreePersistPage(f.game), 1);
}

TEST(ShowViduzirProfile, AnUnnamedHorseGetsOnlyTheFlagLineAndEscapeChangesNothing) {
  ProfileFixture f;
  // No HORSENAME flag is set, so there is no old name to remove and no UNFLAG line is expected.
  f.Breeder().HasHorse = kTrue;
  f.Key(1, vk::kF1);
  f.Type(2, "Ned");
  f.Key(6, vk::kEnter);
  f.Key(8, vk::Digit(1));
  f.Type(9, "x");
  // The first Escape only drops the edit with its "x"; the second leaves the profile.
  f.Key(11, vk::kEscape);
  f.Key(13, vk::kEscape);
  ShowViduzirProfile(f.game, false);
  EXPECT_EQ(f.commands, std::vector<std::string>{"FLAG HorseName:Ned @12,34"});
}

// The profile is one sheet over the view it opened on: the view shows
// around it and not in strips between its panels.
TEST(ShowViduzirProfile, ThePanelsStandOnOneSheetTheViewShowingOnlyAroundIt) {
  ProfileFixture f;
  constexpr Colour kView = Rgb(0, 128, 0);
  // The whole page is painted in one plain colour first, so any pixel the sheet leaves alone can
  // be told by its colour.
  DrawBox(f.game.platform.GFXPage,
          {.x = 0, .y = 0, .width = 640, .height = 480, .fill = kView, .border = kView});
  f.Key(2, vk::Digit(4));
  ShowViduzirProfile(f.game, false);
  // The page is read after the profile has closed, so the test relies on the last drawn frame
  // still being there.
  const Surface& shown = f.game.platform.GFXPage;
  struct Spot {
    const char* where;
    int x, y;
    Colour colour;
  };
  const Spot spots[] = {
      {"between the portrait and the name", 210, 100, kPale},
      {"between the name and the career", 300, 155, kPale},
      {"beside the portrait", 50, 100, kView},
      {"below the sheet", 100, 460, kView},
  };
  for (const Spot& s : spots) EXPECT_EQ(shown.Pixel(s.x, s.y), s.colour) << s.where;
}

}  // namespace
}  // namespace kv
